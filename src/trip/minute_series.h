#pragma once

#include "trip/day_time.h"

#include <array>

// The per-minute strings: 1,440 cells of two characters, one for each minute of the day.

namespace tavik {

/// What a recorder leaves where it has recorded nothing: "FF" in a cell, 255 in a day file.
inline constexpr quint8 no_value = 0xFF;
inline constexpr int minute_string_length = 2 * minutes_per_day;

/// Speeds in km/h, engine values, or distances in tenths of a kilometre.
using Minute_Values = std::array<quint8, minutes_per_day>;
using Minute_Metres = std::array<float, minutes_per_day>;

/// Cell `index`, from 0, of a string of two-character cells; shorter or empty where the string ends.
QStringView Cell(QStringView series, qsizetype index);

/// A speed or engine cell, per minute or per second. "FF" and a missing cell read 0.
int Read_Hex_Cell(QStringView cell);
Minute_Values Read_Hex_Series(QStringView series);
QString Hex_Series_Text(const Minute_Values& values);

/// Tenths of a kilometre, without the mark that a first character of 8 to F carries; nothing when the
/// cell is no number even then.
std::optional<int> Read_Distance_Cell(QStringView cell);

struct Minute_Distances {
    /// 0 for a cell that is missing or no number.
    Minute_Values tenths{};
    int unreadable_cells = 0;

    int Total_Tenths() const;
};

Minute_Distances Read_Distance_Series(QStringView series);
QString Distance_Series_Text(const Minute_Values& tenths);

/// Rounded to tenths of a kilometre; 0 for a distance that no cell can hold.
Minute_Values To_Tenths(const Minute_Metres& metres);

struct Minute_Range {
    int first = 0;
    int last = 0;
};

/// The first and the last minute whose value is above 0.
std::optional<Minute_Range> Active_Range(const Minute_Values& values);

} // namespace tavik
