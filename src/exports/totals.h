#pragma once

#include "store/trips.h"

namespace tavik::exports {

/// The sums of one driver's or one car's trips over a period.
struct Total {
    QString code;
    /// The driver's name or the car's vehicle number.
    QString name;
    int trips = 0;
    /// What the daily averages are divided by: a driver's trips, a car's distinct end days.
    int days = 0;
    QString last_end; ///< yymmddhhmm
    qint64 drive_minutes = 0;
    // The figures are summed in single precision and the bands as whole numbers, trip by trip, so that
    // a figure that is not whole counts as it is stored.
    float distance_tenths = 0;
    std::array<qint64, 3> bands{};
    /// Overspeeds, quick accelerations, quick brakes, long overspeeds and idles.
    std::array<float, 5> events{};
    float score = 0;
    /// Nothing when no idle was counted or none is listed.
    std::optional<qint64> idle_seconds;
};

/// In the order in which the drivers were first stored.
std::vector<Total> Load_Driver_Totals(Database& db, const Period& period);
/// By car code.
std::vector<Total> Load_Car_Totals(Database& db, const Period& period);

/// The minutes in which the car moves, or stands and moves within the next 25.
int Operating_Minutes(const Minute_Values& speeds);

} // namespace tavik::exports
