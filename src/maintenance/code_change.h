#pragma once

#include "platform/database.h"
#include "trip/trip_key.h"

namespace tavik::maintenance {

struct Code_Pair {
    QString car;
    QString driver;

    Trip_Key On(const QString& day) const { return {car, driver, day}; }
};

struct Code_Change {
    Period period;
    Code_Pair from;
    Code_Pair to;
};

/// Files the period's trips, rows and day files, under the new pair. False, with nothing changed, when
/// data of the new pair is in the way. Throws on a failure and on a code that cannot be part of a key.
///
/// The files are copied before the rows change and removed after, so every trip has its file wherever
/// the program is stopped. At worst a spare copy stays, which does not hinder the next try.
[[nodiscard]] bool Change_Code(Database& db, const Code_Change& change);

} // namespace tavik::maintenance
