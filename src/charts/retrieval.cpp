/*
 * Fills the shared trip state from the store's tables or from a day file of second values, then
 * has it drawn or just decoded. `Load_Trip` empties the state, loads a day or one hour, sets the
 * RPM coefficient and decodes last, since decoding works from the loaded strings and that
 * coefficient. Most strings live in `Cls_DB`, but the hour's engine cells and input states are
 * globals that have to be emptied and set along with it. `DB_Search_Data_Print` and
 * `DB_Search_Data2` handle the older layout without that full reset. The loads run inside `Guard`,
 * so a failed read ends the load.
 */
#include "charts/retrieval.h"

#include "charts/day_chart.h"
#include "charts/hour_chart.h"
#include "charts/series.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "shell/report_selection.h"
#include "store/day_files.h"
#include "store/rows.h"
#include "store/trips.h"

#include <algorithm>
#include <functional>

namespace tavik::charts {

// Starts with one default period, the same state that `DB_Search_Data2` sets before it reads, so
// the first element exists even before a load.
std::vector<Day_Period> g_Day_Periods(1);

namespace {

// Raised by `Load_Trip` before it reads, so a load that fails or finds nothing counts too.
int g_Trip_Loads = 0;

constexpr int last_hour = 23;
// The speeds' field in the older layout, shared by both older loads.
constexpr int older_speeds_field = 5;

// Any other target keeps what is already drawn on it, so a chart can be added to a page in
// progress.
void Clear_If_Picture(Drawing_Target& target)
{
    if (dynamic_cast<Picture_Box*>(&target))
        target.Cls();
}

// `Load_Day` and `Load_Hour` put no values into these strings, so without this a pack's brakes or
// engine blocks would stay beside a trip from the store.
void Forget_Pack_Day(Cls_DB& db)
{
    for (QString* text :
         {&db.Engin, &db.EnginOver, &db.EnginRunTime, &db.UnderDrive, &db.Brack_Data, &db.Brack_Buffer_Data,
          &db.Brack_Time_Data, &db.LkEngin_Data, &db.Under_Data, &db.Speed_Dist_Data})
        text->clear();
}

void Forget_Day(Cls_DB& db)
{
    db.Current_Point = 0;
    for (QString* text : {&db.CheckPack, &db.CheckPack1, &db.CarCode, &db.DriveCode, &db.StartDay,
                          &db.StartTime, &db.EndDay, &db.EndTime, &db.Distance, &db.Acceleration, &db.Brack,
                          &db.Idle, &db.LKEngin, &db.Sec_Data, &db.Sec_Distance_Data, &db.Sec_RPM_Data})
        text->clear();
    db.OverSpeed_Count = 0;
    db.Average_Value = 0;
    // Empty speeds make `Decode_Day` zero the look-up arrays, segments and totals, which clearing
    // the strings alone would leave standing.
    Decode_Day(db, {});
}

// The distance is divided as a double to keep its fraction: 1234 tenths become 123.4 km.
void Copy_Summary(Cls_DB& db, const Trip_Summary& trip)
{
    db.CheckPack = g_Marker1;
    db.CheckPack1 = g_Marker3;
    db.CarCode = trip.car;
    db.DriveCode = trip.driver;
    db.StartDay = trip.start_day;
    db.StartTime = trip.start_time;
    db.EndDay = trip.end_day;
    db.EndTime = trip.end_time;
    db.Distance = Number_Text(trip.distance_tenths / 10.0);
    db.Acceleration = QString::number(trip.counts.quick_accelerations);
    db.Brack = QString::number(trip.counts.quick_brakes);
    db.OverSpeed_Count = trip.counts.overspeeds;
    db.Idle = QString::number(trip.counts.idles);
    db.LKEngin = QString::number(trip.counts.long_overspeeds);
    db.Average_Value = trip.score;
}

/// Reads everything before it sets anything, so that a failure leaves no half of a trip.
void Load_Day(Cls_DB& db, const Trip_Key& key)
{
    const auto summary = Load_Trip_Summary(db.Connection(), key);
    const QString speeds = Load_Trip_Text(db.Connection(), Table::Speeds, key);
    const QString distances = Load_Trip_Text(db.Connection(), Table::Distances, key);
    const QString engine = Load_Trip_Text(db.Connection(), Table::Engine, key);
    // A trip without a summary still gets its per-minute strings; its summary fields then stay as
    // `Forget_Trip` emptied them.
    if (summary)
        Copy_Summary(db, *summary);
    db.Sec_Data = speeds;
    db.Sec_Distance_Data = distances;
    db.Sec_RPM_Data = engine;
    if (speeds.isEmpty())
        db.LkEngin_Data = db.Under_Data = db.Speed_Dist_Data = QString();
}

// A row that was not found reads as empty text, which is what lets `Copy_Older_Rows` double as a
// reset.
QString Field_Text(const std::optional<Row>& row, int field)
{
    return row ? row->Field(field).Text() : QString();
}

// Called with no rows, it empties all these fields. The distance is taken over as text, without
// the division by ten that `Copy_Summary` makes.
void Copy_Older_Rows(Cls_DB& db, const std::optional<Row>& summary, const std::optional<Row>& speeds)
{
    db.CarCode = Field_Text(summary, 2);
    db.DriveCode = Field_Text(summary, 3);
    db.StartDay = Field_Text(summary, 4);
    db.StartTime = Field_Text(summary, 5);
    db.EndDay = Field_Text(summary, 6);
    db.EndTime = Field_Text(summary, 7);
    db.Distance = Field_Text(summary, 8);
    db.Engin = Field_Text(summary, 9);
    db.StartSec = Field_Text(summary, 26);
    db.EndSec = Field_Text(summary, 27);
    db.LkEngin_Data = Field_Text(speeds, 2);
    db.Under_Data = Field_Text(speeds, 3);
    db.Speed_Dist_Data = Field_Text(speeds, 4);
    db.Sec_Data = Field_Text(speeds, older_speeds_field);
}

// The hour must be 0 to 23, because `subspan` does not check its bounds. Hour 2 covers seconds
// 7200 to 10799.
std::span<const quint8> Hour_Of(Second_Values day, int hour)
{
    return day.subspan(hour * size_t{seconds_per_hour}, seconds_per_hour);
}

// The loop leaves out hour 23, since that is the answer anyway once no earlier hour has data. A
// file without any data therefore gives 23 as well.
int First_Hour_With_Data(const Second_Data_File& file)
{
    // A zero counts as no data, like `no_value`. An hour at standstill is still found if its
    // engine values are above zero.
    const auto is_recorded = [](quint8 byte) { return byte != 0 && byte != no_value; };
    for (int hour = 0; hour < last_hour; ++hour)
        if (std::ranges::any_of(Hour_Of(file.Speeds(), hour), is_recorded) ||
            std::ranges::any_of(Hour_Of(file.Engine(), hour), is_recorded))
            return hour;
    return last_hour;
}

int Hour_To_Load(const Second_Data_File& file, const QString& asked)
{
    // "00" does not ask for midnight: it gives hour 0 only if that hour has data.
    if (asked.isEmpty() || asked == "00")
        return First_Hour_With_Data(file);
    // "7" and "07" both give hour 7, while "24" and "1a" are refused.
    if (asked.size() > 2 || !Is_Digits(asked) || asked.toInt() > last_hour)
        throw Error(QString("\"%1\" is no hour").arg(asked));
    return asked.toInt();
}

// The file travels with the hour because the choice can depend on its contents, so that one read
// serves both the choice and the load.
struct Filed_Hour {
    Second_Data_File file;
    int hour;
};

/// The hour that `choose` picks of the day file, which must hold it.
Filed_Hour Read_Hour(const QString& path, const std::function<int(const Second_Data_File&)>& choose)
{
    const QByteArray bytes = Read_File(path, Second_Data_File::short_size);
    Filed_Hour filed{Second_Data_File::Read_As_Stored(bytes), 0};
    filed.hour = choose(filed.file);
    // Checked after the choice, since the size needed depends on the hour. The speeds of the whole
    // day come before the engine values, so hour 5 needs 86400 + 6 * 3600 = 108000 bytes.
    if (bytes.size() < seconds_per_day + (filed.hour + 1) * seconds_per_hour)
        throw Error(QString("%1 ends before hour %2 does").arg(path).arg(filed.hour));
    return filed;
}

// The text is captured by value, because the function returned can outlive the argument.
std::function<int(const Second_Data_File&)> As_Asked(const QString& asked)
{
    return [asked](const Second_Data_File& file) { return Hour_To_Load(file, asked); };
}

// Each byte becomes two upper-case hex digits, so 60 turns into "3C" and an hour into 7200
// characters, one cell a second for `Decode_Hour`.
QString Cells_Of(std::span<const quint8> bytes)
{
    return QString::fromLatin1(QByteArrayView(bytes).toByteArray().toHex().toUpper());
}

// Hour 7 runs from "070000" to "075959", so start and end share one day. Fields it does not set
// are left alone, which is why `Forget_Trip` has to come first.
void Load_Hour(Cls_DB& db, const Trip_Key& key, const Filed_Hour& filed)
{
    const QString hour = Zero_Filled(filed.hour, 2);
    db.CarCode = key.car;
    db.DriveCode = key.driver;
    db.StartDay = db.Sec_EndDay = key.day;
    db.Sec_StartTime = hour + "0000";
    db.Sec_EndTime = hour + "5959";
    db.Sec_Sec_Data = Cells_Of(Hour_Of(filed.file.Speeds(), filed.hour));
    Sec_Sec_RPM_Data = Cells_Of(Hour_Of(filed.file.Engine(), filed.hour));
}

void Forget_Hour(Cls_DB& db)
{
    // Reset to one blank second, its state at program start, and not to an empty vector.
    g_Sec_Io_State.assign(1, {});
    for (QString* text :
         {&db.Sec_Sec_Data, &Sec_Sec_RPM_Data, &db.Sec_StartTime, &db.Sec_EndTime, &db.Sec_EndDay})
        text->clear();
}

/// Whatever a load, a reception or an hour left of the trip before.
void Forget_Trip(Cls_DB& db)
{
    Forget_Day(db);
    Forget_Pack_Day(db);
    Forget_Hour(db);
}

/// Nothing when the trip has no day file.
void Load_Hour_If_Filed(Cls_DB& db, const Trip_Key& key, int hour)
{
    // The hour is taken as given, even if it has no data; picking the first one with data is left
    // to `Hour_To_Open`.
    if (const auto path = Find_Day_File(key))
        Load_Hour(db, key, Read_Hour(*path, [hour](const Second_Data_File&) { return hour; }));
}

} // namespace

int Trip_Loads()
{
    return g_Trip_Loads;
}

void DB_Search_Data_Print(Cls_DB& db, const Trip_Key& key, Drawing_Target& target, int draw_switch)
{
    Guard(Site::DB_Search_Data, [&] {
        // With another `draw_switch` the chart goes on top of what the box already shows.
        if (draw_switch == 0)
            Clear_If_Picture(target);
        // Emptied before the reads, so that a read that throws leaves these fields blank and not
        // filled from the previous trip.
        Copy_Older_Rows(db, {}, {});
        db.Sec_Distance_Data = db.Sec_RPM_Data = QString();

        Database& connection = db.Connection();
        const QString distances = Load_Trip_Text(connection, Table::Distances, key);
        const QString engine = Load_Trip_Text(connection, Table::Engine, key);
        // Both rows are fetched before the first field is copied, so a failure here cannot mix two
        // trips.
        Copy_Older_Rows(db, Find_Row(connection, Table::Trips, key.Text()),
                        Find_Row(connection, Table::Speeds, key.Text()));
        db.Sec_Distance_Data = distances;
        db.Sec_RPM_Data = engine;
        DB_1440_DB(db, db.Sec_Data, target, draw_switch);
    });
}

void DB_Search_Data2(Cls_DB& db, const Trip_Key& key)
{
    Guard(Site::DB_Search_Data, [&] {
        // Default periods and zeroed look-ups stand in until the reads have succeeded.
        g_Day_Periods.assign(1, {});
        Set_Cell_Speeds({});
        Set_Cell_Distances({});
        db.Sec_Data = Field_Text(Find_Row(db.Connection(), Table::Speeds, key.Text()), older_speeds_field);
        db.Sec_Distance_Data = Load_Trip_Text(db.Connection(), Table::Distances, key);
        const Minute_Values speeds = Read_Hex_Series(db.Sec_Data);
        const Minute_Values tenths = Read_Distance_Series(db.Sec_Distance_Data).tenths;
        Set_Cell_Speeds(speeds);
        Set_Cell_Distances(tenths);
        // The periods are split from the series as read, counted from 0, whereas the look-ups set
        // above count cells from 1.
        g_Day_Periods = Day_Periods(speeds, tenths);
    });
}

void Load_Trip(Cls_DB& db, const Trip_Key& key, std::optional<int> hour, float rpm_factor,
               Drawing_Target* target)
{
    ++g_Trip_Loads;
    if (target)
        Clear_If_Picture(*target);
    const bool is_loaded = Guard(Site::DB_Search_Data, [&] {
        Forget_Trip(db);
        // Tests whether an hour was given, not its value, so hour 0 loads midnight and not the
        // whole day.
        if (hour)
            Load_Hour_If_Filed(db, key, *hour);
        else
            Load_Day(db, key);
    });
    // Set before the decoding below, which multiplies the engine cells by it. It is set after a
    // failed load too.
    g_Car_Rpm_Factor = rpm_factor;
    const bool is_drawn = target && is_loaded;
    // An hour without data is decoded but not drawn, while a day is drawn even if its speeds are
    // empty. After a failed load the emptied state is decoded, so the look-ups give zeros and not
    // the last trip.
    if (hour && is_drawn && !db.Sec_Sec_Data.isEmpty())
        DB_3600_DB(db, db.Sec_Sec_Data, *target);
    else if (hour)
        Decode_Hour(db.Sec_Sec_Data);
    else if (is_drawn)
        DB_1440_DB(db, db.Sec_Data, *target);
    else
        Decode_Day(db, db.Sec_Data);
}

bool Has_Day(Database& db, const Trip_Key& key)
{
    return !Load_Trip_Text(db, Table::Distances, key).isEmpty();
}

std::optional<int> Hour_To_Open(const Trip_Key& key, const QString& hour)
{
    std::optional<int> found;
    // Unusable hour text or a file that is too short throws inside the guard, and `found` then
    // stays empty.
    Guard(Site::DB_Search_Data, [&] {
        if (const auto path = Find_Day_File(key))
            found = Read_Hour(*path, As_Asked(hour)).hour;
    });
    return found;
}

std::optional<Trip_Key> Nearest_Day(Database& db, const Trip_Key& from, Step step)
{
    const bool is_later = step == Step::Later;
    // Days are compared as six-digit text, and the two constants are its lowest and highest
    // values. The search is open on one side and sorted away from `from.day`, so the first row is
    // the nearest.
    const Period days = is_later ? Period{from.day, "999999"} : Period{"000000", from.day};
    const Sql_Condition trips = Trip_Condition({days, from.car, from.driver});
    const auto row = db.First(QString("SELECT D_F1 FROM D_D1 WHERE %1 ORDER BY %2 %3 LIMIT 1")
                                  .arg(trips.text, Sql::Day, is_later ? "ASC" : "DESC"),
                              trips.parameters);
    return row ? std::optional(Trip_Key::From_Text(row->At(0).Text())) : std::nullopt;
}

} // namespace tavik::charts
