/*
 * Prepares the program folder, reads the name of the data source from the INI file and creates the
 * two global objects. Main_Start stores the source in g_Conn_String with its prefix, and
 * Main_Database_Path cuts the name out again, so that path has a meaning only after Main_Start has
 * set the string.
 */
#include "shell/start_up.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "shell/configuration.h"
#include "shell/report_selection.h"
#include "strings/shell.h"

#include <QFileInfo>

namespace tavik {
namespace {

constexpr QLatin1String source_prefix("DSN=");

/// The user may have edited what is there, so nothing is ever replaced.
void Install_If_Missing(const QString& resource, const QString& path)
{
    if (!QFileInfo::exists(path))
        Write_File(path, Read_File(resource));
}

} // namespace

QString g_Conn_String;

QString Main_Database_Path()
{
    // "DSN=ABC" loses its first four characters and gives "ABC.mdb" in the database folder.
    return Path_Ignoring_Case(Folder_Path(Folder::Db),
                              Checked_Name(g_Conn_String.mid(source_prefix.size()) + ".mdb"));
}

void Main_Start()
{
    g_App_Path = Locate_Program_Folder();
    Create_Program_Folders();
    // The INI file must be in place before Read_Ini below.
    Install_If_Missing(":/TAVIK.INI", Ini_Path());
    for (const QString& name : List_Files(":/templates"))
        Install_If_Missing(":/templates/" + name, Path_Ignoring_Case(Folder_Path(Folder::Excel), name));

    const QString source = Read_Ini("MAIN", "MAIN SERVER");
    // Stops before g_Conn_String is set and the objects are created.
    if (source.isEmpty())
        throw Error(QString(Text::No_Data_Source).arg(Ini_Path()));
    g_Conn_String = source_prefix + source;
    g_Cls_Config = std::make_unique<Cls_Config>();
    g_Cls_Report = std::make_unique<Cls_Report>();
}

} // namespace tavik
