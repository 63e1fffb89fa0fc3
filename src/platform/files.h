#pragma once

#include <QByteArray>
#include <QStringList>

// Every function here throws `Error` when it fails.

namespace tavik {

/// The file's bytes, at most `limit` of them. Creates nothing.
QByteArray Read_File(const QString& path, qint64 limit = -1);

/// A file written beside its path, under its work name. `Commit` flushes it to the disk and renames it;
/// without that, the file at the path stays as it was. What an earlier writer of the path left when it
/// was stopped goes first.
class File_Writer {
public:
    explicit File_Writer(const QString& path);
    File_Writer(const File_Writer&) = delete;
    File_Writer& operator=(const File_Writer&) = delete;
    ~File_Writer();

    void Write(QByteArrayView bytes);
    void Commit();

private:
    [[noreturn]] void Fail(int error) const;

    QString m_path;
    QString m_work;
    int m_handle = -1;
    bool m_is_committed = false;
};

/// The hidden name beside `path` under which it is written before it takes its place.
QString Work_File_Path(const QString& path);
/// The hidden name beside `path` of the earlier state of it that a transaction of the database named
/// `database` (its file name) keeps, one of several. Each database of a folder has names of its own.
QString Backup_File_Path(const QString& path, int number, const QString& database);
/// True when `entry` is a backup of the file `name` that `Backup_File_Path` gives, of any database.
bool Is_Backup_Of(const QString& entry, const QString& name);
/// Removes what work stopped by force left directly in `folder`: the work files, and the backups of the
/// database named `database` and those of earlier versions, which named no database; only those of the
/// file `name` when one is given. Nothing else bears such a name.
void Remove_Work_Files(const QString& folder, const QString& name = {}, const QString& database = {});

/// Creates or replaces the file, all or nothing.
void Write_File(const QString& path, QByteArrayView bytes);
/// Creates or replaces `target`, all or nothing. Copying a file onto itself does nothing.
void Copy_File(const QString& source, const QString& target);
/// Renames within one file system, replacing `target` in one step.
void Rename_File(const QString& source, const QString& target);
/// A missing file is no failure.
void Remove_File(const QString& path);
/// Creates the folder and its missing parents, each on the disk once this returns.
void Make_Folder(const QString& path);
/// Waits until a file's contents, or a folder's entries, are on the disk.
void Flush_To_Disk(const QString& path);

/// Sorted names; none for a missing folder. Hidden entries are left out.
QStringList List_Files(const QString& folder);
QStringList List_Folders(const QString& folder);

/// `folder`/`relative`, each name spelled as the entry on disk that matches it regardless of letter case.
/// A name that matches nothing stays as given, so the result also serves for creating the file.
QString Path_Ignoring_Case(const QString& folder, const QString& relative);

/// True when `name` can only ever name one entry directly inside a folder.
bool Is_Plain_Name(QStringView name);
/// `name` itself; throws unless it is a plain name. For codes and names that come from outside.
QString Checked_Name(const QString& name);

} // namespace tavik
