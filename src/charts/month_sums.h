#pragma once

#include "store/cls_db.h"

namespace tavik::charts {

/// Totals the month yymm for each car and driver into `D_M1`, and all of the month's rows there into
/// `D_Y1`. It deletes nothing, and writes nothing for a month without trips. All or nothing: on a failure
/// it reports its error site and returns false.
[[nodiscard]] bool DB_Month_Sum(Cls_DB& db, const QString& month);

} // namespace tavik::charts
