/*
 * Deletes the rows that match a filter from the trip tables, table by table within one
 * transaction. Summaries are matched by their car and driver fields, the other tables through
 * Trip_Condition alone.
 */
#include "maintenance/deletion.h"

#include "platform/transaction.h"

namespace tavik::maintenance {
namespace {

/// A summary names its car and driver in fields of its own.
Sql_Condition Summary_Condition(const Trip_Filter& filter)
{
    Sql_Condition condition = Trip_Condition({filter.period});
    for (const auto& [term, code] :
         {std::pair{" AND D_F2 = ?", filter.car}, {" AND D_F3 = ?", filter.driver}}) {
        // A code that is not given adds no term, so a filter with only a period matches the trips
        // of all cars and drivers.
        if (!code)
            continue;
        // Term and value are added together, which keeps the values in the order of the
        // placeholders.
        condition.text += term;
        condition.parameters.emplace_back(*code);
    }
    return condition;
}

} // namespace

void Delete_Trips(Database& db, const Trip_Filter& filter)
{
    Transaction transaction(db);
    for (const QString& table : trip_tables) {
        const Sql_Condition rows = table == Table::Trips ? Summary_Condition(filter) : Trip_Condition(filter);
        db.Execute(QString("DELETE FROM %1 WHERE %2").arg(table, rows.text), rows.parameters);
    }
    transaction.Commit();
}

} // namespace tavik::maintenance
