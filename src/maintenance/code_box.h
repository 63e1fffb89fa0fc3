#pragma once

#include <QComboBox>

namespace tavik::maintenance {

/// Offers the codes of a register and takes any typed text. It starts empty.
QComboBox* Make_Code_Box(const QString& name, const QString& table);

} // namespace tavik::maintenance
