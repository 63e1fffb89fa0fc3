#pragma once

#include "trip/drive_day.h"
#include "trip/minute_series.h"

#include <vector>

namespace tavik {

/// The kinds of a segment, as its `Extra_Text` holds them.
inline const QString operation_segment = "0";
inline const QString non_operation_segment = "1";

/// From the first minute with speed or engine to the last with speed, or one past the last with engine.
/// A day with neither gives the reversed range 1440 to 0.
Minute_Range Working_Range(const Minute_Values& speeds, const Minute_Values& engine);

/// Splits the range into operation and non-operation, in turn. Operation ends with a standstill of more
/// than `non_drive_minutes`, non-operation with five minutes of driving.
std::vector<Drive_Day_Trip> Day_Segments(const Minute_Values& speeds, const Minute_Values& tenths,
                                         Minute_Range range, int non_drive_minutes);

/// The minutes of all segments of that kind.
int Segment_Minutes(const std::vector<Drive_Day_Trip>& segments, const QString& kind);

} // namespace tavik
