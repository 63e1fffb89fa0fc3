/*
 * Drives the day chart, the hour chart and the event list through their windows and compares
 * read-outs, drawings, printed pages and message boxes. The fixture stores one trip; a test then
 * changes rows or the day file, opens a window with Preview, clicks or presses keys, and reads the
 * result from the window in front. The windows share the globals g_Cls_DB and g_Cls_Report, so
 * many tests switch between windows to see that each brings back its own trip, zoom and cursor.
 * Boxes and errors pile up until a Take call empties them, so a test that provokes them collects
 * them before the next check.
 */
#include "analysis/frmreport_operation.h"
#include "analysis/frmreport_secoperation.h"
#include "analysis/open_charts.h"
#include "analysis_test.h"
#include "charts/retrieval.h"
#include "platform/files.h"
#include "platform/picture_box.h"
#include "shell/configuration.h"
#include "store/day_files.h"
#include "support/pdf.h"
#include "support/screenshot.h"

namespace tavik::analysis {
namespace {

using testing::ElementsAre;

using namespace charts;

/// A trip from 08:30 to 17:05 at 40 km/h, with a hard brake from 90 km/h at 10:30:20.
class Chart_Windows : public Analysis_Test {
protected:
    // Minutes 510 to 1025, which is 08:30 to 17:05. The base class has already built `key` by
    // then, and Store_Driving needs it.
    Chart_Windows() { Store_Driving(510, 1026); }

    /// Driving from minute `first` to before minute `end`, as a reception stores it.
    void Store_Driving(int first, int end)
    {
        Driven_Day day;
        for (int second = first * 60; second < end * 60; ++second) {
            // The division picks the twenty seconds from 37,800 to 37,819, that is 10:30:00 to
            // 10:30:19. The speed rises from 40 to 90 at the first of them and drops back at
            // 10:30:20, which gives one quick acceleration and one quick brake.
            day.seconds.Speeds()[second] = second / 20 == 630 * 3 ? 90 : 40;
            // Eight steps of rpm_unit are 320, so the expected 1360 stands for an RPM coefficient
            // of 4.25, and 640 for one of 2.0.
            day.seconds.Engine()[second] = 8;
            // Set anew by each second of the minute, not added up: 0.7 km a minute, and 361.2 km
            // for the 516 minutes of the fixture's trip.
            day.metres[second / 60] = 700;
        }
        EXPECT_TRUE(g_Cls_DB->DB_Save_D_D2(key, day.seconds, day.metres) && g_Cls_DB->DB_Save_D_D1_file(key));
    }

    // Looked up at each call, since the window in front changes in the course of a test.
    Picture_Box& Picture() { return Control<Picture_Box>(*Front(), "Picture2"); }

    /// The texts of these read-outs of the window in front.
    QString Cells(const std::vector<int>& indexes)
    {
        // An empty read-out leaves nothing between two bars, so "40|||" is one value followed by
        // three empty ones.
        QStringList texts;
        for (const int index : indexes)
            texts << Text_Of(*Front(), QString("TDBText1_%1").arg(index));
        return texts.join('|');
    }

    void Click_Plot(double share, Qt::MouseButton button = Qt::LeftButton)
    {
        // The share runs across the stretch that is drawn: on a whole day 0.25 is 06:00, on a zoom
        // from 12 to 24 it is 15:00.
        const double x = g_Graph_Left + share * (g_Graph_Right - g_Graph_Left);
        QTest::mouseClick(&Picture(), button, {}, Picture().To_Pixel(x, g_Speed_Top + 100));
    }

    /// A pixel is wider than a position: clicks near, and walks the rest.
    void Go_To(double share, const QString& time)
    {
        // The times have a fixed width with leading zeros, so comparing them as text compares them
        // in time. The walk gives up after 20 steps, and the assertion then fails; it leaves this
        // helper, not the test that called it.
        Click_Plot(share);
        for (int step = 0; step < 20 && Cells({2}) != time; ++step)
            Key(Cells({2}) < time ? Qt::Key_Right : Qt::Key_Left);
        ASSERT_EQ(Cells({2}), time);
    }

    void Key(Qt::Key pressed, Qt::KeyboardModifiers modifiers = {})
    {
        // Goes to the widget with the focus, which after a click on a zoom option is that option.
        // The cursor has to follow the keys even then.
        Press(*Front()->focusWidget(), pressed, modifiers);
    }

