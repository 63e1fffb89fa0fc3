#pragma once

#include "platform/database.h"
#include "platform/error.h"
#include "trip/trip_key.h"

#include <QDateTime>

// Cuts a day's per-minute distances into drive periods. A drive across midnight is listed on the day it
// began.

namespace tavik::statistics {

struct Drive_Period {
    /// The minute before the first one driven, but never on the day before.
    QDateTime Period_Start;
    QDateTime Period_End;
    int Period_Distance = 0; ///< tenths of a kilometre
};

/// A cell inside a period holds no number.
struct Unreadable_Cell : Error {
    explicit Unreadable_Cell(int at);
    /// Of its first character in the scanned text, from 1.
    int position;
};

/// The trips of a day yymmdd that have per-minute distances, by car and driver.
std::vector<Trip_Key> Trips_With_Distances(Database& db, const QString& day);

/// The trip's periods of more than 20 km. A stop of up to `stop_limit` minutes does not end a period; with
/// a limit of 0 or less, every stop does.
std::vector<Drive_Period> Drive_Periods(Database& db, const Trip_Key& key, int stop_limit);

} // namespace tavik::statistics
