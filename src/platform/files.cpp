#include "platform/files.h"

#include "platform/error.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace tavik {
namespace {

constexpr qint64 copy_chunk = 1 << 20;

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

QStringList Entries(const QString& folder, QDir::Filters kinds)
{
    // QDir takes an empty path for the current folder.
    return folder.isEmpty() ? QStringList()
                            : QDir(folder).entryList(kinds | QDir::NoDotAndDotDot, QDir::Name);
}

QString Spelling_On_Disk(const QString& folder, const QString& name)
{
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

File_Writer::File_Writer(const QString& path) : m_file(path)
{
    if (!m_file.open(QIODevice::WriteOnly))
        Fail(m_file);
}

void File_Writer::Write(QByteArrayView bytes)
{
    if (!bytes.isEmpty() && m_file.write(bytes.data(), bytes.size()) != bytes.size())
        Fail(m_file);
}

void File_Writer::Commit()
{
    // QSaveFile::commit() overlooks a failure of its own last flush and sync.
    if (!m_file.flush())
        Fail(m_file);
    if (::fsync(m_file.handle()) != 0)
        throw Error(m_file.fileName() + ": " + qt_error_string());
    if (!m_file.commit())
        Fail(m_file);
    Flush_To_Disk(QFileInfo(m_file.fileName()).path());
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
    if (!QDir().mkpath(path))
        throw Error(path + ": cannot create the folder");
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
    QString path = folder;
    for (const QString& name : relative.split('/', Qt::SkipEmptyParts))
        path = QDir(path).filePath(Spelling_On_Disk(path, name));
    return path;
}

bool Is_Plain_Name(QStringView name)
{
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
