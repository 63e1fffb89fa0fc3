#pragma once

#include <QString>

class QWidget;

namespace tavik {

/// Saves a picture of the widget as $TAVIK_SHOTS/<name>.png for a person to look at. Does nothing
/// while that variable is not set.
void Keep_Screenshot(QWidget& widget, const QString& name);
/// The same for a file that a test made, such as a PDF or a workbook.
void Keep_File(const QString& path, const QString& name);

} // namespace tavik
