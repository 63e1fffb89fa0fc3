#pragma once

#include <QString>

namespace tavik {

/// "DSN=" and the data source that the INI file names.
extern QString g_Conn_String;
/// The file of that data source.
QString Main_Database_Path();

/// Creates what is missing in the program folder, databases apart, reads the INI file and creates the
/// configuration and the report selection. Throws an error that is fit to be shown.
void Main_Start();

} // namespace tavik
