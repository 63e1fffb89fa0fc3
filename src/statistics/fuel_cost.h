#pragma once

#include "platform/database.h"
#include "trip/trip_key.h"

#include <functional>

// What a car's way of being driven costs in fuel, beyond its normal use.

namespace tavik::statistics {

/// The month sums as they are: counts that an imported database holds as 1.5 add up to sums such as 2.5.
struct Fuel_Waste {
    QString car;
    double overspeed_kilometres = 0;
    double quick_brakes = 0;
    double quick_accelerations = 0;
    double idle_minutes = 0;
};

struct Waste_Rules {
    /// Minutes faster than this count as overspeed, for every car alike.
    int reference_speed = 0;
    /// What one idle is taken to last.
    int minutes_per_idle = 0;
};

/// One entry for each car with trips in the period, by code. `after_each_car` lets a window repaint.
std::vector<Fuel_Waste> Fuel_Waste_By_Car(Database& db, const Period& period, const Waste_Rules& rules,
                                          const std::function<void()>& after_each_car);

/// Entered in single precision.
struct Fuel_Rates {
    float cc_per_quick_brake = 0;
    float cc_per_quick_acceleration = 0;
    float cc_per_idle_minute = 0;
    float price_per_litre = 0;
};

/// The idle cost alone is rounded to single precision before it is added; nothing when it lies beyond the
/// range of a single.
std::optional<double> Waste_Cost(const Fuel_Waste& waste, const Fuel_Rates& rates);

} // namespace tavik::statistics
