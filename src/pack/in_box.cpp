/*
 * Moves waiting day files into the database and deletes each one that is dealt with. A .vkr file
 * is decoded and passed on through the fields of the shared Cls_DB, whereas an .ntd file is read
 * into an object that is handed to the saves directly. Process_New_Folder picks the way by the
 * file's ending and leaves all other files alone.
 */
#include "pack/in_box.h"

#include "pack/day_file.h"
#include "pack/recorder_image.h"
#include "platform/archive.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/program_folder.h"
#include "platform/transaction.h"
#include "shell/configuration.h"
#include "shell/progress.h"
#include "store/cls_db.h"
#include "store/fleet.h"
#include "store/trips.h"

#include <QFileInfo>

namespace tavik::pack {
namespace {

/// More than either kind of day file has.
constexpr int most_bytes = Second_Data_File::long_size;

// The pack saves take no arguments, so the trip has to be in these shared fields before Store
// calls them.
void Fill_Trip_State(const Pack_Day& day, Cls_DB& state)
{
    state.CarCode = day.key.car;
    state.DriveCode = day.key.driver;
    state.StartDay = day.key.day;
    state.StartTime = day.start_time;
    state.EndDay = day.end_day;
    state.EndTime = day.end_time;
    state.Distance = QString::number(day.distance_tenths);
    state.Acceleration = QString::number(day.quick_accelerations);
    state.Brack = QString::number(day.quick_brakes);
    state.LKEngin = QString::number(day.long_overspeeds);
    state.Brack_Data = day.quick_brake_list;
    state.Brack_Buffer_Data = day.quick_brake_speeds;
    state.Brack_Time_Data = day.quick_brake_times;
    state.LkEngin_Data = day.long_overspeed_list;
    state.Sec_Data = Hex_Series_Text(day.speeds);
    // Read again a month later, a day has lost its distances on the pack; the stored ones stay.
    const QString stored = Load_Trip_Text(state.Connection(), Table::Distances, day.key);
    // With nothing stored yet, even a series without distances is written.
    state.Sec_Distance_Data =
        Active_Range(day.tenths) || stored.isEmpty() ? Distance_Series_Text(day.tenths) : stored;
    // Takes no argument either, so it comes after the fields above have been set.
    state.OverSpeed_Count = state.CAL_OVERSPEED_CNT();
}

bool Store(const Pack_Day& day, Cls_DB& store)
{
    Transaction transaction(store.Connection());
    Fill_Trip_State(day, store);
    if (!store.DB_Save_D_D1_pack() || !store.DB_Save_D_D2_pack() || !store.DB_Save_D_D3_pack() ||
        !store.DB_Save_D_D5_pack())
        return false;
    transaction.Commit();
    // Reached only when all four saves succeeded. The transaction of Pack_File_Read1 is still open
    // here.
    store.Record_Pack_Trip(day.key);
    return true;
}

} // namespace

Day_File_Result Pack_File_Read1(const QString& path)
{
    // An exception inside the guard leaves this value standing.
    auto result = Day_File_Result::Failed;
    Guard(Site::Pack_File_Read, [&] {
        const QByteArray file = Read_File(path, most_bytes);
        Database& db = g_Cls_DB->Connection();
        // Opened before the decoding, because that registers the car and the driver through the
        // callback. Only the path that ends in Stored commits it.
        Transaction transaction(db);
        // A new car is registered before its day is judged, so that every read of the day judges it alike.
        const auto registered_limit = [&db](const Trip_Key& key) {
            Register_Car(db, key.car);
            Register_Driver(db, key.driver);
            return Find_Car(db, key.car).value().Speed_Limit(g_Cls_Config->B_Val3);
        };
        // The last six characters of the name go along as well: "1234240315.vkr" gives "240315".
        const auto day = Decode_Day_File(file, registered_limit, QFileInfo(path).completeBaseName().right(6));
        if (!day) {
            result = Day_File_Result::No_Data;
        } else if (Store(*day, *g_Cls_DB)) {
            transaction.Commit();
            result = Day_File_Result::Stored;
        }
    });
    return result;
}

bool make_file_db(const QString& path)
{
    bool is_stored = false;
    Guard(Site::Reception, [&] {
        const In_Box_Day day = In_Box_Day::Read(Read_File(path, most_bytes));
        Transaction transaction(g_Cls_DB->Connection());
        // If either save returns false, the lambda ends before the model is set and before the
        // commit, and `is_stored` stays false.
        if (!g_Cls_DB->DB_Save_D_D2_file(day) || !g_Cls_DB->DB_Save_D_D1_file(day.key))
            return;
        Set_Recorder_Model(g_Cls_DB->Connection(), day.key.car, Model_Name(Recorder_Model::Rxn_210));
        transaction.Commit();
        is_stored = true;
    });
    return is_stored;
}

bool Process_New_Folder()
{
    bool has_stored_all = true;
    for (const QString& name : List_Files(Folder_Path(Folder::New))) {
        const bool is_pack_day = name.endsWith(".vkr", Qt::CaseInsensitive);
        if (!is_pack_day && !name.endsWith(".ntd", Qt::CaseInsensitive))
            continue;
        const QString path = Folder_Path(Folder::New) + '/' + name;
        // No_Data counts as done, so a pack file without data is deleted instead of being tried
        // again at every run.
        const bool is_done =
            is_pack_day ? Pack_File_Read1(path) != Day_File_Result::Failed : make_file_db(path);
        // The file is removed only after its day is done. If the removal fails the result is
        // false, and the file is stored once more at the next run.
        has_stored_all &= is_done && Guard(Site::Reception, [&] { Remove_File(path); });
        Keep_Painting();
    }
    return has_stored_all;
}

void Unzip_To_Recieve(const QString& archive)
{
    // There is no Guard here, so an exception from the extraction reaches the caller.
    Extract_Archive(archive, Folder_Path(Folder::Recieve));
}

} // namespace tavik::pack
