#include "store/trips.h"

#include "store/rows.h"

namespace tavik {

Sql_Condition Trip_Condition(const Trip_Filter& filter)
{
    QStringList terms;
    Values parameters;
    const auto require = [&](const QString& term, const Values& values) {
        terms << term;
        parameters.insert(parameters.end(), values.begin(), values.end());
    };
    if (filter.car)
        require(Sql::Car + " = ?", {*filter.car});
    if (filter.driver)
        require(Sql::Driver + " = ?", {*filter.driver});
    if (filter.period)
        require(Sql::Day + " BETWEEN ? AND ?", {filter.period->first, filter.period->last});
    return {terms.isEmpty() ? "1" : terms.join(" AND "), parameters};
}

Sql_Condition Route_Condition(const Period& period, const std::optional<QString>& route)
{
    Sql_Condition condition = Trip_Condition({period});
    if (route) {
        condition.text += " AND D_F2 IN (SELECT D_F1 FROM S_D1 WHERE D_F12 = ?)";
        condition.parameters.emplace_back(*route);
    }
    return condition;
}

Record_Set Query_Trips(Database& db, const QString& table, const Trip_Filter& filter)
{
    // Selecting the row ids first sorts those alone, not the rows with their long strings.
    const Sql_Condition condition = Trip_Condition(filter);
    return db.Query(QString("SELECT * FROM %1 WHERE rowid IN (SELECT rowid FROM %1 WHERE %2) ORDER BY rowid")
                        .arg(table, condition.text),
                    condition.parameters);
}

Trip_Summary Trip_Summary::From_Row(const Row& row)
{
    return {.key = Trip_Key::From_Text(row["D_F1"].Text()),
            .car = row["D_F2"].Text(),
            .driver = row["D_F3"].Text(),
            .start_day = row["D_F4"].Text(),
            .start_time = row["D_F5"].Text(),
            .end_day = row["D_F6"].Text(),
            .end_time = row["D_F7"].Text(),
            .distance_tenths = row["D_F8"].Whole(),
            .counts = {.overspeeds = row["D_F11"].Whole(),
                       .quick_accelerations = row["D_F9"].Whole(),
                       .quick_brakes = row["D_F10"].Whole(),
                       .idles = row["D_F12"].Whole(),
                       .long_overspeeds = row["D_F13"].Whole()},
            .score = row["D_F14"].Number().value_or(0),
            .bands = {row["D_F15"].Whole(), row["D_F16"].Whole(), row["D_F17"].Whole()},
            .is_marked = row["D_F18"].Number() == 1};
}

std::optional<Trip_Summary> Load_Trip_Summary(Database& db, const Trip_Key& key)
{
    const auto row = Find_Row(db, Table::Trips, key.Text());
    return row ? std::optional(Trip_Summary::From_Row(*row)) : std::nullopt;
}

std::vector<Trip_Summary> Load_Trip_Summaries(Database& db, const Trip_Filter& filter)
{
    std::vector<Trip_Summary> trips;
    for (const Row& row : Query_Trips(db, Table::Trips, filter))
        trips.push_back(Trip_Summary::From_Row(row));
    return trips;
}

std::optional<QString> Find_Trip_Text(Database& db, const QString& table, const Trip_Key& key)
{
    const auto row = db.First("SELECT D_F2 FROM " + table + " WHERE D_F1 = ?", {key.Text()});
    return row ? std::optional(row->At(0).Text()) : std::nullopt;
}

QString Load_Trip_Text(Database& db, const QString& table, const Trip_Key& key)
{
    return Find_Trip_Text(db, table, key).value_or(QString());
}

} // namespace tavik
