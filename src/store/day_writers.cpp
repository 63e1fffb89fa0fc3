#include "platform/files.h"
#include "shell/configuration.h"
#include "store/cls_db.h"
#include "store/day_files.h"
#include "store/fleet.h"
#include "store/rows.h"
#include "store/trip_rows.h"

#include <QFileInfo>

namespace tavik {
namespace {

constexpr auto quick_brake_kind = u"55";

void Save_List(Database& db, const QString& table, const Trip_Key& key, const QString& list)
{
    if (list.isEmpty())
        Delete_Row(db, table, key.Text());
    else
        Save_Trip_Text(db, table, key, list);
}

void Save_Periods(Database& db, const Trip_Key& key, const QString& overspeeds, const Day_Events& events)
{
    Save_List(db, Table::Idles, key, events.idles);
    Save_List(db, Table::Long_Overspeeds, key, events.long_overspeeds);
    Save_List(db, Table::Overspeeds, key, overspeeds);
}

void Save_Speed_Changes(Database& db, const Trip_Key& key, const Day_Events& events)
{
    Save_List(db, Table::Quick_Brakes, key, events.quick_brakes);
    Save_List(db, Table::Quick_Accelerations, key, events.quick_accelerations);
}

void Save_Day(Database& db, const Trip_Key& key, const Minute_Values& speeds, const Minute_Values& engine,
              const Day_Events& events)
{
    Register_Car(db, key.car);
    Register_Driver(db, key.driver);

    const Overspeed overspeed = Count_Overspeed(speeds, Speed_Limit_Of(db, key.car));
    Event_Counts counts = events.counts;
    counts.overspeeds = overspeed.Minutes();
    const int distance = Read_Distance_Series(Load_Trip_Text(db, Table::Distances, key)).Total_Tenths();

    Save_Summary(db, key, Driving_Times(key, speeds), distance, counts);
    Save_Bands(db, key, overspeed.bands);
    Save_Trip_Text(db, Table::Speeds, key, Hex_Series_Text(speeds));
    Save_Trip_Text(db, Table::Engine, key, Hex_Series_Text(engine));
    Save_Periods(db, key, overspeed.list, events);
    Save_Speed_Changes(db, key, events);
}

void Save_Day_From_File(Database& db, const Trip_Key& key, const QString& path)
{
    const Second_Data_File seconds = Read_Day_File(path);
    Save_Day(db, key, Minute_Maxima(seconds.Speeds()), Minute_Maxima(seconds.Engine()),
             Detect_Events(seconds.Speeds(), seconds.Engine(), Speed_Limit_Of(db, key.car), *g_Cls_Config));
}

} // namespace

bool Cls_DB::DB_Save_D_D1(const Trip_Key& key, const Minute_Values& speeds, const Minute_Values& engine,
                          const Day_Events& events)
{
    return Write(Site::DB_Save_D_D1,
                 [&](Database& db, Transaction&) { Save_Day(db, key, speeds, engine, events); });
}

bool Cls_DB::DB_Save_D_D12_file(const Trip_Key& key, const QString& path)
{
    return Write(Site::DB_Save_D_D2, [&](Database& db, Transaction& transaction) {
        // A file from elsewhere, or another car's, becomes the trip's own, as on every road that stores one.
        const QString own = Day_File_Path(key);
        if (QFileInfo(path).canonicalFilePath() != QFileInfo(own).canonicalFilePath())
            Merge_Day_File(transaction, key,
                           Second_Data_File::Read_As_Stored(Read_File(path, Second_Data_File::long_size)));
        Save_Day_From_File(db, key, own);
    });
}

bool Cls_DB::DB_Save_D_D1_file(const Trip_Key& key)
{
    return Write(Site::DB_Save_D_D2,
                 [&](Database& db, Transaction&) { Save_Day_From_File(db, key, Day_File_Path(key)); });
}

bool Cls_DB::DB_Save_D_D1_st(const Trip_Key& key, const QString& overspeeds, const Day_Events& events)
{
    return Write(Site::DB_Save_D_D1, [&](Database& db, Transaction&) {
        Save_Periods(db, key, overspeeds, events);
        if (!Find_Car(db, key.car).value_or(Car()).Records_Speed_Changes())
            Save_Speed_Changes(db, key, events);
    });
}

bool Cls_DB::DB_Save_UD_D2(const Trip_Key& key, const QString& kind, const QString& entries)
{
    return Write(Site::DB_Save_D_D2, [&](Database& db, Transaction&) {
        const QString& table = kind == quick_brake_kind ? Table::Quick_Brakes : Table::Quick_Accelerations;
        if (entries.size() >= Speed_Change_Event_Entry::length)
            Save_Trip_Text(db, table, key, Merge_Speed_Changes(Load_Trip_Text(db, table, key), entries));
    });
}

} // namespace tavik
