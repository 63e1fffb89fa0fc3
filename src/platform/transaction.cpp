#include "platform/transaction.h"

#include "platform/error.h"
#include "platform/files.h"

#include <QFileInfo>
#include <QHash>
#include <filesystem>

namespace tavik {
namespace {

/// More backups of one file than transactions ever hold at once; a program that was stopped left fewer.
constexpr int most_backups = 8;

/// How many backups of each file the transactions of this program hold.
QHash<QString, int> g_held_backups;

/// A hidden second name for the file. Restoring from it needs no free space, and the file itself is
/// never missing, wherever the program is stopped. While none is held, those there are were left by a
/// program that was stopped.
QString Make_Backup(const QString& path)
{
    const QFileInfo file(QFileInfo(path).absoluteFilePath());
    int& held = g_held_backups[file.filePath()];
    if (held == 0)
        for (int number = 1; number <= most_backups; ++number)
            Remove_File(Backup_File_Path(file.filePath(), number));
    int number = 1;
    while (QFileInfo::exists(Backup_File_Path(file.filePath(), number)))
        ++number;
    const QString backup = Backup_File_Path(file.filePath(), number);
    std::error_code failure;
    std::filesystem::create_hard_link(file.filesystemFilePath(), QFileInfo(backup).filesystemFilePath(),
                                      failure);
    if (failure)
        Copy_File(path, backup);
    ++held;
    return backup;
}

void Let_Go_Of_Backup(const QString& path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    if (--g_held_backups[file] <= 0)
        g_held_backups.remove(file);
}

} // namespace

Transaction::Transaction(Database& database) : m_database(database), m_outer(database.m_innermost)
{
    database.Execute(m_outer ? "SAVEPOINT nested" : "BEGIN IMMEDIATE");
    database.m_innermost = this;
}

Transaction::~Transaction()
{
    if (m_is_committed)
        return;
    Guard(Site::Rollback, [this] { Roll_Back_Rows(); });
    Restore_Files();
    m_database.m_innermost = m_outer;
}

void Transaction::Write_File(const QString& path, QByteArrayView bytes)
{
    File_Writer writer(path);
    writer.Write(bytes);
    m_files.push_back({path, QFileInfo::exists(path) ? Make_Backup(path) : QString()});
    writer.Commit();
}

void Transaction::Commit()
{
    m_database.Execute(m_outer ? "RELEASE nested" : "COMMIT");
    m_is_committed = true;
    m_database.m_innermost = m_outer;
    for (const Written_File& file : m_files) {
        if (m_outer)
            m_outer->m_files.push_back(file);
        else if (!file.backup.isEmpty()) {
            QFile::remove(file.backup);
            Let_Go_Of_Backup(file.path);
        }
    }
}

void Transaction::Roll_Back_Rows()
{
    if (m_database.Has_Lost_Transaction())
        return;
    m_database.Execute(m_outer ? "ROLLBACK TO nested" : "ROLLBACK");
    if (m_outer)
        m_database.Execute("RELEASE nested");
}

void Transaction::Restore_Files()
{
    for (auto file = m_files.rbegin(); file != m_files.rend(); ++file) {
        Guard(Site::Rollback, [&] {
            if (file->backup.isEmpty())
                return Remove_File(file->path);
            Rename_File(file->backup, file->path);
            Remove_File(file->backup); // renaming does nothing while both names are one file
        });
        if (!file->backup.isEmpty())
            Let_Go_Of_Backup(file->path);
    }
}

} // namespace tavik
