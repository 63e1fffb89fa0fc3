#pragma once

#include "platform/database.h"
#include "trip/trip_key.h"

#include <functional>

// Taking over an older installation: the trips of a period, and all cars and drivers. The source is only
// read. Each function throws when it fails; the rows are stored all or nothing.

namespace tavik::migration {

struct Move {
    QString database;
    /// Only the kind "210" has one.
    QString pack_folder;
    Period period;
    std::function<void(int value, int maximum)> progress = [](int, int) {};
};

void Move_100(Database& db, const Move& move);
void Move_101(Database& db, const Move& move);
/// With the rows, copies the day files of every date; a failure leaves both as they were.
void Move_210(Database& db, const Move& move);

} // namespace tavik::migration
