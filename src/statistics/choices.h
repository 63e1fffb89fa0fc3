#pragma once

#include "store/trips.h"

// What the user can choose in the statistics windows, and the trips that a choice stands for.

namespace tavik::statistics {

enum class Unit { Car, Driver };

/// What a ranking is sorted by: counts from the highest down, scores and codes from the lowest up.
enum class Criterion { Overspeeds, Quick_Accelerations, Quick_Brakes, Long_Overspeeds, Idles, Score, Code };

/// The months with trips, as yyyy/mm, oldest first. Impossible months and those after `last_year`, which
/// a recorder with a wrong clock leaves behind, are left out.
QStringList Stored_Months(Database& db, int last_year);
/// The days of a month yyyy/mm.
Period Month_Key_Range(const QString& month);

/// The routes of the car register, in the order of the first car of each.
QStringList Registered_Routes(Database& db);

/// A WHERE condition for `D_D1`: the trips of the period, by the cars of `route` when there is one.
Sql_Condition Route_Condition(const Period& period, const std::optional<QString>& route);

} // namespace tavik::statistics
