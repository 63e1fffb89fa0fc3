/*
 * Turns a trip filter into SQL conditions with positional parameters, runs them against a trip
 * table and converts the rows into summaries. Loading by filter goes from Trip_Condition through
 * Query_Trips to Trip_Summary::From_Row, and loading one trip by its key ends in the same
 * From_Row. The number fields of a row pass through Stored_Number, which remembers the form in
 * which each was stored, so a summary carries both plain figures and the originals. The text
 * lookups bypass the filter and read one column of a table that the caller names.
 */
#include "store/trips.h"

#include "store/rows.h"

#include "platform/error.h"
#include "platform/numbers.h"

namespace tavik {

Sql_Condition Trip_Condition(const Trip_Filter& filter)
{
    // Terms and parameters must grow in the same order, because the question marks are bound by
    // position. A filter with a car and a period gives two terms and three parameters: the car,
    // the first day, the last day.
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
    // BETWEEN includes both ends, so trips of the last day belong to the period.
    if (filter.period)
        require(Sql::Day + " BETWEEN ? AND ?", {filter.period->first, filter.period->last});
    // Without terms the condition is "1", which is true for every row. The text is therefore never
    // empty and can stand after WHERE or be extended with AND.
    return {terms.isEmpty() ? "1" : terms.join(" AND "), parameters};
}

Sql_Condition Route_Condition(const Period& period, const std::optional<QString>& route)
{
    // The braces fill the first member of Trip_Filter, so this relies on `period` being declared
    // first there. Car and driver stay unset.
    Sql_Condition condition = Trip_Condition({period});
    if (route) {
        // The question mark added here is the last one in the text, so its value has to be
        // appended after those of the period.
        condition.text += " AND D_F2 IN (SELECT D_F1 FROM S_D1 WHERE D_F12 = ?)";
        condition.parameters.emplace_back(*route);
    }
    return condition;
}

Record_Set Query_Trips(Database& db, const QString& table, const Trip_Filter& filter)
{
    // Selecting the row ids first sorts those alone, not the rows with their long strings.
    const Sql_Condition condition = Trip_Condition(filter);
    // A table name cannot be a bound parameter, so it goes into the text as it is. The condition
    // appears just once, so its parameters are passed once although the table is named twice.
    return db.Query(QString("SELECT * FROM %1 WHERE rowid IN (SELECT rowid FROM %1 WHERE %2) ORDER BY rowid")
                        .arg(table, condition.text),
                    condition.parameters);
}

Stored_Number Stored_Number::Of(const Value& value)
{
    if (value.Is_Null())
        return {};
    QString text = value.Text();
    // Emptiness is tested before the conversion; otherwise an empty text could not be told from a
    // garbled one.
    if (text.isEmpty())
        return {.form = Form::Empty};
    const auto number = value.Number();
    return {
        .form = number ? Form::Number : Form::Garbled, .number = number.value_or(0), .text = std::move(text)};
}

std::optional<double> Stored_Number::Number() const
{
    return Is_Number() ? std::optional(number) : std::nullopt;
}

int Stored_Number::Whole() const
{
    return Is_Number() ? To_Whole(number) : 0;
}

double Stored_Number::Summed() const
{
    // Null and empty fields left `number` at its default 0, so they pass this test and add nothing
    // to a sum.
    if (form == Form::Garbled)
        throw Error("The stored number " + text + " is no number");
    return number;
}

Trip_Summary Trip_Summary::From_Row(const Row& row)
{
    // These fields are read by position from a SELECT of all columns, so the column order of the
    // table matters. The numbers do not follow the order of the members: overspeeds are field 11,
    // ahead of 9 and 10.
    const auto field = [&](int number) { return Stored_Number::Of(row.Field(number)); };
    const Stored_Trip_Figures stored{.distance_tenths = field(8),
                                     .overspeeds = field(11),
                                     .quick_accelerations = field(9),
                                     .quick_brakes = field(10),
                                     .idles = field(12),
                                     .long_overspeeds = field(13),
                                     .score = field(14),
                                     .bands = {field(15), field(16), field(17)}};
    // The counts, bands and distance are rounded by Whole, while the score keeps its fraction.
    return {.key = Trip_Key::From_Text(row["D_F1"].Text()),
            .car = row["D_F2"].Text(),
            .driver = row["D_F3"].Text(),
            .start_day = row["D_F4"].Text(),
            .start_time = row["D_F5"].Text(),
            .end_day = row["D_F6"].Text(),
            .end_time = row["D_F7"].Text(),
            .distance_tenths = stored.distance_tenths.Whole(),
            .counts = {.overspeeds = stored.overspeeds.Whole(),
                       .quick_accelerations = stored.quick_accelerations.Whole(),
                       .quick_brakes = stored.quick_brakes.Whole(),
                       .idles = stored.idles.Whole(),
                       .long_overspeeds = stored.long_overspeeds.Whole()},
            .score = stored.score.Number().value_or(0),
            .bands = {stored.bands[0].Whole(), stored.bands[1].Whole(), stored.bands[2].Whole()},
            .is_marked = row["D_F18"].Number() == 1,
            .stored = stored};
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
    // A missing row and an empty text look the same here; a caller that must tell them apart uses
    // Find_Trip_Text.
    return Find_Trip_Text(db, table, key).value_or(QString());
}

} // namespace tavik
