/*
 * Merges a decoded image into the database, one transaction a day. Hour blocks fill empty minute
 * cells, then events and seconds are saved, and the summary comes last because it is computed from
 * what is stored by then. A day that returns false does not stop the following ones, but an
 * exception ends the loop.
 */
#include "pack/import_101.h"

#include "pack/image_101.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/transaction.h"
#include "shell/progress.h"
#include "store/cls_db.h"
#include "store/fleet.h"
#include "store/trip_rows.h"

namespace tavik::pack {
namespace {

constexpr auto quick_brake_kind = "55";
constexpr auto quick_acceleration_kind = "AA";

/// Only in the hours that the image has: a stored cell of another hour stays as it is.
void Fill_Empty_Cells(Database& db, const QString& table, const Trip_Key& key, const QString& received,
                      const std::bitset<24>& hours)
{
    // A day without a stored row becomes a full series of "00" cells, all of them open to be
    // filled.
    QString series = Load_Trip_Text(db, table, key).leftJustified(minute_string_length, '0');
    for (qsizetype minute = 0; minute < minutes_per_day; ++minute) {
        // Each minute has two digits: minute 754 belongs to hour 12 and lies at characters 1508
        // and 1509. "FF" counts as empty for speeds only; in the other tables it is kept as a
        // value.
        const QStringView stored = Cell(series, minute);
        if (hours.test(minute / 60) && (stored == u"00" || (stored == u"FF" && table == Table::Speeds)))
            series.replace(2 * minute, 2, Cell(received, minute).toString());
    }
    Save_Trip_Text(db, table, key, series);
}

void Save_Hours(Database& db, const Trip_Key& key, const Day_101& day)
{
    Set_Recorder_Model(db, key.car, Model_Name(Recorder_Model::Rxn_101));
    Register_Driver(db, key.driver);
    Fill_Empty_Cells(db, Table::Speeds, key, Hex_Series_Text(day.speeds), day.hours);
    Fill_Empty_Cells(db, Table::Distances, key, Distance_Series_Text(day.tenths), day.hours);
    Fill_Empty_Cells(db, Table::Engine, key, Hex_Series_Text(day.engine), day.hours);
}

/// Makes the trip's summary from its stored minutes and events.
void dd1_File_Read(Database& db, const Trip_Key& key)
{
    const QString series = Load_Trip_Text(db, Table::Speeds, key);
    if (series.isEmpty())
        return;
    const auto entries = [&](const QString& table) {
        // Entries have a fixed length, so the length of the text gives their number.
        return static_cast<int>(Load_Trip_Text(db, table, key).size() / Speed_Change_Event_Entry::length);
    };
    const Minute_Values speeds = Read_Hex_Series(series);
    const Overspeed overspeed = Count_Overspeed(speeds, Speed_Limit_Of(db, key.car));
    // Speeds without an active range give a trip over the whole day, 0000 to 2359.
    Save_Summary(db, key,
                 Active_Range(speeds) ? Driving_Times(key, speeds) : Trip_Times{"0000", key.day, "2359"},
                 Read_Distance_Series(Load_Trip_Text(db, Table::Distances, key)).Total_Tenths(),
                 {.overspeeds = overspeed.Minutes(),
                  .quick_accelerations = entries(Table::Quick_Accelerations),
                  .quick_brakes = entries(Table::Quick_Brakes)});
    // The summaries and rankings add up the bands, as for trips stored from day files.
    Save_Bands(db, key, overspeed.bands);
}

/// A reversed period gives the summaries of as many days from its first one as the two lie apart.
Period Summary_Days(const Period& period)
{
    if (!period.Is_Reversed())
        return period;
    // For 240310 to 240307 the days lie three apart, so the summaries run from 240310 to 240313.
    const QDate first = Day_Date(period.first);
    const QDate last = Day_Date(period.last);
    if (!first.isValid() || !last.isValid())
        throw Error("The image has no period to receive");
    return {period.first, Day_Text(first.addDays(last.daysTo(first)))};
}

bool Store(Cls_DB& store, const Trip_Key& key, const Day_101& day, const Period& summaries)
{
    Transaction transaction(store.Connection());
    // A day with events or seconds only skips this, so its minute series, the recorder model and
    // the driver are not touched.
    if (day.hours.any())
        Save_Hours(store.Connection(), key, day);
    if (!store.DB_Save_UD_D2(key, quick_brake_kind, day.quick_brakes) ||
        !store.DB_Save_UD_D2(key, quick_acceleration_kind, day.quick_accelerations))
        return false;
    // A later run of the day only fills the seconds that the earlier ones left empty.
    for (const Day_101::Second_Run& run : day.second_runs)
        if (!store.DB_Save_D_D2_101(key, Day_101::Seconds(run)))
            return false;
    // Must follow the saves above: dd1_File_Read loads the stored series and event lists again,
    // inside the same transaction.
    if (summaries.Contains(key.day))
        dd1_File_Read(store.Connection(), key);
    transaction.Commit();
    return true;
}

} // namespace

bool usb_File_Read(const QString& path, const Image_Master& master, const Period& period)
{
    bool has_stored_all = true;
    const bool has_finished = Guard(Site::Reception, [&] {
        const Period summaries = Summary_Days(period);
        // The decoder gets the period as it came, even reversed; only the summaries use the turned
        // one.
        auto days = Decode_101(Read_File(path, image_101_size), period);
        // Trips already stored in the summary period join as empty days, so their summaries are
        // made anew too. try_emplace leaves a day that the image did give as decoded.
        for (const Row& row :
             Query_Trips(g_Cls_DB->Connection(), Table::Speeds, {summaries, master.car, master.driver}))
            days.try_emplace(Trip_Key::From_Text(row["D_F1"].Text()).day);
        for (const auto& [day, recorded] : days) {
            // Store stands on the right of `&=`, so it runs even after an earlier day has failed.
            has_stored_all &= Store(*g_Cls_DB, {master.car, master.driver, day}, recorded, summaries);
            Keep_Painting();
        }
    });
    return has_finished && has_stored_all;
}

} // namespace tavik::pack
