/*
 * Turns stored trip values and repair rows into the texts of the daily drive report, and a row of
 * the window's trip list back into a record for the page. A missing distance, fuel rate or repair
 * gives "0" or "0%" instead of an error. Only CAL_OVERSP_COUNT takes the trip and the
 * configuration from globals; the other functions work on what they are given.
 */
#include "reports/drive_day_values.h"

#include "platform/error.h"
#include "platform/numbers.h"
#include "shell/configuration.h"
#include "shell/text_helpers.h"
#include "store/cls_db.h"
#include "store/fleet.h"
#include "store/rows.h"
#include "store/schema.h"
#include "trip/overspeed.h"

#include <algorithm>
#include <cmath>

namespace tavik::reports {
namespace {

/// "0815" gives "08 : 15", "815" too; "08ab" gives "08 : ab".
QString Spaced_Time(const QString& hhmm)
{
    return Hhmm_As_Stored(Is_Digits(hhmm) && hhmm.size() < 4 ? Pad4(hhmm) : hhmm, " : ");
}

/// Of "08:15"; 0 for the empty text.
int Minute_Of_Day(QString time)
{
    return Hhmm_Minutes(time.remove(':')).value_or(0);
}

} // namespace

QString Duration_Text(int minutes)
{
    return Zero_Filled(minutes / 60, 2) + ':' + Zero_Filled(minutes % 60, 2);
}

QString Sensor_State(const QString& series)
{
    return series.isEmpty() ? Text::Bad : Text::Good;
}

double Segment_Km(const std::vector<Drive_Day_Trip>& segments, const QString& kind)
{
    double km = 0;
    for (const Drive_Day_Trip& segment : segments)
        if (segment.Extra_Text == kind)
            km += Leading_Number(segment.Total_Km);
    return km;
}

QString Total_Distance_Text(double segment_km, const Trip_State& trip)
{
    // A sum of 0 counts as no segments, and the trip's own distance steps in. If that is no
    // number, the text is "0", without a decimal.
    if (segment_km != 0)
        return Format_Fixed(segment_km, 1);
    const auto km = Parse_Number(trip.Distance);
    return km ? Format_Fixed(*km, 1) : "0";
}

Work_Information Work_Information_Of(const Trip_State& trip, const QString& fuel_rate)
{
    const auto km = Parse_Number(trip.Distance);
    // A rate that is no number counts as 0, and the test below keeps 0 out of the division. 120 km
    // at 4 km a litre give "30.0 L".
    const double km_a_litre = Parse_Number(fuel_rate).value_or(0);
    return {.start = Spaced_Time(trip.StartTime),
            .end = Spaced_Time(trip.EndTime),
            .distance = km ? Format_Fixed(*km, 1) + "Km" : "0",
            .maximum_speed = QString::number(std::ranges::max(Read_Hex_Series(trip.Sec_Data))) + "Km",
            .fuel = km && km_a_litre > 0 ? Format_Fixed(*km / km_a_litre, 1) + " L" : "0"};
}

Drive_Day_Trip Printed_Trip(int index, const QStringList& texts)
{
    // Run_Time is worked out from the two times, not taken from column 4: 23:30 to 00:00 gives (0
    // - 1410 + 1440) % 1440 = 30, so "00:30". An empty row gets "00:00".
    Drive_Day_Trip trip{.Start_Time = texts[1],
                        .End_Time = texts[2],
                        .Status_Text = texts[3],
                        .Start_Min = Minute_Of_Day(texts[1]),
                        .End_Min = Minute_Of_Day(texts[2]),
                        .Remark_Text = texts[8],
                        .Total_Km = texts[7]};
    (index % 2 == 0 ? trip.Via_Even : trip.Via_Odd) = texts[0];
    // A segment that lasts to midnight ends at "00:00".
    trip.Run_Time = Duration_Text((trip.End_Min - trip.Start_Min + minutes_per_day) % minutes_per_day);
    return trip;
}

QString Stored_Remarks(Database& db, const Trip_Key& key)
{
    const auto row = Find_Row(db, Table::Quick_Accelerations, key.Text());
    return row ? (*row)["D_F6"].Text() : QString();
}

std::vector<Drive_Day_Consumable> Repairs_Of_Day(Database& db, const Trip_Key& key)
{
    std::vector<Drive_Day_Consumable> repairs;
    for (const Row& row :
         db.Query("SELECT * FROM S_M1 WHERE D_F1 = ? AND D_F2 = ? ORDER BY rowid", {key.car, key.day}))
        repairs.push_back({.Equipment_Text = row["D_F3"].Text(),
                           .Repair_Text = row["D_F4"].Text(),
                           .Distance_Text = row["D_F5"].Text()});
    return repairs;
}

QStringList Remaining_Life(Database& db, const QString& car)
{
    QStringList percentages(maintenance_items.size(), "0%");
    const auto driven_tenths = Find_Car(db, car).value_or(Car()).driven_tenths;
    if (!driven_tenths)
        return percentages;
    const auto driven_km = static_cast<float>(*driven_tenths / 10);
    const QStringList names(maintenance_items.begin(), maintenance_items.end());
    // Later rows overwrite earlier ones, so the last repair counts only because of the order by
    // rowid.
    for (const Row& row : db.Query("SELECT * FROM S_M1 WHERE D_F1 = ? ORDER BY rowid", {car})) {
        const qsizetype item = names.indexOf(row["D_F3"].Text());
        const double life_km = row["D_F5"].Number().value_or(0);
        // 4000 km driven of a life of 10000 give "60%", and 12000 km give "-20%". An unknown name
        // has index -1; such a row, or one with a life of 0, changes nothing.
        if (item >= 0 && life_km != 0)
            percentages[item] = Format_Fixed(std::nearbyint(100 - driven_km / life_km * 100)) + '%';
    }
    return percentages;
}

int CAL_OVERSP_COUNT(const QString& speeds)
{
    // Declared outside the guarded call, so a failure in there leaves 0 to be returned.
    int count = 0;
    Guard(Site::CAL_OVERSP_COUNT, [&] {
        const Car car = Find_Car(g_Cls_DB->Connection(), g_Cls_DB->CarCode).value_or(Car());
        // The car's own limit goes before the configured one, which also serves when the car is
        // not found.
        const int limit = car.overspeed_limit.value_or(g_Cls_Config->B_Val4);
        count = Count_Overspeed(Read_Hex_Series(speeds), limit).Minutes();
    });
    return count;
}

} // namespace tavik::reports
