#include "maintenance/compaction.h"

#include "platform/error.h"
#include "platform/files.h"
#include "shell/start_up.h"
#include "store/cls_db.h"
#include "store/schema.h"

#include <QDateTime>
#include <QDir>
#include <QScopeGuard>
#include <QtEndian>

namespace tavik::maintenance {
namespace {

constexpr qsizetype header_size = 100;
constexpr qsizetype change_counter_offset = 24;

/// The file itself, so that a link to another disk stays a link.
QString Main_File()
{
    const QFileInfo file(Main_Database_Path());
    return file.isSymLink() ? file.symLinkTarget() : file.filePath();
}

QString Beside_Main_File(const QString& name)
{
    const QFileInfo main(Main_File());
    if (main.fileName().compare(name, Qt::CaseInsensitive) == 0)
        throw Error(main.filePath() + ": compacting needs this name for a work file");
    return main.dir().filePath(name);
}

// SQLite plays a journal into whichever file bears its name, so none may outlive its own.
void Remove_Journal(const QString& database)
{
    Remove_File(database + "-journal");
}

void Remove_Database(const QString& path)
{
    Remove_File(path);
    Remove_Journal(path);
}

/// `target` must have been opened since it was last written, which spends its journal.
void Replace_Database(const QString& source, const QString& target)
{
    Remove_Journal(target);
    Rename_File(source, target);
}

/// SQLite counts the transactions that have changed a file in its header.
qint32 Change_Counter(const QString& database)
{
    const QByteArray header = Read_File(database, header_size).leftJustified(header_size, 0);
    return qFromBigEndian<qint32>(header.constData() + change_counter_offset);
}

void Compact_Main_File(const QString& work_name, const QString& target)
{
    const QString work = Beside_Main_File(work_name);
    Remove_Database(work);
    const QScopeGuard tidy([&] { Guard(Site::Compact_Database, [&] { Remove_Database(work); }); });
    {
        Database main(Main_File());
        main.Execute("BEGIN EXCLUSIVE"); // fails while another connection is at work
        main.Execute("COMMIT");
        main.Execute("VACUUM INTO ?", {work});
    }
    // The copy remembers which state of the main file it shows.
    Database(work).Execute(QString("PRAGMA user_version = %1").arg(Change_Counter(Main_File())));
    QFile::setPermissions(work, QFile::permissions(Main_File()));
    Flush_To_Disk(work);
    Replace_Database(work, target);
}

/// The change counter that the copy remembers, 0 for none. Nothing when the copy is damaged.
std::optional<qint32> Examine_Copy(const QString& copy)
{
    std::optional<qint32> counter;
    Guard(Site::Compact_Database, [&] {
        Database db(copy);
        Check_Schema(db);
        if (const QString finding = db.Scalar("PRAGMA quick_check(1)").Text(); finding != "ok")
            throw Error(copy + ": " + finding);
        counter = db.Scalar("PRAGMA user_version").Whole();
    });
    return counter;
}

bool Can_Replace_Main_File(const QString& copy)
{
    const QDateTime made = QFileInfo(copy).lastModified();
    const std::optional<qint32> counter = Examine_Copy(copy);
    if (!QFileInfo::exists(Main_File()))
        return counter.has_value();

    const Database main(Main_File()); // opening rolls back what an interrupted run left half written
    // The times alone would miss a change made after the clock was set back.
    return counter && QFileInfo(main.Path()).lastModified() <= made &&
           (counter == 0 || counter == Change_Counter(main.Path()));
}

} // namespace

bool CompactADODB(Cls_DB& store)
{
    store.DB_DConnection();
    const bool is_compacted = Guard(Site::Compact_Database, [] {
        Remove_Database(Waiting_Copy_Path());
        Compact_Main_File("Tavik1.mdb", Main_File());
    });
    return Guard(Site::Compact_Database, [&] { store.DB_Connection(); }) && is_compacted;
}

void Compact_For_Next_Start()
{
    Compact_Main_File("Temp.mdb", Waiting_Copy_Path());
}

QString Waiting_Copy_Path()
{
    return Beside_Main_File("temp2.mdb");
}

void Install_Waiting_Copy()
{
    const QString copy = Waiting_Copy_Path();
    if (QFileInfo::exists(copy) && Can_Replace_Main_File(copy))
        Replace_Database(copy, Main_File());
    Remove_Database(copy);
}

} // namespace tavik::maintenance
