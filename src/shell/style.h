#pragma once

#include <QIcon>

namespace tavik {

/// Gives the application its look, with a font that suits `g_Language`.
void Apply_Style();

/// resources/icons/<name>.svg. Throws when there is no such icon.
QIcon Load_Icon(const QString& name);

} // namespace tavik
