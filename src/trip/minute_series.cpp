/*
 * Reads and writes day strings that hold one two-character cell per minute. Speeds are hexadecimal
 * cells; distances are a kilometre digit, which may carry a mark, and a digit for the tenths. Both
 * readers visit every minute of the day however short the text is: a missing cell reads as 0 in a
 * speed series and counts as unreadable in a distance series. Both writers share Series_Text and
 * differ in the base.
 */
#include "trip/minute_series.h"

#include "trip/conversions.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tavik {
namespace {

constexpr int distance_mark = 8;
constexpr int most_tenths = 79; // anything above would read as a marked cell

QString Series_Text(const Minute_Values& values, int base)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    // The characters start out uninitialized, so the loop below has to write all of them.
    QString text(minute_string_length, Qt::Uninitialized);
    QChar* next = text.data();
    for (const quint8 value : values) {
        *next++ = QLatin1Char(digits[value / base]);
        *next++ = QLatin1Char(digits[value % base]);
    }
    return text;
}

} // namespace

QStringView Cell(QStringView series, qsizetype index)
{
    // A negative index gives an empty cell, and one past the end gives an empty or shortened cell,
    // so callers need no length check.
    return index < 0 ? QStringView() : series.mid(2 * index, 2);
}

int Read_Hex_Cell(QStringView cell)
{
    const int value = Hex_Value(cell);
    return value == no_value ? 0 : value;
}

Minute_Values Read_Hex_Series(QStringView series)
{
    Minute_Values values;
    for (int minute = 0; minute < minutes_per_day; ++minute)
        values[minute] = static_cast<quint8>(Read_Hex_Cell(Cell(series, minute)));
    return values;
}

QString Hex_Series_Text(const Minute_Values& values)
{
    return Series_Text(values, 16);
}

std::optional<int> Read_Distance_Cell(QStringView cell)
{
    if (cell.size() != 2 || cell[1] < u'0' || cell[1] > u'9')
        return std::nullopt;
    const int kilometres = Hex_Value(cell.first(1));
    // Hex_Value gives 0 both for "0" and for a character that is no digit, so the character itself
    // has to decide.
    if (kilometres == 0 && cell[0] != u'0')
        return std::nullopt;
    // The mark adds 8 to the kilometre digit and is removed here: "B5" is 11 % 8 = 3 kilometres
    // and 5 tenths, so 35.
    return kilometres % distance_mark * 10 + (cell[1].unicode() - u'0');
}

int Minute_Distances::Total_Tenths() const
{
    return std::accumulate(tenths.begin(), tenths.end(), 0);
}

Minute_Distances Read_Distance_Series(QStringView series)
{
    Minute_Distances distances;
    for (int minute = 0; minute < minutes_per_day; ++minute) {
        if (const auto tenths = Read_Distance_Cell(Cell(series, minute)))
            distances.tenths[minute] = static_cast<quint8>(*tenths);
        else
            ++distances.unreadable_cells;
    }
    return distances;
}

QString Distance_Series_Text(const Minute_Values& tenths)
{
    Minute_Values storable = tenths;
    // A value of 80 would be written as "80" and read back as a marked 0, so such values are
    // stored as 0.
    std::ranges::replace_if(
        storable, [](quint8 value) { return value > most_tenths; }, quint8{0});
    return Series_Text(storable, 10);
}

Minute_Values To_Tenths(const Minute_Metres& metres)
{
    Minute_Values tenths;
    std::ranges::transform(metres, tenths.begin(), [](float value) {
        // Halves round away from zero: 1,250 metres are 12.5 and give 13 tenths.
        const double rounded = std::round(value / 100.0);
        return static_cast<quint8>(rounded >= 0 && rounded <= most_tenths ? rounded : 0);
    });
    return tenths;
}

std::optional<Minute_Range> Active_Range(const Minute_Values& values)
{
    std::optional<Minute_Range> range;
    // The first minute stays fixed once found and the last moves on, so pauses in between belong
    // to the range. Nothing is returned when all values are 0.
    for (int minute = 0; minute < minutes_per_day; ++minute)
        if (values[minute] > 0)
            range = Minute_Range{range ? range->first : minute, minute};
    return range;
}

} // namespace tavik
