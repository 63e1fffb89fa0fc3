/*
 * Builds paths under one root, `g_App_Path`, and creates and tidies the folders there. The root is
 * read anew on every call, so it must be set before a path is asked for; `Locate_Program_Folder`
 * computes a value for it but does not store it.
 */
#include "platform/program_folder.h"

#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <map>

namespace tavik {
namespace {

// Each enumerator needs an entry, as `Folder_Path` looks it up with `at`, which throws for a
// missing one. Creating and tidying walk this map too.
const std::map<Folder, const char*> folder_names{
    {Folder::Db, "db"},           {Folder::Db_Temp, "db_temp"}, {Folder::Exp, "exp"},
    {Folder::Excel, "Excel"},     {Folder::Dat, "Dat"},         {Folder::New, "new"},
    {Folder::Mpack, "mpack"},     {Folder::Pack, "pack"},       {Folder::Static, "static"},
    {Folder::Recieve, "recieve"}, {Folder::Report, "report"},   {Folder::Out, "out"},
};

} // namespace

QString g_App_Path;

QString Locate_Program_Folder()
{
    const QString home = qEnvironmentVariable("TAVIK_HOME");
    // An empty TAVIK_HOME counts as unset; a relative one is resolved against the current
    // directory.
    return QDir(home.isEmpty() ? QCoreApplication::applicationDirPath() : home).absolutePath();
}

QString Folder_Path(Folder folder)
{
    return g_App_Path + '/' + folder_names.at(folder);
}

QString File_Path(Folder folder, const QString& name)
{
    return Folder_Path(folder) + '/' + Checked_Name(name);
}

void Create_Program_Folders()
{
    for (const auto& [folder, name] : folder_names)
        Make_Folder(Folder_Path(folder));
}

void Remove_Work_Files_Left_Behind(const QString& database, bool in_day_folders)
{
    Remove_Work_Files(g_App_Path, {}, database);
    for (const auto& [folder, name] : folder_names)
        Remove_Work_Files(Folder_Path(folder), {}, database);
    if (!in_day_folders)
        return;
    const QString pack = Folder_Path(Folder::Pack);
    // The tree is pack/car/day, and only the day level is cleaned here.
    for (const QString& car : List_Folders(pack))
        for (const QString& day : List_Folders(pack + '/' + car))
            Remove_Work_Files(pack + '/' + car + '/' + day, {}, database);
}

QString Ini_Path()
{
    return g_App_Path + "/TAVIK.INI";
}

QString Template_Database_Path()
{
    return File_Path(Folder::Db_Temp, "Tavik.mdb");
}

QString Export_Database_Path()
{
    return File_Path(Folder::Exp, "exp.mdb");
}

} // namespace tavik
