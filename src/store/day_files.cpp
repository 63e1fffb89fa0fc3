/*
 * Turns a trip's codes into the place of its day file, and finds, reads or extends that file. The
 * codes are checked while the path is built, before the disk is touched.
 */
#include "store/day_files.h"

#include "platform/files.h"
#include "platform/program_folder.h"
#include "platform/transaction.h"
#include "store/trip_rows.h"

#include <QFileInfo>

namespace tavik {
namespace {

QString File_In(const QString& folder, const QString& name)
{
    return Path_Ignoring_Case(folder, Checked_Name(name + ".vkr"));
}

} // namespace

QString Day_Folder_Path(const QString& car, const QString& day)
{
    return Path_Ignoring_Case(Folder_Path(Folder::Pack), Checked_Name(car) + '/' + Checked_Name(day));
}

QString Day_File_Path(const Trip_Key& key)
{
    return File_In(Day_Folder_Path(key.car, key.day), key.day + key.driver);
}

std::optional<QString> Find_Day_File(const Trip_Key& key)
{
    const QString folder = Day_Folder_Path(key.car, key.day);
    // The name without the driver is tried first and wins when both files exist. A folder of that
    // name does not count.
    for (const QString& name : {key.day, key.day + key.driver})
        if (const QString path = File_In(folder, name); QFileInfo(path).isFile())
            return path;
    return std::nullopt;
}

Second_Data_File Read_Day_File(const QString& path)
{
    return Second_Data_File::Read(Read_File(path, Second_Data_File::long_size));
}

Second_Data_File Merge_Day_File(Transaction& transaction, const Trip_Key& key,
                                const Second_Data_File& received)
{
    Checked_Key(key);
    const QFileInfo file(Day_File_Path(key));
    Second_Data_File merged = received;
    if (file.exists()) {
        merged = Second_Data_File::Read_As_Stored(Read_File(file.filePath(), Second_Data_File::long_size));
        // The stored file is the one merged into, because its seconds take precedence; the other
        // way round, a new reception would replace them.
        merged.Merge(received);
    }
    Make_Folder(file.path());
    // The file goes through the transaction, so it stands or falls with the caller's rows. Its
    // folder is made directly beforehand.
    transaction.Write_File(file.filePath(), merged.Bytes());
    return merged;
}

} // namespace tavik
