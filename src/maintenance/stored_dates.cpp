/*
 * Finds the usable range of the trip dates in D_D1 and removes rows whose date cannot be right.
 * Both jobs rest on Is_Plausible, which reads a date as two digits each for year, month and day.
 * Stored_Span just reads, while Delete_Impossible_Dates does its work within one transaction.
 */
#include "maintenance/stored_dates.h"

#include "platform/numbers.h"
#include "platform/transaction.h"
#include "trip/trip_key.h"

namespace tavik::maintenance {
namespace {

constexpr int day_length = 6;

/// Only the year is held against today, and the day is not held against its month.
bool Is_Plausible(const QString& date, QDate today)
{
    // With a today in 2024, "240230" passes, while "250101" fails on the year and "241301" on the
    // month.
    const auto is_within = [&](int position, int most) {
        const int part = date.mid(position, 2).toInt();
        return part >= 1 && part <= most;
    };
    return date.size() >= day_length && Is_Digits(date) && is_within(0, today.year() % 100) &&
           is_within(2, 12) && is_within(4, 31);
}

/// A date that is missing or cut short proves nothing.
bool Is_Impossible(const QString& date, QDate today)
{
    // So "2403" is left alone, but "24x" is impossible: it is short and not all digits.
    const bool is_incomplete = date.isEmpty() || (date.size() < day_length && Is_Digits(date));
    return !is_incomplete && !Is_Plausible(date, today);
}

QDate Calendar_Date(const QString& date)
{
    const QDate month = Day_Date(QString(date.left(4) + "01"));
    // For "240230" the month has 29 days, so the day becomes the smaller of 30 and 29.
    return {month.year(), month.month(), std::min(date.mid(4, 2).toInt(), month.daysInMonth())};
}

} // namespace

Date_Span Stored_Span(Database& db, QDate today)
{
    QStringList dates;
    for (const Row& row : db.Query("SELECT DISTINCT D_F4 FROM D_D1 ORDER BY D_F4"))
        dates << row.At(0).Text();
    if (dates.isEmpty())
        return {};

    // Without a plausible date, each search ends at the far end.
    const auto is_plausible = [&](const QString& date) { return Is_Plausible(date, today); };
    // Stopping one short of the end needs a non-empty list, hence the return above. The result can
    // then be dereferenced even without a match.
    return {Calendar_Date(*std::find_if(dates.begin(), dates.end() - 1, is_plausible)),
            Calendar_Date(*std::find_if(dates.rbegin(), dates.rend() - 1, is_plausible))};
}

bool Delete_Impossible_Dates(Database& db, QDate today,
                             const std::function<void(int done, int total)>& progress)
{
    Transaction transaction(db);
    // Read in full first, so no query is open on D_D1 while its rows are deleted.
    const std::vector<Row> rows = db.Query("SELECT rowid, D_F4 FROM D_D1").All();
    int done = 0;
    for (const Row& row : rows) {
        if (Is_Impossible(row.At(1).Text(), today))
            db.Execute("DELETE FROM D_D1 WHERE rowid = ?", {row.At(0)});
        progress(++done, static_cast<int>(rows.size()));
    }
    transaction.Commit();
    // Tells whether there were rows to check, not whether one was deleted.
    return !rows.empty();
}

} // namespace tavik::maintenance
