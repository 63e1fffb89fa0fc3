#pragma once

#include "store/rows.h"

// The evaluation standards and the names of the digital inputs: two tables of one row each.

namespace tavik::registers {

/// The value of `B_Val<k>` under k. A standard without a value has no entry.
using Standard_Values = std::map<int, int>;
inline constexpr int standard_count = 13;

Standard_Values Read_Standards(Database& db);

/// Each stores its values and only then puts them in force. Standards that are not given stay as they are.
void Save_Standards(Database& db, const Standard_Values& standards);
void Save_Io_Names(Database& db, const QStringList& names);

} // namespace tavik::registers
