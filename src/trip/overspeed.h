#pragma once

#include "trip/minute_series.h"

namespace tavik {

/// Minutes driven 1 to 10, 11 to 19, and 20 or more km/h above the limit.
using Overspeed_Bands = std::array<int, 3>;

struct Overspeed {
    Overspeed_Bands bands{};
    /// One `Overspeed_Event_Entry` a minute.
    QString list;

    int Minutes() const { return bands[0] + bands[1] + bands[2]; }
};

/// The minutes driven above `limit`. A minute without a value counts nowhere.
Overspeed Count_Overspeed(const Minute_Values& speeds, int limit);

} // namespace tavik
