/*
 * Checks that ranking a month costs little more than the bare queries, and that ranking or listing
 * months in a year's store costs little more than in a store of one month. All benchmarks share
 * one pair of stores, built on first use. If that falls into a timed round, the best-of-rounds
 * figure in Compare leaves it out.
 */
#include "statistics/monthly_ranking.h"
#include "support/two_fleets.h"

#include <sqlite3.h>

namespace tavik::statistics {
namespace {

Two_Fleets& Fleets()
{
    static Two_Fleets fleets;
    return fleets;
}

void Rank_July(Database& db)
{
    benchmark::DoNotOptimize(Rank_Month(db, {.month = Period::Month("2307"), .criterion = Criterion::Score}));
}

// Asks for the text of every column, so that SQLite has to produce each value and not merely step
// over the rows.
void Fetch_Bare(sqlite3* connection, const char* sql)
{
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(connection));
    const Statement statement(prepared);
    while (sqlite3_step(prepared) == SQLITE_ROW)
        for (int column = 0; column < sqlite3_column_count(prepared); ++column)
            benchmark::DoNotOptimize(sqlite3_column_text(prepared, column));
}

void Monthly_Ranking(benchmark::State& state)
{
    sqlite3* opened = nullptr;
    sqlite3_open_v2(qPrintable(Fleets().month.Path()), &opened, SQLITE_OPEN_READONLY, nullptr);
    // SQLite can hand out a handle even when opening fails, so it is owned from here on in either
    // case.
    const std::unique_ptr<sqlite3, Sqlite_Deleter> connection(opened);
    const auto bare = [&] {
        // Characters 13 to 18 of the key hold the day as yymmdd, so comparing text compares dates:
        // 230715 lies between the two bounds.
        Fetch_Bare(opened,
                   "SELECT D_F2, sum(D_F11), sum(D_F9), sum(D_F10), sum(D_F13), sum(D_F12), avg(D_F14), "
                   "sum(D_F15), sum(D_F16), sum(D_F17) FROM D_D1 "
                   "WHERE substr(D_F1,13,6) BETWEEN '230701' AND '230731' GROUP BY D_F2");
        Fetch_Bare(opened,
                   "SELECT D_F1, D_F2 FROM D_DI WHERE substr(D_F1,13,6) BETWEEN '230701' AND '230731'");
    };
    Compare(state, {3, bare, [] { Rank_July(Fleets().month); }});
}
COMPARISON(Monthly_Ranking, 30);

void Monthly_Ranking_Out_Of_A_Year(benchmark::State& state)
{
    // Both stores hold the same 31 days of July, but the year has 73,000 trips to the month's
    // 6,200.
    Compare(state, {1.5, [] { Rank_July(Fleets().month); }, [] { Rank_July(Fleets().year); }});
}
COMPARISON(Monthly_Ranking_Out_Of_A_Year, 30);

/// The year's list has twelve entries to find, so it is held against twelve lists of one.
void Month_List_Of_A_Year(benchmark::State& state)
{
    const auto list = [](Database& db, int times) {
        for (; times > 0; --times)
            benchmark::DoNotOptimize(Stored_Months(db, 2023));
    };
    Compare(state, {1.5, [&] { list(Fleets().month, 12); }, [&] { list(Fleets().year, 1); }});
}
COMPARISON(Month_List_Of_A_Year, 30);

} // namespace
} // namespace tavik::statistics
