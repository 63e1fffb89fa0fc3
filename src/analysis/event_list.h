#pragma once

#include "platform/database.h"
#include "trip/trip_key.h"

namespace tavik::analysis {

struct Listed_Event {
    /// Only the first event of its kind has one, and the last row when it holds a title alone.
    QString title;
    QString time;
    QString content;
    /// The second at which it starts, as hhmmss. Empty for overspeed, which is counted by the minute.
    QString start;
};

/// Quick brakes, quick accelerations, long overspeeds, idles and overspeeds, each kind as it is stored.
std::vector<Listed_Event> List_Events(Database& db, const Trip_Key& key);

} // namespace tavik::analysis
