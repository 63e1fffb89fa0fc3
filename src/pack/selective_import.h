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
    QString day; ///< yymmdd of the last day whose seconds were begun; empty before the first
    /// The image read, its seconds stored, then each day whose minutes were derived.
    int steps_done = 0;
    int steps = 0;
};

/// Stores the seconds of `period` of the "RXN 210" image in `folder`, each under its own driver, day by
/// day; then derives the trips from all day files that the car has on the days from the period's first
/// on, as many as its two ends lie apart. Each day of each pass is one transaction. Stops at the first
/// failure and returns where that was; `on_step` is called as each step is done.
Selective_Progress Import_Selectively(const QString& folder, const QString& car, const Period& period,
                                      const std::function<void(const Selective_Progress&)>& on_step = {});

} // namespace tavik::pack
