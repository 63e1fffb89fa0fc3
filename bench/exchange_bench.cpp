/*
 * Times the writing of submission files, and the merging of a received database, against the bare
 * work underneath. Each benchmark stores its sample fleet once, untimed, then gives Compare a
 * baseline, the program's own call and a step that restores the starting state before every run.
 * Because g_Cls_DB follows the Bench_Folder made last, a path into an earlier store has to be
 * taken before the next folder exists.
 */
#include "exchange/received_files.h"
#include "exchange/submission.h"
#include "platform/files.h"
#include "platform/transaction.h"
#include "sample/sample_fleet.h"
#include "store/cls_db.h"
#include "store/row_merge.h"
#include "support/measure.h"

namespace tavik::exchange {
namespace {

void Per_Second_Submission_Files(benchmark::State& state)
{
    const Bench_Folder folder;
    Sample_Fleet{.cars = 5, .days = 4}.Store();
    Database& db = g_Cls_DB->Connection();
    db.Execute("UPDATE S_D1 SET D_F6 = '210'");
    const auto submit = [&] { Submission(db, "1234567890").Write(Load_Trip_Summaries(db, {})); };

    // One run beforehand yields the files whose bytes the baseline writes back from memory,
    // without a query or any formatting.
    submit();
    const QString output = folder.Path("report/1/");
    std::map<QString, QByteArray> files;
    for (const QString& name : List_Files(output))
        files[output + name] = Read_File(output + name);
    const auto write_the_bytes = [&] {
        for (const auto& [path, bytes] : files)
            Write_File(path, bytes);
    };
    const auto empty_the_folder = [&] {
        for (const auto& [path, bytes] : files)
            Remove_File(path);
    };
    Compare(state, {3, write_the_bytes, submit, empty_the_folder});
}
COMPARISON(Per_Second_Submission_Files, 10);

void Upsert_Attached(Database& db, const QString& path)
{
    db.Execute("ATTACH ? AS received", {path});
    Transaction transaction(db);
    for (const Table_Mapping& table : Trip_Table_Mappings()) {
        QStringList fields;
        QStringList assignments;
        for (const Field_Mapping& field : table.fields) {
            fields << Field_Name(field.target);
            assignments << QString("%1 = excluded.%1").arg(fields.last());
        }
        // WHERE true keeps SQLite from parsing ON CONFLICT as the ON of a join.
        db.Execute(QString("INSERT INTO main.%1 (D_F1, %2) SELECT D_F1, %2 FROM received.%1 WHERE true "
                           "ON CONFLICT (D_F1) DO UPDATE SET %3")
                       .arg(table.target, fields.join(", "), assignments.join(", ")));
    }
    transaction.Commit();
    // SQLite refuses to detach a database inside an open transaction, so the commit comes first.
    db.Execute("DETACH received");
}

void Merging_6000_Trips(benchmark::State& state)
{
    const Bench_Folder branch;
    Sample_Fleet{.cars = 200, .days = 30, .has_day_files = false}.Store();
    const QString received = g_Cls_DB->Connection().Path();
    // Replaced before every run, so that neither side merges into rows left by the run before.
    std::optional<Bench_Folder> office;
    Compare(state, {2, [&] { Upsert_Attached(g_Cls_DB->Connection(), received); },
                    [&] { Merge_Received_Db(received); }, [&] { office.emplace(); }});
}
COMPARISON(Merging_6000_Trips, 5);

} // namespace
} // namespace tavik::exchange
