#pragma once

#include <QString>

// The folder "new", where received days wait until they are stored. Each day is one transaction.

namespace tavik::pack {

enum class Day_File_Result { Stored = 0, No_Data = 1, Failed = 2 };

/// Stores a pack's day file.
Day_File_Result Pack_File_Read1(const QString& path);
/// Stores an .NTD file.
[[nodiscard]] bool make_file_db(const QString& path);

/// Stores and deletes every waiting day. False when one of them failed: it stays for the next run.
[[nodiscard]] bool Process_New_Folder();

/// Extracts an archive into the folder "recieve".
void Unzip_To_Recieve(const QString& archive);

} // namespace tavik::pack