    // Hours of the day in the day chart, minutes of the hour in the hour chart.
    static std::pair<int, int> Shown() { return {g_Cls_DB->Zoom_Time, g_Cls_DB->Zoom_ETime}; }
};

TEST_F(Chart_Windows, Day_Shows_The_Summary_And_The_Minute_Under_The_Cursor)
{
    // The counts differ from each other, so a mix-up of fields shows. Field 11 is expected in
    // read-out 7, field 9 in 8, field 13 in 9, field 10 in 10, field 12 in 11 and field 14 in 13.
    // The start "830" has three digits and must still read 08 : 30.
    Save_Row(Db(), Table::Trips, key.Text(),
             {{5, "830"}, {9, 2}, {10, 3}, {11, 4}, {12, 5}, {13, 6}, {14, 87}});
    EXPECT_EQ(Preview(Analysis::Day_Chart).objectName(), "frmReport_Operation");
    EXPECT_EQ(Cells({0, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}),
              "001001|000101|08 : 30|17 : 05|361.2|4|2|6|3|5|0|87");
    // The cursor starts one minute after the start of the trip. The distance includes the minute
    // under the cursor: 510 and 511 give 1.4 km.
    EXPECT_EQ(Cells({2, 3, 14, 15}), "08 : 31|40|1.4|1360");
    Key(Qt::Key_Left);
    // The 4 of the keypad steps left like the arrow key: two presses lead from 08:31 to 08:29,
    // before the trip, where nothing has been driven yet.
    Key(Qt::Key_4, Qt::KeypadModifier);
    EXPECT_EQ(Cells({2, 3, 14, 15}), "08 : 29|0|0|0");

    const Drawing drawn = Picture().Shapes();
    Db().Execute("DROP TABLE D_D3"); // the cursor needs no database
    Go_To(630 / 1440.0, "10 : 30");
    // The minute shows its largest speed, although two thirds of it were driven at 40. Minutes 510
    // to 630 are 121, at 0.7 km each 84.7 km.
    EXPECT_EQ(Cells({3, 14}), "90|84.7");
    QTest::mouseClick(&Picture(), Qt::LeftButton, {}, Picture().To_Pixel(3000, g_Rpm_Top - 60));
    EXPECT_EQ(Cells({2}), "10 : 30");
    Go_To(0.002, "00 : 00");
    // The cursor wraps around at midnight, and the whole distance is behind it at 23:59. Back at
    // the left edge it is after two steps to the right, not one.
    Key(Qt::Key_Left);
    EXPECT_EQ(Cells({2, 14}), "23 : 59|361.2");
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    EXPECT_EQ(Picture().Line_Base().x, g_Graph_Left);
    // The cursor line is no part of the shapes, so moving it leaves them equal.
    EXPECT_TRUE(Picture().Shapes() == drawn);
    Click(*Front(), "Option1_0"); // nor does the zoom
    EXPECT_TRUE(Picture().Shapes() != drawn);
    EXPECT_EQ(Cells({2, 3}), "00 : 00|0");
}

TEST_F(Chart_Windows, Day_Is_Drawn_With_A_Count_That_Is_No_Number_Read_As_0)
{
    // Covers text, an empty string and a null beside one good count, which has to survive its
    // neighbours.
    Save_Row(Db(), Table::Trips, key.Text(),
             {{9, "x"}, {10, ""}, {11, Value()}, {12, "5"}, {13, "many"}, {14, "good"}});
    EXPECT_EQ(Preview(Analysis::Day_Chart).objectName(), "frmReport_Operation");
    EXPECT_EQ(Cells({7, 8, 9, 10, 11, 13}), "0|0|0|0|5|0");
    const Drawing drawn = Picture().Shapes();

    // The same row with true zeros must give an identical picture, which also covers what is drawn
    // without being a read-out.
    Save_Row(Db(), Table::Trips, key.Text(), {{9, 0}, {10, 0}, {11, 0}, {12, 5}, {13, 0}, {14, 0}});
    Preview(Analysis::Day_Chart);
    EXPECT_EQ(Cells({7, 8, 9, 10, 11, 13}), "0|0|0|0|5|0");
    EXPECT_TRUE(Picture().Shapes() == drawn);
}

TEST_F(Chart_Windows, Day_Keeps_Its_Cursor_Row_When_The_Trips_Times_Cannot_Be_Read)
{
    // The start is empty, no number at all, or a number with a tail; in the last pair the start is
    // good and the end is not.
    const std::pair<QString, QString> times[] = {
        {"", "1705"}, {"ab", "1705"}, {"08ab", "1705"}, {"0830", "17ab"}};
    for (const auto& [start, end] : times) {
        Save_Row(Db(), Table::Trips, key.Text(), {{5, start}, {7, end}});
        Preview(Analysis::Day_Chart);
        // Whatever time the window shows after loading is taken as it is; the key must then leave
        // it alone.
        const QString loaded = Cells({2, 3, 14});
        EXPECT_EQ(loaded.section('|', 1), "0|0") << start;
        Key(Qt::Key_Right);
        EXPECT_EQ(Cells({2, 3, 14}), loaded) << start;
        const std::vector<Site> errors = Take_Errors();
        // Needed beside the next check, since all_of also holds for an empty list.
        EXPECT_FALSE(errors.empty());
        EXPECT_TRUE(std::ranges::all_of(errors, [](Site site) {
            return site == Site::Chart_Window_Cal_Speed;
        })) << start;
    }
}

TEST_F(Chart_Windows, Read_Outs_Stand_Beside_Their_Captions)
{
    Preview(Analysis::Day_Chart);
    EXPECT_EQ(Captions_Beside({2, 3, 14, 15}),
              "SSPanel6_0 Label3_1 Operation time|SSPanel6_5 Label3_0 Speed(Km/h)|"
              "SSPanel6_1 Label3_14 Operating distance|SSPanel6_10 Label3_15 R.P.M");
    EXPECT_EQ(Captions_Beside({0, 1, 4, 5}),
              "SSPanel6_6 Label3_2 Car Code|SSPanel6_11 Label3_3 Driver Code|"
              "SSPanel6_2 Label3_5 beginning time|SSPanel6_7 Label3_6 ending time");
    EXPECT_EQ(Captions_Beside({6, 7, 8, 9}),
              "SSPanel6_12 Label3_4 Total Operating distance|SSPanel6_3 Label3_7 Overspeed Freq.|"
              "SSPanel6_8 Label3_9 Quick speed-up Freq.|SSPanel6_13 Label3_10 Long-term overspeed");
    EXPECT_EQ(Captions_Beside({10, 11, 12, 13}),
              "SSPanel6_4 Label3_8 Quick brake Freq.|SSPanel6_9 Label3_12 IDLE|"
              "SSPanel6_14 Label3_13 Under drive Freq|SSPanel6_15 Label3_11 Marks");
    // The rows are given as they stand on the window, so each of the four columns must have a
    // single left edge.
    EXPECT_EQ(Left_Edges({{2, 3, 14, 15}, {0, 1, 4, 5}, {6, 7, 8, 9}, {10, 11, 12, 13}}), "1 1 1 1");
    // One panel for each of the read-outs 0 to 15 checked above, and no further one.
    EXPECT_EQ(Control<QWidget>(*Front(), "SSPanel4")
                  .findChildren<QWidget*>(QRegularExpression("^SSPanel6_"))
                  .size(),
              16);

    // The names do not follow the numbers of the read-outs: Right, the fourth, belongs to 10, Lamp
    // to 9 and Horn to 12, while 11 keeps the caption Spare.
    g_Io_Name = {"Door", "Brake", "Left", "Right", "Lamp", "Horn"};
    Preview(Analysis::Hour_Chart);
    EXPECT_EQ(Captions_Beside({2, 3, 5, 6, 8}),
              "SSPanel6_2 Label3_1 Operation time|SSPanel6_3 Label3_0 Speed(Km/h)|SSPanel6_5 Label3_6 과속|"
              "SSPanel6_6 Label3_5 Door|SSPanel6_8 Label3_8 Left");
    EXPECT_EQ(Captions_Beside({0, 14, 4, 7, 9}), "SSPanel6_0 Label3_2 Car Code|SSPanel6_14 Label3_14 RPM|"
                                                 "SSPanel6_4 Label3_4 급가속|SSPanel6_7 Label3_7 Brake|"
                                                 "SSPanel6_9 Label3_9 Lamp");
    EXPECT_EQ(Captions_Beside({1, 12, 13, 10, 11}),
              "SSPanel6_1 Label3_3 Driver Code|SSPanel6_12 Label3_12 Horn|"
              "SSPanel6_13 Label3_13 급제동|SSPanel6_10 Label3_10 Right|"
              "SSPanel6_11 Label3_11 Spare");
    EXPECT_EQ(Left_Edges({{2, 3, 5, 6, 8}, {0, 14, 4, 7, 9}, {1, 12, 13, 10, 11}}), "1 1 1 1 1");
}

TEST_F(Chart_Windows, Day_Zooms_Around_The_Cursor_And_Moves_By_Right_Click)
{
    QWidget& window = Preview(Analysis::Day_Chart);
    Go_To(630 / 1440.0, "10 : 30");
    // Options 0 to 4 show 1, 2, 6, 12 and 24 hours. The stretch lies around the cursor at 10:30
    // and starts on a full hour, so twelve hours run from 5 to 17. The cursor itself must not
    // move.
    for (const auto& [option, first, end] :
         {std::tuple{3, 5, 17}, {2, 8, 14}, {1, 10, 12}, {4, 0, 24}, {0, 10, 11}}) {
        Click(window, QString("Option1_%1").arg(option));
        EXPECT_EQ(Shown(), std::pair(first, end));
        EXPECT_EQ(Cells({2, 3}), "10 : 30|90");
    }
    Key(Qt::Key_Right); // the option has the focus
    // The plot shows 10 to 11, and a click in its right part moves on by one hour. The cursor goes
    // along, from 10:31 to 11:31.
    Click_Plot(0.8, Qt::RightButton);
    EXPECT_EQ(Shown(), std::pair(11, 12));
    EXPECT_EQ(Cells({2, 3}), "11 : 31|40");

    // Opened again, the whole day is drawn while the option stays; only a right click applies it.
    Preview(Analysis::Day_Chart);
    Key(Qt::Key_Right);
    EXPECT_EQ(Cells({2}), "08 : 32");
    // The click falls on 10:30 of the whole day and leads to the stretch 9 to 10, one hour wide
    // because option 0 is still chosen.
    Click_Plot(10.5 / 24, Qt::RightButton);
    EXPECT_EQ(Shown(), std::pair(9, 10));
}

TEST_F(Chart_Windows, Day_Without_Driving_Starts_Without_A_Cursor)
{
    // Neither a speed text that is no hexadecimal number nor a null engine text gives the chart a
    // minute to put its cursor on.
    Save_Row(Db(), Table::Speeds, key.Text(), {{2, "zz0"}});
    Save_Row(Db(), Table::Engine, key.Text(), {{2, Value()}});
    Preview(Analysis::Day_Chart);
    // A negative position keeps the line off the plot. The read-out shows the start of the trip
    // meanwhile, and the first key starts the cursor at 00:00.
    EXPECT_LT(Picture().Line_Base().x, 0);
    EXPECT_EQ(Cells({2, 3, 14}), "08 : 30|0|0");
    Key(Qt::Key_Right);
    EXPECT_EQ(Cells({2}), "00 : 00");

    Preview(Analysis::Day_Chart);
    Click(*Front(), "Option1_2");
    // Without a cursor the zoom starts at midnight: option 2 shows hours 0 to 6 and puts the line
    // at the left edge.
    EXPECT_EQ(Shown(), std::pair(0, 6));
    EXPECT_EQ(Picture().Line_Base().x, g_Graph_Left);
}

TEST_F(Chart_Windows, Day_Without_Speeds_Keeps_No_Cursor_Of_The_Trip_Before)
{
    const Sample_Fleet other{.cars = 2, .days = 1, .first_day = {2024, 2, 27}};
    other.Store();
    Delete_Row(Db(), Table::Speeds, other.Key(1, 0).Text());
    Preview(Analysis::Day_Chart);
    // Makes sure that the first trip did leave a cursor on the plot; without it the last check
    // would prove nothing.
    ASSERT_GT(Picture().Line_Base().x, g_Graph_Left);

    Open_Analysis(Analysis::Day_Chart);
    Enter_Date(*Front(), "TDBDate1_0", other.first_day);
    // Row 2 is the second car, 001002, whose speeds were deleted above.
    Click_Cell(Control<Grid>(*Front(), "TDBGrid1"), 2, 0);
    Click(*Front(), "Command1_0");
    EXPECT_EQ(Cells({0, 3, 14}), "001002|0|0");
    EXPECT_EQ(Picture().Line_Base().x, -10);
}

TEST_F(Chart_Windows, Day_Steps_To_Stored_Days_And_Tells_When_There_Is_None)
{
    // The days with a trip are now 27 February and 1 March. Page Down goes to the earlier one and
    // passes over 28 and 29 February, which hold none.
    Sample_Fleet{.cars = 1, .days = 1, .first_day = {2024, 2, 27}}.Store();
    QWidget& window = Preview(Analysis::Day_Chart);
    Go_To(0.999, "23 : 59");
    Click(window, "Option1_3");
    Key(Qt::Key_PageDown);
    EXPECT_EQ(g_Cls_Report->Start_Date, "20240227");
    // Twelve hours around 23:59 would reach past midnight, so the stretch is 12 to 24. It stays in
    // place when the day changes.
    EXPECT_EQ(Shown(), std::pair(12, 24));
    EXPECT_NE(Cells({6}), "361.2");
    Key(Qt::Key_PageUp);
    // The cursor is still at 23:59, where the distance so far equals that of the day.
    EXPECT_EQ(Cells({6, 14}), "361.2|361.2");

    Go_To(0.25, "15 : 00");
    Key(Qt::Key_PageUp);
    EXPECT_THAT(Take_Boxes(), ElementsAre(Message{Text::No_Data, Message::Icon::Information}));
    // With no later trip, the window shows the day it looked for in place of the time, and its
    // values are 0 or empty.
    EXPECT_EQ(Cells({0, 2, 3, 4, 6, 10, 13, 14, 15}), "001001|2024-03-02|0||0|0|0|0|0");
    // Without a trip neither the event list nor the hour chart may open. The two clicks together
    // raise a single box.
    Click(window, "Command1_1");
    EXPECT_EQ(Front(), &window);
    Click(window, "Command2");
    EXPECT_EQ(Front(), &window);
    EXPECT_THAT(Take_Boxes(), ElementsAre(Message{Text::No_Data, Message::Icon::Information}));
    Key(Qt::Key_PageDown);
    // The cursor returns to where it was before the failed step.
    EXPECT_EQ(Cells({2, 3}), "15 : 00|40");
}

TEST_F(Chart_Windows, Day_And_Hour_Each_Keep_Their_Own_Zoom_And_Read_Out)
{
    QWidget& day = Preview(Analysis::Day_Chart);
    Go_To(630 / 1440.0, "10 : 30");
    // Six hours around 10:30, the stretch 8 to 14. The last line of this test expects it again
    // after the hour chart has used its own zoom.
    Click(day, "Option1_2");
    Click(day, "Command2");
    QWidget& hour = *Front();
    EXPECT_EQ(Cells({0, 1, 2, 3, 14}), "001001|000101|10 : 00 : 00|40|1360");
    // The last second at 90 km/h; one step to the right shows 40, so a cursor that is off by one
    // second is noticed.
    Go_To(1819 / 3600.0, "10 : 30 : 19");
    Click(hour, "Option1_2");
    const Drawing drawn = Picture().Shapes();

    frame.setCurrentWidget(&day);
    // Both windows write their zoom to the same globals, so the day chart has to put its own back
    // when it returns.
    EXPECT_EQ(Cells({2, 3}), "10 : 30|90");
    Key(Qt::Key_Right);
    EXPECT_EQ(Cells({2, 3}), "10 : 31|40");
    frame.setCurrentWidget(&hour);
    EXPECT_EQ(Cells({2, 3}), "10 : 30 : 19|90");
    Remove_File(Day_File_Path(key)); // the cursor and the zoom need no day file
    Key(Qt::Key_Right);
    EXPECT_EQ(Cells({2, 3}), "10 : 30 : 20|40");
    EXPECT_TRUE(Picture().Shapes() == drawn);
    Click(hour, "Option1_4");
    Key(Qt::Key_Right);
    EXPECT_EQ(Cells({2}), "10 : 30 : 21");
    EXPECT_TRUE(Picture().Shapes() != drawn);
    Click(hour, "Command1_4");
    EXPECT_EQ(Front(), &day);
    EXPECT_EQ(Shown(), std::pair(8, 14));
}

TEST_F(Chart_Windows, Read_Out_The_Engine_As_Drawn_When_The_Register_Changes_Meanwhile)
{
    QWidget& day = Preview(Analysis::Day_Chart);
    Go_To(630 / 1440.0, "10 : 30");
    const QString day_engine = Cells({15});
    Click(day, "Command2");
    QWidget& hour = *Front();
    const QString hour_engine = Cells({14});
    ASSERT_NE(hour_engine, "0");

    // With a coefficient of 1, a read-out calculated from the register as it now stands would be
    // 320, not 1360.
    Save_Row(Db(), Table::Cars, key.car, {{5, "1"}});
    frame.setCurrentWidget(&day);
    // One step there and one back has the same minute read out afresh instead of comparing a text
    // that was never touched.
    Key(Qt::Key_Right);
    Key(Qt::Key_Left);
    EXPECT_EQ(Cells({15}), day_engine);
    frame.setCurrentWidget(&hour);
    Key(Qt::Key_Right);
    Key(Qt::Key_Left);
    EXPECT_EQ(Cells({14}), hour_engine);
}

// A step takes every value of the car register as it stands then, as a chart opened afresh on that trip
// does: the RPM coefficient of the read-out and the limit of the line and of the overspeed flag alike.
TEST_F(Chart_Windows, A_Step_Takes_The_Register_As_It_Stands)
{
    const auto looks = [&](const std::vector<int>& cells) {
        return std::pair(Cells(cells), Picture().Shapes());
    };
    // The coefficient 2.0 makes 640 of the engine's 320, and the limit of 35 puts the steady 40
    // km/h above it.
    const auto change_register = [&] { Save_Row(Db(), Table::Cars, key.car, {{5, "2.0"}, {10, "35"}}); };
    {
        SCOPED_TRACE("hour chart");
        Preview(Analysis::Day_Chart);
        // Second 2400 is 09:40:00; the step keeps the place within the hour and arrives at
        // 10:40:00.
        Open_Hour_Chart("09", 2400);
        change_register();
        Click(*Front(), "SSCommand1");
        const auto stepped = looks({2, 3, 5, 14});
        EXPECT_EQ(stepped.first, "10 : 40 : 00|40|과속|640");
        Open_Hour_Chart("10", 2400);
        EXPECT_TRUE(stepped == looks({2, 3, 5, 14})) << "the step draws another limit";
    }
    // Undoes the change of the first block; otherwise the day chart would open with the new
    // values, and the step would have nothing to pick up.
    Save_Row(Db(), Table::Cars, key.car, {{5, "4.25"}, {10, ""}});
    {
        SCOPED_TRACE("day chart");
        Preview(Analysis::Day_Chart);
        Go_To(640 / 1440.0, "10 : 40");
        change_register();
        // Steps to a day without a trip and back again, so that the trip is taken up anew by a
        // step and not by an opening.
        Key(Qt::Key_PageUp);
        EXPECT_THAT(Take_Boxes(), ElementsAre(Message{Text::No_Data, Message::Icon::Information}));
        Key(Qt::Key_PageDown);
        const auto stepped = looks({2, 3, 15});
        EXPECT_EQ(stepped.first, "10 : 40|40|640");
        Preview(Analysis::Day_Chart);
        Go_To(640 / 1440.0, "10 : 40");
        EXPECT_TRUE(stepped == looks({2, 3, 15})) << "the step draws another limit";
    }
}

// A day step that finds no trip shows the car, the driver and the day it looked for; brought back, the
// chart shows and prints just that again.
TEST_F(Chart_Windows, Day_Comes_Back_As_It_Went_After_A_Step_To_No_Trip)
{
    QWidget& chart = Preview(Analysis::Day_Chart);
    Go_To(630 / 1440.0, "10 : 30");
    Key(Qt::Key_PageUp);
    EXPECT_THAT(Take_Boxes(), ElementsAre(Message{Text::No_Data, Message::Icon::Information}));
    const auto looks = [&] {
        // The number of pages printed so far is the index of the one that the click below adds.
        const qsizetype earlier = Printed_Pdfs().size();
        QStringList texts{Cells({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})};
        Click(chart, "Command1_3");
        texts << Pdf(Printed_Pdfs().value(earlier)).Text();
        return texts;
    };
    const QStringList went = looks();
    EXPECT_EQ(went.front(), "001001|000101|2024-03-02|0|||0|0|0|0|0|0|0|0|0|0");
    // Puts the selection window in front, so that the next line really brings the chart back.
    Open_Analysis(Analysis::Day_Chart);
    frame.setCurrentWidget(&chart);
    EXPECT_EQ(looks(), went);
}

TEST_F(Chart_Windows, Each_Goes_On_With_Its_Own_Trip_After_Another_Car_Was_Analysed)
{
    const Sample_Fleet other{.cars = 2, .days = 1, .first_day = {2024, 2, 27}};
    other.Store();
    // A limit of 30 for the other car: if it leaked into this car's chart, 40 km/h would raise the
    // overspeed flag that is expected to be empty below.
    Save_Row(Db(), Table::Cars, "001002", {{10, "30"}});
    // One entry of ten characters: 10:30:20, then the speeds 5A and 28 in hexadecimal, 90 and 40
    // km/h.
    Save_Row(Db(), Table::Quick_Brakes, key.Text(), {{2, "1030205A28"}});
    // An export changes the selection alone; the daily report also loads the other trip.
    const auto analyse_other_car = [&] {
        Open_Analysis(Analysis::Quick_Brakes);
        Enter_Date(*Front(), "TDBDate1_0", other.first_day);
        Enter_Date(*Front(), "TDBDate1_1", other.first_day);
        Click_Cell(Control<Grid>(*Front(), "TDBGrid1"), 2, 0);
        Click(*Front(), "Command1_0");
        // Confirms that the selection has moved to the other car; the check at the end confirms
        // the same of the loaded trip. Either could mislead a chart that reads the globals.
        ASSERT_EQ(g_Cls_Report->Key(), other.Key(1, 0));
        Open_Analysis(Analysis::Daily_Report);
        Click_Cell(Control<Grid>(*Front(), "TDBGrid1"), 2, 0);
        Click(*Front(), "Command1_0");
        ASSERT_EQ(g_Cls_DB->Key(), other.Key(1, 0));
    };
    const auto heading = [](QWidget& window) {
        const qsizetype earlier = Printed_Pdfs().size();
        Click(window, "Command1_3");
        // The second line of the page's text, which names the car.
        return Pdf(Printed_Pdfs().value(earlier)).Text().section('\n', 1, 1);
    };

    QWidget& day = Preview(Analysis::Day_Chart);
    Go_To(630 / 1440.0, "10 : 30");
    const QString printed = heading(day);
    ASSERT_THAT(printed.toStdString(), testing::HasSubstr("001001"));
    analyse_other_car();
    frame.setCurrentWidget(&day);
    const QString shown = Cells({0, 1, 6});
    EXPECT_EQ(heading(day), printed);
    // A right click redraws the plot, and here it comes while the chart must have turned back to
    // its own trip.
    Click_Plot(0.6, Qt::RightButton);
    EXPECT_EQ(Cells({0, 1, 6}), shown);
    Click(day, "Command1_1");
    // Row 4 is the first event, after the two rows about the trip and the row of column titles.
    EXPECT_EQ(Row_Texts(Control<Grid>(*Front(), "VSFlexGrid1"), 4).value(1), "10:30:20");
    frame.setCurrentWidget(&day);
    Click(day, "Command2");
    QWidget& hour = *Front();
    EXPECT_EQ(Cells({0, 1, 3, 5}), "001001|000101|40|");
    Click(hour, "Option1_2");
    const Drawing zoomed = Picture().Shapes();
    Click(hour, "Option1_4");
    const QString hour_printed = heading(hour);
    EXPECT_THAT(hour_printed.toStdString(), testing::HasSubstr("001001"));
    analyse_other_car();
    frame.setCurrentWidget(&hour);
    Click(hour, "Option1_2");
    EXPECT_TRUE(Picture().Shapes() == zoomed); // also the line of this car's limit
    EXPECT_EQ(Cells({0, 3, 5}), "001001|40|");
    EXPECT_EQ(heading(hour), hour_printed);
    Click(hour, "SSCommand1");
    EXPECT_EQ(Cells({0, 1}), "001001|000101");
    // The chart was opened at hour 10, so one step forward must show hour 11, still of its own
    // car.
    EXPECT_EQ(Cells({2}).left(2), "11");
}

TEST_F(Chart_Windows, Hour_Flags_Events_By_The_Cars_Own_Limit)
{
    const int base_speed = g_Cls_Config->B_Val3;
    Save_Row(Db(), Table::Cars, key.car, {{10, "90"}});
    Preview(Analysis::Day_Chart);
    Open_Hour_Chart("10", 1800);
    // The hour chart flags 90 km/h at a limit of 90, whereas Count_Overspeed counts a minute only
    // above the limit. Second 1800 is also where the speed jumps from 40 to 90, hence the quick
    // acceleration.
    EXPECT_EQ(Cells({3, 5, 4, 13}), "90|과속|급가속|");
    Go_To(1820 / 3600.0, "10 : 30 : 20");
    EXPECT_EQ(Cells({3, 5, 4, 13}), "40|||급제동");
    EXPECT_EQ(Control<QWidget>(*Front(), "TDBText1_13").grab().toImage().pixelColor(4, 4),
              QColor(255, 128, 128));
    // The car's own limit must not replace the base speed that applies to cars without one.
    EXPECT_EQ(g_Cls_Config->B_Val3, base_speed);

    // Neither end of the hour has a second before and after it to compare.
    Go_To(0, "10 : 00 : 00");
    EXPECT_EQ(Cells({4, 13}), "|");
    // Raises the brake flag first, so that the empty read-out at the end of the hour shows that it
    // was cleared.
    Go_To(1820 / 3600.0, "10 : 30 : 20");
    Go_To(0.999, "11 : 00 : 00");
    // The hour has one position beyond its 3,600 seconds, the full hour itself, which carries no
    // values.
    EXPECT_EQ(Cells({3, 4, 13, 14}), "0|||0");
    Click(*Front(), "Option1_0");
    // At that last position a zoom to one minute shows the last minute of the hour, with the line
    // on the right edge.
    EXPECT_EQ(Shown(), std::pair(59, 60));
    EXPECT_EQ(Picture().Line_Base().x, g_Graph_Right);
}

TEST_F(Chart_Windows, Hour_Zooms_And_Steps_Through_The_Day)
{
    QWidget& window = Preview(Analysis::Hour_Chart);
    // Driving starts at 08:30, so hour 8 is the first with data, and the cursor stands at its
    // beginning.
    EXPECT_EQ(Cells({2}), "08 : 00 : 00");
    Click(window, "SSCommand1");
    Go_To(1210 / 3600.0, "09 : 20 : 10");
    // Options 0 to 4 show 1, 2, 15, 30 and 60 minutes here. Second 1210 lies in minute 20 and
    // inside each of the stretches.
    for (const auto& [option, first, end] :
         {std::tuple{3, 6, 36}, {2, 13, 28}, {1, 19, 21}, {4, 0, 60}, {0, 20, 21}}) {
        Click(window, QString("Option1_%1").arg(option));
        EXPECT_EQ(Shown(), std::pair(first, end));
        // Make_X360 converts the second with the zoom now in force, so the line has to move along
        // with each option.
        EXPECT_EQ(Picture().Line_Base().x, Make_X360(*g_Cls_DB, 1210));
    }
    Click_Plot(0.2, Qt::RightButton);
    EXPECT_EQ(Shown(), std::pair(19, 20));
    // The read-out stays at 09 : 20 : 10 although the stretch went back by a minute. The cursor
    // did move with it, as the next step shows by arriving at 19 : 10.
    EXPECT_EQ(Cells({2}), "09 : 20 : 10");
    Click(window, "SSCommand3");
    EXPECT_EQ(Cells({2, 3}), "08 : 19 : 10|0");

    // Hour 23 is the last, so a step forward meets the end of the day, which has a message of its
    // own.
    Open_Hour_Chart("23");
    Click(window, "SSCommand1");
    EXPECT_THAT(Take_Boxes(), ElementsAre(Plain("데이터가 없읍니다")));

    Open_Hour_Chart("10");
    // Five bytes are no day file. The step therefore fails while loading, with an error and the
    // box for missing data, and the chart must drop the curve of the hour before.
    Write_File(Day_File_Path(key), "short");
    Click(window, "SSCommand1");
    EXPECT_EQ(Take_Errors(), std::vector{Site::DB_Search_Data});
    EXPECT_THAT(Take_Boxes(), ElementsAre(Message{Text::No_Data, Message::Icon::Information}));
    EXPECT_EQ(Cells({2, 3, 14}), "|0|0");
    EXPECT_TRUE(Picture().Shapes().empty());
}

TEST_F(Chart_Windows, Events_Are_Listed_By_Kind_And_Lead_To_Their_Second)
{
    // Entries have a fixed length: ten characters for a brake, eighteen for a long overspeed, six
    // for an overspeed. The first brake is all zeros and is passed over, and the rest "140" is too
    // short for an entry. A0 is 160 km/h.
    for (const auto& [table, text] :
         {std::pair<QString, Value>{Table::Quick_Brakes, "00000000001030205A281423055028140"},
          {Table::Quick_Accelerations, Value()},
          {Table::Long_Overspeeds, "101500102130000630"},
          {Table::Idles, QString(18, '0')},
          {Table::Overspeeds, "0815A0"}})
        Save_Row(Db(), table, key.Text(), {{2, text}});
    QWidget& day = Preview(Analysis::Day_Chart);
    Click(day, "Command1_1");
    // Opens the list a second time; rows added to those of the first time would show up in the
    // comparison.
    frame.setCurrentWidget(&day);
    Click(day, "Command1_1");
    QWidget& list = *Front();
    auto& grid = Control<Grid>(list, "VSFlexGrid1");
    QStringList rows;
    // The first two rows hold two captions with their values and need four columns; for the others
    // three are enough.
    for (int row = 1; row < grid.Rows(); ++row)
        rows << Row_Texts(grid, row).first(row < 3 ? 4 : 3).join('|');
    EXPECT_THAT(rows, testing::ElementsAre(
                          "자동차 코드|001001|운전자 코드|000101", "운행일|24-03-01|운전자명|000101",
                          "운행실태|시   간|내용", "급제동|10:30:20|속도 90km/h => 40 km/h",
                          "|14:23:05|속도 80km/h => 40 km/h",
                          "장기과속|10:15:00 ~  10:21:30|지속시간 : 00:06:30", "과속|08:15|속도 160km/h"));
    Click(list, "Command5");
    EXPECT_THAT(
        Run_Program("pdftotext", {Path("print/" + List_Files(Path("print")).value(0)), "-"}).toStdString(),
        testing::HasSubstr("14:23:05"));

    // Row 7 is the overspeed, stored as hour and minute without a second, and a click on it leads
    // nowhere.
    Click_Cell(grid, 7, 1);
    EXPECT_EQ(Front(), &list);
    // Moves the selection to another day, yet the click on row 4 must still open the trip that the
    // list was made for.
    g_Cls_Report->Start_Date = "20240302";
    Click_Cell(grid, 4, 2);
    EXPECT_EQ(Cells({2, 3, 13}), "10 : 30 : 20|40|급제동");
}

TEST_F(Chart_Windows, Events_Show_Their_Times_As_Stored)
{
    // An FF within a time is shown as it stands, whereas an FF as a speed reads 0. An entry of
    // nothing but F gets a row, unlike one of nothing but zeros.
    for (const auto& [table, text] :
         {std::pair<QString, QString>{Table::Quick_Brakes, "23FF505028" + QString(10, 'F')},
          {Table::Quick_Accelerations, "1030205A28"},
          {Table::Long_Overspeeds, "2301FF230500000401"},
          {Table::Idles, QString(18, 'F')},
          {Table::Overspeeds, "23FF50"}})
        Save_Row(Db(), table, key.Text(), {{2, text}});
    QWidget& day = Preview(Analysis::Day_Chart);
    Click(day, "Command1_1");
    const auto& grid = Control<Grid>(*Front(), "VSFlexGrid1");
    Keep_Screenshot(*Front(), "event_list_times_as_stored");
    QStringList rows;
    for (int row = 4; row < grid.Rows(); ++row)
        rows << Row_Texts(grid, row).first(3).join('|');
    EXPECT_THAT(rows, ElementsAre("급제동|23:FF:50|속도 80km/h => 40 km/h", "|FF:FF:FF|속도 0km/h => 0 km/h",
                                  "급가속|10:30:20|속도 90km/h => 40 km/h",
                                  "장기과속|23:01:FF ~  23:05:00|지속시간 : 00:04:01",
                                  "IDLE|FF:FF:FF ~  FF:FF:FF|지속시간 : FF:FF:FF", "과속|23:FF|속도 80km/h"));
}

TEST_F(Chart_Windows, A_Kind_Without_Events_Keeps_Its_Title_Only_Until_A_Later_Kind_Has_A_Row)
{
    struct Case {
        std::map<QString, QString> stored; ///< the tables not named hold no row for the trip
        QStringList rows;
    };
    // In the second case the title of the brakes gives way to the long overspeed. In the third
    // neither the idles nor the overspeeds have an entry, and the later title alone remains.
    const Case cases[]{
        {{{Table::Quick_Brakes, QString(20, '0')}}, {"급제동||"}},
        {{{Table::Quick_Brakes, QString(10, '0')}, {Table::Long_Overspeeds, "101500102130000630"}},
         {"장기과속|10:15:00 ~  10:21:30|지속시간 : 00:06:30"}},
        {{{Table::Quick_Brakes, "1030205A28"}, {Table::Idles, QString(18, '0')}, {Table::Overspeeds, ""}},
         {"급제동|10:30:20|속도 90km/h => 40 km/h", "과속||"}},
        {{{Table::Quick_Accelerations, ""}, {Table::Overspeeds, "0815A0"}}, {"과속|08:15|속도 160km/h"}},
    };
    QWidget& day = Preview(Analysis::Day_Chart);
    for (int index = 0; const auto& [stored, expected] : cases) {
        // A table that the case does not name loses its row, since an empty text still earns a
        // title while a missing row does not. It also clears what the case before has stored.
        for (const QString& table : {Table::Quick_Brakes, Table::Quick_Accelerations, Table::Long_Overspeeds,
                                     Table::Idles, Table::Overspeeds})
            if (stored.contains(table))
                Save_Row(Db(), table, key.Text(), {{2, stored.at(table)}});
            else
                Delete_Row(Db(), table, key.Text());
        frame.setCurrentWidget(&day);
        Click(day, "Command1_1");
        const auto& grid = Control<Grid>(*Front(), "VSFlexGrid1");
        QStringList rows;
        for (int row = 4; row < grid.Rows(); ++row)
            rows << Row_Texts(grid, row).first(3).join('|');
        EXPECT_EQ(rows, expected) << "case " << index;
        ++index;
    }
}

TEST_F(Chart_Windows, Events_Of_Another_Day_Replace_The_List_That_Is_Open)
{
    const Sample_Fleet earlier{.cars = 1, .days = 1, .first_day = {2024, 2, 27}};
    earlier.Store();
    // Leaves each kind of the earlier day stored but empty, then gives the brakes a single entry,
    // so the expected list is short and known.
    for (const QString& table : {Table::Quick_Brakes, Table::Quick_Accelerations, Table::Long_Overspeeds,
                                 Table::Idles, Table::Overspeeds})
        Save_Row(Db(), table, earlier.Key(0, 0).Text(), {{2, ""}});
    Save_Row(Db(), Table::Quick_Brakes, earlier.Key(0, 0).Text(), {{2, "1200005A28"}});
    QWidget& day = Preview(Analysis::Day_Chart);
    Click(day, "Command1_1");
    auto& grid = Control<Grid>(*Front(), "VSFlexGrid1");
    // The first list must be longer than the second for rows left over from it to be noticed.
    EXPECT_GT(grid.Rows(), 6);

    // A null name in the register must leave the driver's name empty rather than show the code in
    // its place.
    Save_Row(Db(), Table::Drivers, key.driver, {{2, Value()}});
    frame.setCurrentWidget(&day);
    Key(Qt::Key_PageDown);
    Click(day, "Command1_1");
    // The list is not opened a second time: the same grid is filled again, so old rows and columns
    // have to go.
    EXPECT_EQ(&Control<Grid>(*Front(), "VSFlexGrid1"), &grid);
    QStringList rows;
    for (int row = 1; row < grid.Rows(); ++row)
        rows << Row_Texts(grid, row).join('|');
    EXPECT_THAT(rows, testing::ElementsAre("자동차 코드|001001|운전자 코드|000101",
                                           "운행일|24-02-27|운전자명|", "운행실태|시   간|내용|내용",
                                           "급제동|12:00:00|속도 90km/h => 40 km/h|속도 90km/h => 40 km/h",
                                           "과속|||"));
}

TEST_F(Chart_Windows, Openers_That_Print_Name_Themselves_As_The_Charts_Parent)
{
    Save_Row(Db(), Table::Quick_Brakes, key.Text(), {{2, "1030205A28"}});
    const auto parent_of_hour = [] { return Window<frmReport_SecOperation>().My_Parent; };
    QWidget& day = Preview(Analysis::Day_Chart);
    EXPECT_EQ(Window<frmReport_Operation>().My_Parent, Text::Print);

    // Opens the hour chart from the event list first and from the day chart afterwards, so the
    // name has to change from empty to Print with the opener.
    Click(day, "Command1_1");
    Click_Cell(Control<Grid>(*Front(), "VSFlexGrid1"), 4, 2);
    ASSERT_EQ(Front()->objectName(), "frmReport_SecOperation");
    EXPECT_EQ(parent_of_hour(), "") << "the event list is no opener that prints";
    frame.setCurrentWidget(&day);
    Click(day, "Command2");
    EXPECT_EQ(parent_of_hour(), Text::Print);
    Front()->close();

    Preview(Analysis::Hour_Chart);
    ASSERT_EQ(Front()->objectName(), "frmReport_SecOperation");
    EXPECT_EQ(parent_of_hour(), Text::Print);
}

TEST_F(Chart_Windows, A_Speed_Axis_That_Leaves_The_Day_No_Height_Is_Reported_By_Its_Measuring)
{
    Configuration_Record record = Read_Configuration_Record(Db());
    record.C_RPM = 0;
    // A negative maximum together with the RPM switched off leaves the speed axis nothing to
    // measure with.
    record.speed_max = -40;
    Write_Configuration_Record(Db(), record);
    Load_Configuration(Db());
    Preview(Analysis::Day_Chart);
    const std::vector<Site> errors = Take_Errors();
    EXPECT_FALSE(errors.empty());
    // Each also holds for an empty list, so the check for errors above it is needed.
    EXPECT_THAT(errors, testing::Each(Site::Graph_Init));
    EXPECT_EQ(Front()->objectName(), "frmReport_Operation");
}

// However a page ends, whole, refused by a full disk half-way, or of a day without speeds, the window that
// printed goes on in the layout, the geometry and the zoom of its screen.
TEST_F(Chart_Windows, However_A_Page_Ends_The_Window_Goes_On_In_Its_Screens_Geometry)
{
    // The globals that lay out the page as well as the screen. Two equal snapshots mean that
    // printing has put back what it changed.
    const auto screen = [] {
        return std::tuple(g_Cls_DB->Out_Direction, g_Graph_Top, g_Graph_Gap, g_Graph_Right, g_Graph_XStep,
                          g_Cls_DB->Zoom_Type, g_Cls_DB->Zoom_Time);
    };
    struct Printing {
        Analysis kind;
        Site site;
    };
    const Printing windows[] = {{Analysis::Day_Chart, Site::Report_Operation},
                                {Analysis::Hour_Chart, Site::Report_Operation},
                                {Analysis::Daily_Report, Site::Report_Drive_Day}};
    for (const auto& [kind, site] : windows) {
        SCOPED_TRACE(static_cast<int>(kind));
        QWidget& window = Preview(kind);
        // The daily report has no plot, no zoom options and no cursor, so those steps are left out
        // for it.
        const bool is_chart = kind != Analysis::Daily_Report;
        if (is_chart) {
            Click_Plot(0.5);
            Click(window, "Option1_2");
        }
        const auto shown = screen();
        const QString read_out = is_chart ? Cells({2, 3}) : QString();
        Click(window, "Command1_3");
        EXPECT_EQ(screen(), shown);
        {
            // The disk counts as full until the end of this block; the checks and the next
            // window's printing come after it.
            const Full_Disk full(100);
            Click(window, "Command1_3");
        }
        EXPECT_THAT(Take_Errors(), ElementsAre(site));
        EXPECT_THAT(Take_Messages(), ElementsAre("Print Error"));
        EXPECT_EQ(screen(), shown);
        if (is_chart) {
            // One step there and one back converts the position with the restored geometry and
            // must end at the same read-out.
            Key(Qt::Key_Right);
            Key(Qt::Key_Left);
            EXPECT_EQ(Cells({2, 3}), read_out);
        }
    }

    // Opened while the day file still exists and then put behind another window, because this case
    // is about a chart that comes back to a day without speeds.
    QWidget& hour = Preview(Analysis::Hour_Chart);
    Open_Analysis(Analysis::Hour_Chart);
    Remove_File(Day_File_Path(key));
    Db().Execute("DELETE FROM D_D3 WHERE D_F1 = ?", {key.Text()});
    // The hour chart is brought back, while the other two are opened afresh. The lambdas name
    // their return type because they would otherwise return a widget by value, which Qt does not
    // allow.
    const std::function<QWidget&()> without_speeds[] = {
        [&]() -> QWidget& {
            frame.setCurrentWidget(&hour);
            return hour;
        },
        [&]() -> QWidget& { return Preview(Analysis::Day_Chart); },
        [&]() -> QWidget& { return Preview(Analysis::Daily_Report); }};
    for (const auto& open : without_speeds) {
        QWidget& window = open();
        SCOPED_TRACE(window.objectName().toStdString());
        const auto whole = screen();
        Click(window, "Command1_3");
        EXPECT_EQ(screen(), whole);
    }
}

// Back after its day was stored again or after a step to no trip, and after an hour step, each chart still
// fits in every language.
TEST_F(Chart_Windows, Fit_In_Every_Language_When_Back_And_After_A_Step)
{
    Check_Looks("frmReport_Operation_back", [&] {
        QWidget& chart = Preview(Analysis::Day_Chart);
        Open_Analysis(Analysis::Day_Chart);
        // Stores a longer day while the chart is behind, 08:00 to 19:05, so that it comes back
        // with other values than it left with.
        Store_Driving(480, 1146);
        frame.setCurrentWidget(&chart);
    });
    Check_Looks("frmReport_Operation_no_trip_back", [&] {
        QWidget& chart = Preview(Analysis::Day_Chart);
        Key(Qt::Key_PageUp);
        // Emptied inside the lambda, since the step raises its box each time the lambda runs.
        EXPECT_THAT(Take_Boxes(), ElementsAre(Message{Text::No_Data, Message::Icon::Information}));
        Open_Analysis(Analysis::Day_Chart);
        frame.setCurrentWidget(&chart);
    });
    Check_Looks("frmReport_SecOperation_step", [&] {
        Preview(Analysis::Day_Chart);
        // Second 1210 is 09:20:10, and the step back leads to 08:20:10.
        Open_Hour_Chart("09", 1210);
        Click(*Front(), "SSCommand3");
    });
}

// An hour whose day file went while its chart was behind comes back empty: no curve, and no read-out of it.
TEST_F(Chart_Windows, Hour_Comes_Back_Empty_When_Its_Day_File_Went)
{
    QWidget& chart = Preview(Analysis::Hour_Chart);
    Go_To(0.5, "08 : 30 : 00");
    // Confirms a curve and values at the first driven second, so that the empty read-outs below
    // are a change.
    ASSERT_EQ(Cells({2, 3, 14}), "08 : 30 : 00|40|1360");
    Open_Analysis(Analysis::Hour_Chart);
    Remove_File(Day_File_Path(key));
    frame.setCurrentWidget(&chart);
    EXPECT_EQ(Cells({2, 3, 14}), "|0|0");
    EXPECT_TRUE(Picture().Shapes().empty());
}

// A chart loads its trip when it comes to the front, once; the cursor, the keys and the zoom of the
// window in front load nothing.
TEST_F(Chart_Windows, Each_Loads_Its_Trip_Once_Each_Time_It_Comes_To_The_Front)
{
    for (const Analysis kind : {Analysis::Day_Chart, Analysis::Hour_Chart}) {
        SCOPED_TRACE(static_cast<int>(kind));
        int loads = Trip_Loads();
        const auto new_loads = [&] {
            // Stores the current count and hands back the earlier one, so each call tells the
            // loads since the call before.
            const int earlier = std::exchange(loads, Trip_Loads());
            return loads - earlier;
        };
        QWidget& chart = Preview(kind);
        EXPECT_EQ(new_loads(), 1) << "opening";
        Click_Plot(0.5);
        Key(Qt::Key_Right);
        Click(chart, "Option1_2");
        Click_Plot(0.3, Qt::RightButton);
        Key(Qt::Key_Left);
        EXPECT_EQ(new_loads(), 0) << "cursor, keys and zoom";
        // Brings another window to the front first; without it the chart would never have left,
        // and there would be no return to count.
        Open_Analysis(kind);
        frame.setCurrentWidget(&chart);
        EXPECT_EQ(new_loads(), 1) << "coming back";
    }
}

// "<<" and ">>" show the hour before and after the one shown, whatever it holds, and say at either end
// of the day that there is nothing more; an opening at "00" shows the first hour with data.
TEST_F(Chart_Windows, Hour_Steps_Go_To_The_Next_Hour_Whatever_It_Holds)
{
    struct Steps {
        std::vector<int> driven;
        QString opened_at;
        /// "<" for the previous hour, ">" for the next.
        QString buttons;
        /// The hour shown after the opening and after each button; "!" where the button told that there
        /// is no more.
        QStringList shown;
    };
    // In the first row "00" opens at 02, the first hour with data, and the third button finds
    // nothing before 00. In the third row the steps from 05 pass through the empty hours 04 and 03
    // instead of jumping to 02.
    const Steps table[] = {
        {{2, 5}, "00", "<<<", {"02", "01", "00", "00!"}},
        {{2, 5}, "00", ">>>><", {"02", "03", "04", "05", "06", "05"}},
        {{2, 5}, "05", "<<<", {"05", "04", "03", "02"}},
        {{10}, "01", "<<", {"01", "00", "00!"}},
        {{10}, "00", "<>", {"10", "09", "10"}},
        {{10}, "22", ">><", {"22", "23", "23!", "22"}},
        {{0, 23}, "00", "<>", {"00", "00!", "01"}},
    };
    for (const auto& [driven, opened_at, buttons, shown] : table) {
        SCOPED_TRACE((opened_at + ' ' + buttons).toStdString());
        // Each driven hour gets ten minutes at 30 km/h from its twentieth minute on; the rest of
        // the day is zero. The file replaces the one of the row before.
        Second_Data_File file;
        for (const int hour : driven)
            for (int second = 0; second < 600; ++second)
                file.Speeds()[hour * 3600 + 1200 + second] = 30;
        Write_File(Day_File_Path(key), file.Bytes());
        Preview(Analysis::Day_Chart);
        Open_Hour_Chart(opened_at);
        QStringList hours{Cells({2}).left(2)};
        for (const QChar button : buttons) {
            Click(*Front(), button == '<' ? "SSCommand3" : "SSCommand1");
            // Emptied after each button, so a box is charged to the step that raised it.
            const std::vector<Message> boxes = Take_Boxes();
            hours << Cells({2}).left(2) + (boxes == std::vector{Plain("데이터가 없읍니다")} ? "!" : "");
        }
        EXPECT_EQ(hours, shown);
    }
}

// A day stored again while its chart is behind, with more driving: the chart that comes back draws,
// reads out and prints what is stored, as a chart opened on it afresh does.
TEST_F(Chart_Windows, Show_The_Day_As_Stored_When_Coming_Back)
{
    for (const Analysis kind : {Analysis::Day_Chart, Analysis::Hour_Chart}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The round before leaves a day driven from 08:00 to 18:05. File and row go first, so that
        // this round starts with the shorter day again.
        Remove_File(Day_File_Path(key));
        Db().Execute("DELETE FROM D_D7 WHERE D_F1 = ?", {key.Text()});
        Store_Driving(510, 1026);
        QWidget& chart = Preview(kind);
        // 0.9 of a day is minute 1296, or 21:36, and 0.9 of an hour is second 3240, or 54:00.
        Go_To(0.9, kind == Analysis::Day_Chart ? "21 : 36" : "08 : 54 : 00");
        Open_Analysis(kind);
        Store_Driving(480, 1086);
        frame.setCurrentWidget(&chart);
        const auto looks = [&] {
            const qsizetype earlier = Printed_Pdfs().size();
            QStringList texts{Cells({0, 1, 2, 3, 4, 5, 6, 13, 14})};
            Click(chart, "Command1_3");
            texts << Pdf(Printed_Pdfs().value(earlier)).Text();
            return std::pair(Picture().Shapes(), texts);
        };
        // Taken before the fresh chart is opened, which then has to match it at the same position
        // in read-outs, printed text and picture.
        const auto [drawn, texts] = looks();
        Preview(kind);
        Go_To(0.9, kind == Analysis::Day_Chart ? "21 : 36" : "08 : 54 : 00");
        const auto [fresh_drawn, fresh_texts] = looks();
        EXPECT_EQ(texts, fresh_texts);
        EXPECT_TRUE(drawn == fresh_drawn) << "the picture is of the day as it was";
    }
}

class Chart_Looks : public Analysis_Test {
protected:
    // Stores the sample fleet of four cars and two days in place of the single trip that
    // Chart_Windows makes up.
    Chart_Looks() { fleet.Store(); }
};

TEST_F(Chart_Looks, Fit_In_Every_Language_With_And_Without_Rpm)
{
    g_Io_Name = {"Door", "Brake", "Left", "Right", "Lamp", "Horn"};
    Check_Looks("Frm_oversp", [&] { Click(Preview(Analysis::Day_Chart), "Command1_1"); });
    for (const int has_rpm : {1, 0}) {
        // The fields that are not named take their defaults, so the two rounds differ in the RPM
        // setting alone. Loading follows, because the charts go by the loaded configuration.
        Write_Configuration_Record(Db(), {.C_RPM = has_rpm});
        Load_Configuration(Db());
        for (const auto& [kind, name] : {std::pair{Analysis::Hour_Chart, "frmReport_SecOperation"},
                                         {Analysis::Day_Chart, "frmReport_Operation"}}) {
            const QString shot = QString(name) + (has_rpm ? "" : "_no_rpm");
            Check_Looks(shot, [&, chosen = kind] { Preview(chosen); });
            frame.resize(1680, 960);
            if (kind == Analysis::Hour_Chart)
                Open_Hour_Chart("13", 1210);
            Click(*Front(), has_rpm ? "Option1_0" : "Option1_3");
            Keep_Screenshot(frame, shot + "_large");
        }
        // The day chart comes second in the inner loop and is therefore in front here. Read-out 15
        // and panel 10 are its R.P.M. value with the caption, and both must vanish together.
        EXPECT_EQ(Control<QWidget>(*Front(), "TDBText1_15").isVisible(), has_rpm == 1);
        EXPECT_EQ(Control<QWidget>(*Front(), "SSPanel6_10").isVisible(), has_rpm == 1);
    }
}

} // namespace
} // namespace tavik::analysis
