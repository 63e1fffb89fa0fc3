/*
 * Replaces files by writing a hidden work file beside them, flushing it, renaming it over the
 * target and flushing the folder, in that order. Write_File and Copy_File both go through
 * File_Writer, which does this. The names of work files and backups are built in two functions and
 * recognised by one pattern, so the three must change together. The rest looks up, lists, creates
 * and removes entries.
 */
#include "platform/files.h"

#include "platform/error.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tavik {
namespace {

constexpr qint64 copy_chunk = 1 << 20;
constexpr auto work_ending = ".writing";
constexpr auto backup_ending = ".undo";
constexpr mode_t permission_bits = 07777;

[[noreturn]] void Fail(const QFileDevice& file)
{
    throw Error(file.fileName() + ": " + file.errorString());
}

void Open_For_Reading(QFile& file)
{
    if (!file.open(QIODevice::ReadOnly))
        Fail(file);
}

QByteArray Read_Up_To(QFile& file, qint64 count)
{
    QByteArray bytes = file.read(count);
    if (file.error() != QFile::NoError)
        Fail(file);
    return bytes;
}

/// The work file or backup of the file `name`. An archive's work file may have the archive library's own
/// work files beside it.
const QRegularExpression& Work_Name()
{
    // For ".a.txt.undo2-main.db" the name is "a.txt", the number 2 and the database "main.db". The
    // name takes as much as it can, so the last ending that fits counts.
    static const QRegularExpression pattern(
        QString(R"(\A\.(?<name>.+)(%1(\.[A-Za-z0-9]{6})?|%2(?<number>[1-9][0-9]*)(-(?<database>[^/]+))?)\z)")
            .arg(QRegularExpression::escape(work_ending), QRegularExpression::escape(backup_ending)));
    return pattern;
}

QStringList Entries(const QString& folder, QDir::Filters kinds)
{
    // QDir takes an empty path for the current folder.
    return folder.isEmpty() ? QStringList()
                            : QDir(folder).entryList(kinds | QDir::NoDotAndDotDot, QDir::Name);
}

QString Spelling_On_Disk(const QString& folder, const QString& name)
{
    // The exact spelling wins, even beside others that differ only in case. Hidden entries are not
    // listed below, so they are found in this way alone.
    if (QFileInfo::exists(folder + '/' + name))
        return name;
    for (const QString& entry : Entries(folder, QDir::AllEntries))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return name;
}

} // namespace

QByteArray Read_File(const QString& path, qint64 limit)
{
    QFile file(path);
    Open_For_Reading(file);
    return Read_Up_To(file, limit < 0 ? file.size() : std::min(limit, file.size()));
}

