#pragma once

#include "statistics/choices.h"

namespace tavik::statistics {

/// A trip as the lists show it. Unlike `Trip_Summary`, it tells a missing figure from 0.
struct Listed_Trip {
    using Figure = std::optional<double>;

    QString car;
    QString driver;
    QString day;        ///< yymmdd
    QString start_time; ///< hhmm
    QString end_time;
    Figure kilometres;
    Figure quick_accelerations;
    Figure quick_brakes;
    Figure overspeeds;
    Figure idles;
    Figure long_overspeeds;
    Figure score;
    bool is_marked = false;
};

/// The trips of a day yymmdd, first place first; equals stay in the order stored.
std::vector<Listed_Trip> Rank_Day(Database& db, const QString& day, const std::optional<QString>& route,
                                  Criterion criterion);

/// The trips of one car or driver, by day.
std::vector<Listed_Trip> List_Days(Database& db, Unit unit, const QString& code, const Period& period);

} // namespace tavik::statistics
