#pragma once

#include <QString>

namespace tavik {

/// The program folder: $TAVIK_HOME, else the executable's folder. Set by `Main_Start`.
extern QString g_App_Path;
QString Locate_Program_Folder();

enum class Folder { Db, Db_Temp, Exp, Excel, Dat, New, Mpack, Pack, Static, Recieve, Report, Out };

QString Folder_Path(Folder folder);
/// The entry `name` of `folder`. Throws when the name could lead elsewhere.
QString File_Path(Folder folder, const QString& name);
void Create_Program_Folders();
/// Removes the work files that writes stopped by force left in the program folder and in each of its
/// folders, with the backups of the database named `database`. Those of a day file lie deeper, as that
/// tree is too large to walk at every start: only `in_day_folders` too, after a run that was stopped.
void Remove_Work_Files_Left_Behind(const QString& database, bool in_day_folders);

QString Ini_Path();
/// The empty database that a new export database is copied from.
QString Template_Database_Path();
QString Export_Database_Path();

} // namespace tavik
