/*
 * Decodes an "RXN 101" recorder image into a map of days. Decode_101 walks three kinds of
 * fixed-size records at fixed offsets: hour blocks with minute values, events, and seconds. Each
 * reader checks a record's stamp before it touches the map, so an unreadable one adds no day. The
 * period limits the hour blocks; events and seconds go to whatever day they name.
 * Recorded_Period_101 finds the image's period without a full decoding.
 */
#include "pack/image_101.h"

#include "pack/recorded_bytes.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "trip/events.h"

namespace tavik::pack {
namespace {

using Days = std::map<QString, Day_101>;

struct Region {
    qsizetype offset;
    int count;
    int record_size;

    constexpr qsizetype End() const { return offset + qsizetype{count} * record_size; }

    /// Those that the file has in full.
    std::vector<QByteArrayView> Records(QByteArrayView data) const
    {
        std::vector<QByteArrayView> records;
        // A record must end within both the region and the file, so a tail that is cut off is
        // dropped.
        for (qsizetype at = offset; at + record_size <= std::min(End(), data.size()); at += record_size)
            records.push_back(data.sliced(at, record_size));
        return records;
    }
};

constexpr Region hour_blocks{0, 5376, block_size_101};
constexpr Region event_records{0x150000, 8192, 16};
// The first region ends at 0x170000 + 65375, which is 161 bytes before the second begins. Reading
// them as one would put the second region's records out of step.
constexpr std::array second_regions{Region{0x170000, 523, 125}, Region{0x180000, 525, 125}};

constexpr int minute_records_offset = 5;
constexpr int minute_record_size = 4;
constexpr int speed_before_offset = 6;
constexpr int speed_after_offset = 8;

constexpr int first_impossible_pulse_rate = 0x8000;
constexpr int quick_brake_drop = 15;
constexpr double quick_acceleration_gain = 7.5;
constexpr auto first_year_of_service = u"05";

/// The first value that a minute gets is the one it keeps.
void Fill(quint8& cell, quint8 value)
{
    // Zero counts as not yet filled, so a later block of the same hour can still supply a minute
    // whose earlier value was zero.
    if (cell == 0 && value != no_value)
        cell = value;
}

void Read_Hour(QByteArrayView block, const Period& period, Days& days)
{
    // The four bytes give yymmddhh, and the factor 100 adds the minutes 00: 24031508 becomes
    // 2403150800, whose minute of the day is 480.
    const auto hour = Byte_At(block, 0) == data_block_marker ? Read_Bcd(block.sliced(1, 4)) : std::nullopt;
    const auto stamp = hour ? Stamp::From_Number(*hour * 100) : std::nullopt;
    if (!stamp || !period.Contains(Day_Text(stamp->day)))
        return;
    Day_101& day = days[Day_Text(stamp->day)];
    day.hours.set(stamp->minute / 60);
    for (int i = 0; i < 60; ++i) {
        const QByteArrayView record = block.sliced(minute_records_offset + i * minute_record_size);
        const int minute = stamp->minute + i;
        Fill(day.speeds[minute], Byte_At(record, 0));
        Fill(day.engine[minute], Byte_At(record, 1));
        // Of the four digits the upper two are kept, so 1234 gives 12 and the result fits a byte.
        // Unreadable digits give 0, which leaves the cell free.
        Fill(day.tenths[minute], static_cast<quint8>(Read_Bcd(record.sliced(2, 2)).value_or(0) / 100));
    }
}

double Kilometres_An_Hour(int pulse_rate)
{
    return pulse_rate * 3600.0 / 5096;
}

void Read_Event(QByteArrayView record, Days& days)
{
    const auto stamp = Stamp::Read(record);
    const QString time = Hex_Text(record.sliced(3, 3));
    const int rate_before = Word_At(record, speed_before_offset);
    const int rate_after = Word_At(record, speed_after_offset);
    if (!stamp || !Is_Digits(time) || std::max(rate_before, rate_after) >= first_impossible_pulse_rate)
        return;

    const int before = To_Whole(Kilometres_An_Hour(rate_before));
    const int after = To_Whole(Kilometres_An_Hour(rate_after));
    // Rates below 0x8000 can still convert to more than 23000, so both speeds are capped before
    // they go into the entry.
    const Speed_Change_Event_Entry entry{time, std::min<int>(before, no_value),
                                         std::min<int>(after, no_value)};
    // The drop is taken between whole speeds, the gain from the unrounded difference. A rise of 10
    // in the rate gives 7.06 and is no event; 11 gives 7.77 and is one. Changes between the two
    // limits do not create a day.
    if (before - after >= quick_brake_drop)
        days[Day_Text(stamp->day)].quick_brakes += entry.Text();
    else if (Kilometres_An_Hour(rate_after - rate_before) >= quick_acceleration_gain)
        days[Day_Text(stamp->day)].quick_accelerations += entry.Text();
}

/// `run_day` is the day of the run that the record before went to.
void Read_Seconds(QByteArrayView record, Days& days, QString& run_day)
{
    const auto stamp = Stamp::Read(record);
    if (!stamp || Byte_At(record, 0) == 0)
        return;
    Day_101::Minute minute{stamp->minute};
    // Two bytes belong to a second, and the first of them is its speed.
    for (int second = 0; second < 60; ++second)
        minute.speeds[second] = Byte_At(record, Stamp::size + 2 * second);
    const QString day = Day_Text(stamp->day);
    std::vector<Day_101::Second_Run>& runs = days[day].second_runs;
    // Days A, A, B, A give A two runs and B one. back() below is valid because a day equal to
    // run_day already got its run from an earlier record.
    if (std::exchange(run_day, day) != day)
        runs.emplace_back();
    runs.back().push_back(minute);
}

Period Days_Of_The_Blocks(QByteArrayView data, QDate today)
{
    // Reversed limits, so the first usable block replaces both. They stay as they are when there
    // is none.
    Period days{"999999", "000000"};
    const QString this_year = Day_Text(today).left(2);
    for (const QByteArrayView block : hour_blocks.Records(data)) {
        const QString day = Hex_Text(block.sliced(1, 3));
        if (Byte_At(block, 0) != data_block_marker || !Is_Digits(day) || day < first_year_of_service)
            continue;
        days.first = std::min(days.first, day);
        // A year beyond the current one would push the end into the future, so such a block can
        // move the start alone.
        if (day.left(2) <= this_year)
            days.last = std::max(days.last, day);
    }
    return days;
}

} // namespace

Second_Data_File Day_101::Seconds(const Second_Run& run)
{
    Second_Data_File file;
    for (const Minute& minute : run)
        for (int second = 0; second < 60; ++second) {
            const quint8 speed = minute.speeds[second];
            // The index is the second of the day: minute 480, second 5 goes to 28805. Seconds
            // without a value become 0.
            file.Speeds()[minute.of_day * 60 + second] = speed == no_value ? 0 : speed;
        }
    return file;
}

Days Decode_101(QByteArrayView data, const Period& period)
{
    // The beginning of an "RXN 210" image would decode too, into nonsense.
    if (data.size() < second_regions.back().End())
        throw Error("The recorder image is cut short");
    Days days;
    for (const QByteArrayView block : hour_blocks.Records(data))
        Read_Hour(block, period, days);
    for (const QByteArrayView record : event_records.Records(data))
        Read_Event(record, days);
    // Kept across both regions, so a run that goes on from the first into the second is not split.
    QString run_day;
    for (const Region& region : second_regions)
        for (const QByteArrayView record : region.Records(data))
            Read_Seconds(record, days, run_day);
    return days;
}

Period Recorded_Period_101(const Image_Master& master, QByteArrayView data, QDate today)
{
    const Period named{master.start.left(6), master.end.left(6)};
    // The master's period is used if both days are digits and differ; otherwise the blocks are
    // searched. An end of 2403151742 is cut to its hour, 2403151700.
    if (Is_Digits(named.first + named.last) && named.first != named.last)
        return {master.start.left(10), master.end.left(8) + "00"};
    const Period found = Days_Of_The_Blocks(data, today);
    return {found.first + "0000", found.last + "0000"};
}

} // namespace tavik::pack
