#include "platform/files.h"
#include "platform/program_folder.h"
#include "platform/transaction.h"
#include "store/cls_db.h"
#include "store/day_files.h"
#include "store/trip_rows.h"

#include <QFileInfo>

namespace tavik {
namespace {

bool Could_Be_A_Day(const QString& yymmdd)
{
    // January has all the days that any month has.
    return Day_Date(yymmdd.left(4) + "01").isValid() && Day_Date("0001" + yymmdd.mid(4)).isValid();
}

} // namespace

bool Cls_DB::DB_Save_D_D2(const Trip_Key& key, const Second_Data_File& seconds, const Minute_Metres& metres)
{
    return Write(Site::DB_Save_D_D2, [&](Database& db, Transaction& transaction) {
        Merge_Day_File(transaction, key, seconds);
        Merge_Distances(db, key, To_Tenths(metres));
    });
}

bool Cls_DB::DB_Save_D_D2_file(const In_Box_Day& day)
{
    return DB_Save_D_D2(day.key, day.seconds, day.metres);
}

bool Cls_DB::DB_Save_D_D2_101(const Trip_Key& key, const Second_Data_File& seconds)
{
    return Write(Site::DB_Save_D_D2, [&](Database&, Transaction& transaction) {
        const Second_Data_File merged = Merge_Day_File(transaction, key, seconds);
        transaction.Write_File(File_Path(Folder::Static, key.car + key.day + key.driver + ".vkr"),
                               merged.Bytes());
    });
}

bool Cls_DB::DB_Save_D_D_usb(const In_Box_Day& day)
{
    if (!Could_Be_A_Day(day.key.day))
        return true;
    return Write(Site::DB_Save_D_D2, [&](Database&, Transaction& transaction) {
        const QString path = File_Path(Folder::New, day.key.day + day.key.car + day.key.driver + ".ntd");
        if (!QFileInfo::exists(path))
            return transaction.Write_File(path, day.Bytes());
        In_Box_Day merged = In_Box_Day::Read(Read_File(path));
        merged.key = day.key;
        merged.Merge(day);
        transaction.Write_File(path, merged.Bytes());
    });
}

} // namespace tavik
