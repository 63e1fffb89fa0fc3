/*
 * Checks that reading a period takes hardly longer from a year's store than from a month's, and
 * times event detection against a minimal pass over the same seconds.
 */
#include "sample/sample_fleet.h"
#include "shell/configuration.h"
#include "store/cls_db.h"
#include "store/trips.h"
#include "support/measure.h"
#include "support/two_fleets.h"

namespace tavik {
namespace {

void Reading_Trips_Out_Of_A_Year(benchmark::State& state, const Period& period)
{
    // Built once, before Compare starts its clock, and shared by the benchmarks that call this
    // function.
    static Two_Fleets fleets;
    const auto read = [&](Database& db) {
        benchmark::DoNotOptimize(Load_Trip_Summaries(db, {period}));
        for (const Row& row : Query_Trips(db, Table::Speeds, {period}))
            benchmark::DoNotOptimize(row);
    };
    Compare(state, {1.5, [&] { read(fleets.month); }, [&] { read(fleets.year); }});
}

void One_Day_Out_Of_A_Year(benchmark::State& state)
{
    Reading_Trips_Out_Of_A_Year(state, {"230715", "230715"});
}
COMPARISON(One_Day_Out_Of_A_Year, 20);

void One_Month_Out_Of_A_Year(benchmark::State& state)
{
    Reading_Trips_Out_Of_A_Year(state, Period::Month("2307"));
}
COMPARISON(One_Month_Out_Of_A_Year, 10);

void Event_Detection(benchmark::State& state)
{
    const Bench_Folder folder;
    const Second_Data_File day = Drive_Sample_Day(1).seconds;
    // Captures bare pointers into day, which therefore has to outlive the lambda.
    const auto comparing_pass = [speed = day.Speeds().data(), engine = day.Engine().data()] {
        int hits = 0;
        // Starts at 1 because second 0 has no predecessor to compare with.
        for (int second = 1; second < seconds_per_day; ++second)
            hits += (speed[second] > speed[second - 1]) + (engine[second] > 0);
        benchmark::DoNotOptimize(hits);
    };
    Compare(state,
            {3, comparing_pass, [&] {
                 benchmark::DoNotOptimize(Detect_Events(day.Speeds(), day.Engine(), 80, *g_Cls_Config));
             }});
}
COMPARISON(Event_Detection, 200);

} // namespace
} // namespace tavik