// A link stays, and the file that it leads to is replaced.
File_Writer::File_Writer(const QString& path)
    : m_path(QFileInfo(path).isSymLink() ? QFileInfo(path).symLinkTarget() : path),
      m_work(Work_File_Path(m_path))
{
    // The open below insists on creating the file, so a left-over of the same name has to go
    // first.
    Remove_File(m_work);
    const QByteArray work = QFile::encodeName(m_work);
    m_handle = ::open(work.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (m_handle < 0)
        Fail(errno);
    // Open applied the umask, fchmod does not: a file of mode 0664 keeps 0664 when it is replaced.
    // A new file keeps what open gave it.
    if (struct stat earlier{}; ::stat(QFile::encodeName(m_path).constData(), &earlier) == 0)
        ::fchmod(m_handle, earlier.st_mode & permission_bits);
}

File_Writer::~File_Writer()
{
    if (m_handle >= 0)
        ::close(m_handle);
    if (!m_is_committed)
        QFile::remove(m_work);
}

void File_Writer::Write(QByteArrayView bytes)
{
    // A write may take only part. If 6 of 10 bytes go out, the next round asks for 4. An
    // interrupted call returns -1, which counts as 0 bytes and is repeated; a plain 0 counts as a
    // full disk, since repeating it could go on for ever.
    for (const char* rest = bytes.data(); rest != bytes.data() + bytes.size();) {
        const ssize_t written = ::write(m_handle, rest, bytes.data() + bytes.size() - rest);
        if (written == 0)
            Fail(ENOSPC);
        if (written < 0 && errno != EINTR)
            Fail(errno);
        rest += std::max<ssize_t>(written, 0);
    }
}

void File_Writer::Commit()
{
    // The contents must be on the disk before the name leads to them, or a power cut could leave
    // an incomplete file in the target's place.
    if (::fsync(m_handle) != 0)
        Fail(errno);
    // The handle is given up before the result is known, so the destructor cannot close it a
    // second time.
    if (::close(std::exchange(m_handle, -1)) != 0)
        Fail(errno);
    Rename_File(m_work, m_path);
    m_is_committed = true;
}

void File_Writer::Fail(int error) const
{
    throw Error(m_path + ": " + qt_error_string(error));
}

QString Work_File_Path(const QString& path)
{
    const QFileInfo file(path);
    return file.dir().filePath('.' + file.fileName() + work_ending);
}

QString Backup_File_Path(const QString& path, int number, const QString& database)
{
    const QFileInfo file(path);
    return file.dir().filePath('.' + file.fileName() + backup_ending + QString::number(number) + '-' +
                               database);
}

bool Is_Backup_Of(const QString& entry, const QString& name)
{
    const auto match = Work_Name().match(entry);
    return match.hasMatch() && match.captured("name") == name && match.hasCaptured("number");
}

void Remove_Work_Files(const QString& folder, const QString& name, const QString& database)
{
    const auto is_left_behind = [&](const QRegularExpressionMatch& match) {
        if (!match.hasMatch() || (!name.isEmpty() && match.captured("name") != name))
            return false;
        return !match.hasCaptured("number") || match.captured("database").isEmpty() ||
               match.captured("database") == database;
    };
    for (const QString& entry : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        // The work file of the backup ".a.txt.undo1-db" is "..a.txt.undo1-db.writing". The first
        // match gives the backup's name, and the second takes that apart into "a.txt", 1 and "db".
        const auto match = Work_Name().match(entry);
        // A backup that was being copied when the work stopped is the work file of that backup.
        const auto backup = Work_Name().match(match.captured("name"));
        if (is_left_behind(match) || (!match.hasCaptured("number") && is_left_behind(backup)))
            Remove_File(QDir(folder).filePath(entry));
    }
}

void Write_File(const QString& path, QByteArrayView bytes)
{
    File_Writer writer(path);
    writer.Write(bytes);
    writer.Commit();
}

void Copy_File(const QString& source, const QString& target)
{
    QFile file(source);
    Open_For_Reading(file);
    // A missing file has an empty canonical path. The source is opened before this, or two missing
    // files would pass for the same one.
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return;
    File_Writer writer(target);
    while (!file.atEnd())
        writer.Write(Read_Up_To(file, std::min(copy_chunk, file.bytesAvailable())));
    writer.Commit();
}

void Rename_File(const QString& source, const QString& target)
{
    std::error_code failure;
    std::filesystem::rename(QFileInfo(source).filesystemFilePath(), QFileInfo(target).filesystemFilePath(),
                            failure);
    if (failure)
        throw Error(source + " -> " + target + ": " + QString::fromStdString(failure.message()));
    Flush_To_Disk(QFileInfo(target).path());
}

void Remove_File(const QString& path)
{
    QFile file(path);
    if (!file.remove() && file.exists())
        Fail(file);
}

void Make_Folder(const QString& path)
{
    // An absolute path makes the recursion end: the root is its own parent.
    const QFileInfo folder(QFileInfo(path).absoluteFilePath());
    if (folder.isDir())
        return;
    const QString parent = folder.path();
    if (parent != folder.filePath())
        Make_Folder(parent);
    // Another process may create the folder between the test above and this call, which is as
    // good.
    if (!QDir().mkdir(folder.filePath()) && !QFileInfo(folder.filePath()).isDir())
        throw Error(path + ": cannot create the folder");
    // A new folder is on the disk, with all that is later written in it, only once its parent is.
    Flush_To_Disk(parent);
}

void Flush_To_Disk(const QString& path)
{
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    // Some file systems cannot sync a folder and say EINVAL.
    const int failure = handle < 0 || (::fsync(handle) != 0 && errno != EINVAL) ? errno : 0;
    if (handle >= 0)
        ::close(handle);
    if (failure != 0)
        throw Error(path + ": " + qt_error_string(failure));
}

QStringList List_Files(const QString& folder)
{
    return Entries(folder, QDir::Files);
}

QStringList List_Folders(const QString& folder)
{
    return Entries(folder, QDir::Dirs);
}

QString Path_Ignoring_Case(const QString& folder, const QString& relative)
{
    // Names are settled from left to right, as each decides where the next is sought. With
    // "Data/song.mp3" on disk, "data/Song.MP3" becomes that; with no such folder, both names stay
    // as given.
    QString path = folder;
    for (const QString& name : relative.split('/', Qt::SkipEmptyParts))
        path = QDir(path).filePath(Spelling_On_Disk(path, name));
    return path;
}

bool Is_Plain_Name(QStringView name)
{
    // The names "." and ".." are refused only as a whole, so "a..b" passes, while "a/b" and "c:"
    // do not.
    const auto is_special = [](QChar c) { return c < u' ' || c == u'/' || c == u'\\' || c == u':'; };
    return !name.isEmpty() && name != u"." && name != u".." && std::ranges::none_of(name, is_special);
}

QString Checked_Name(const QString& name)
{
    if (!Is_Plain_Name(name))
        throw Error('"' + name + "\" cannot be part of a path");
    return name;
}

} // namespace tavik
