#include "platform/transaction.h"

#include "platform/error.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <unistd.h>

namespace tavik {
namespace {

/// More backups of one file than transactions ever hold at once; a program that was stopped left fewer.
constexpr int most_backups = 8;

/// How many backups of each file the transactions of this program hold.
QHash<QString, int> g_held_backups;

/// The databases whose transactions in this program have written files, and so keep a file log.
QSet<QString> g_logged_databases;

/// The log is the file rollback journal that lets the next start undo what a stopped transaction left in
/// the files. Each line names a file and its backup, or a file that goes once the rows are committed, and
/// reaches the disk before that file changes; the mark says that the rows commit, and with which value of
/// the database header's user version, which the commit writes with them.
constexpr auto commit_mark = "commit";
constexpr auto removal_mark = "remove";

QString File_Log_Path(const QString& database)
{
    const QFileInfo file(database);
    return file.dir().filePath('.' + file.fileName() + ".files");
}

/// Backups bear the name of their database, so that no other database's log loses one.
QString Database_Name(const QString& database)
{
    return QFileInfo(database).fileName();
}

/// The file that a write through `path` changes: a link stays, and the file it leads to is replaced.
QString Changed_File(const QString& path)
{
    const QFileInfo file(path);
    return file.isSymLink() ? file.symLinkTarget() : file.absoluteFilePath();
}

[[noreturn]] void Fail_To_Log(const QString& log, int error)
{
    throw Error(log + ": " + qt_error_string(error));
}

/// The line is on the disk when this returns, as SQLite's own journal is before the rows change, so that
/// after a lost power supply too the log names every file that has changed.
void Append_To_Log(const QString& database, const QString& line)
{
    const QString log = File_Log_Path(database);
    // A transaction's first file starts the log afresh: no line of another may be undone with its own.
    const bool starts_afresh = !g_logged_databases.contains(database);
    const int handle = ::open(QFile::encodeName(log).constData(),
                              O_WRONLY | O_CREAT | O_CLOEXEC | (starts_afresh ? O_TRUNC : O_APPEND), 0666);
    if (handle < 0)
        Fail_To_Log(log, errno);
    // From here on the log is there, and the transaction's end removes it whatever fails.
    g_logged_databases.insert(database);
    const QByteArray bytes = (line + '\n').toUtf8();
    const bool is_written = ::write(handle, bytes.constData(), bytes.size()) == bytes.size();
    const int failure = !is_written ? (errno ? errno : ENOSPC) : ::fdatasync(handle) != 0 ? errno : 0;
    ::close(handle);
    if (failure != 0)
        Fail_To_Log(log, failure);
    if (starts_afresh)
        Flush_To_Disk(QFileInfo(log).path());
}

void End_Log(const QString& database, bool removes_log = true)
{
    if (g_logged_databases.remove(database) && removes_log)
        Remove_File(File_Log_Path(database));
}

/// The hidden second name for the file. Restoring from it needs no free space, and the file itself is
/// never missing, wherever the program is stopped. While none is held, those there are were left by a
/// program that was stopped.
QString Next_Backup_Path(const QString& path, const QString& database)
{
    int& held = g_held_backups[path];
    if (held == 0)
        for (int number = 1; number <= most_backups; ++number)
            Remove_File(Backup_File_Path(path, number, database));
    int number = 1;
    while (QFileInfo::exists(Backup_File_Path(path, number, database)))
        ++number;
    ++held;
    return Backup_File_Path(path, number, database);
}

/// Where the disk has no hard links, a copy; one stopped half-way is a work file, and no backup.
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
    if (--g_held_backups[path] <= 0)
        g_held_backups.remove(path);
}

bool Is_Commit_Mark(const QString& line)
{
    return line == commit_mark || (line.startsWith(commit_mark + QString(' ')) && !line.contains('\t'));
}

/// A value of the header's user version that the database does not hold now.
QString Next_Commit_Token(Database& db)
{
    const qint64 now = db.Scalar("PRAGMA user_version").Whole();
    return QString::number(now == std::numeric_limits<qint32>::max() ? 1 : now + 1);
}

/// A mark that names a value holds when the database's header has it, once opening the database has
/// rolled back what its own journal kept of a commit that did not end; so whatever of that journal had
/// reached the disk. A bare mark, of earlier versions, holds once the rows' journal is gone.
bool Were_Rows_Committed(const QString& database, const QStringList& lines)
{
    const auto mark = std::ranges::find_if(lines, Is_Commit_Mark);
    if (mark == lines.end())
        return false;
    const QString token = mark->section(' ', 1);
    if (token.isEmpty())
        return QFileInfo(Changed_File(database) + "-journal").size() == 0;
    return QFileInfo::exists(database) && Database(database).Scalar("PRAGMA user_version").Text() == token;
}

/// One line of a log that a stopped program left, as the recovery reads it.
struct Logged_File {
    QString path;
    QString backup; // empty when the file is new
    bool goes_at_commit = false;
};

/// Nothing when the line cannot be read: then it cannot be told what it would undo, and nothing is.
std::optional<Logged_File> Read_Line(const QString& database, const QString& line)
{
    const QStringList fields = line.split('\t');
    const bool is_removal = fields.size() == 3 && fields[1].isEmpty() && fields[2] == removal_mark;
    if ((fields.size() != 2 && !is_removal) || fields[0].isEmpty())
        return std::nullopt;
    const QDir beside = QFileInfo(database).absoluteDir();
    const QFileInfo file(Changed_File(beside.absoluteFilePath(fields[0])));
    const QString own_files[]{database, database + "-journal", File_Log_Path(database)};
    if (file.isDir() || std::ranges::any_of(own_files, [&](const QString& own) {
            return QFileInfo(own).absoluteFilePath() == file.absoluteFilePath();
        }))
        return std::nullopt;
    // Earlier versions named the backup by its path; it lies beside the file it keeps.
    const QString& backup = fields[1];
    if (!backup.isEmpty() && !Is_Backup_Of(QFileInfo(backup).fileName(), file.fileName()))
        return std::nullopt;
    return Logged_File{file.absoluteFilePath(),
                       backup.isEmpty()       ? QString()
                       : backup.contains('/') ? beside.absoluteFilePath(backup)
                                              : file.dir().filePath(backup),
                       is_removal};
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
    const QString file = Changed_File(path);
    const QString backup =
        QFileInfo::exists(file) ? Next_Backup_Path(file, Database_Name(m_database.Path())) : QString();
    m_files.push_back({file, backup});
    // Relative to the database, so that the log holds when the whole program folder has moved; the link
    // itself, which leads to its file wherever that lies.
    Append_To_Log(
        m_database.Path(),
        QFileInfo(m_database.Path()).absoluteDir().relativeFilePath(QFileInfo(path).absoluteFilePath()) +
            '\t' + QFileInfo(backup).fileName());
    if (!backup.isEmpty())
        Make_Backup(file, backup);
    File_Writer writer(file);
    writer.Write(bytes);
    writer.Commit();
}

void Transaction::Remove_File_At_Commit(const QString& path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    Append_To_Log(m_database.Path(),
                  QFileInfo(m_database.Path()).absoluteDir().relativeFilePath(file) + "\t\t" + removal_mark);
    m_files.push_back({file, {}, true});
}

void Transaction::Commit()
{
    const bool is_logged = !m_outer && g_logged_databases.contains(m_database.Path());
    if (is_logged) {
        const QString token = Next_Commit_Token(m_database);
        m_database.Execute("PRAGMA user_version = " + token);
        Append_To_Log(m_database.Path(), commit_mark + QString(' ') + token);
    }
    m_database.Execute(m_outer ? "RELEASE nested" : "COMMIT");
    m_is_committed = true;
    m_database.m_innermost = m_outer;
    if (m_outer) {
        std::ranges::move(m_files, std::back_inserter(m_outer->m_files));
        return;
    }
    // The rows are committed: a failure from here on is reported, and the log left to the next start.
    const bool is_finished = Guard(Site::Rollback, [&] { Finish_Files(is_logged); });
    Guard(Site::Rollback, [&] { End_Log(m_database.Path(), is_finished); });
}

void Transaction::Finish_Files(bool is_logged)
{
    // Until the end of the rows' journal is on the disk, a lost power supply may still undo the commit. A
    // disk that cannot say so leaves that risk, as SQLite itself takes it, rather than files that no longer
    // match the committed rows.
    if (is_logged)
        Guard(Site::Rollback, [&] { Flush_To_Disk(QFileInfo(m_database.Path()).absolutePath()); });
    for (const Written_File& file : m_files) {
        if (file.goes_at_commit)
            tavik::Remove_File(file.path);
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
        if (file->goes_at_commit)
            continue;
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
    QStringList lines = QString::fromUtf8(Read_File(log_path)).split('\n');
    // A line without its end was being written: its file has not changed yet.
    lines.removeLast();
    const bool is_committed = Were_Rows_Committed(database, lines);
    lines.removeIf(Is_Commit_Mark);
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const std::optional<Logged_File> file = Read_Line(database, *line);
        if (!file) {
            Report_Error(Site::Rollback, log_path + ": cannot read \"" + *line + '"');
            continue;
        }
        if (file->goes_at_commit ? is_committed : !is_committed)
            Put_Back(file->path, file->backup);
        const QFileInfo changed(file->path);
        Remove_Work_Files(changed.path(), changed.fileName(), Database_Name(database));
        if (!file->backup.isEmpty())
            Remove_File(file->backup);
    }
    Remove_File(log_path);
}

} // namespace tavik
