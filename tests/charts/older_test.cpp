/*
 * Checks the older calculations on stored trips: month and year sums, the division of a day into
 * periods, overspeed minutes, averages of marks and the functions on two-character cells. Most
 * tests save rows under a trip key, run one function and compare the tables, read through Texts,
 * or the values left in db and in globals. Where a function must not write, All_Rows is taken
 * before and compared after.
 */
#include "chart_test.h"
#include "charts/marks_charts.h"
#include "charts/month_sums.h"
#include "charts/series.h"
#include "store/rows.h"
#include "store/schema.h"
#include "trip/cell_strings.h"

#include <numeric>

namespace tavik::charts {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Older : public Chart_Test {
protected:
    /// A trip summary with these counts and marks; the other fields stay empty.
    static void Store_Summary(const Trip_Key& trip, const Value& distance, const Value& score,
                              const Value& field16, const Value& field17)
    {
        // The row's key is the trip's text, car, driver and day in one. Storing the same trip
        // again replaces these fields, which the loop over cases uses.
        Save_Row(Db(), Table::Trips, trip.Text(),
                 {{2, trip.car},
                  {3, trip.driver},
                  {4, trip.day},
                  {6, trip.day},
                  {8, distance},
                  {14, score},
                  {16, field16},
                  {17, field17}});
    }

    static std::vector<QString> Texts(const QString& sql, const Values& parameters = {})
    {
        // Flattens the result row by row and field by field, so a query with several rows needs
        // ORDER BY for a fixed sequence.
        std::vector<QString> texts;
        for (const Row& row : Db().Query(sql, parameters))
            for (const Value& value : row.Fields())
                texts.push_back(value.Text());
        return texts;
    }
};

TEST_F(Older, Month_Sums_Take_A_Month_Without_Marks_And_Do_Not_Double)
{
    Store_Summary({"001001", "000101", "240301"}, 100, 90, Value(), 3);
    Store_Summary({"001001", "000101", "240315"}, 50, 80, Value(), 4);
    Store_Summary({"001001", "000102", "240302"}, 20, 70, 5, 1);
    // An April trip with large figures, which would show at once if it slipped into the March
    // sums.
    Store_Summary({"001001", "000101", "240401"}, 999, 10, 9, 9);

    // The second run must replace the sums of the first, not add to them.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(DB_Month_Sum(db, "2403"));
        // One row per car and driver: 100 + 50 = 150, 3 + 4 = 7 and 90 + 80 = 170. Field 16 is
        // Null in both trips of the first pair, which gives 0.
        EXPECT_THAT(Texts("SELECT D_F1, D_F4, D_F5, D_F6, D_F12, D_F14 FROM D_M1 ORDER BY D_F1"),
                    ElementsAre("0010010001012403", "2403", "150", "7", "170", "0", //
                                "0010010001022403", "2403", "20", "1", "70", "5"));
        // The year's row adds up the pairs, 150 + 20, 7 + 1 and 170 + 70, but averages the last
        // figure: (0 + 5) / 2 = 2.5.
        EXPECT_THAT(Texts("SELECT D_F1, D_F2, D_F3, D_F9, D_F11 FROM D_Y1"),
                    ElementsAre("2403", "170", "8", "240", "2.5"));
    }
    Delete_Row(Db(), Table::Trips, "001001000102240302");
    ASSERT_TRUE(DB_Month_Sum(db, "2403"));
    // A pair whose trips are gone keeps its row from the earlier run, and the year still counts
    // it: 150 + 20 = 170.
    EXPECT_THAT(Texts("SELECT D_F5 FROM D_M1 ORDER BY D_F1"), ElementsAre("150", "20"));
    EXPECT_THAT(Texts("SELECT D_F2 FROM D_Y1"), ElementsAre("170"));

    const auto stored = All_Rows();
    // A month without trips and a month text that is too short both succeed and change nothing.
    EXPECT_TRUE(DB_Month_Sum(db, "2402"));
    EXPECT_TRUE(DB_Month_Sum(db, "240"));
    EXPECT_EQ(All_Rows(), stored);
    EXPECT_THAT(Texts("SELECT count(*) FROM D_Y1"), ElementsAre("1"));
}

