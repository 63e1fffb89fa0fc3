#pragma once

#include "trip/trip_key.h"

#include <functional>

// Taking a period out of the main database into an archive. Both runs throw when they fail; the step
// that they announced last is the one that failed.

namespace tavik {
class Cls_DB;
}

namespace tavik::maintenance {

enum class Step { Emptying, Copying, Packing, Deleting, Compacting };

/// Told when a step begins, and now and then within it.
using Step_Progress = std::function<void(Step step, int tables_copied)>;

struct Period_Archive {
    QString archive;
    /// The database file that the archive holds, lying beside it.
    QString copy;
};

/// Packs the period's trips, with their cars and drivers, into a new archive in the folder "exp". An
/// archive appears only when it is complete on the disk, and never in the place of an earlier one.
Period_Archive DB_Export(Cls_DB& store, const Period& period, const Step_Progress& progress = {});

/// Exports the period, deletes it and compacts the main database. False when only the compaction failed.
[[nodiscard]] bool DB_Backup(Cls_DB& store, const Period& period, const Step_Progress& progress = {});

} // namespace tavik::maintenance
