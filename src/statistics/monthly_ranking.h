#pragma once

#include "statistics/choices.h"

namespace tavik::statistics {

struct Ranking_Choice {
    Period month;
    Unit unit = Unit::Car;
    /// Counts for cars only.
    std::optional<QString> route;
    Criterion criterion = Criterion::Code;
    /// How many places to list; all when there is none.
    std::optional<int> places;
};

/// Sums in single precision, as the work table gives them: counts stored as 1 and 1.5 add up to 2.5.
struct Month_Counts {
    float overspeeds = 0; ///< minutes
    float quick_accelerations = 0;
    float quick_brakes = 0;
    float idles = 0;
    float long_overspeeds = 0;

    bool operator==(const Month_Counts&) const = default;
};

/// The month of one car or driver. What no trip has a value for counts 0.
struct Month_Sums {
    QString code;
    QString name;                 ///< the vehicle number or the driver's name
    std::array<float, 3> bands{}; ///< of the overspeed minutes
    Month_Counts counts;
    /// Nothing without idles, and when none of their lists is stored.
    std::optional<qint64> idle_seconds;
    float average_score = 0;
};

/// First place first; equals go by code. Leaves the sums of all cars or drivers in the work table `D_H`.
std::vector<Month_Sums> Rank_Month(Database& db, const Ranking_Choice& choice);

/// 3725 gives "1 : 2 : 5". The hours do not wrap.
QString Idle_Time_Text(qint64 seconds);

} // namespace tavik::statistics
