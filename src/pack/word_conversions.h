#pragma once

#include <QString>

namespace tavik::pack {

/// The first four characters as a hexadecimal number, in decimal. Any other or missing character counts 0.
QString calc_dec(QStringView word);
/// The same number as metres, rounded to tenths of a kilometre.
QString calc_dist(QStringView word);

} // namespace tavik::pack
