/*
 * Reads the routes, trips and car and driver pairs that the selector windows list, and completes
 * the shared report selection. Both trip queries go through Pick_Rows, which adds the period and
 * route condition and returns the fields as texts.
 */
#include "analysis/selection.h"

#include "charts/own_trip.h"
#include "shell/report_selection.h"
#include "store/cls_db.h"
#include "store/rows.h"
#include "store/trips.h"

namespace tavik::analysis {
namespace {

/// `query` has %1 in place of its condition.
std::vector<QStringList> Pick_Rows(Database& db, const QString& query, const Period& period,
                                   const std::optional<QString>& route)
{
    const Sql_Condition condition = Route_Condition(period, route);
    std::vector<QStringList> rows;
    for (const Row& row : db.Query(query.arg(condition.text), condition.parameters)) {
        QStringList& texts = rows.emplace_back();
        for (const Value& field : row.Fields())
            texts << field.Text();
    }
    return rows;
}

} // namespace

QStringList Routes(Database& db)
{
    // The condition also drops null routes. A route ranks by its lowest D_F1: one with 3 and 9
    // comes before one with 5.
    return First_Column(
        db.Query("SELECT D_F12 FROM S_D1 WHERE D_F12 <> '' GROUP BY D_F12 ORDER BY min(D_F1)"));
}

std::vector<QStringList> Trips_Of_Day(Database& db, const QString& day, const std::optional<QString>& route)
{
    // The same day at both ends limits the period to that day. Trips of one car keep the order of
    // their rowid.
    return Pick_Rows(db, "SELECT D_F2, D_F3, D_F4 FROM D_D1 WHERE %1 ORDER BY D_F2, rowid", {day, day},
                     route);
}

std::vector<QStringList> Pairs_Of_Period(Database& db, const Period& period,
                                         const std::optional<QString>& route)
{
    return Pick_Rows(db, "SELECT DISTINCT D_F2, D_F3 FROM D_D1 WHERE %1 ORDER BY D_F2, D_F3",
                     period.Ordered(), route);
}

void Look_Up_Selection()
{
    // Held apart until complete, so an error during the look-up leaves the selection and the fuel
    // rate as they were.
    const charts::Own_Trip chosen = charts::Own_Trip::Day(*g_Cls_Report);
    *g_Cls_Report = chosen.selection;
    Car_Fuel_Rate = chosen.fuel_rate;
}

} // namespace tavik::analysis
