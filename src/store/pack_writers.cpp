#include "platform/numbers.h"
#include "shell/configuration.h"
#include "store/cls_db.h"
#include "store/fleet.h"
#include "store/rows.h"
#include "store/trip_rows.h"

namespace tavik {
namespace {

int Count(const QString& text)
{
    return To_Whole(Leading_Number(text));
}

Overspeed Count_Pack_Overspeed(Database& db, const QString& car_code, const QString& speeds)
{
    const Car car = Find_Car(db, car_code).value_or(Car());
    const int limit = car.overspeed_limit.value_or(car.Speed_Limit(g_Cls_Config->B_Val3));
    return Count_Overspeed(Read_Hex_Series(speeds), limit);
}

} // namespace

int Cls_DB::CAL_OVERSPEED_CNT()
{
    return Count_Pack_Overspeed(Connection(), CarCode, Sec_Data).Minutes();
}

bool Cls_DB::DB_Save_D_D1_pack()
{
    return Write(Site::DB_Save_D_D1, [this](Database& db, Transaction&) {
        // Every long overspeed lasts at least one overspeed minute, so a higher count is garbage.
        if (Count(LKEngin) > OverSpeed_Count || OverSpeed_Count == 0)
            LKEngin = "0";
        Save_Summary(db, Key(), {StartTime, EndDay, EndTime}, Count(Distance),
                     {.overspeeds = OverSpeed_Count,
                      .quick_accelerations = Count(Acceleration),
                      .quick_brakes = Count(Brack),
                      .long_overspeeds = Count(LKEngin)});
        // The summaries and rankings add up the bands, as for trips stored from day files.
        Save_Bands(db, Key(), Count_Pack_Overspeed(db, CarCode, Sec_Data).bands);
    });
}

bool Cls_DB::DB_Save_D_D2_pack()
{
    return Write(Site::DB_Save_D_D2, [this](Database& db, Transaction&) {
        Save_Row(db, Table::Quick_Brakes, Checked_Key(Key()),
                 {{2, Brack_Data}, {3, Brack_Buffer_Data}, {4, Brack_Time_Data}});
    });
}

bool Cls_DB::DB_Save_D_D3_pack()
{
    return Write(Site::DB_Save_D_D3, [this](Database& db, Transaction&) {
        Save_Trip_Text(db, Table::Speeds, Key(), Sec_Data);
        Save_Trip_Text(db, Table::Long_Overspeeds, Key(), LkEngin_Data);
    });
}

bool Cls_DB::DB_Save_D_D5_pack()
{
    return Write(Site::DB_Save_D_D5, [this](Database& db, Transaction&) {
        if (Sec_Distance_Data.size() != minute_string_length)
            return;
        Sec_Distance_Data =
            Distance_Series_Text(Read_Distance_Series(Sec_Distance_Data).tenths); // drops the marks
        Save_Trip_Text(db, Table::Distances, Key(), Sec_Distance_Data);
    });
}

} // namespace tavik
