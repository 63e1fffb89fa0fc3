#pragma once

#include "trip/trip_key.h"

// The folder "exp" holds both what was received and our own exports and backups. Names tell them apart.

namespace tavik::exchange {

enum class File_Kind { None, Archive, Pack_File, Database };

/// Our own files are of no kind.
File_Kind Kind_Of(const QString& name);

/// The name under which to store a file from outside so that it replaces none of our own.
QString Received_Name(const QString& name);

/// The trip of a pack file, whose name ends in car, day, driver and ".vkr". Throws for any other name.
Trip_Key Pack_File_Key(const QString& name);

} // namespace tavik::exchange
