#include "platform/transaction.h"

#include "platform/error.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <filesystem>

namespace tavik {
namespace {

/// More backups of one file than transactions ever hold at once; a program that was stopped left fewer.
constexpr int most_backups = 8;

/// How many backups of each file the transactions of this program hold.
QHash<QString, int> g_held_backups;

/// The databases whose transactions in this program have written files, and so keep a file log.
QSet<QString> g_logged_databases;

/// The log is the file rollback journal that lets the next start undo what a stopped transaction left in
/// the files. It names each file that the transaction writes before the file changes, with its backup,
/// and says so before the rows commit.
constexpr auto commit_mark = "commit";

QString File_Log_Path(const QString& database)
{
    const QFileInfo file(database);
    return file.dir().filePath('.' + file.fileName() + ".files");
}

/// Written through to the system, which keeps it when the program is stopped; a lost power supply takes
/// the database's own journal with it too.
void Append_To_Log(const QString& database, const QString& line)
{
    QFile log(File_Log_Path(database));
    // A transaction's first file starts the log afresh: no line of another may be undone with its own.
    const auto mode = g_logged_databases.contains(database) ? QIODevice::Append : QIODevice::Truncate;
    if (!log.open(QIODevice::WriteOnly | mode) || log.write((line + '\n').toUtf8()) < 0 || !log.flush())
        throw Error(log.fileName() + ": " + log.errorString());
    g_logged_databases.insert(database);
}

void End_Log(const QString& database)
{
    if (g_logged_databases.remove(database))
        Remove_File(File_Log_Path(database));
}

/// The hidden second name for the file. Restoring from it needs no free space, and the file itself is
/// never missing, wherever the program is stopped. While none is held, those there are were left by a
/// program that was stopped.
QString Next_Backup_Path(const QString& path)
{
    int& held = g_held_backups[path];
    if (held == 0)
        for (int number = 1; number <= most_backups; ++number)
            Remove_File(Backup_File_Path(path, number));
    int number = 1;
    while (QFileInfo::exists(Backup_File_Path(path, number)))
        ++number;
    ++held;
    return Backup_File_Path(path, number);
}

void Make_Backup(const QString& path, const QString& backup)
{
    std::error_code failure;
    std::filesystem::create_hard_link(QFileInfo(path).filesystemFilePath(),
                                      QFileInfo(backup).filesystemFilePath(), failure);
    if (failure)
        Copy_File(path, backup);
}

void Put_Back(const QString& path, const QString& backup)
{
    if (backup.isEmpty())
        return Remove_File(path);
    if (!QFileInfo::exists(backup))
        return; // not made yet, or already put back
    Rename_File(backup, path);
    Remove_File(backup); // renaming does nothing while both names are one file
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
    const QString file = QFileInfo(path).absoluteFilePath();
    const QString backup = QFileInfo::exists(file) ? Next_Backup_Path(file) : QString();
    m_files.push_back({file, backup});
    // Beside the database, so that the log holds when the whole program folder has moved.
    const QDir beside = QFileInfo(m_database.Path()).absoluteDir();
    Append_To_Log(m_database.Path(), beside.relativeFilePath(file) + '\t' +
                                         (backup.isEmpty() ? "" : beside.relativeFilePath(backup)));
    if (!backup.isEmpty())
        Make_Backup(file, backup);
    File_Writer writer(file);
    writer.Write(bytes);
    writer.Commit();
}

void Transaction::Commit()
{
    if (!m_outer && g_logged_databases.contains(m_database.Path()))
        Append_To_Log(m_database.Path(), commit_mark);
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
    if (!m_outer)
        End_Log(m_database.Path());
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
        Guard(Site::Rollback, [&] { Put_Back(file->path, file->backup); });
        if (!file->backup.isEmpty())
            Let_Go_Of_Backup(file->path);
    }
    if (!m_outer)
        Guard(Site::Rollback, [&] { End_Log(m_database.Path()); });
}

void Recover_Files_Of(const QString& database)
{
    const QString log_path = File_Log_Path(database);
    if (g_logged_databases.contains(database) || !QFileInfo::exists(log_path))
        return;
    QStringList lines = QString::fromUtf8(Read_File(log_path)).split('\n', Qt::SkipEmptyParts);
    // Until the journal of the rows is gone, the commit that the mark announces did not happen.
    const bool is_committed = lines.contains(commit_mark) && QFileInfo(database + "-journal").size() == 0;
    lines.removeAll(commit_mark);
    const QDir beside = QFileInfo(database).absoluteDir();
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QString path = beside.absoluteFilePath(line->section('\t', 0, 0));
        const QString backup = line->section('\t', 1);
        if (!is_committed)
            Put_Back(path, backup.isEmpty() ? backup : beside.absoluteFilePath(backup));
        const QFileInfo file(path);
        Remove_Work_Files(file.path(), file.fileName());
    }
    Remove_File(log_path);
}

} // namespace tavik
