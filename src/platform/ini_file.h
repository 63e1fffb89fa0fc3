#pragma once

#include <QString>

namespace tavik {

/// A value of the program's INI file; empty when the file or the key is missing. Sections and keys
/// match regardless of letter case.
QString Read_Ini(const QString& section, const QString& key);

/// Sets one value and leaves every other line, comments included, as it is.
void Write_Ini(const QString& section, const QString& key, const QString& value);

} // namespace tavik
