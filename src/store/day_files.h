#pragma once

#include "trip/second_data_file.h"
#include "trip/trip_key.h"

// Where the per-second day files lie: pack/<car>/<day>/<day><driver>.vkr. Each function throws when a
// code could lead out of that tree.

namespace tavik {

class Transaction;

QString Day_Folder_Path(const QString& car, const QString& day);
/// The path under which the trip's file is written, whether or not it exists.
QString Day_File_Path(const Trip_Key& key);

/// The trip's file. One named without the driver, as older installations wrote them, goes first.
std::optional<QString> Find_Day_File(const Trip_Key& key);

/// `Second_Data_File::Read` of the file at `path`.
Second_Data_File Read_Day_File(const QString& path);

/// Lays `received` under what the trip's day file holds already, writes that as the trip's day file and
/// returns it.
Second_Data_File Merge_Day_File(Transaction& transaction, const Trip_Key& key,
                                const Second_Data_File& received);

} // namespace tavik
