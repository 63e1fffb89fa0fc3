#include "store/trip_rows.h"

#include "platform/error.h"
#include "shell/configuration.h"
#include "store/rows.h"
#include "trip/score.h"

namespace tavik {

QString Checked_Key(const Trip_Key& key)
{
    if (!key.Is_Well_Formed())
        throw Error('"' + key.Text() + "\" is no trip key");
    return key.Text();
}

void Save_Trip_Text(Database& db, const QString& table, const Trip_Key& key, const QString& text)
{
    Save_Row(db, table, Checked_Key(key), {{2, text}});
}

Trip_Times Driving_Times(const Trip_Key& key, const Minute_Values& speeds)
{
    const Minute_Range driven = Active_Range(speeds).value_or(Minute_Range());
    return {Hhmm_Text(driven.first), key.day, Hhmm_Text(driven.last)};
}

void Save_Summary(Database& db, const Trip_Key& key, const Trip_Times& times, int distance_tenths,
                  const Event_Counts& counts)
{
    const QString score = CAL_AVG(*g_Cls_Config, counts, distance_tenths);
    Save_Row(db, Table::Trips, Checked_Key(key),
             {{2, key.car},
              {3, key.driver},
              {4, key.day},
              {5, times.start_time},
              {6, times.end_day},
              {7, times.end_time},
              {8, distance_tenths},
              {9, counts.quick_accelerations},
              {10, counts.quick_brakes},
              {11, counts.overspeeds},
              {12, counts.idles},
              {13, counts.long_overspeeds},
              {14, score.isEmpty() ? Value() : score}});
}

void Save_Bands(Database& db, const Trip_Key& key, const Overspeed_Bands& bands)
{
    db.Execute("UPDATE D_D1 SET D_F15 = ?, D_F16 = ?, D_F17 = ? WHERE D_F1 = ?",
               {bands[0], bands[1], bands[2], key.Text()});
}

void Merge_Distances(Database& db, const Trip_Key& key, const Minute_Values& tenths)
{
    Minute_Values merged = Read_Distance_Series(Load_Trip_Text(db, Table::Distances, key)).tenths;
    for (int minute = 0; minute < minutes_per_day; ++minute)
        if (tenths[minute] != 0)
            merged[minute] = tenths[minute];
    Save_Trip_Text(db, Table::Distances, key, Distance_Series_Text(merged));
}

} // namespace tavik
