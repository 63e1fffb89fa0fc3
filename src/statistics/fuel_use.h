#pragma once

#include "platform/database.h"
#include "trip/events.h"
#include "trip/second_data_file.h"

// The fuel that a trip used, estimated from its speed in every second.

namespace tavik::statistics {

struct Fuel_Use {
    float litres = 0;
    /// The part of `litres` that went on idling, quick brakes and quick accelerations.
    float wasted_litres = 0;
};

/// The share of its nominal efficiency that a car reaches at a speed above 0.
double Speed_Factor(int speed);

/// `nominal_efficiency` is in kilometres a litre.
Fuel_Use Estimate_Fuel_Use(const Second_Data_File& seconds, const Minute_Values& distance_tenths,
                           const Event_Counts& counts, float nominal_efficiency);

struct Trip_Fuel {
    QString car;
    QString driver;
    double kilometres = 0;
    /// Nothing for a trip without a day file.
    std::optional<Fuel_Use> use;
};

/// The trips of a day yymmdd, from the highest car code down.
std::vector<Trip_Fuel> Day_Fuel_Use(Database& db, const QString& day);

} // namespace tavik::statistics
