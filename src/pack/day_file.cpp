/*
 * Decodes the text file of one recorded day, made of two lines of hexadecimal digits, into a
 * Pack_Day, and derives its file name and car code. The first line holds the identity, times,
 * events and speeds, the second the distance of each minute. Decode_Day_File first rejects files
 * it cannot use and settles the trip key; then it repairs the speeds, on which the times and the
 * minute distances depend. Recorded values that are impossible are replaced from other fields or
 * dropped.
 */
#include "pack/day_file.h"

#include "pack/pack_memory.h"
#include "store/trip_state.h"
#include "trip/conversions.h"
#include "trip/events.h"

#include <algorithm>

namespace tavik::pack {
namespace {

// Two digits for each byte of the block, and two characters more that end the line.
constexpr qsizetype line_length = 2 * day_block_size + 2;

// In both blocks.
constexpr Field start_day_field{8, 3};
// Offsets and sizes count bytes, so three bytes make the six digits of a day.
constexpr Field end_day_field{13, 3};
// In the first.
constexpr Field start_time_field{11, 2};
constexpr Field end_time_field{16, 2};
// Six decimal digits, in tenths of a kilometre.
constexpr Field distance_field{18, 3};
constexpr Field acceleration_count_field{30, 2};
constexpr Field brake_count_field{32, 1};
constexpr Field brake_list_field{64, 50};
constexpr Field brake_speeds_field{114, 240};
constexpr Field long_overspeed_list_field{354, 60};
constexpr Field brake_times_field{474, 20};
constexpr Field speeds_field{592, minutes_per_day};
// In the second.
constexpr Field distances_field{32, minutes_per_day};

// Beyond these a value is taken for a fault of the recorder.
constexpr int top_speed = 150;
constexpr int top_braking_speed = 140;
constexpr int most_minutes_above_top_speed = 40;
constexpr int most_tenths_a_minute = 21;
constexpr int most_tenths_a_day = 10'000;
constexpr int most_accelerations = 300;

/// The speed, in km/h, that covers a tenth of a kilometre in a minute.
constexpr int speed_of_a_tenth = 6;

QString Line(QByteArrayView file, int index)
{
    // A file that is too short gives a short or empty line instead of failing; Decode_Day_File
    // then rejects it by the size of the distances.
    return QString::fromLatin1(file.toByteArray().mid(index * line_length, line_length));
}

QString Full_Code(const Field& field, const QString& block)
{
    return "00" + field.Of(block);
}

bool Is_Marked_Or_Has_Car(const QString& block)
{
    // Either sign is enough: the second check field holds the marker, or a car code has been set.
    return second_check_field.Of(block) == g_Marker2 || car_code_field.Of(block) != no_pack_code;
}

bool Is_Bad_Day(const QString& day)
{
    return !Day_Date(day).isValid();
}

/// A trip under a day that the calendar has not would be found by no one: the day that was asked of the
/// pack is surer than that.
QString Start_Day(const QString& summary, const QString& distances, const QString& filed_day)
{
    const QString recorded = start_day_field.Of(summary);
    for (const QString& day :
         {recorded, start_day_field.Of(distances), end_day_field.Of(distances), filed_day})
        if (!Is_Bad_Day(day))
            return day;
    // With no valid day at all, the recorded one goes back, and the caller's check of the key
    // decides.
    return recorded;
}

/// Unlike `Read_Hex_Series` it keeps "FF".
Minute_Values Recorded_Speeds(const QString& cells)
{
    Minute_Values speeds;
    for (int minute = 0; minute < minutes_per_day; ++minute)
        speeds[minute] = static_cast<quint8>(Hex_Value(Cell(cells, minute)));
    return speeds;
}

/// The minutes above the limit that another such minute follows.
int Count_Long_Overspeeds(const Minute_Values& speeds, int limit)
{
    // A minute without a value is never over the limit, and so it breaks a run.
    const auto is_over = [&](int minute) { return speeds[minute] != no_value && speeds[minute] > limit; };
    int count = 0;
    // With a limit of 80, the speeds 85, 90, 88 count as 2, and a single 85 between slower minutes
    // as 0.
    for (int minute = 1; minute < minutes_per_day; ++minute)
        count += is_over(minute - 1) && is_over(minute);
    return count;
}

bool Are_Garbled(const Minute_Values& speeds)
{
    // The last minute is left out, and it takes at least 41 minutes above 150. "FF" is still in
    // the series at this point and counts as 255.
    return std::count_if(speeds.begin(), speeds.end() - 1, [](int speed) { return speed > top_speed; }) >
           most_minutes_above_top_speed;
}

void Rebuild_From_Distances(Minute_Values& speeds, const QString& cells)
{
    for (int minute = 0; minute < minutes_per_day; ++minute)
        if (const auto tenths = Read_Distance_Cell(Cell(cells, minute)))
            speeds[minute] = static_cast<quint8>(std::min(*tenths, most_tenths_a_minute) * speed_of_a_tenth);
}

void Drop_Impossible(Minute_Values& speeds)
{
    for (int minute = 0; minute < minutes_per_day; ++minute)
        if (speeds[minute] == no_value || (minute > 0 && speeds[minute] >= top_speed))
            speeds[minute] = 0;
}

std::optional<int> Recorded_Tenths(const QString& cells, int minute)
{
    return Is_Digits(Cell(cells, minute)) ? Read_Distance_Cell(Cell(cells, minute)) : std::nullopt;
}

Minute_Values Minute_Tenths(const QString& cells, const Minute_Values& speeds)
{
    Minute_Values tenths;
    for (int minute = 0; minute < minutes_per_day; ++minute) {
        // Adding half the divisor rounds to the nearest tenth: 57 km/h gives 60 / 6 = 10, and 50
        // km/h gives 53 / 6 = 8. It serves only where the cell itself gives no distance.
        const int derived = (speeds[minute] + speed_of_a_tenth / 2) / speed_of_a_tenth;
        tenths[minute] = static_cast<quint8>(Recorded_Tenths(cells, minute).value_or(derived));
    }
    return tenths;
}

int Day_Tenths(const QString& summary, const std::optional<QString>& cells)
{
    const int recorded = distance_field.Of(summary).toInt();
    // The distance follows the end time in the block: what garbled the one is not trusted with the other.
    const bool is_doubtful = cells && !Is_Digits(end_time_field.Of(summary));
    // Up to 10,000 tenths, or 1,000 km, the recorded distance stands unless the end time is
    // garbled. Without distance cells it is not doubted for that reason, as there is nothing to
    // replace it with.
    if (recorded <= most_tenths_a_day && !is_doubtful)
        return recorded;
    int sum = 0;
    // Adds up the readable minutes; without cells the sum, and so the distance, is 0.
    for (int minute = 0; cells && minute < minutes_per_day; ++minute)
        sum += Recorded_Tenths(*cells, minute).value_or(0);
    return sum;
}

void Read_Times(Pack_Day& day, const QString& summary)
{
    // A day without driving gets a range from 1440 to 1439. A valid start time is then never later
    // than the first minute, an unreadable one becomes minute 1440 % 1440 = 0, and an unreadable
    // end becomes the last minute of the day.
    const Minute_Range driven =
        Active_Range(day.speeds).value_or(Minute_Range{minutes_per_day, minutes_per_day - 1});
    day.start_time = start_time_field.Of(summary);
    // The trip cannot start after its first driven minute: with driving from minute 500, a
    // recorded start of 0830 becomes 0820.
    if (const auto start = Hhmm_Minutes(day.start_time); !start || *start > driven.first)
        day.start_time = Hhmm_Text(driven.first % minutes_per_day);
    day.end_time = end_time_field.Of(summary);
    // The times are compared as text, which gives the right order because both have the hours
    // first and the same length. The start time must therefore be settled before this.
    if (!Is_Digits(day.end_time) || day.end_time < day.start_time)
        day.end_time = Hhmm_Text(driven.last);
    day.end_day = Is_Bad_Day(end_day_field.Of(summary)) ? day.key.day : end_day_field.Of(summary);
}

int Recorded_Count(const Field& field, const QString& summary)
{
    // A count with other characters than decimal digits is taken as none.
    return Is_Digits(field.Of(summary)) ? field.Of(summary).toInt() : 0;
}

bool Is_Possible_Brake(QStringView entry)
{
    const int before = Hex_Value(entry.sliced(6, 2));
    // The speeds are hexadecimal: "8C" is 140 and passes, "8D" is 141 and fails. An unused entry
    // of zeros fails because its first speed is 0.
    return Is_Digits(entry.first(6)) && before != 0 && before <= top_braking_speed &&
           Hex_Value(entry.last(2)) <= top_braking_speed;
}

void Read_Event_Fields(Pack_Day& day, const QString& summary)
{
    const int accelerations = Recorded_Count(acceleration_count_field, summary);
    day.quick_accelerations = accelerations <= most_accelerations ? accelerations : 0;
    day.quick_brake_list = brake_list_field.Of(summary);
    day.quick_brake_speeds = brake_speeds_field.Of(summary);
    day.quick_brake_times = brake_times_field.Of(summary);
    day.long_overspeed_list = long_overspeed_list_field.Of(summary);
    // Without a recorded count the list stays as it was read, and no entry is checked.
    if (Recorded_Count(brake_count_field, summary) == 0)
        return;

    constexpr int length = Speed_Change_Event_Entry::length;
    QString kept;
    for (qsizetype at = 0; at < day.quick_brake_list.size(); at += length)
        if (const QString entry = day.quick_brake_list.mid(at, length); Is_Possible_Brake(entry))
            kept += entry;
    // The count comes from the entries kept, not from the recorded number. If the second of three
    // is impossible, the count is 2 and the first and third stand together at the front.
    day.quick_brakes = static_cast<int>(kept.size() / length);
    // Filled up with zeros, so the list keeps its recorded length.
    day.quick_brake_list = kept.leftJustified(day.quick_brake_list.size(), '0');
}

} // namespace

std::optional<QString> Day_File_Name(QByteArrayView file, QDate read_day)
{
    const QString summary = Line(file, 0);
    if (!Is_Marked_Or_Has_Car(summary))
        return std::nullopt;
    const QString day = start_day_field.Of(summary);
    // The codes stand here without the leading "00" that Full_Code adds for the trip key. An
    // invalid recorded day is replaced by the day the pack was read.
    return car_code_field.Of(summary) + driver_code_field.Of(summary) +
           (Is_Bad_Day(day) ? Day_Text(read_day) : day) + ".VKR";
}

QString Day_File_Car(QByteArrayView file)
{
    return Full_Code(car_code_field, Line(file, 0));
}

std::optional<Pack_Day> Decode_Day_File(QByteArrayView file, const Limit_Of& limit_of,
                                        const QString& filed_day)
{
    const QString summary = Line(file, 0);
    const QString distances = Line(file, 1);
    const QString distance = distance_field.Of(summary);
    // The second line must be complete and the distance decimal. A block with neither marker nor
    // car code is still accepted if it has a distance.
    if (distances_field.Of(distances).size() != minute_string_length || !Is_Digits(distance) ||
        !(Is_Marked_Or_Has_Car(summary) || distance.toInt() != 0))
        return std::nullopt;

    Pack_Day day{{Full_Code(car_code_field, summary), Full_Code(driver_code_field, summary),
                  Start_Day(summary, distances, filed_day)}};
    if (!day.key.Is_Well_Formed())
        return std::nullopt;

    // The second block may have been overwritten by the same day of a later month.
    std::optional<QString> distance_cells;
    // Compared with the settled day, not the recorded one, so the cells also count when Start_Day
    // took the day from this very block.
    if (start_day_field.Of(distances) == day.key.day)
        distance_cells = distances_field.Of(distances);

    day.speeds = Recorded_Speeds(speeds_field.Of(summary));
    // Counted on the speeds as recorded, before the steps below rebuild or clear any of them.
    day.long_overspeeds = Count_Long_Overspeeds(day.speeds, limit_of(day.key));
    if (distance_cells && Are_Garbled(day.speeds))
        Rebuild_From_Distances(day.speeds, *distance_cells);
    // Has to follow the rebuilding, which leaves some minutes untouched, and precede Read_Times
    // and Minute_Tenths, which work from the cleared speeds.
    Drop_Impossible(day.speeds);

    Read_Times(day, summary);
    Read_Event_Fields(day, summary);
    day.distance_tenths = Day_Tenths(summary, distance_cells);
    // Without cells for this day, the minute distances are not derived from the speeds either.
    if (distance_cells)
        day.tenths = Minute_Tenths(*distance_cells, day.speeds);
    return day;
}

} // namespace tavik::pack
