#pragma once

#include "store/cls_db.h"

namespace tavik::registers {

int Count_Trips(Database& db);

/// Counts the events of every stored trip again and scores it, by the standards in force. What cannot be
/// derived again, for want of the per-minute speeds or the day file, stays as recorded.
/// All or nothing; throws when it fails. `progress` hears how many trips are done.
void Rescore_Trips(Cls_DB& store, const std::function<void(int done)>& progress = {});

} // namespace tavik::registers
