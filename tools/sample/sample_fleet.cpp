/*
 * Registers a fleet of sample cars and drivers and stores a trip for each car on each day, all in
 * one transaction. With day files, every trip is driven afresh and saved from its seconds. Without
 * them, trips draw on a small cache of derived days and only rows are written. Keys and seeds
 * follow from the car index and date, which makes the outcome repeatable.
 */
#include "sample/sample_fleet.h"

#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/transaction.h"
#include "shell/configuration.h"
#include "store/cls_db.h"
#include "store/fleet.h"
#include "store/trip_rows.h"

namespace tavik {
namespace {

constexpr unsigned repeating_days = 61;

struct Derived_Day {
    Minute_Values speeds;
    Minute_Values engine;
    Minute_Values tenths;
    Day_Events events;
};

// Events are judged by the configuration in force, so g_Cls_Config must be set up before rows are
// stored.
Derived_Day Derive(const Driven_Day& day)
{
    const Second_Data_File& seconds = day.seconds;
    return {Minute_Maxima(seconds.Speeds()), Minute_Maxima(seconds.Engine()), To_Tenths(day.metres),
            Detect_Events(seconds.Speeds(), seconds.Engine(), g_Cls_Config->B_Val3, *g_Cls_Config)};
}

void Register(Database& db, const Trip_Key& key, int index)
{
    static const QStringList surnames{"김", "이", "박", "최", "정", "강", "조"};
    static const QStringList given_names{"민준", "서연", "도윤", "지우", "현우",
                                         "수빈", "영호", "은정", "성민"};
    Set_Recorder_Model(db, key.car, "210");
    // An UPDATE changes existing rows only, so the car must have its row by now. Index 0 gives
    // M-001, the last four digits 1001, and 100.
    db.Execute("UPDATE S_D1 SET D_F2 = ?, D_F3 = ?, D_F12 = ? WHERE D_F1 = ?",
               {"M-" + Zero_Filled(index + 1, 3), "서울70사" + key.car.right(4),
                QString::number(100 * (1 + index % 3)), key.car});
    Register_Driver(db, key.driver);
    // Seven surnames and nine given names share no factor, so 63 drivers pass before a full name
    // repeats.
    db.Execute("UPDATE S_D2 SET D_F2 = ? WHERE D_F1 = ?",
               {surnames[index % surnames.size()] + given_names[index % given_names.size()], key.driver});
}

bool Store_With_Day_File(const Trip_Key& key, unsigned seed)
{
    const Driven_Day day = Drive_Sample_Day(seed);
    // The second save runs only if the first succeeded.
    return g_Cls_DB->DB_Save_D_D2(key, day.seconds, day.metres) && g_Cls_DB->DB_Save_D_D1_file(key);
}

bool Store_Rows(const Trip_Key& key, unsigned seed, std::map<unsigned, Derived_Day>& known)
{
    // Reducing the seed first limits the cache to 61 days, however large the fleet; seeds 5 and 66
    // share one.
    seed %= repeating_days;
    if (!known.contains(seed))
        known.emplace(seed, Derive(Drive_Sample_Day(seed)));
    const Derived_Day& day = known.at(seed);
    Merge_Distances(g_Cls_DB->Connection(), key, day.tenths);
    return g_Cls_DB->DB_Save_D_D1(key, day.speeds, day.engine, day.events);
}

} // namespace

Trip_Key Sample_Fleet::Key(int car, int day) const
{
    return {Zero_Filled(1001 + car, code_length), Zero_Filled(101 + car, code_length),
            Day_Text(first_day.addDays(day))};
}

void Sample_Fleet::Store() const
{
    Database& db = g_Cls_DB->Connection();
    Transaction transaction(db);
    for (int car = 0; car < cars; ++car)
        Register(db, Key(car, 0), car);

    std::map<unsigned, Derived_Day> known;
    for (int day = 0; day < days; ++day) {
        for (int car = 0; car < cars; ++car) {
            const Trip_Key key = Key(car, day);
            // Successive day numbers lie 1009 seeds apart, so up to 1009 cars can drive without
            // sharing a seed between days.
            const unsigned seed = key.day.toUInt() * 1009 + car;
            // A failed save throws before Commit is reached, so a partly stored fleet is never
            // committed here.
            if (!(has_day_files ? Store_With_Day_File(key, seed) : Store_Rows(key, seed, known)))
                throw Error("Could not store the sample trip " + key.Text());
        }
    }
    transaction.Commit();
}

} // namespace tavik
