/*
 * Adds up the driving time of a per-minute speed string and recodes decimal cells as hexadecimal
 * ones shifted by a fixed offset.
 */
#include "trip/cell_strings.h"

#include "platform/error.h"
#include "platform/numbers.h"
#include "trip/conversions.h"
#include "trip/minute_series.h"

namespace tavik {

// The largest cell, 99, becomes 199, or C7.
static_assert(line_data_offset >= 0 && line_data_offset + 99 <= 0xFF, "every cell must fit two digits");

int UnH_Time(QStringView minutes, int non_drive_minutes)
{
    const Minute_Values speeds = Read_Hex_Series(minutes);
    constexpr int last = minutes_per_day - 1;
    int total = 0;
    for (int minute = 0; minute <= last; ++minute) {
        if (speeds[minute] == 0)
            continue;
        // A drive that comes within a minute of either end of the day counts up to that end.
        const int start = minute == 1 ? 0 : minute;
        // Runs on to the last moving minute of this drive. Speeds in minutes 10 to 15 count 5, and
        // a lone minute in mid-day counts 0.
        while (minute < last && speeds[minute + 1] > 0)
            ++minute;
        const int end = minute == last - 1 ? last : minute;
        if (end - start > non_drive_minutes)
            total += end - start;
    }
    return total;
}

QString Line_Data_Comp(QStringView digits)
{
    QString result;
    // An odd last character forms a cell of its own: "123" is read as 12 and 3 and gives "7067".
    for (qsizetype index = 0; 2 * index < digits.size(); ++index) {
        const QStringView cell = Cell(digits, index).trimmed();
        if (!Is_Digits(cell)) {
            Report_Error(Site::Line_Data_Comp, QString("\"%1\" is no number").arg(cell));
            return {};
        }
        result += Dec_Hex1(cell.toInt() + line_data_offset);
    }
    return result;
}

} // namespace tavik
