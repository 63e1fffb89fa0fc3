/*
 * Works the monthly ranking, its daily details and the fuel cost window through their controls and
 * compares lists, exports, messages and a printed page. The fixture stores one full trip in March
 * and two bare ones of another car, in February and March; the tests add the speeds, distances or
 * April trips they need. Exports and clicks in the ranking combine its present choices with the
 * rows listed earlier, which is why some tests change a choice without a query. The fuel cost adds
 * up overspeed kilometres, quick actions and idle minutes at the typed rates.
 */
#include "platform/files.h"
#include "platform/ini_file.h"
#include "statistics/frm_carcondition.h"
#include "statistics/frm_daystatus.h"
#include "statistics/frm_overfuel.h"
#include "statistics_test.h"
#include "support/pdf.h"
#include "support/screenshot.h"

namespace tavik::statistics {
namespace {

using testing::ElementsAre;

using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class Month_Windows : public Statistics_Test {
protected:
    Month_Windows()
    {
        Put_Full_Trip(full);
        // This text gives the full trip's row its 1 : 2 : 5; the car without one leaves that cell
        // blank.
        Put_Text(Table::Idles, full, "010000020205010205");
        Put_Trip({"000002", "000008", "240301"});
        Put_Trip({"000002", "000008", "240201"});
        Save_Row(Db(), Table::Cars, full.car, {{3, "70사1"}, {12, "100"}});
        Save_Row(Db(), Table::Drivers, full.driver, {{2, "Kim"}});
    }

    const Trip_Key full{"000001", "000009", "240305"};
};

TEST_F(Month_Windows, Rank_The_Latest_Month_And_Export_It_Under_The_Present_Choices)
{
    QWidget& window = Open<frm_CarCondition>();
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_EQ(Query(), (QStringList{"1|000001|70사1|6|1|0|7|4|10|2|3|1 : 2 : 5|87.5|일일자료보기",
                                    "2|000002||0|0|0|0|0|0|0|0||0|일일자료보기"}));
    Choose(window, "Combo5", "Driver");
    EXPECT_THAT(Headings().toStdString(), StartsWith("Sequence|Driver Code|운전자 성명|10Km/h이내|"));
    Choose(window, "Combo4", "2024/02");
    Choose(window, "Combo2", "IDLE");

    // No query follows the new choices, so the export takes its title, month, criterion and
    // headings from them but still holds the March rows by car.
    const Xlsx book = Export();
    EXPECT_EQ(book.Rows(), (QStringList{"월간운행실태(운전자)", "Year/month:|2024/02|Bad operation:|IDLE",
                                        Headings().section('|', 0, 12),
                                        "#1|000001|70사1|#6|#1|#0|#7|#4|#10|#2|#3|1 : 2 : 5|#87.5",
                                        "#2|000002||#0|#0|#0|#0|#0|#0|#0|#0||#0"}));
    // Rows 4 and 5 are the two exported cars, which must look alike.
    EXPECT_EQ(book.Style("M5"), book.Style("M4"));
    EXPECT_EQ(book.Selected_Cell(), "A5");
    EXPECT_EQ(Query(), QStringList{"1|000008||0|0|0|0|0|0|0|0||0|일일자료보기"});
}

TEST_F(Month_Windows, Rank_By_What_Is_Typed)
{
    // The number in Combo1 limits the rows: 1 leaves one and -3 none, while a number too large for
    // 32 bits, or no number at all, leaves both. A month without trips gives an empty list and no
    // message. Combo2 takes a criterion only in its exact spelling, so idle is refused.
    const std::tuple<QString, QString, int, QStringList> cases[] = {
        {"Combo1", "1", 1, {}},
        {"Combo1", "-3", 0, {}},
        {"Combo1", "99999999999", 2, {}},
        {"Combo1", "some", 2, {}},
        {"Combo3", "100", 1, {}},
        {"Combo4", "2023/03", 0, {}},
        {"Combo4", "", 0, {Text::Select_Year_Month}},
        {"Combo2", "", 0, {Text::Select_Operation_Status}},
        {"Combo2", "idle", 0, {Text::Select_Operation_Status}}};
    for (const auto& [box, text, rows, told] : cases) {
        QWidget& window = Open<frm_CarCondition>();
        // A first query fills the list, so a result of 0 rows also shows that the old ones went.
        Query();
        Type(window, box, text);
        Press(Control<QWidget>(window, box), Qt::Key_Return);
        EXPECT_EQ(Query().size(), rows) << text;
        std::vector<Message> boxes;
        for (const QString& message : told)
            boxes.push_back(Plain(message));
        EXPECT_EQ(Take_Boxes(), boxes) << text;
        // An editable combo box in Qt adds typed text to its list on Return by default; the count
        // of 5 shows that this one does not.
        EXPECT_EQ(Control<QComboBox>(window, "Combo1").count(), 5);
        window.close();
    }
}

TEST_F(Month_Windows, Tell_Of_A_Failed_Query_And_A_Missing_Template)
{
    QWidget& window = Open<frm_CarCondition>();
    Query();
    // The query writes to D_H, so refusing that is enough to make it fail. The rows listed before
    // are cleared, unlike those of the drive period window.
    Refuse_Writes("D_H");
    EXPECT_THAT(Query(), IsEmpty());
    EXPECT_EQ(Take_Messages(), QStringList{"데이터 처리 오류"});
    EXPECT_EQ(Take_Errors(), std::vector{Site::Statistics});

    Remove_File(Path("Excel/carcondition.xlt"));
    Click(window, "Command5");
    EXPECT_EQ(Take_Messages().size(), 1);
    EXPECT_THAT(opened_files, IsEmpty());
}

TEST_F(Month_Windows, Details_List_And_Export_All_Days_Of_The_Clicked_Row_Only)
{
    // The days are stored in reverse, so the ascending list must come from sorting. The 5th has
    // trips by two drivers, which makes 32 rows, and 33 with the heading.
    for (int day = 31; day > 0; --day)
        Put_Trip({full.car, "000007", Day_Text({2024, 3, day})});
    auto& ranking = Open<frm_CarCondition>();
    Query();
    // Column 12 leaves the ranking in front; column 13 opens the details.
    Click_Cell(Front_Grid(), 1, 12);
    EXPECT_EQ(Front(), &ranking);
    Click_Cell(Front_Grid(), 1, 13);
    ASSERT_EQ(Front(), Find_Window<frm_daystatus>());
    EXPECT_EQ(Listed().mid(3, 2), (QStringList{"24-03-04|000007||||||", "24-03-05|000009|7|4|10|2|3|87.5"}));
    EXPECT_EQ(Front_Grid().Rows(), 33);
    const Xlsx book = Export("Command1");
    // The title, the captions and the headings are the template's own.
    EXPECT_EQ(
        book.Rows().mid(0, 3),
        (QStringList{
            "일별 운행 실태", "코드|000001|운행기간|2024/03",
            "일자|운전자 / 자동차 코드|과속 횟수|급가속 횟수|급제동 횟수|장기 과속 횟수|IDLE횟수|평점"}));
    // Three lines stand above the days, so row 8 holds the fifth listed trip and row 35 the last
    // of the 32.
    EXPECT_EQ(book.Row(8), "24-03-05|000009|#7|#4|#10|#2|#3|#87.5");
    EXPECT_EQ(book.Rows(35), (QStringList{"24-03-31|000007", ""}));

    ranking.Show();
    Choose(ranking, "Combo5", "Driver");
    Query();
    Click_Cell(Front_Grid(), 3, 13);
    const auto shows_the_driver = [&] {
        EXPECT_EQ(Text_Of(*Front(), "Label1") + Text_Of(*Front(), "Text1") + Text_Of(*Front(), "Text2"),
                  "Driver Code0000092024/03");
        EXPECT_EQ(Front_Grid().Text(0, 1), "Car Code");
        EXPECT_EQ(Listed(), QStringList{"24-03-05|000001|7|4|10|2|3|87.5"});
    };
    shows_the_driver();

    ranking.Show();
    // The month changes without a query, so the click joins driver 000007, still listed in row 1,
    // with February, where this driver has no trip. The ranking stays in front, and the details
    // keep the driver they showed before.
    Choose(ranking, "Combo4", "2024/02");
    Click_Cell(Front_Grid(), 1, 13);
    EXPECT_THAT(Take_Boxes(), ElementsAre(Message{Text::No_Data, Message::Icon::Information}));
    EXPECT_EQ(Front(), &ranking);
    Open<frm_daystatus>();
    shows_the_driver();
    // The grid keeps the 33 rows it grew to although one day is listed, and the export takes that
    // day alone. Once closed, the window starts again with 32.
    EXPECT_EQ(Front_Grid().Rows(), 33);
    EXPECT_EQ(Export("Command1").Rows(4), (QStringList{"24-03-05|000001|#7|#4|#10|#2|#3|#87.5", ""}));

    Front()->close();
    ranking.Show();
    Choose(ranking, "Combo4", "2024/03");
    Click_Cell(Front_Grid(), 3, 13);
    shows_the_driver();
    EXPECT_EQ(Front_Grid().Rows(), 32);
}

TEST_F(Month_Windows, Ranking_Keeps_Its_Rows_With_One_Empty_Below_The_Last_And_Exports_The_Listed)
{
    QWidget& window = Open<frm_CarCondition>();
    EXPECT_EQ(Query().size(), 2);
    // The heading, two cars and an empty row make four. The grid does not shrink for a shorter
    // list, so row 2 is empty after the next query and a click there opens nothing.
    EXPECT_EQ(Front_Grid().Rows(), 4);

    Choose(window, "Combo5", "Driver");
    Choose(window, "Combo4", "2024/02");
    const QString only = "1|000008||0|0|0|0|0|0|0|0||0";
    EXPECT_EQ(Query(), QStringList{only + "|일일자료보기"});
    EXPECT_EQ(Front_Grid().Rows(), 4);
    Click_Cell(Front_Grid(), 2, 13);
    EXPECT_EQ(Front(), &window);
    EXPECT_EQ(Export().Rows(4), QStringList{"#1|000008||#0|#0|#0|#0|#0|#0|#0|#0||#0"});

    Type(window, "Combo4", "2023/03");
    EXPECT_THAT(Query(), IsEmpty());
    EXPECT_EQ(Front_Grid().Rows(), 4);
    EXPECT_EQ(Export().Rows(4), QStringList{""});
}

TEST_F(Month_Windows, Price_The_Wasted_Fuel_At_The_Entered_Rates)
{
    const Trip_Key fast{"000002", "000008", "240201"};
    Put_Text(Table::Speeds, fast, "555A");
    Put_Text(Table::Distances, fast, "1015");
    QWidget& window = Open<frm_overfuel>();
    EXPECT_EQ(Text_Of(window, "Combo4"), "");
    // With no month chosen, February and March both count. At the opening rates 10 brakes and 4
    // accelerations at 5 cc and 15 idle minutes at 20 cc make 370 cc, or 518.0 at 1400 a litre.
    // The second car pays 35 for each of its 2.5 km of overspeed, which are listed as 2 but priced
    // unrounded.
    EXPECT_EQ(Query(),
              (QStringList{"1|000001|0|10|4|15|518.0", "2|000002|2|0|0|0|87.5", "|소 계|||||605.5"}));
    EXPECT_EQ(Front_Grid().Rows(), 20);
    EXPECT_EQ(Headings().section('|', 6), "초과 사용비");

    // A reference of 85 leaves 1.5 km of overspeed, now at 50 each. Text3 holds the cc of an
    // acceleration, Text5 of a brake, Text4 of an idle minute, and Text6 the price of a litre: 4 +
    // 25 + 1500 cc at 2000 make 3,058.0.
    for (const auto& [input, text] : {std::pair{"Text1", "85"},
                                      {"Text2", "50"},
                                      {"Text3", "1"},
                                      {"Text4", "100"},
                                      {"Text5", "2.5"},
                                      {"Text6", "2000"}})
        Type(window, input, text);
    EXPECT_EQ(Query(),
              (QStringList{"1|000001|0|10|4|15|3,058.0", "2|000002|2|0|0|0|75.0", "|소 계|||||3,133.0"}));
    Choose(window, "Combo4", "2024/03");
    EXPECT_EQ(Query().last(), "|소 계|||||3,058.0");

    for (const QString input : {"Text1", "Text3", "Text4", "Text5", "Text6"}) {
        Type(window, input, "");
        EXPECT_THAT(Query(), IsEmpty());
        EXPECT_THAT(Take_Boxes(), ElementsAre(Plain("데이터 처리 오류"))) << input;
        // The box gets a value again, so that the next failure comes from the next box alone.
        Type(window, input, "1");
    }
    Type(window, "Combo4", "2023/01");
    EXPECT_THAT(Query(), IsEmpty());
}

TEST_F(Month_Windows, Count_Overspeed_Above_The_Reference_Speed_As_Typed_Rounded_Halves_To_Even)
{
    const Trip_Key fast{"000002", "000008", "240201"};
    Put_Text(Table::Speeds, fast, "555A"); // 85 and 90 km/h
    Put_Text(Table::Distances, fast, "1015");
    // The two minutes cover 1.0 and 1.5 km at 35 each. 84.5 becomes 84, so both speeds lie above
    // it and cost 87.5, where 85 would leave 52.5. 89.5 becomes 90, which a speed of 90 does not
    // exceed. 40000 is out of range and fails.
    const std::tuple<QString, QString, QString> cases[] = {
        {"80.5", "80.5", "87.5"}, {"84.5", "84.5", "87.5"}, {"85.5", "85.5", "52.5"}, {"89.5", "89.5", "0.0"},
        {"-5", "-5", "87.5"},     {"8a5", "85", "52.5"},    {"40000", "40000", {}},   {"", "", {}}};
    QWidget& window = Open<frm_overfuel>();
    Type(window, "Combo4", "2024/02");
    for (const auto& [typed, shown, cost] : cases) {
        Type(window, "Text1", typed);
        EXPECT_EQ(Text_Of(window, "Text1"), shown) << typed;
        const QStringList rows = Query();
        if (!cost.isEmpty()) {
            EXPECT_EQ(rows.value(0).section('|', 6), cost) << typed;
        } else {
            EXPECT_THAT(rows, IsEmpty()) << typed;
            EXPECT_THAT(Take_Boxes(), ElementsAre(Plain("데이터 처리 오류"))) << typed;
        }
    }
}

TEST_F(Month_Windows, Price_The_Idle_Cost_And_The_Total_In_Single_Precision)
{
    struct Case {
        std::vector<Field_Value> sums;
        std::vector<std::pair<QString, QString>> rates;
        QStringList rows;
    };
    using namespace field;
    // One idle count is 5 minutes, so 35 cc at 1430 cost 50.05, which in single precision lies
    // just below that and shows as 50.0. In the second case the row shows 8192.05 as 8,192.1, but
    // the single precision total is about 8192.0498 and shows as 8,192.0. The last two exceed the
    // largest single, about 3.4e38: the idles once multiplied by minutes and cc, the brakes by
    // themselves.
    const Case cases[] = {
        {.sums = {{idles, 1}},
         .rates = {{"Text4", "7"}, {"Text6", "1430"}},
         .rows = {"1|000003|0|0|0|5|50.0", "|소 계|||||50.0"}},
        {.sums = {{brakes, 8192}, {accelerations, 1}, {idles, 0}},
         .rates = {{"Text3", "0.05"}, {"Text4", "0"}, {"Text5", "1"}, {"Text6", "1000"}},
         .rows = {"1|000003|0|8192|1|0|8,192.1", "|소 계|||||8,192.0"}},
        {.sums = {{brakes, 0}, {accelerations, 0}, {idles, 1e37}}, .rates = {}, .rows = {}},
        {.sums = {{brakes, 1e39}, {accelerations, 0}, {idles, 0}}, .rates = {}, .rows = {}}};
    const Trip_Key april{"000003", "000007", "240410"};
    for (const Case& test : cases) {
        Put_Trip(april, test.sums);
        QWidget& window = Open<frm_overfuel>();
        Type(window, "Combo4", "2024/04");
        for (const auto& [input, text] : test.rates)
            Type(window, input, text);
        EXPECT_EQ(Query(), test.rows);
        if (test.rows.isEmpty()) {
            EXPECT_THAT(Take_Boxes(), ElementsAre(Plain("데이터 처리 오류")));
        }
        window.close();
    }
}

TEST_F(Month_Windows, Price_The_Wasted_Fuel_At_Rates_Read_As_Typed_In_Single_Precision)
{
    using namespace field;
    // At the opening rates this is 110 cc, or 154.0; an idle rate of 2.125 makes 10 + 10.625 cc,
    // or 28.9. The boxes drop letters and a second point but keep a lone minus or point, which the
    // query then refuses. A price of 1 with 39 zeros is too large for a single by itself, while an
    // idle rate with 38 zeros still fits and fails only when multiplied by 5 minutes.
    Put_Trip({"000003", "000007", "240410"}, {{brakes, 1}, {accelerations, 1}, {idles, 1}});
    // One quick brake at 5 cc, one quick acceleration at 5 cc and 5 idle minutes at 20 cc, at 1400 a litre.
    const std::tuple<QString, QString, QString, QString> cases[] = {
        {"Text4", "2.125", "2.125", "28.9"},
        {"Text6", "1234567", "1234567", "135,802.4"},
        {"Text3", "-5", "-5", "140.0"},
        {"Text5", "-2.5", "-2.5", "143.5"},
        {"Text3", "12345678", "12345678", "17,284,096.2"},
        {"Text4", "2a.1.25", "2.125", "28.9"},
        {"Text2", "-15", "-15", "154.0"},
        {"Text3", "-", "-", {}},
        {"Text5", ".", ".", {}},
        {"Text6", "1" + QString(39, '0'), "1" + QString(39, '0'), {}},
        {"Text4", "1" + QString(38, '0'), "1" + QString(38, '0'), {}},
        {"Text4", "", "", {}},
    };
    for (const auto& [input, typed, shown, cost] : cases) {
        // A new window for each case brings back the opening rates, so one changed box explains
        // the cost.
        QWidget& window = Open<frm_overfuel>();
        Type(window, "Combo4", "2024/04");
        Type(window, input, typed);
        EXPECT_EQ(Text_Of(window, input), shown) << input << ' ' << typed;
        const QStringList rows = Query();
        if (!cost.isEmpty()) {
            EXPECT_EQ(rows.value(0).section('|', 6), cost) << input << ' ' << typed;
        } else {
            EXPECT_THAT(rows, IsEmpty()) << input << ' ' << typed;
            EXPECT_THAT(Take_Boxes(), ElementsAre(Plain("데이터 처리 오류"))) << input << ' ' << typed;
        }
        window.close();
    }
}

TEST_F(Month_Windows, Price_And_Rank_The_Month_Sums_As_They_Are)
{
    using namespace field;
    // The sums keep their fractions: car 000003 has 2.5 brakes, 6.5 accelerations and 1.5 idles,
    // or 7.5 minutes, so 12.5 + 32.5 + 150 = 195 cc cost 273.0. Its two scores are averaged to
    // 82.5.
    const std::vector<Field_Value> first{{brakes, 1},     {accelerations, 3},     {idles, 1},
                                         {overspeeds, 2}, {long_overspeeds, 0.5}, {score, 80},
                                         {band, 0.5},     {band + 1, 1},          {band + 2, 1.5}};
    Put_Trip({"000003", "000007", "240410"}, first);
    Put_Trip({"000003", "000008", "240411"}, {{brakes, 1.5},
                                              {accelerations, 3.5},
                                              {idles, 0.5},
                                              {overspeeds, 0.5},
                                              {long_overspeeds, 1},
                                              {score, 85},
                                              {band, 1},
                                              {band + 1, 1},
                                              {band + 2, 1}});
    Put_Trip({"000004", "000007", "240412"}, {{brakes, 2}, {accelerations, 7}, {idles, 2}, {overspeeds, 3}});

    QWidget& fuel = Open<frm_overfuel>();
    Type(fuel, "Combo4", "2024/04");
    EXPECT_EQ(Query(),
              (QStringList{"1|000003|0|2.5|6.5|7.5|273.0", "2|000004|0|2|7|10|343.0", "|소 계|||||616.0"}));
    fuel.close();

    QWidget& ranking = Open<frm_CarCondition>();
    Choose(ranking, "Combo4", "2024/04");
    // Overspeeds rank from high to low, so 3 comes before 2 + 0.5.
    Choose(ranking, "Combo2", "Overspeed Freq.");
    EXPECT_EQ(Query(), (QStringList{"1|000004||0|0|0|3|7|2|0|2||0|일일자료보기",
                                    "2|000003||1.5|2|2.5|2.5|6.5|2.5|1.5|1.5||82.5|일일자료보기"}));
    EXPECT_EQ(Export().Rows(4)[1], "#2|000003||#1.5|#2|#2.5|#2.5|#6.5|#2.5|#1.5|#1.5||#82.5");
}

TEST_F(Month_Windows, Rank_Unusual_Scores_And_Sums_In_Either_Unit)
{
    using namespace field;
    struct Case {
        std::array<Value, 3> scores;
        Value first_overspeeds;
        QString shown; ///< overspeeds and average score; nothing for the window's message
    };
    // A missing score is left out of the average, which gives 170 / 2 = 85 and not 170 / 3. The
    // sum of 12345678 shows with seven digits, as fits single precision; 1e39 is too large for it
    // and brings the message.
    const Case cases[]{
        {{80, 90, ""}, 1, "1|85"},
        {{80, 90, Value()}, 1, "1|85"},
        {{80, 90, 70}, 12345678, "1.234568E+07|80"},
        {{80, 90, 70}, 1e39, {}},
    };
    for (const auto& [scores, first_overspeeds, shown] : cases) {
        for (int trip = 0; trip < 3; ++trip)
            Put_Trip({"000005", "000006", QString("2404%1").arg(10 + trip)},
                     {{score, scores[trip]}, {overspeeds, trip == 0 ? first_overspeeds : Value(0)}});
        // The three trips share one car and one driver, so either unit must give a single row with
        // the same figures.
        for (const QString unit : {"Car", "Driver"}) {
            QWidget& ranking = Open<frm_CarCondition>();
            Choose(ranking, "Combo4", "2024/04");
            Choose(ranking, "Combo5", unit);
            const QStringList rows = Query();
            const QString label = unit + ' ' + scores[2].Text() + ' ' + first_overspeeds.Text();
            if (shown.isEmpty()) {
                EXPECT_THAT(rows, IsEmpty()) << label.toStdString();
                EXPECT_THAT(Take_Boxes(), ElementsAre(Message{"데이터 처리 오류", Message::Icon::Critical}))
                    << label.toStdString();
                EXPECT_EQ(Take_Errors(), std::vector{Site::Statistics}) << label.toStdString();
            } else {
                ASSERT_EQ(rows.size(), 1) << label.toStdString();
                EXPECT_EQ(rows[0].section('|', 6, 6) + '|' + rows[0].section('|', 12, 12), shown)
                    << label.toStdString();
            }
            ranking.close();
        }
    }
}

TEST_F(Month_Windows, Print_The_Fuel_Cost_Or_Say_Why_Not)
{
    QWidget& window = Open<frm_overfuel>();
    Query();
    Click(window, "Command5");
    Keep_File(Only_Printed_Pdf().Path(), "frm_overfuel.pdf");
    const std::string page = Only_Printed_Pdf().Text().toStdString();
    EXPECT_THAT(page, HasSubstr("연료 과소모조회"));
    EXPECT_THAT(page, HasSubstr("1 000001 0 10 4 15 518.0"));

    // A folder cannot be made below an ordinary file, so this print fails and logs an error. Both
    // messages are taken together at the end, in the order of the clicks.
    Write_Ini("PRINTER", "PDF FOLDER", "TAVIK.INI/below a file");
    Click(window, "Command5");
    EXPECT_EQ(Take_Errors(), std::vector{Site::Statistics});
    Write_Ini("PRINTER", "PDF FOLDER", "");
    Click(window, "Command5");
    EXPECT_EQ(Take_Messages(), (QStringList{Text::Print_Error, Text::No_Printer}));
}

} // namespace
} // namespace tavik::statistics
