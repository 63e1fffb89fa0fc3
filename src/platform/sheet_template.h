#pragma once

#include "platform/sheet.h"

#include <QByteArray>

namespace tavik {

inline constexpr int most_template_rows = 500;
inline constexpr int most_template_columns = 100;

/// The worksheet `name` of an XML Spreadsheet 2003 document: cells, styles, merges, widths and heights.
/// Nothing when it has no such worksheet; throws when the bytes are no such document. A formula gives its
/// last value, and what lies beyond the limits above is passed over.
std::optional<Sheet> Read_Sheet_Template(const QByteArray& bytes, const QString& name);

} // namespace tavik
