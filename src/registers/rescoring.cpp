/*
 * Recomputes the event counts and the score of the stored trips and writes them back to D_D1. For
 * each row Rescore_Trip recounts the overspeeds from the per-minute speeds, then takes the other
 * events from the day file if there is one, and last lets Save_Score rate the result. The steps
 * hand on one Trip_Summary, which starts with the recorded values, so a step that lacks its source
 * leaves them in place. One transaction spans the whole run.
 */
#include "registers/rescoring.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/transaction.h"
#include "shell/configuration.h"
#include "store/day_files.h"
#include "store/fleet.h"
#include "store/trips.h"
#include "trip/score.h"

namespace tavik::registers {
namespace {

/// No file was ever stored under a garbled key, which an import may have brought.
std::optional<QString> Day_File_Of(const Trip_Key& key)
{
    const bool can_have_file = key.Is_Well_Formed() && Is_Plain_Name(key.car) && Is_Plain_Name(key.driver);
    return can_have_file ? Find_Day_File(key) : std::nullopt;
}

/// Returns the trip's overspeed list.
QString Recount_Overspeeds(Database& db, Trip_Summary& trip, int limit)
{
    const QString speeds = Load_Trip_Text(db, Table::Speeds, trip.key);
    // Without speeds nothing is counted: the stored list goes back to the caller, and the trip
    // keeps its recorded overspeed count and bands.
    if (speeds.isEmpty())
        return Load_Trip_Text(db, Table::Overspeeds, trip.key);
    const Overspeed overspeed = Count_Overspeed(Read_Hex_Series(speeds), limit);
    trip.counts.overspeeds = overspeed.Minutes();
    trip.bands = overspeed.bands;
    return overspeed.list;
}

void Adopt_Detected_Counts(Event_Counts& counts, const Event_Counts& detected, const Car& car)
{
    // The plain overspeed count is not touched here, because Recount_Overspeeds has already dealt
    // with it.
    counts.idles = detected.idles;
    counts.long_overspeeds = detected.long_overspeeds;
    if (car.Records_Speed_Changes())
        return; // the recorder's own lists stay, and so do their counts
    counts.quick_accelerations = detected.quick_accelerations;
    counts.quick_brakes = detected.quick_brakes;
}

double Distance_Tenths(Database& db, const Trip_Summary& trip)
{
    // The distance series is loaded and added up only for a trip whose stored distance is not a
    // number.
    if (const auto stored = trip.stored.distance_tenths.Number())
        return *stored;
    return Read_Distance_Series(Load_Trip_Text(db, Table::Distances, trip.key)).Total_Tenths();
}

void Save_Score(Database& db, const Row& row, const Trip_Summary& trip)
{
    const Event_Counts& counts = trip.counts;
    const QString score = CAL_AVG(*g_Cls_Config, counts, Distance_Tenths(db, trip));
    // The error leaves Rescore_Trips before its Commit, so one trip without a score undoes the
    // whole run.
    if (score.isEmpty())
        throw Error("The standards give no score");
    db.Execute("UPDATE D_D1 SET D_F9 = ?, D_F10 = ?, D_F11 = ?, D_F12 = ?, D_F13 = ?, D_F14 = ?, "
               "D_F15 = ?, D_F16 = ?, D_F17 = ? WHERE D_F1 = ?",
               {counts.quick_accelerations, counts.quick_brakes, counts.overspeeds, counts.idles,
                counts.long_overspeeds, score, trip.bands[0], trip.bands[1], trip.bands[2], row["D_F1"]});
}

void Rescore_Trip(Cls_DB& store, const Row& row)
{
    Database& db = store.Connection();
    Trip_Summary trip = Trip_Summary::From_Row(row);
    const Car car = Find_Car(db, trip.key.car).value_or(Car());
    const int limit = car.Speed_Limit(g_Cls_Config->B_Val3);

    const QString overspeeds = Recount_Overspeeds(db, trip, limit);
    if (const auto path = Day_File_Of(trip.key)) {
        // The battery values, half of a long file, are not needed.
        const auto seconds = Second_Data_File::Read(Read_File(*path, Second_Data_File::short_size));
        const Day_Events events = Detect_Events(seconds.Speeds(), seconds.Engine(), limit, *g_Cls_Config);
        Adopt_Detected_Counts(trip.counts, events.counts, car);
        if (!store.DB_Save_D_D1_st(trip.key, overspeeds, events))
            throw Error("Could not store the events of " + trip.key.Text());
    }
    // Must come last, since both steps above change the counts that are scored and stored here.
    Save_Score(db, row, trip);
}

} // namespace

int Count_Trips(Database& db)
{
    return db.Scalar("SELECT count(*) FROM D_D1").Whole();
}

void Rescore_Trips(Cls_DB& store, const std::function<void(int done)>& progress)
{
    Transaction transaction(store.Connection());
    // Changing the row just read is safe: neither its place nor its key changes.
    for (int done = 0; const Row& row : store.Connection().Query("SELECT * FROM D_D1 ORDER BY rowid")) {
        Rescore_Trip(store, row);
        // The default `progress` is empty, and calling an empty std::function throws.
        if (progress)
            progress(++done);
    }
    transaction.Commit();
}

} // namespace tavik::registers
