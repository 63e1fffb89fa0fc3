#pragma once

#include <QStringList>
#include <functional>

// Zip archives, streamed. Every function here throws `Error` when it fails.

namespace tavik {

/// Told again and again how much of the work is done, from 0 to 1. It may throw to stop the work.
using Archive_Progress = std::function<void(double fraction)>;

/// Creates or replaces `archive`, all or nothing, with each file under its own name without its folder.
/// The archive is on the disk when this returns.
void Pack_Archive(const QString& archive, const QStringList& files, const Archive_Progress& progress = {});

/// The names of the archive's files in stored order, with "/" between folders. A name that is not marked
/// as UTF-8 is taken for code page 949.
QStringList List_Archive(const QString& archive);

struct Extract_Options {
    /// The name under which to store an entry; empty leaves it out. When not given, all keep their names.
    std::function<QString(const QString& entry)> name_for;
    Archive_Progress progress;
};

/// Returns the paths written; missing folders are created. A name that would lead outside `folder` throws
/// before anything is written. Each file replaces an existing one only after its checksum has been found
/// right; those before a damaged one stay.
QStringList Extract_Archive(const QString& archive, const QString& folder,
                            const Extract_Options& options = {});

} // namespace tavik