TEST_F(Older, Month_Sums_Read_Each_Figure_As_Stored)
{
    struct Case {
        Value stored;
        QString sums; ///< D_F5 and D_F14 of the pair; nothing when the run ends
    };
    // Null and empty text are left out of sum and average: (70 + 80) / 2 = 75. The 2.5 counts in
    // both, 152.5 / 3, and the digits show single precision. Text that is no number ends the run,
    // even when it starts with one, as 5abc does.
    const Case cases[]{
        {Value(), "100 75"}, {"", "100 75"}, {2.5, "102.5 50.8333320617676"}, {"x", {}}, {"5abc", {}},
    };
    for (const auto& [stored, sums] : cases) {
        // The sums of the previous case would otherwise remain, and a failed run could not be told
        // from one that wrote.
        Db().Execute("DELETE FROM D_M1");
        Db().Execute("DELETE FROM D_Y1");
        Store_Summary({"001001", "000101", "240301"}, 100, 90, 70, 3);
        Store_Summary({"001001", "000101", "240302"}, stored, stored, stored, 4);
        Store_Summary({"001001", "000101", "240303"}, Value(), 80, 80, 5);
        const std::string label = stored.Is_Null() ? "Null" : "'" + stored.Text().toStdString() + "'";
        if (sums.isEmpty()) {
            EXPECT_FALSE(DB_Month_Sum(db, "2403")) << label;
            EXPECT_THAT(Take_Errors(), ElementsAre(Site::DB_Month_Sum)) << label;
            EXPECT_THAT(Texts("SELECT count(*) FROM D_M1 UNION ALL SELECT count(*) FROM D_Y1"),
                        ElementsAre("0", "0"))
                << label;
        } else {
            EXPECT_TRUE(DB_Month_Sum(db, "2403")) << label;
            const auto texts = Texts("SELECT D_F5, D_F14 FROM D_M1");
            EXPECT_EQ(QStringList(texts.begin(), texts.end()).join(' '), sums) << label;
        }
    }
}

TEST_F(Older, The_Older_Day_Splits_Into_Periods_With_Decimal_Distances)
{
    const Trip_Key trip{"001001", "000101", "240301"};
    std::map<int, QString> speeds;
    for (int minute = 360; minute < 420; ++minute)
        speeds[minute] = "3C";
    Save_Row(Db(), Table::Speeds, trip.Text(), {{5, Minute_String(speeds)}});
    std::map<int, QString> tenths;
    for (int minute = 360; minute < 420; ++minute)
        tenths[minute] = "15";
    // Both ends of a period count: cells 360 to 420 become 06:01 to 07:01, which is 61 minutes.
    // The standing period has no kilometres, hence the two spaces in its text.
    const auto periods = [&] {
        DB_Search_Data2(db, trip);
        std::vector<QString> texts;
        for (const Day_Period& period : g_Day_Periods)
            texts.push_back(QStringList{period.start_time, period.end_time, period.duration,
                                        period.kilometres, period.kind}
                                .join(' '));
        return texts;
    };

    // Sixty cells of 15 tenths, 1.5 km each, make the 90.0 km of the drive. Without the row the
    // periods stay the same and the distance is 0.0.
    Save_Row(Db(), Table::Distances, trip.Text(), {{2, Minute_String(tenths)}});
    // Cell n is n minutes past midnight, and a drive ends on its first standing cell.
    EXPECT_THAT(periods(), ElementsAre("06:01 07:01 01:01 90.0 운행", "07:02 00:00 16:59  비운행"));
    Delete_Row(Db(), Table::Distances, trip.Text());
    EXPECT_THAT(periods(), ElementsAre("06:01 07:01 01:01 0.0 운행", "07:02 00:00 16:59  비운행"));
}

TEST_F(Older, The_Older_Day_Puts_Each_Distance_Cell_At_Its_Number)
{
    const Trip_Key trip{"001001", "000101", "240301"};
    Save_Row(Db(), Table::Speeds, trip.Text(), {{5, Minute_String({{0, "3C"}, {1439, "3C"}})}});
    Save_Row(Db(), Table::Distances, trip.Text(),
             {{2, Minute_String({{0, "12"}, {700, "95"}, {1439, "07"}})}});
    DB_Search_Data2(db, trip);
    // The reference is kept across the second load below, which must clear the same storage when
    // the trip has no distances.
    const auto& km = Minute_Distance();
    EXPECT_FLOAT_EQ(km[0], 0);
    EXPECT_FLOAT_EQ(km[1], 1.2F);
    EXPECT_FLOAT_EQ(km[701], 1.5F) << "the mark is no distance";
    EXPECT_FLOAT_EQ(km[1440], 0.7F);
    EXPECT_FLOAT_EQ(std::accumulate(km.begin(), km.end(), 0.0F), 3.4F);

    Delete_Row(Db(), Table::Distances, trip.Text());
    DB_Search_Data2(db, trip);
    EXPECT_FLOAT_EQ(std::accumulate(km.begin(), km.end(), 0.0F), 0);
}

