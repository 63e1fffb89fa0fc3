#pragma once

#include "platform/database.h"

#include <QDate>
#include <functional>

// The trip dates of the summaries, which a recorder with a wrong clock can have spoilt.

namespace tavik::maintenance {

/// A date is invalid when the stored ones give none.
struct Date_Span {
    QDate oldest;
    QDate newest;
};

/// From the oldest to the newest plausible trip date. A day beyond its month's end counts as its last.
Date_Span Stored_Span(Database& db, QDate today);

/// Deletes the summaries with an impossible date, all or none; their trips' other rows stay. False when
/// there is no summary to check.
bool Delete_Impossible_Dates(Database& db, QDate today,
                             const std::function<void(int done, int total)>& progress);

} // namespace tavik::maintenance
