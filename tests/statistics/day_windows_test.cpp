/*
 * Works the daily status, drive period and fuel use windows through their own controls and
 * compares the rows they list and the workbooks they export. The tests store trips, open or show a
 * window, set its date or boxes and call Query, which gives one text per listed row with the cells
 * joined by '|'. Listed reads the rows without querying, which shows what a change does on its
 * own. Messages and logged errors are taken right after the step that causes them, so that a check
 * sees those of that step alone.
 */
#include "platform/files.h"
#include "statistics/frm_consume.h"
#include "statistics/frm_daydrive.h"
#include "statistics/frm_dayreport.h"
#include "statistics_test.h"
#include "store/rows.h"
#include "store/schema.h"

namespace tavik::statistics {
namespace {

using testing::ElementsAre;

using testing::IsEmpty;
using Day_Windows = Statistics_Test;

// A key holds car, driver and day, the day as yyMMdd, so 240320 is 20 March 2024.
const Trip_Key first{"000001", "000009", "240320"};
const Trip_Key second{"000002", "000008", "240320"};

TEST_F(Day_Windows, Daily_Status_Follows_The_Date_At_Once_And_The_Boxes_On_Request)
{
    // The second trip is stored first, so the expected order cannot come from the order of
    // storing.
    Put_Trip(second, {{field::mark, 1}});
    Put_Full_Trip(first);
    // Field 12 of the car row is what the 100 chosen in Combo3 further down picks out.
    Save_Row(Db(), Table::Cars, second.car, {{12, "100"}});
    const QString links = "|분당 운행그래프|See operation graph per sec";
    const QStringList both{"1|000001|000009|09 : 30|17 : 45|7|10|4|2|3|87.5|123.4" + links,
                           "2|000002|000008| : | : |||||||" + links};

    QWidget& window = Open<Frm_daydrive>();
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_EQ(Query(), both);
    // The heading, two trips and an empty row make four. The count is still four at the end, when
    // one trip is listed.
    EXPECT_EQ(Front_Grid().Rows(), 4);
    EXPECT_EQ(Front_Grid().Look(1, 12).back, grid_colour::base);
    EXPECT_EQ(Front_Grid().Look(2, 12).back, Colour{0x8080FF});
    // In the expected workbook texts a # stands before a number, while 000001 is text and keeps
    // its zeros. The two link columns are not exported.
    EXPECT_EQ(Export().Rows(), (QStringList{"Daily Operation status", "", "Date|2024-03-20",
                                            Headings().section('|', 0, 11) + "km",
                                            "#1|000001|000009|09 : 30|17 : 45|#7|#10|#4|#2|#3|#87.5|#123.4",
                                            "#2|000002|000008| : | : ", ""}));

    // A chosen criterion changes nothing until the next query. Text that is no criterion brings
    // back the first order.
    Choose(window, "Combo2", Text::Average_Marks);
    EXPECT_EQ(Listed(), both);
    EXPECT_EQ(Query().first().left(8), "1|000002");
    Type(window, "Combo2", "anything");
    EXPECT_EQ(Query(), both);
    Choose(window, "Combo3", "100");
    EXPECT_EQ(Listed(), both);

    // A new date, unlike the boxes, takes effect at once: the 19th clears the rows without a
    // message, and only the explicit query says that there is no data. Going back to the 20th
    // lists one trip, because the 100 chosen above now applies.
    Enter_Date(window, "TDBDate1", {2024, 3, 19});
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_THAT(Take_Messages(), IsEmpty());
    Query();
    EXPECT_THAT(Take_Boxes(), ElementsAre(Plain(Text::No_Data)));
    Enter_Date(window, "TDBDate1", {2024, 3, 20});
    EXPECT_EQ(Listed().size(), 1);
    EXPECT_EQ(Front_Grid().Rows(), 4);
}

TEST_F(Day_Windows, Daily_Status_Orders_An_Empty_Figure_As_A_Null)
{
    struct Case {
        QString criterion;
        int field;
        std::array<Value, 4> stored; ///< of the cars 000011 to 000014, stored in that order
        QString cars;
    };
    // Brakes run from high to low and scores from low to high, so 12 comes before 9 but 60 before
    // 70. Cars 000012 and 000013 have no figure; they go last by brakes and first by score, as the
    // lowest value would, and keep their car order.
    const Case cases[]{
        {Text::Quick_Brake_Count, field::brakes, {9, Value(), "", 12}, "000014 000011 000012 000013"},
        {Text::Average_Marks, field::score, {70, "", Value(), 60}, "000012 000013 000014 000011"},
    };
    QWidget& window = Open<Frm_daydrive>();
    Enter_Date(window, "TDBDate1", {2024, 3, 21});
    for (const auto& [criterion, figure, stored, cars] : cases) {
        for (int car = 0; car < 4; ++car)
            Put_Trip({QString("00001%1").arg(car + 1), "000009", "240321"}, {{figure, stored[car]}});
        Choose(window, "Combo2", criterion);
        QStringList listed;
        for (const QString& row : Query())
            listed << row.section('|', 1, 1);
        EXPECT_EQ(listed.join(' '), cars) << criterion.toStdString();
    }
}

TEST_F(Day_Windows, Drive_Periods_Name_Each_Trips_Car_Once_And_Stop_At_A_Damaged_Trip)
{
    QWidget& window = Open<frm_dayreport>();
    Query();
    EXPECT_THAT(Take_Boxes(), ElementsAre(Plain("분석할 데이터가 없읍니다.")));
    Click(window, "Command5");
    EXPECT_THAT(opened_files, IsEmpty());

    // The cell 0A is no valid distance. This car comes after 000001, so the periods of the first
    // car are already listed when the query stops here.
    Put_Text(Table::Distances, second, Minute_String({{480, "70"}, {481, "0A"}}));
    // Minute 480 is 08:00 and a cell of 70 is 7 km. Minutes 480 to 482 make 21 km, from a minute
    // before the first cell, 07:59, to 08:02. The 16 empty minutes before 499 cut the drive at the
    // opening limit, while a limit of 16 joins both parts into 42.5 km. The 0.1 km at minute 60 is
    // too short to be listed.
    Put_Text(Table::Distances, first,
             Minute_String(
                 {{60, "01"}, {480, "70"}, {481, "70"}, {482, "70"}, {499, "70"}, {500, "70"}, {501, "75"}}));
    const QStringList periods{"000001|24-03-20   07:59|24-03-20   08:02|21.0",
                              "|24-03-20   08:18|24-03-20   08:21|21.5"};
    EXPECT_EQ(Query(), periods);
    EXPECT_THAT(Take_Boxes(), ElementsAre(Plain("데이터 처리 오류  차량코드 :  000002  Date :  240320963")));
    EXPECT_EQ(Take_Errors(), std::vector{Site::Statistics});
    EXPECT_EQ(Export().Rows(), (QStringList{"Daily Operation Info", "운행일|24-03-20", Headings(),
                                            "000001|24-03-20   07:59|24-03-20   08:02|#21",
                                            "|24-03-20   08:18|24-03-20   08:21|#21.5", ""}));

    // Without a limit the query fails before it reaches a trip, so the message names no car or day
    // and the rows stay.
    Type(window, "Text1", "");
    EXPECT_EQ(Query(), periods);
    EXPECT_THAT(Take_Boxes(), ElementsAre(Plain("데이터 처리 오류  차량코드 :    Date :  ")));
    // The damaged trip has to go first, or the next query would stop at it again.
    Delete_Row(Db(), Table::Distances, second.Text());
    Type(window, "Text1", "16");
    EXPECT_EQ(Query(), QStringList{"000001|24-03-20   07:59|24-03-20   08:21|42.5"});
}

TEST_F(Day_Windows, Drive_Periods_Take_The_Stop_Limit_As_Typed_Rounded_Halves_To_Even)
{
    // Drives of 30 minutes, with stops of 5, 16 and 60 minutes between them.
    std::map<int, QString> cells;
    for (const int start : {480, 515, 561, 651})
        for (int minute = start; minute < start + 30; ++minute)
            cells[minute] = "70";
    Put_Text(Table::Distances, first, Minute_String(cells));
    const QString failure = "데이터 처리 오류  차량코드 :    Date :  ";
    // Stops longer than the rounded limit cut the drives. 15.5 becomes 16, which no longer cuts
    // the stop of 16 minutes, so two periods remain instead of three. The limit has the range of a
    // 16-bit integer: -32768.5 rounds to the even -32768 and passes, while 32767.5 rounds to 32768
    // and fails. A count of 0 marks a failure.
    const std::tuple<QString, QString, int> cases[] = {{"15", "15", 3},
                                                       {"15.5", "15.5", 2},
                                                       {"16.5", "16.5", 2},
                                                       {"14.5", "14.5", 3},
                                                       {"60", "60", 1},
                                                       {"20000", "20000", 1},
                                                       {"0", "0", 4},
                                                       {"-5", "-5", 4},
                                                       {"-32768.5", "-32768.5", 4},
                                                       {"32767.5", "32767.5", 0},
                                                       {"40000", "40000", 0},
                                                       {"a1b5", "15", 3},
                                                       {"", "", 0}};
    QWidget& window = Open<frm_dayreport>();
    for (const auto& [typed, shown, periods] : cases) {
        // The limit of 60 gives one row first, so that a failing query has something to keep.
        Type(window, "Text1", "60");
        EXPECT_EQ(Query().size(), 1);
        Type(window, "Text1", typed);
        EXPECT_EQ(Text_Of(window, "Text1"), shown) << typed;
        const QStringList rows = Query();
        if (periods > 0) {
            EXPECT_EQ(rows.size(), periods) << typed;
            EXPECT_THAT(Take_Boxes(), IsEmpty()) << typed;
        } else {
            EXPECT_EQ(rows.size(), 1) << typed << " keeps the rows before";
            EXPECT_THAT(Take_Boxes(), ElementsAre(Plain(failure))) << typed;
        }
    }
}

TEST_F(Day_Windows, Drive_Periods_Open_The_Database_Beside_The_Exports_For_Reading_Only)
{
    auto& window = Open<frm_dayreport>();
    const QString path = Path("exp/db1.mdb");
    EXPECT_THROW(window.DB_RSet_D_D1(), Error);
    EXPECT_EQ(Take_Errors(), std::vector{Site::DB_RSet_D_D});
    EXPECT_FALSE(QFileInfo::exists(path)) << "reading creates nothing";

    // A file that exists but holds no database must fail in the same way as a missing one.
    Put_File("exp/db1.mdb", QByteArray(4096, 'x'));
    EXPECT_THROW(window.DB_RSet_D_D1(), Error);
    EXPECT_EQ(Take_Errors(), std::vector{Site::DB_RSet_D_D});

    QFile::remove(path);
    Create_Database(path);
    {
        // The block ends this connection before the bytes are read, so the comparison at the end
        // sees only what the window's reading did to the file.
        Database other(path);
        Save_Row(other, Table::Distances, first.Text(), {{2, "70"}});
    }
    const QByteArray stored = Read_File(path);
    QStringList keys;
    window.DB_RSet_D_D1().For_Each_Row(Table::Distances,
                                       [&](const Row& row) { keys << row.Field(1).Text(); });
    EXPECT_EQ(keys, QStringList{first.Text()});
    EXPECT_EQ(Read_File(path), stored);
}

TEST_F(Day_Windows, Fuel_Use_Is_Listed_As_Far_As_It_Is_Known)
{
    Put_Trip(first, {{field::tenths, 15}, {field::accelerations, 2}, {field::brakes, 2}});
    Put_Text(Table::Distances, first, "15");
    // 1.5 km in a minute at 80 km/h take 0.5 litres at 3 km a litre. The bytes of 20 lie among the
    // engine values, where the speeds are 0: 1799 counted idle seconds at 20 cc a minute and four
    // quick actions at 5 cc waste 0.620 litres. Together that is 1.12 litres, or 1.3 km a litre.
    Put_File("pack/000001/240320/240320000009.vkr",
             QByteArray(60, 80) + QByteArray(seconds_per_day, 0) + QByteArray(1800, 20));
    Put_Trip(second);
    // An empty data file counts as a use of 0 litres, whereas the third trip has no file and its
    // use stays blank.
    Put_File("pack/000002/240320/240320.vkr", "");
    Put_Trip({"000003", "000007", "240320"}, {{field::tenths, 1230}});

    for (Child_Window* window :
         std::array<Child_Window*, 2>{&Window<Frm_consume>(), &Window<Frm_consume1>()}) {
        window->Show();
        EXPECT_EQ(Query(), (QStringList{"1|000003|000007|123|||", "2|000002|000008|0|0.00|0.000|",
                                        "3|000001|000009|1.5|1.12|0.620|1.3"}));
    }
    EXPECT_EQ(Front()->objectName(), "Frm_consume1");
    // Here a new date leaves the rows alone: the export shows the 19th above the rows of the 20th,
    // until Query finds nothing for the new day.
    Enter_Date(*Front(), "TDBDate1", {2024, 3, 19});
    EXPECT_EQ(Export().Rows(),
              (QStringList{"일일소모량조회", "", "Date|2024-03-19", Headings(), "#1|000003|000007|#123",
                           "#2|000002|000008|#0|#0|#0", "#3|000001|000009|#1.5|#1.12|#0.62|#1.3", ""}));
    EXPECT_THAT(Query(), IsEmpty());
    EXPECT_THAT(Take_Boxes(), ElementsAre(Plain(Text::No_Data)));
}

TEST_F(Day_Windows, Fuel_Use_Grid_Starts_With_20_Rows_And_Grows_Only_Past_18_Trips)
{
    for (Child_Window* window :
         std::array<Child_Window*, 2>{&Window<Frm_consume>(), &Window<Frm_consume1>()}) {
        window->Show();
        EXPECT_EQ(Front_Grid().Rows(), 20) << window->objectName().toStdString();
    }
    const auto trips_on = [this](int count) {
        // Earlier trips go first, so that the count is also the number of rows. With the heading
        // and one empty row, 18 trips just fill the 20 rows and 19 need 21.
        Db().Execute("DELETE FROM D_D1");
        for (int car = 1; car <= count; ++car)
            Put_Trip({QString::number(car).rightJustified(6, '0'), "000009", "240320"});
        return Query().size();
    };
    EXPECT_EQ(trips_on(3), 3);
    EXPECT_EQ(Front_Grid().Rows(), 20);
    EXPECT_EQ(trips_on(18), 18);
    EXPECT_EQ(Front_Grid().Rows(), 20);
    EXPECT_EQ(trips_on(19), 19);
    EXPECT_EQ(Front_Grid().Rows(), 21);
    EXPECT_EQ(Front_Grid().Text(20, 1), "");
}

} // namespace
} // namespace tavik::statistics
