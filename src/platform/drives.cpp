/*
 * Finds the root folders of removable drives on Linux. Drives named in the INI file are taken
 * alone; without any, each mounted volume is judged by its entry in sysfs. The search for a file
 * asks for that list afresh and stops at the first root that holds it.
 */
#include "platform/drives.h"

#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"

#include <QDir>
#include <QStorageInfo>

namespace tavik {
namespace {

bool Is_Flagged_Removable(const QString& device_folder)
{
    QFile flag(device_folder + "/removable");
    return flag.open(QIODevice::ReadOnly) && flag.read(1) == "1";
}

bool Is_Removable(const QStorageInfo& volume)
{
    if (volume.isRoot() || !volume.device().startsWith("/dev/"))
        return false;
    // Sysfs knows a device by its kernel name, so links are resolved first. For /dev/sdb1 the name
    // is sdb1, and the canonical path of its sysfs entry runs through the disk and the bus.
    const QString name = QFileInfo(QFile::decodeName(volume.device())).canonicalFilePath().section('/', -1);
    const QString folder = QFileInfo("/sys/class/block/" + name).canonicalFilePath();
    // A partition's flag is that of the disk above it. Many sticks and cards do not set theirs.
    return Is_Flagged_Removable(folder) || Is_Flagged_Removable(folder + "/..") || folder.contains("/usb") ||
           folder.contains("/mmc_host/");
}

QStringList Mounted_Media()
{
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (Is_Removable(volume))
            roots << volume.rootPath();
    roots.sort();
    return roots;
}

} // namespace

QStringList Removable_Drives()
{
    const QString given = Read_Ini("DEVICES", "DRIVES");
    if (given.isEmpty())
        return Mounted_Media();
    QStringList roots;
    for (const QString& entry : given.split(',')) {
        // A relative entry starts from g_App_Path. An empty one would give that folder itself,
        // hence the test below.
        const QString root = QDir::cleanPath(QDir(g_App_Path).absoluteFilePath(entry.trimmed()));
        if (!entry.trimmed().isEmpty() && QFileInfo(root).isDir())
            roots << root;
    }
    return roots;
}

QString Removable_Drive_With(const QString& name)
{
    for (const QString& root : Removable_Drives())
        if (QFileInfo(Path_Ignoring_Case(root, name)).isFile())
            return root;
    return {};
}

} // namespace tavik
