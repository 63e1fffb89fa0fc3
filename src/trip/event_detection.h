#pragma once

#include "trip/events.h"
#include "trip/second_data_file.h"
#include "trip/standards.h"

namespace tavik {

/// A day's events that show in its seconds. The overspeed minutes come from `Count_Overspeed`.
struct Day_Events {
    Event_Counts counts;
    QString quick_accelerations;
    QString quick_brakes;
    QString long_overspeeds;
    QString idles;
};

/// Takes the bytes as they are given: a 255 is 255 km/h here. `limit` is the car's speed limit.
Day_Events Detect_Events(Second_Values speeds, Second_Values engine, int limit, const Standards& standards);

} // namespace tavik
