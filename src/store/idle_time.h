#pragma once

#include "store/trips.h"

namespace tavik {

/// The sum of the idles of the matching trips; nothing when none of them has an idle list. Throws at a
/// duration that is no number.
std::optional<qint64> Load_Idle_Seconds(Database& db, const Trip_Filter& filter);

} // namespace tavik
