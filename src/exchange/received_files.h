#pragma once

#include <QString>

namespace tavik::exchange {

inline constexpr auto reception_failed = "연결실패";
inline constexpr auto nothing_received = "데이터가 없읍니다";

/// Takes in what lies in the folder "exp", provided that an archive is among it: extracts the archives,
/// files the pack files and merges the databases. A file is deleted once it has been taken in; the others
/// stay, and the user is told which. The filing of pack files and databases is all or nothing but for
/// files that cannot be read, which stay while the others are taken in.
void Process_Exp_Folder();

/// Merges a received database into ours, all or nothing, behind the progress window. Throws when it fails.
void Merge_Received_Db(const QString& path);

} // namespace tavik::exchange
