#pragma once

#include <QString>

// A compacted copy is written under a work name and gets its place by one rename, so the main database
// is the old file or the new one wherever the program is stopped.

namespace tavik {
class Cls_DB;
}

namespace tavik::maintenance {

/// Compacts the main database at once. False, after reporting why, when it could not. The connection is
/// open again either way.
[[nodiscard]] bool CompactADODB(Cls_DB& store);

/// Leaves a compacted copy at `Waiting_Copy_Path()` for the next start. Throws when it fails.
void Compact_For_Next_Start();
QString Waiting_Copy_Path();

/// At start-up, before the store is opened: puts the waiting copy in the place of the main database, or
/// deletes it when it is damaged or the database has changed since. Throws, and leaves both, when the
/// main database cannot be read.
void Install_Waiting_Copy();

} // namespace tavik::maintenance
