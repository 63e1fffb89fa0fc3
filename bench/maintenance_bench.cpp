/*
 * Holds the export, import and code change of a month's trips against bare SQL and file operations
 * that move the same data. Export and import also report their peak memory, taken in an extra run
 * outside the timed rounds. The work alters the store or its files, so each comparison depends on
 * its prepare step to bring back the state that both sides start from.
 */
#include "maintenance/archive_import.h"
#include "maintenance/code_change.h"
#include "maintenance/deletion.h"
#include "maintenance/period_export.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/program_folder.h"
#include "platform/transaction.h"
#include "sample/sample_fleet.h"
#include "store/cls_db.h"
#include "store/day_files.h"
#include "support/measure.h"

namespace tavik::maintenance {
namespace {

constexpr double most_megabytes = 200;
const Period july = Period::Month("2307");

// The base class opens the store before this constructor fills it with 200 x 31 = 6,200 trips.
struct Stored_Month : Bench_Folder {
    Stored_Month() { Sample_Fleet{200, 31, QDate(2023, 7, 1), false}.Store(); }
};

// Opens its own connection to the target and copies whole tables without a period filter, which
// suffices because the source holds July alone. The insert replaces nothing, so prepare must leave
// the target without these trips.
void Bare_Copy(const QString& source, const QString& target)
{
    Database db(target);
    db.Execute("ATTACH ? AS source", {source});
    Transaction transaction(db);
    for (const QString& table : trip_tables)
        db.Execute(QString("INSERT INTO %1 SELECT * FROM source.%1").arg(table));
    transaction.Commit();
}

void Compare_With_Memory(benchmark::State& state, const Comparison& comparison)
{
    Compare(state, comparison);
    // The last timed round has used up the starting state, so it is restored once more before the
    // memory run. The peak is reported beside the target and not judged here.
    comparison.prepare();
    state.counters["peak MB"] = Peak_Megabytes(comparison.measured);
    state.counters["target MB"] = most_megabytes;
}

void Exporting_A_Month(benchmark::State& state)
{
    const Stored_Month folder;
    const QString bare = folder.Path("bare.mdb");
    Compare_With_Memory(state, {.target = 2,
                                .baseline =
                                    [&] {
                                        Bare_Copy(g_Cls_DB->Connection().Path(), bare);
                                        Pack_Archive(folder.Path("bare.zip"), {bare});
                                    },
                                .measured = [] { DB_Export(*g_Cls_DB, july); },
                                .prepare = [&] { Create_Database(bare); }});
}
COMPARISON(Exporting_A_Month, 3);

void Importing_A_Month(benchmark::State& state)
{
    const Stored_Month folder;
    Database& db = g_Cls_DB->Connection();
    // Packed once, untimed; every later run reads this same archive.
    const QString archive = DB_Export(*g_Cls_DB, july).archive;
    Compare_With_Memory(
        state, {.target = 2,
                .baseline =
                    [&] { Bare_Copy(Extract_Archive(archive, Folder_Path(Folder::Exp)).first(), db.Path()); },
                .measured = [&] { DB_Import(db, archive); },
                .prepare = [&] { Delete_Trips(db, {july}); }});
}
COMPARISON(Importing_A_Month, 5);

/// The rows of the month's trips of `from` under the codes of `to`, and their day files with them.
void Bare_Code_Change(Database& db, const Sample_Fleet& fleet, int car, const Code_Pair& to)
{
    Transaction transaction(db);
    for (int day = 0; day < fleet.days; ++day) {
        const Trip_Key from = fleet.Key(car, day);
        const Trip_Key target = to.On(from.day);
        // The folder path depends on the codes, so the new car's folder may not exist yet.
        Make_Folder(QFileInfo(Day_File_Path(target)).path());
        Copy_File(Day_File_Path(from), Day_File_Path(target));
        Remove_File(Day_File_Path(from));
        // Finds the row by its old key, so it must run before the loop below rewrites D_F1.
        db.Execute("UPDATE D_D1 SET D_F2 = ?, D_F3 = ? WHERE D_F1 = ?", {to.car, to.driver, from.Text()});
        for (const QString& table : trip_tables)
            db.Execute("UPDATE " + table + " SET D_F1 = ? WHERE D_F1 = ?", {target.Text(), from.Text()});
    }
    transaction.Commit();
}

void Changing_The_Codes_Of_A_Month(benchmark::State& state)
{
    const Bench_Folder folder;
    const Sample_Fleet fleet{2, 31, QDate(2023, 7, 1)};
    fleet.Store();
    Database& db = g_Cls_DB->Connection();
    const Trip_Key first = fleet.Key(0, 0);
    const Code_Pair from{first.car, first.driver};
    const Code_Pair to{"009001", first.driver};
    const auto change = [&](const Code_Pair& old, const Code_Pair& changed) {
        // A refused change would return early and pass for a fast one.
        if (!Change_Code(db, {july, old, changed}))
            qFatal("The codes cannot be changed");
    };
    Compare(state, {.target = 2,
                    .baseline = [&] { Bare_Code_Change(db, fleet, 0, to); },
                    .measured = [&] { change(from, to); },
                    .prepare =
                        [&] {
                            // Both sides leave the trips under car 009001. If any are found there,
                            // they are changed back; before the very first run there are none, and
                            // nothing happens.
                            if (!Load_Trip_Summaries(db, {july, to.car}).empty())
                                change(to, from);
                        }});
}
COMPARISON(Changing_The_Codes_Of_A_Month, 5);

} // namespace
} // namespace tavik::maintenance
