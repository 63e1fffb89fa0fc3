#pragma once

#include "store/row_merge.h"

// The tables of installations of the kinds "100" and "101": codes of four characters, values in other
// fields, and distances in metres.

namespace tavik::migration {

/// Each gives the trip tables, then the cars, then the drivers.
std::vector<Table_Mapping> Kind_100_Tables();
std::vector<Table_Mapping> Kind_101_Tables();

/// Turns cells of four digits, metres, into cells of two, tenths of a kilometre. The metres left over are
/// carried on. Throws at a cell that is no number.
QString Narrowed_Distances(QStringView metres);

} // namespace tavik::migration
