/*
 * Cuts a day into driving and standing stretches in two layouts. Working_Range gives Day_Segments
 * its limits, and Segment_Minutes adds up the result. Day_Periods finds its own start and counts
 * cells from 1, so cell n is index n - 1.
 */
#include "trip/segments.h"

#include "platform/numbers.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace tavik {
namespace {

// These follow the minute of the restart itself, which makes five.
constexpr int minutes_after_restart = 4;
constexpr int earliest_start_cell = 240;
constexpr int standstill_cells = 6;

QString Clock_Text(int minutes)
{
    return Hhmm_Text(minutes % minutes_per_day).insert(2, ':');
}

Drive_Day_Trip Segment(int first, int last, bool is_operation, const Minute_Values& tenths)
{
    // The last minute can be 1440, one past the array, when the engine ran in minute 1439; hence
    // the cap.
    const int distance =
        std::accumulate(tenths.begin() + first, tenths.begin() + std::min(last + 1, minutes_per_day), 0);
    return {.Start_Time = Clock_Text(first),
            .End_Time = Clock_Text(last),
            .Run_Time = Clock_Text(last - first + 1),
            .Start_Min = first,
            .End_Min = last,
            .Total_Km = Format_Fixed(distance / 10.0, 1),
            .Extra_Text = is_operation ? operation_segment : non_operation_segment};
}

Day_Period Period_Of(int first, int last, bool is_driving, const Minute_Values& tenths)
{
    // Cells 481 to 540 add up indexes 480 to 539. Cell 0 has no index of its own, so the start is
    // held at 0.
    const int distance = std::accumulate(tenths.begin() + std::max(first - 1, 0), tenths.begin() + last, 0);
    return {.start_time = Clock_Text(first),
            .end_time = Clock_Text(last),
            .first_cell = first,
            .last_cell = last,
            .duration = Clock_Text(last - first + 1),
            .kilometres = is_driving ? Format_Fixed(distance / 10.0, 1) : QString(),
            .kind = is_driving ? driving_period : non_driving_period};
}

} // namespace

Minute_Range Working_Range(const Minute_Values& speeds, const Minute_Values& engine)
{
    // The reversed default lets the engine decide alone: no speed and an engine running in minutes
    // 500 to 600 give 500 to 601.
    Minute_Range range = Active_Range(speeds).value_or(Minute_Range{minutes_per_day, 0});
    if (const auto running = Active_Range(engine))
        range = {std::min(range.first, running->first), std::max(range.last, running->last + 1)};
    return range;
}

std::vector<Drive_Day_Trip> Day_Segments(const Minute_Values& speeds, const Minute_Values& tenths,
                                         Minute_Range range, int non_drive_minutes)
{
    std::vector<Drive_Day_Trip> segments;
    if (range.first > range.last)
        return segments;

    int start = range.first;
    int end = range.last;
    bool is_operation = speeds[start] > 0;
    const auto continues_segment = [&](quint8 speed) { return (speed > 0) == is_operation; };
    for (int minute = start; minute < range.last; ++minute) {
        if (continues_segment(speeds[minute]))
            continue;
        const int ahead = is_operation ? std::max(non_drive_minutes, 0) : minutes_after_restart;
        // With 10 non-drive minutes and a range ending at 600, a change at minute 590 is no longer
        // judged, and the segment ends at 599.
        if (ahead >= range.last - minute) {
            end = range.last - 1; // too near the end to tell whether the change lasts
            break;
        }
        // With 10 non-drive minutes and a stop at 500, minutes 501 to 510 must stand still too.
        // The old segment then ends at 499 and the new one starts at 500.
        if (std::ranges::none_of(std::span(speeds).subspan(minute + 1, ahead), continues_segment)) {
            segments.push_back(Segment(start, minute - 1, is_operation, tenths));
            start = minute;
            is_operation = !is_operation;
        } else {
            // Skips the short interruption. The check above found a continuing minute, so this
            // ends inside the array.
            while (!continues_segment(speeds[minute]))
                ++minute;
        }
    }
    segments.push_back(Segment(start, end, is_operation, tenths));
    return segments;
}

int Segment_Minutes(const std::vector<Drive_Day_Trip>& segments, const QString& kind)
{
    int minutes = 0;
    for (const Drive_Day_Trip& segment : segments)
        if (segment.Extra_Text == kind)
            minutes += segment.End_Min - segment.Start_Min + 1;
    return minutes;
}

std::vector<Day_Period> Day_Periods(const Minute_Values& speeds, const Minute_Values& tenths)
{
    // Gives 1441 when nothing moves any more.
    const auto next_movement = [&](int cell) {
        while (cell <= minutes_per_day && (cell == 0 || speeds[cell - 1] == 0))
            ++cell;
        return cell;
    };
    int start = next_movement(earliest_start_cell);
    if (start > minutes_per_day)
        start = 0;

    std::vector<Day_Period> periods;
    int cell = start;
    for (; cell < minutes_per_day; ++cell) {
        const int restart = next_movement(cell);
        if (restart > cell && cell + standstill_cells > minutes_per_day)
            break; // too near the end to tell whether the standstill lasts
        if (restart - cell < standstill_cells)
            continue;
        const bool ends_day = restart >= minutes_per_day;
        // The first still cell belongs to the driving: movement in cells 450 to 480 and again from
        // 501 gives driving 450 to 481 and standing 482 to 500.
        periods.push_back(Period_Of(start, cell, true, tenths));
        periods.push_back(Period_Of(cell + 1, ends_day ? minutes_per_day : restart - 1, false, tenths));
        if (ends_day)
            return periods;
        start = cell = restart;
    }
    periods.push_back(Period_Of(start, cell, true, tenths));
    return periods;
}

} // namespace tavik
