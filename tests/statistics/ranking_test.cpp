/*
 * Checks the monthly and daily rankings, and the month and route choices beside them, against
 * trips written straight into a test store. The tests put in trips and car or driver rows first,
 * then compare mostly whole result lists joined to one string, so a wrong order fails as surely as
 * a wrong entry. Put_Three_Cars serves both the sorting and the narrowing test and has to run
 * before Codes, which ranks what is stored.
 */
#include "statistics/monthly_ranking.h"
#include "statistics/trip_lists.h"
#include "support/store_test.h"
#include "trips.h"

namespace tavik::statistics {
namespace {

using namespace field;

const Period march = Period::Month("2403");

template <class Entry>
QString Joined(const std::vector<Entry>& entries, QString Entry::*member)
{
    QStringList texts;
    for (const Entry& entry : entries)
        texts << entry.*member;
    return texts.join(' ');
}

class Ranking : public Store_Test {
protected:
    /// Each criterion gives another order, and 9 against 10 shows a sort by text.
    static void Put_Three_Cars()
    {
        const auto put = [](const Trip_Key& key, std::array<int, 6> n) {
            Put_Trip(key, {{overspeeds, n[0]},
                           {accelerations, n[1]},
                           {brakes, n[2]},
                           {long_overspeeds, n[3]},
                           {idles, n[4]},
                           {score, n[5]},
                           {band, 100 - n[0]}});
        };
        // Overspeeds are 100, 10 and 9 for C, B and A; compared as text, 9 would come first.
        put({"CAR__C", "DRV__A", "240331"}, {100, 100, 9, 10, 9, 10});
        put({"CAR__B", "DRV__B", "240331"}, {10, 9, 100, 100, 9, 100});
        put({"CAR__A", "DRV__C", "240331"}, {9, 10, 10, 9, 10, 9});
        Save_Row(Db(), Table::Cars, "CAR__A", {{12, "O'Hare"}});
        Save_Row(Db(), Table::Cars, "CAR__B", {{12, "7"}});
    }
    static QString Codes(const Ranking_Choice& choice)
    {
        return Joined(Rank_Month(Db(), choice), &Month_Sums::code);
    }
};

TEST_F(Ranking, Offers_The_Possible_Months_And_Each_Spelling_Of_A_Route)
{
    for (const QString day :
         {"240301", "240331", "241231", "230299", "241301", "240001", "250101", "2A0101", "24"})
        Put_Trip({"000001", "000001", day});
    // Years after the asked one drop out, earlier ones stay. Month 13, month 00 and incomplete or
    // non-numeric days are skipped, but day 99 still yields 2023/02, and the two days in March
    // give one entry.
    EXPECT_EQ(Stored_Months(Db(), 2024), (QStringList{"2023/02", "2024/03", "2024/12"}));

    const std::pair<QString, Value> cars[] = {{"6", "A"}, {"5", " "}, {"4", ""},
                                              {"3", {}},  {"2", "A"}, {"1", "a"}};
    for (const auto& [car, route] : cars)
        Save_Row(Db(), Table::Cars, car, {{12, route}});
    // Empty and Null routes are left out and the second A is merged, while a and A stay two routes
    // and a single space counts as one.
    EXPECT_EQ(Registered_Routes(Db()), (QStringList{"a", "A", " "}));
}

TEST_F(Ranking, Sorts_A_Month_And_A_Day_As_Numbers)
{
    Put_Three_Cars();
    // Counts rank from high to low, score and code from low to high. CAR__B and CAR__C tie at 9
    // idles and the two lists break the tie differently, hence the separate text for the day.
    const std::tuple<Criterion, QString, QString> cases[] = {
        {Criterion::Overspeeds, "CAR__C CAR__B CAR__A", {}},
        {Criterion::Quick_Accelerations, "CAR__C CAR__A CAR__B", {}},
        {Criterion::Quick_Brakes, "CAR__B CAR__A CAR__C", {}},
        {Criterion::Long_Overspeeds, "CAR__B CAR__C CAR__A", {}},
        {Criterion::Idles, "CAR__A CAR__B CAR__C", "CAR__A CAR__C CAR__B"},
        {Criterion::Score, "CAR__A CAR__C CAR__B", {}},
        {Criterion::Code, "CAR__A CAR__B CAR__C", {}}};
    for (const auto& [criterion, by_month, by_day] : cases) {
        EXPECT_EQ(Codes({.month = march, .criterion = criterion}), by_month);
        EXPECT_EQ(Joined(Rank_Day(Db(), "240331", {}, criterion), &Listed_Trip::car),
                  by_day.isEmpty() ? by_month : by_day);
    }
}

TEST_F(Ranking, Is_Narrowed_By_Route_And_Places)
{
    Put_Three_Cars();
    EXPECT_EQ(Codes({.month = march, .route = "o'hare"}), "CAR__A");
    EXPECT_EQ(Codes({.month = march, .route = "' OR ''='"}), "");
    EXPECT_EQ(Joined(Rank_Day(Db(), "240331", "7", Criterion::Score), &Listed_Trip::car), "CAR__B");
    // Only CAR__B has route 7, yet all three drivers stay: the route does not narrow a ranking of
    // drivers.
    EXPECT_EQ(Codes({.month = march, .unit = Unit::Driver, .route = "7"}), "DRV__A DRV__B DRV__C");
    EXPECT_EQ(Codes({.month = march, .places = 0}), "");
    EXPECT_EQ(Codes({.month = march, .criterion = Criterion::Overspeeds, .places = 2}), "CAR__C CAR__B");
    EXPECT_EQ(Rows("D_H").size(), 3);
}

TEST_F(Ranking, Sums_Whatever_The_Trips_Of_The_Month_Hold)
{
    // The car codes of first and last differ in letter case but must add up in one row. Their
    // overspeeds make 60000, more than a signed 16-bit number holds.
    const Trip_Key first{"00000a", "000007", "240301"};
    const Trip_Key last{"00000A", "000008", "240331"};
    const Trip_Key next_month{"00000A", "000007", "240401"};
    const Trip_Key bare{"00000B", "000008", "240302"};
    Put_Trip(first, {{overspeeds, 30000}, {idles, 2}, {score, 90}, {band, 4}});
    Put_Trip(last, {{overspeeds, 30000}, {idles, 1}, {score, 85}});
    Put_Trip(next_month, {{overspeeds, 1}, {idles, 1}, {score, 0}});
    Put_Trip(bare);
    Put_Trip({"00000C", "000009", "240302"}, {{idles, 1}});
    // Each entry is start, end and duration, six digits each. The durations 23:00:00 and 02:02:05
    // give 25:02:05, so hours run past 24, and the incomplete 0102 adds nothing.
    Put_Text(Table::Idles, first,
             "000001230001230000"
             "010000030205020205"
             "0102");
    Put_Text(Table::Idles, last, {});
    Put_Text(Table::Idles, next_month, "000001010001010000");
    Put_Text(Table::Idles, bare, "000001010001010000");
    Save_Row(Db(), Table::Cars, "00000A", {{3, "70사1"}});
    Save_Row(Db(), Table::Drivers, "000008", {{2, "Kim"}});

    const auto cars = Rank_Month(Db(), {march});
    ASSERT_EQ(cars.size(), 3);
    EXPECT_EQ(Joined(cars, &Month_Sums::name), "70사1  ");
    EXPECT_EQ(cars[0].counts, (Month_Counts{.overspeeds = 60000, .idles = 3}));
    EXPECT_EQ(cars[0].bands, (std::array<float, 3>{4, 0, 0}));
    EXPECT_EQ(cars[0].average_score, 87.5F);
    EXPECT_EQ(Idle_Time_Text(cars[0].idle_seconds.value()), "25 : 2 : 5");
    EXPECT_EQ(std::pair(cars[1].counts, cars[1].average_score), std::pair(Month_Counts{}, 0.0F));
    EXPECT_FALSE(cars[1].idle_seconds) << "no idle was counted";
    EXPECT_FALSE(cars[2].idle_seconds) << "no list is stored";

    // Driver 000008 has one trip with a count but a Null list and one with a list but no count.
    // Their summed count is 1, so the listed hour now shows.
    const Month_Sums driver = Rank_Month(Db(), {march, Unit::Driver}).at(1);
    EXPECT_EQ(driver.name, "Kim");
    EXPECT_EQ(driver.idle_seconds, 3600);
}

} // namespace
} // namespace tavik::statistics
