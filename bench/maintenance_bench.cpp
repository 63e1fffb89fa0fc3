#include "maintenance/archive_import.h"
#include "maintenance/deletion.h"
#include "maintenance/period_export.h"
#include "platform/archive.h"
#include "platform/program_folder.h"
#include "platform/transaction.h"
#include "sample/sample_fleet.h"
#include "store/cls_db.h"
#include "support/measure.h"

namespace tavik::maintenance {
namespace {

constexpr double most_megabytes = 200;
const Period july = Period::Month("2307");

struct Stored_Month : Bench_Folder {
    Stored_Month() { Sample_Fleet{200, 31, QDate(2023, 7, 1), false}.Store(); }
};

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
    const QString archive = DB_Export(*g_Cls_DB, july).archive;
    Compare_With_Memory(
        state, {.target = 2,
                .baseline =
                    [&] { Bare_Copy(Extract_Archive(archive, Folder_Path(Folder::Exp)).first(), db.Path()); },
                .measured = [&] { DB_Import(db, archive); },
                .prepare = [&] { Delete_Trips(db, {july}); }});
}
COMPARISON(Importing_A_Month, 5);

} // namespace
} // namespace tavik::maintenance
