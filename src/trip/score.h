#pragma once

#include "trip/events.h"
#include "trip/standards.h"

namespace tavik {

/// The evaluation score of a day: the base score less the deductions, which weigh more the shorter the
/// day's distance is. A whole number, never negative; empty, and reported, when the base score is no number.
QString CAL_AVG(const Standards& standards, const Event_Counts& counts, double distance_tenths);

} // namespace tavik
