#pragma once

#include "trip/trip_key.h"

#include <QSet>

// The folder "exp" holds both what was received and our own exports and backups. Names tell them apart.

namespace tavik::exchange {

enum class File_Kind { None, Archive, Pack_File, Database };

/// Our own files are of no kind.
File_Kind Kind_Of(const QString& name);

/// The name under which to store a file from outside so that it replaces none of our own.
QString Received_Name(const QString& name);

/// `wanted`, or with "r2_", "r3_", ... in front where a file in "exp" or one of `promised` has that name:
/// two files of one name may arrive, and neither may replace the other before it has been taken in.
QString Free_Name(const QString& wanted, const QSet<QString>& promised = {});

/// The trip of a pack file, whose name ends in car, day, driver and ".vkr". Throws for any other name.
Trip_Key Pack_File_Key(const QString& name);

} // namespace tavik::exchange
