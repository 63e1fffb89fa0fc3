/*
 * Checks the exports that sum up trips: the days of a driver, of a car and of all cars, the totals
 * by driver and by car, and the speed bands. The fixture stores a handful of trips that the tests
 * share, among them one outside the period and one with most fields left out, and a test adds the
 * strings that it needs. Expected rows are worked out from these trips, so a change to the fixture
 * moves the numbers in several tests.
 */
#include "export_test.h"
#include "exports/totals.h"

namespace tavik::exports {
namespace {

class Summaries : public Export_Test {
protected:
    /// 34.5 km, bands 1 to 3, then 4 overspeeds, 5 accelerations, 6 brakes and 7 long overspeeds.
    static void Store_Trip(const Trip_Key& key, const QString& start, const QString& end, int idles,
                           int score)
    {
        // Distance is kept in tenths of a km, so 345 is shown as 34.5.
        Save_Row(Db(), Table::Trips, key.Text(),
                 {{2, key.car},
                  {3, key.driver},
                  {4, key.day},
                  {5, start},
                  {6, key.day},
                  {7, end},
                  {8, 345},
                  {9, 5},
                  {10, 6},
                  {11, 4},
                  {12, idles},
                  {13, 7},
                  {14, score},
                  {15, 1},
                  {16, 2},
                  {17, 3}});
    }