TEST_F(Older, Overspeed_Minutes_Of_The_Older_Marks_Pass_B_Val4_Before_The_Last_Minute)
{
    // The limit 80 is 50 in hexadecimal and must be exceeded: 51 and C8 count, 50 does not. FF is
    // no value, and the day's last cell, 1439, is not looked at.
    g_Cls_Config->B_Val4 = 80;
    const struct {
        std::map<int, QString> cells;
        int minutes;
    } days[] = {{{}, 0},
                {{{0, "51"}, {1, "50"}, {700, "C8"}}, 2},
                {{{300, "FF"}, {301, "51"}}, 1},
                {{{1438, "51"}, {1439, "C8"}}, 1}};
    for (const auto& [cells, minutes] : days)
        EXPECT_EQ(CAL_OVERSPEED_MIN(Minute_String(cells)), minutes) << Minute_String(cells).toStdString();
    // Half a cell or none at all gives no minutes.
    EXPECT_EQ(CAL_OVERSPEED_MIN(u"5"), 0);
    EXPECT_EQ(CAL_OVERSPEED_MIN(u""), 0);
}

TEST_F(Older, The_Older_Load_Keeps_The_Distance_In_Tenths_And_Takes_The_Seconds)
{
    const Trip_Key trip{"001001", "000101", "240301"};
    Store_Summary(trip, 1234, 90, 3, 1);
    // Adds two fields to the row stored above; its distance must survive, as the load reads it
    // below.
    Save_Row(Db(), Table::Trips, trip.Text(), {{26, "21600"}, {27, "61200"}});
    Save_Row(Db(), Table::Speeds, trip.Text(),
             {{2, "LK"}, {3, "UN"}, {4, "SD"}, {5, Minute_String({{400, "3C"}})}});

    DB_Search_Data_Print(db, trip, day);

    EXPECT_EQ(db.Distance, "1234");
    EXPECT_EQ(db.StartSec + '|' + db.EndSec, "21600|61200");
    EXPECT_EQ(db.LkEngin_Data + db.Under_Data + db.Speed_Dist_Data, "LKUNSD");
    EXPECT_EQ(db.Sec_Data, Minute_String({{400, "3C"}}));
}

TEST_F(Older, Marks_Charts_Read_The_Stored_Scores_And_Write_Nothing)
{
    Store_Summary({"001001", "000101", "240301"}, 100, 90, 3, 1);
    Store_Summary({"001002", "000101", "240302"}, 100, 81, 3, 1);
    Store_Summary({"001001", "000102", "240302"}, 100, 60, 3, 1);
    const auto stored = All_Rows();

    const auto driver = DB_Search_DayAVG(db, {"240301", "240302"}, "000101", day);
    ASSERT_TRUE(driver);
    // This driver's two trips give (90 + 81) / 2 = 85.5.
    EXPECT_EQ(driver->average, 85.5);
    EXPECT_EQ(driver->days, 2);
    EXPECT_EQ(driver->field24 + driver->field25, "");
    EXPECT_EQ(db.Out_Direction, on_screen);

    const auto everyone = DB_Search_AvgDay(db, {"240301", "240302"}, day);
    ASSERT_TRUE(everyone);
    // The average runs over trips, (90 + 81 + 60) / 3 = 77, not over the averages of the two days,
    // which would give 80.25.
    EXPECT_EQ(everyone->average, 77);
    EXPECT_EQ(everyone->days, 2);
    EXPECT_EQ(All_Rows(), stored);
    // A range without trips gives no result at all instead of an average of 0.
    EXPECT_FALSE(DB_Search_DayAVG(db, {"240303", "240309"}, "000101", day));
}

TEST(Cell_Strings, Count_Driving_Minutes_And_Shift_Every_Cell_Into_Two_Digits)
{
    EXPECT_EQ(UnH_Time(Minute_String({}), 5), 0);
    std::map<int, QString> drive;
    for (int minute = 100; minute <= 110; ++minute)
        drive[minute] = "28";
    // Eleven moving cells span 10 minutes from first to last. The drive counts when it is longer
    // than the second argument: with 10 it is left out, with 9 it gives 10.
    EXPECT_EQ(UnH_Time(Minute_String(drive), 10), 0);
    EXPECT_EQ(UnH_Time(Minute_String(drive), 9), 10);
    EXPECT_EQ(UnH_Time(Minute_String({{200, "FF"}, {201, "FF"}, {202, "FF"}}), 0), 0) << "no value";

    EXPECT_EQ(Line_Data_Comp(u""), "");
    QString every_cell;
    // Padding to two digits keeps each value one cell wide, so cell n starts at character 2 * n.
    for (int cell = 0; cell <= 99; ++cell)
        every_cell += QString("%1").arg(cell, 2, 10, QChar('0'));
    const QString shifted = Line_Data_Comp(every_cell);
    ASSERT_EQ(shifted.size(), every_cell.size());
    // Input cells are decimal and output cells hexadecimal; taking off the offset must give back
    // the original number from 0 to 99.
    for (int cell = 0; cell <= 99; ++cell)
        EXPECT_EQ(shifted.mid(2 * cell, 2).toInt(nullptr, 16) - line_data_offset, cell);
}

} // namespace
} // namespace tavik::charts
