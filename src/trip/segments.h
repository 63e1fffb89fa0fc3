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

inline const QString driving_period = "운행";
inline const QString non_driving_period = "비운행";

/// A segment as the older layout has it. Cells count from 1, and cell n stands for n minutes past midnight.
struct Day_Period {
    QString start_time; ///< HH:MM
    QString end_time;
    int first_cell = 0;
    int last_cell = 0;
    QString duration;
    QString kilometres; ///< one decimal; empty when not driving
    QString kind;
};

/// Driving and non-driving in turn, from the first movement at or after 04:00; without one, from cell 0.
/// Driving ends with a standstill of six cells, non-driving with any movement.
std::vector<Day_Period> Day_Periods(const Minute_Values& speeds, const Minute_Values& tenths);

} // namespace tavik
