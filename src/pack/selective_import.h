#pragma once

#include "trip/trip_key.h"

#include <functional>

namespace tavik::pack {

/// What the user is told when a day file gives no trip, in both windows that load day files.
inline constexpr auto minutes_not_derived_message = "분당 데이터 생성 에러";

/// How far a selective import has got.
struct Selective_Progress {
    enum class Stage { Reading_Image, Storing_Seconds, Deriving_Minutes, Done };

    Stage stage = Stage::Reading_Image;
    QString day; ///< yymmdd; empty before the first
    int days_done = 0;
    int days = 0;
};

/// Stores the minutes of `period` of the "RXN 210" image in `folder`, each under its own driver, and
/// derives the trips from all day files that the car then has in that period. Each day is one
/// transaction. Stops at the first failure and returns where that was.
Selective_Progress Import_Selectively(const QString& folder, const QString& car, const Period& period,
                                      const std::function<void(const Selective_Progress&)>& on_day = {});

} // namespace tavik::pack
