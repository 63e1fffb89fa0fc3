#include "analysis/selection.h"

#include "platform/numbers.h"
#include "shell/configuration.h"
#include "shell/report_selection.h"
#include "store/cls_db.h"
#include "store/fleet.h"
#include "store/rows.h"
#include "store/trips.h"

namespace tavik::analysis {
namespace {

constexpr auto usual_fuel_rate = "4.0";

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

/// A rate that is there but no use, zero or negative included, gives no fuel use at all.
QString Fuel_Rate_Of(const std::optional<Row>& car)
{
    const QString stored = car ? (*car)["D_F7"].Text() : QString();
    if (stored.isEmpty())
        return usual_fuel_rate;
    return Parse_Number(stored).value_or(0) > 0 ? stored : "0";
}

} // namespace

QStringList Routes(Database& db)
{
    return First_Column(
        db.Query("SELECT D_F12 FROM S_D1 WHERE D_F12 <> '' GROUP BY D_F12 ORDER BY min(D_F1)"));
}

std::vector<QStringList> Trips_Of_Day(Database& db, const QString& day, const std::optional<QString>& route)
{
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
    Database& db = g_Cls_DB->Connection();
    Cls_Report& selection = *g_Cls_Report;
    const auto row = Find_Row(db, Table::Cars, selection.Car_Code);
    const Car car = row ? Car::From_Row(*row) : Car();
    selection.Driver_Name = Driver_Name_Of(db, selection.Driver_Code);
    selection.Car_Government = car.management_number;
    selection.Speed_Limit = car.Speed_Limit(g_Cls_Config->B_Val3);
    Car_Fuel_Rate = Fuel_Rate_Of(row);
}

} // namespace tavik::analysis
