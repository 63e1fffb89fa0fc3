#pragma once

#include <QString>

namespace tavik {

/// Appends the line and CR LF to the file, creating it when missing. False when that fails.
[[nodiscard]] bool Append_Line(const QString& line, const QString& path);

/// The text in pairs of characters, each followed by a blank.
QString Make_Space(QStringView text);

/// A dump of the first 2,048 bytes that a file of hexadecimal text spells, 32 to a line.
QString Make_32Line(const QString& path);

} // namespace tavik
