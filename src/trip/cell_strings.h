#pragma once

#include <QString>

// Small rules on texts of two-character cells.

namespace tavik {

/// The driving time in a per-minute string: last minute less first, over the drives for which that is more
/// than `non_drive_minutes`.
int UnH_Time(QStringView minutes, int non_drive_minutes);

/// What `Line_Data_Comp` adds. Whoever reads its results must subtract the same.
inline constexpr int line_data_offset = 100;

/// Each two decimal digits, plus the offset, as two hexadecimal ones. Empty, and reported, when a cell is
/// no number.
QString Line_Data_Comp(QStringView digits);

} // namespace tavik
