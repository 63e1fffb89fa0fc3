/*
 * Times the move of a month from an older program folder into a new one against a plain copy of
 * its rows and day files. The older folder is filled once and then only serves as the source,
 * while the current one is rebuilt before each run. Both sides write through g_Cls_DB, which by
 * then belongs to the current folder.
 */
#include "migration/moves.h"
#include "platform/files.h"
#include "platform/program_folder.h"
#include "platform/transaction.h"
#include "sample/sample_fleet.h"
#include "store/cls_db.h"
#include "store/schema.h"
#include "support/measure.h"

#include <QDirIterator>

namespace tavik::migration {
namespace {

const Period july = Period::Month("2307");

/// The rows of every table, and every day file, taken over as they stand.
void Bare_Move(const QString& source, const QString& pack)
{
    Database& db = g_Cls_DB->Connection();
    db.Execute("ATTACH ? AS source", {source});
    {
        Transaction transaction(db);
        for (const QString& table : trip_tables)
            db.Execute(QString("INSERT OR REPLACE INTO %1 SELECT * FROM source.%1").arg(table));
        transaction.Commit();
    }
    // Needs the transaction closed, hence the inner block above.
    db.Execute("DETACH source");
    for (QDirIterator file(pack, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        // Keeps each file's place below the pack folder: a/b under the source becomes a/b under
        // the target.
        const QString target = Folder_Path(Folder::Pack) + '/' + QDir(pack).relativeFilePath(file.next());
        Make_Folder(QFileInfo(target).path());
        Copy_File(file.filePath(), target);
    }
}

void Migrating_A_Month_Of_Kind_210(benchmark::State& state)
{
    const Bench_Folder older;
    // 10 cars over 31 days give 310 trips.
    Sample_Fleet{10, 31, QDate(2023, 7, 1)}.Store();
    const QString source = older.Path("db/Tavik.mdb");
    const QString pack = older.Path("pack");
    std::optional<Bench_Folder> current;
    Compare(state, {.target = 2,
                    .baseline = [&] { Bare_Move(source, pack); },
                    .measured =
                        [&] {
                            Move_210(g_Cls_DB->Connection(), {source, pack, july});
                        },
                    .prepare =
                        [&] {
                            // The old folder's destructor resets g_Cls_DB, so it must run before
                            // the new folder opens its store.
                            current.reset();
                            current.emplace();
                        }});
}
COMPARISON(Migrating_A_Month_Of_Kind_210, 3);

} // namespace
} // namespace tavik::migration
