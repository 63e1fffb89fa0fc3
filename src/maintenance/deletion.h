#pragma once

#include "store/trips.h"

namespace tavik::maintenance {

/// Deletes the matching rows of all trip tables, or throws and deletes none. Registers and day files stay.
void Delete_Trips(Database& db, const Trip_Filter& filter);

} // namespace tavik::maintenance
