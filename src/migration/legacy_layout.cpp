/*
 * Describes, as lists of table mappings, how rows of the old kinds 100 and 101 become rows of the
 * current tables. Both public lists come from Legacy_Tables and differ in where the recorder model
 * is found and in one additional table. The mappings hold small readers that are applied to source
 * rows later, when the tables are merged: they widen codes, rebuild keys and narrow distances.
 */
#include "migration/legacy_layout.h"

#include "platform/error.h"
#include "platform/numbers.h"
#include "store/schema.h"
#include "trip/minute_series.h"
#include "trip/trip_key.h"

namespace tavik::migration {
namespace {

constexpr int old_code_length = 4;
constexpr int old_cell_length = 4;
constexpr qint64 metres_per_tenth = 100;
constexpr qint64 largest_cell = 99;

QString New_Code(const QString& old_code)
{
    // The old code "1234" becomes "001234". Trip keys, cars and drivers are all widened here, so
    // they still match one another.
    return "00" + old_code;
}

Row_Reader Code_From(int field)
{
    return [field](const Row& row) { return New_Code(row.Field(field).Text()); };
}

Row_Reader Constant(const Value& value)
{
    // The value is captured by copy, because the reader is used after this call has returned.
    return [value](const Row&) { return value; };
}

Value New_Key(const QString& car, const QString& driver, const Row& row)
{
    // The codes are passed in by the caller; only the day is taken from the old key in field 1.
    return Trip_Key{New_Code(car), New_Code(driver), Trip_Key::From_Text(row.Field(1).Text()).day}.Text();
}

Value Key_From_Codes(const Row& row)
{
    return New_Key(row.Field(2).Text(), row.Field(3).Text(), row);
}

Value Key_From_Key(const Row& row)
{
    const QString key = row.Field(1).Text();
    // An old key begins with both codes: "12345678" and a day give the car "1234" and the driver
    // "5678".
    return New_Key(key.left(old_code_length), key.mid(old_code_length, old_code_length), row);
}

Value Distances(const Row& row)
{
    const QString cells = row.Field(2).Text();
    // Text no longer than minute_string_length is taken to be in cells of two already and passes
    // unchanged.
    return cells.size() > minute_string_length ? Narrowed_Distances(cells) : row.Field(2);
}

std::vector<Field_Mapping> With_Same_Fields(int first, int last, std::vector<Field_Mapping> others)
{
    // The range must not include a target field that the other mappings already fill, or it would
    // be mapped twice.
    std::ranges::move(Same_Fields(first, last), std::back_inserter(others));
    return others;
}

std::vector<Table_Mapping> Legacy_Tables(const Row_Reader& recorder_model)
{
    const auto summary = With_Same_Fields(4, 8,
                                          {{2, Code_From(2)},
                                           {3, Code_From(3)},
                                           {9, Source_Field(10)},    // quick accelerations
                                           {10, Source_Field(11)},   // quick brakes
                                           {11, Source_Field(15)},   // overspeeds
                                           {12, Constant(0)},        // idles were not counted
                                           {13, Source_Field(12)},   // long overspeeds
                                           {14, Source_Field(16)}}); // score
    const auto car = With_Same_Fields(2, 4,
                                      {{5, Constant(4.0)}, // RPM coefficient
                                       {6, recorder_model},
                                       {7, Source_Field(10)},  // fuel efficiency
                                       {8, Constant("FF")},    // input mask
                                       {10, Source_Field(23)}, // standard speed
                                       {11, Source_Field(24)},
                                       {12, Source_Field(22)}}); // route
    // Jet gives an empty list as Null, SQLite as the empty text.
    const auto has_long_overspeeds = [](const Row& row) { return !row.Field(2).Text().isEmpty(); };
    // The order matters: progress is counted by position, and Kind_101_Tables searches for the
    // first Speeds target. The old Speeds table feeds two targets, its field 5 the speeds and its
    // field 2 the long overspeeds.
    return {
        {Table::Trips, Table::Trips, summary, Key_From_Codes},
        {Table::Quick_Brakes, Table::Quick_Brakes, Same_Fields(2, 4), Key_From_Key},
        {Table::Speeds, Table::Speeds, {{2, Source_Field(5)}}, Key_From_Key},
        {Table::Speeds, Table::Long_Overspeeds, Same_Fields(2, 2), Key_From_Key, has_long_overspeeds},
        {Table::Distances, Table::Distances, {{2, Distances}}, Key_From_Key},
        {Table::Engine, Table::Engine, Same_Fields(2, 2), Key_From_Key},
        {Table::Cars, Table::Cars, car, Code_From(1)},
        {Table::Drivers, Table::Drivers, Same_Fields(2, 12), Code_From(2)},
    };
}

} // namespace

std::vector<Table_Mapping> Kind_100_Tables()
{
    return Legacy_Tables(Constant("100"));
}

std::vector<Table_Mapping> Kind_101_Tables()
{
    std::vector<Table_Mapping> tables = Legacy_Tables(Source_Field(6));
    // Lands before Speeds as the third of nine tables, which keeps it among the trip tables. Its
    // rows come from the old Quick_Brakes table, whose field 5 holds the accelerations.
    tables.insert(std::ranges::find(tables, Table::Speeds, &Table_Mapping::target),
                  {Table::Quick_Brakes, Table::Quick_Accelerations, {{2, Source_Field(5)}}, Key_From_Key});
    return tables;
}

QString Narrowed_Distances(QStringView metres)
{
    QString cells;
    qint64 carry = 0;
    for (qsizetype at = 0; at < metres.size(); at += old_cell_length) {
        const QStringView cell = metres.mid(at, old_cell_length).trimmed();
        if (!Is_Digits(cell))
            throw Error("The distance \"" + cell.toString() + "\" is no number");
        // The carry is added only once it makes a full tenth. The cells "0250", "0080", "0000"
        // give 2 with 50 m over, then 0 with 130 m over, then 1 with 30 m over: "020001".
        const qint64 due = cell.toInt() + (carry >= metres_per_tenth ? std::exchange(carry, 0) : 0);
        // The cap keeps a cell at two digits; what exceeds it stays in the carry for the cells
        // that follow.
        const qint64 tenths = std::min(due / metres_per_tenth, largest_cell);
        carry += due - tenths * metres_per_tenth;
        cells += Zero_Filled(tenths, 2);
    }
    return cells;
}

} // namespace tavik::migration
