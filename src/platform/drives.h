#pragma once

#include <QStringList>

namespace tavik {

/// The root folders of the removable drives that are there now, without a closing "/": those of DRIVES in
/// the INI file's [DEVICES], in its order; when that is not given, the mounted removable media, sorted.
QStringList Removable_Drives();

/// The first of them whose root holds the file `name`, regardless of letter case; else the empty text.
QString Removable_Drive_With(const QString& name);

} // namespace tavik
