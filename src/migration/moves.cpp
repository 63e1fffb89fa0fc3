/*
 * Carries out the moves of the three kinds of installation. Move_Tables opens the source, limits
 * the trip tables to the period and merges the rows, while each kind supplies its own table
 * mappings and its own progress scale. Move_210 also copies day files, and holds one transaction
 * around the rows and the files.
 */
#include "migration/moves.h"

#include "migration/legacy_layout.h"
#include "platform/files.h"
#include "platform/foreign_database.h"
#include "platform/program_folder.h"
#include "platform/transaction.h"
#include "store/day_files.h"
#include "store/schema.h"

#include <QFileInfo>

namespace tavik::migration {
namespace {

// The number of mappings in Kind_100_Tables; a change to that list has to be followed here.
constexpr int legacy_steps = 8;

void Restrict_To(const Period& period, Table_Mapping& table)
{
    // The former filter is copied into the new one and still applies, as with the rows of long
    // overspeeds. An empty filter must be tested first, since calling an empty std::function
    // throws.
    table.accepts = [period, also = table.accepts](const Row& row) {
        return period.Contains(Trip_Key::From_Text(row.Field(1).Text()).day) && (!also || also(row));
    };
}

void Move_Tables(Database& db, const Move& move, std::vector<Table_Mapping> tables,
                 const std::function<void(int done)>& progress)
{
    // The list is this function's own copy, so the caller's mappings stay unrestricted. Cars and
    // drivers are no trip tables and come over whatever the period.
    for (Table_Mapping& table : tables)
        if (std::ranges::count(trip_tables, table.target) > 0)
            Restrict_To(move.period, table);
    Foreign_Database source = Open_Foreign_Database(move.database);
    Merge_Tables(db, source, tables, progress);
}

std::vector<Table_Mapping> Kind_210_Tables()
{
    std::vector<Table_Mapping> tables;
    // Trips has the fields 2 to 14, the other trip tables only field 2. Unlike the older kinds,
    // these mappings name no reader for the key.
    for (const QString& table : trip_tables)
        tables.push_back({table, table, Same_Fields(2, table == Table::Trips ? 14 : 2)});

    std::vector<Field_Mapping> car{{6, [](const Row&) { return Value("210"); }}};
    for (const int field : {2, 3, 4, 5, 7, 8, 10, 11})
        car.push_back({field, Source_Field(field)});
    tables.push_back({Table::Cars, Table::Cars, car});
    tables.push_back({Table::Drivers, Table::Drivers, Same_Fields(2, 12)});
    return tables;
}

/// The files that lie directly in `source`.
void Copy_Folder(Transaction& transaction, const QString& source, const QString& target)
{
    Make_Folder(target);
    for (const QString& name : List_Files(source)) {
        const QFileInfo from(source + '/' + name);
        const QFileInfo to(Path_Ignoring_Case(target, Checked_Name(name)));
        // When the pack folder is the program's own, source and target are the same file and
        // nothing is written. A target that does not exist yet has an empty canonical path, so it
        // differs and is written.
        if (from.canonicalFilePath() != to.canonicalFilePath())
            transaction.Write_File(to.filePath(), Read_File(from.filePath()));
    }
}

} // namespace

void Move_100(Database& db, const Move& move)
{
    Move_Tables(db, move, Kind_100_Tables(), [&](int done) { move.progress(done, legacy_steps); });
}

void Move_101(Database& db, const Move& move)
{
    // Nine tables on the same scale: the fifth and the sixth share a step.
    Move_Tables(db, move, Kind_101_Tables(),
                [&](int done) { move.progress(done > 5 ? done - 1 : done, legacy_steps); });
}

/// The rows and the day files are one unit of work: a stop anywhere leaves both as before or both as after.
void Move_210(Database& db, const Move& move)
{
    const std::vector<Table_Mapping> tables = Kind_210_Tables();
    const QStringList cars = List_Folders(move.pack_folder);
    const int steps = static_cast<int>(std::ssize(tables) + cars.size());
    // Must be open before the first row is merged, so that a failure while copying files also
    // takes back the rows.
    Transaction transaction(db);
    Move_Tables(db, move, tables, [&](int done) { move.progress(done, steps); });

    // Continues where the tables ended: with 9 tables and 3 cars, the cars take the steps 10 to
    // 12.
    int done = static_cast<int>(tables.size());
    for (const QString& car : cars) {
        const QString target = Path_Ignoring_Case(Folder_Path(Folder::Pack), Checked_Name(car));
        Make_Folder(target);
        const QString source = move.pack_folder + '/' + car;
        for (const QString& day : List_Folders(source)) {
            Copy_Folder(transaction, source + '/' + day, Day_Folder_Path(car, day));
            // Repeats the current value after each day, so the caller also hears from a car with
            // many days.
            move.progress(done, steps);
        }
        move.progress(++done, steps);
    }
    transaction.Commit();
}

} // namespace tavik::migration