    Summaries()
    {
        Store_Trip({"001234", "000007", "240305"}, "0815", "1020", 2, 90);
        // This car has no row in Cars, so its name stays empty in the lists.
        Store_Trip({"000900", "000007", "240305"}, "1100", "1200", 1, 91);
        Store_Trip({"001234", "000002", "240305"}, "2200", "0100", 0, 70);
        // Lies after the period; its score of 10 would show in the averages if it was counted.
        Store_Trip({"001234", "000002", "240401"}, "0800", "0900", 0, 10);
        // As sparse as some writers leave a row.
        Save_Row(
            Db(), Table::Trips, "001234000002240301",
            {{2, "001234"}, {3, "000002"}, {4, "240301"}, {6, "240301"}, {8, ""}, {12, 1}, {15, Value()}});
        // Two periods of 2:05 and 1:00:00, together the 01:02:05 expected for this trip.
        Store(Table::Idles, "240305",
              "080000080205000205"
              "090000100000010000");
    }
};

TEST_F(Summaries, A_Drivers_Days_Leave_Empty_What_Is_Not_Known)
{
    const Xlsx book = Run(Export_Driver_Day);
    EXPECT_EQ(book.Row(1), "Daily operating status for driver");
    EXPECT_THAT((QStringList{book.Cell("C2"), book.Cell("F2"), book.Cell("C3"), book.Cell("F3")}),
                ElementsAre("@2024-03-31", "@2024-03-01", "000007", "=1+1"));
    EXPECT_THAT(book.Rows(6),
                ElementsAre("24-03-05|12가3456|08:15|10:20|#34.5||#1|#2|#3|#4|#5|#6|#7|#2|01:02:05|#90",
                            "24-03-05||11:00|12:00|#34.5||#1|#2|#3|#4|#5|#6|#7|#1||#91"));

    // A row with a null gives 00:00:00, while the trip without a row above leaves the cell empty.
    Store(Table::Idles, "240305", Value());
    Save_Row(Db(), Table::Cars, "001234", {{2, Value()}});
    const Xlsx again = Run(Export_Driver_Day);
    EXPECT_EQ(again.Cell("B6"), "001234");
    EXPECT_EQ(again.Cell("O6"), "00:00:00");
}

TEST_F(Summaries, A_Cars_Days_And_All_Cars_Days_Come_In_Date_Order)
{
    EXPECT_THAT(
        Run(Export_Car_Day).Rows(),
        ElementsAre("Daily operating status for viecle", "Start Day||@2024-03-31|End Day||@2024-03-01",
                    "Car Code||001234|차량번호||12가3456",
                    "Operating date|Driver Code|Operation Details|||Bad operation|||||평점",
                    "||Beginning time|Ending time|Driving distance|Overspeed|Quick speed_up|Quick brake|"
                    "Long_term overspeed|IDLE",
                    "24-03-01|000002|||#0|||||#1|#0", "24-03-05|000007|08:15|10:20|#34.5|#4|#5|#6|#7|#2|#90",
                    "24-03-05|000002|22:00|01:00|#34.5|#4|#5|#6|#7|#0|#70"));
    // The sparse trip was stored last but comes first by date. Within 5 March the rows follow the
    // start time and not the car code, which would put 000900 on top.
    EXPECT_THAT(Run(Export_Car_Day_All).Rows(4),
                ElementsAre("24-03-01|001234|||#0|||||#1|#0",
                            "24-03-05|001234|08:15|10:20|#34.5|#4|#5|#6|#7|#2|#90",
                            "24-03-05|000900|11:00|12:00|#34.5|#4|#5|#6|#7|#1|#91",
                            "24-03-05|001234|22:00|01:00|#34.5|#4|#5|#6|#7|#0|#70"));
}

TEST_F(Summaries, Driver_Totals_Average_Over_The_Trips)
{
    const Xlsx book = Run(Export_Driver_Total);
    EXPECT_EQ(book.Row(2), "시작일 Start|@2024-03-31|종료일 End|@2024-03-01");
    // The first driver has 2:05 and 1:00, together 3:5, and half of these 185 minutes is shown as
    // 1:32. The scores 90 and 91 average to 90. For the second driver the missing score counts as
    // 0, so 70 over two trips gives 35.
    EXPECT_THAT(
        book.Rows(6),
        ElementsAre(
            "000007|=1+1|#2|24-03-05  12:00|합계 Total|3:5|#69|#2|#4|#6|#8|#10|#12|#14|#3|1 : 2:5|#90",
            "||||일평균 Per day|1:32|#34.5|#1|#2|#3|#4|#5|#6|#7|#1.5",
            "000002||#2|24-03-05  01:00|합계 Total|0:0|#34.5|#1|#2|#3|#4|#5|#6|#7|#1||#35",
            "||||일평균 Per day|0:0|#17.25|#0.5|#1|#1.5|#2|#2.5|#3|#3.5|#0.5"));
    EXPECT_EQ(book.Style("R9"), book.Style("R7"));
}

TEST_F(Summaries, Car_Totals_Average_Over_The_Days_But_Score_Over_The_Trips)
{
    // The one moving minute, 30, gives 26 operating minutes by the rule tested below, shown as
    // 0:26 and as 0:13 for each of two days. The FF in minute 100 is not movement, and the cut to
    // 200 minutes must do no harm.
    Store(Table::Speeds, "240305", Minute_String({{30, "20"}, {100, "FF"}}).left(400));
    Save_Row(Db(), Table::Speeds, "001234000002240301", {{2, Value()}});

    const Xlsx book = Run(Export_Car_Total);
    EXPECT_EQ(book.Row(4), "Car Code|차량번호|number of operation day |Final driving time|Division|"
                           "Operation Details||Bad operation|||||IDLE 시간|Average Marks");
    // Car 001234 has three trips on two days. Sums are halved, but the score is (90 + 70 + 0) / 3,
    // shown as 53.
    EXPECT_THAT(book.Rows(6),
                ElementsAre("000900||#1|24-03-05  12:00|Total|0:0|#34.5|#4|#5|#6|#7|#1||#91",
                            "||||일평균|0:0|#34.5|#4|#5|#6|#7|#1",
                            "001234|12가3456|#2|24-03-05  10:20|Total|0:26|#69|#8|#10|#12|#14|#3|1 : 2:5|#53",
                            "||||일평균|0:13|#34.5|#4|#5|#6|#7|#1.5"));
}

TEST(Operating_Time, Counts_A_Stop_That_Ends_Within_25_Minutes)
{
    // The numbers fit this rule: a minute counts if the car moves in it, or in one of the next 25
    // when these all lie within the day. Minute 30 thus brings in minutes 5 to 29, which makes 26.
    // Minute 1439 brings in only 1414, as the 25 minutes after any later one run past midnight.
    const std::pair<std::vector<int>, int> cases[]{{{}, 0},       {{0}, 1},      {{30}, 26},
                                                   {{0, 26}, 27}, {{0, 27}, 27}, {{1439}, 2}};
    for (const auto& [moving, expected] : cases) {
        Minute_Values speeds{};
        for (const int minute : moving)
            speeds[minute] = 1;
        EXPECT_EQ(Operating_Minutes(speeds), expected) << testing::PrintToString(moving);
    }
}

TEST_F(Summaries, Speed_Bands_Count_The_Chosen_Drivers_Driven_Minutes)
{
    // Bands are 10 km/h wide: 0A = 10 is in the first, 0B = 11 in the second, 64 = 100 in the
    // tenth, 65 = 101 and FE in the last. FF and 00 are not driven and their distances are left
    // out. The unreadable x2 adds time but no distance. The last band gets A5 and 10, which is 2.5
    // + 1.0 = 3.5 km.
    Store(Table::Speeds, "240301", "0A0B6465FEFF00");
    Store(Table::Distances, "240301", "01x293A5101111");
    Store(Table::Speeds, "240302", "20"); // has no distances
    Store(Table::Speeds, "240303", Value());
    Store(Table::Distances, "240303", "10");
    // The first key is the chosen driver in another car and adds a sixth minute, so one minute is
    // 16.7 %. The second is the chosen car with another driver and adds nothing.
    for (const QString key : {"000900000007240304", "001234000002240304"}) {
        Save_Row(Db(), Table::Speeds, key, {{2, "01"}});
        Save_Row(Db(), Table::Distances, key, {{2, Value()}});
    }

    const Xlsx book = Run(Export_Speed_Rate);
    EXPECT_THAT((QStringList{book.Cell("B2"), book.Cell("F2"), book.Cell("B3"), book.Cell("F3")}),
                ElementsAre("@2024-03-31", "@2024-03-01", "000007", "=1+1"));
    EXPECT_THAT(book.Rows(5), ElementsAre("주행 거리 Distance (km)|#0.1|#0|#0|#0|#0|#0|#0|#0|#0|#1.3|#3.5",
                                          "시간 비율 Time (%)|#33.3|#16.7|#0|#0|#0|#0|#0|#0|#0|#16.7|#33.3"));
    EXPECT_THAT(book.Charts(), ElementsAre("col at B9: list!$A$5 list!$B$4:$L$4 list!$B$5:$L$5; "
                                           "list!$A$6 list!$B$4:$L$4 list!$B$6:$L$6"));

    // Only the day with null speeds is left, and that counts as no data although it has a row.
    selection.start = selection.end = QDate(2024, 3, 3);
    Export_Speed_Rate(Db(), selection);
    EXPECT_THAT(Take_Boxes(),
                ElementsAre(Message{"Sorry, but there's no database", Message::Icon::Information}));
    EXPECT_THAT(opened_files, IsEmpty());
}

} // namespace
} // namespace tavik::exports
