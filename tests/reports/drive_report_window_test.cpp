/*
 * Opens the window of the daily report and checks its fields, grids, chart and layout. The tests
 * store a day, select it and show it, then read the grids by number through Sheet, which looks in
 * the front window. The selected trip, the fuel rate and the zoom are globals shared with other
 * windows; some tests change them on purpose to see whether the report keeps to its own day. The
 * layout tests first let pending events run, since positions are not settled before that.
 */
#include "charts/retrieval.h"
#include "platform/picture_box.h"
#include "report_test.h"
#include "sample/sample_fleet.h"
#include "store/rows.h"
#include "store/trip_rows.h"
#include "support/screenshot.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>

namespace tavik::reports {
namespace {

using testing::ElementsAre;

class Drive_Report_Window_Test : public Report_Test {
protected:
    Grid& Sheet(int number) { return Control<Grid>(*Front(), "VSFlexGrid" + QString::number(number)); }
    // Includes the fixed heading rows, so the first text can be a heading, as with "Equipment
    // Name" in grid 6.
    QStringList Column(int sheet, int column)
    {
        QStringList texts;
        for (int row = 0; row < Sheet(sheet).Rows(); ++row)
            texts << Sheet(sheet).Text(row, column);
        return texts;
    }
};

// Compares the width of the text, plus the frame and the inner margin on both sides, with the room
// inside the field. A field that fails this shows a part of its text at most.
bool Shows_Whole_Text(const QLineEdit& field)
{
    constexpr int inner_margins = 4; // the two pixels the line edit leaves on each side
    const int frame = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &field);
    return field.fontMetrics().horizontalAdvance(field.text()) + 2 * frame + inner_margins <=
           field.contentsRect().width();
}

/// Above and below a grid's line of text together, in pixels.
constexpr int text_room = 2;

struct Other_Window : Child_Window {
    Other_Window() : Child_Window("Other_Window", "Other", "info") {}
};

TEST_F(Drive_Report_Window_Test, Shows_The_Day_And_Stores_Nothing)
{
    Store_Day("240301", 4);
    // D_F8 is in tenths, so 1234 appears as 123.4Km. Grid 4 lists the counts in another order than
    // the columns: D_F11 comes first, then D_F9, D_F10 and D_F13, which reads 1, 2, 3, 4.
    Db().Execute("UPDATE D_D1 SET D_F8 = 1234, D_F9 = 2, D_F10 = 3, D_F11 = 1, D_F13 = 4, D_F14 = 87.5");
    // Turns the first minute into FF, which is no speed; the day must still start at 06:00 and
    // show 72Km.
    Save_Trip_Text(Db(), Table::Speeds, {car, driver, "240301"},
                   Load_Trip_Text(Db(), Table::Speeds, {car, driver, "240301"}).replace(0, 2, "FF"));
    // One repair more than the grid has room for; the sixth is expected to be missing below.
    for (int repair = 1; repair <= 6; ++repair)
        Add_Repair("240301", "Item " + QString::number(repair), "Changed", "500");
    const auto stored = All_Rows();

    // Here the day has eight digits, whereas it was stored under six; both must lead to the same
    // trip.
    QWidget& window = Open_Report("20240301");

    EXPECT_EQ(Text_Of(window, "TDBText1") + Text_Of(window, "TDBText2"), car + driver);
    EXPECT_EQ(Text_Of(window, "TDBText3") + Text_Of(window, "TDBText4"), "M-001김민준");
    // Two heading rows and four segments would need six rows; the grid is filled up to 14. Row 2
    // is therefore the first segment and row 5 the last.
    EXPECT_EQ(Sheet(1).Rows(), 14);
    EXPECT_THAT(Row_Texts(Sheet(1), 2),
                ElementsAre("", "06:00", "06:10", "Non-Operation", "00:11", "", "", "0.0", ""));
    EXPECT_THAT(Row_Texts(Sheet(1), 5),
                ElementsAre("", "06:32", "06:41", "Operation", "00:10", "", "", "12.0", ""));
    // Four segments begin with a stop: two stops of 11 minutes and two drives of 10 make 42.
    EXPECT_THAT(Row_Texts(Sheet(7), 0), ElementsAre("Daily total", "00:42", "", "", "24.0", ""));
    EXPECT_EQ(Sheet(2).Text(1, 1), "00:20");
    EXPECT_THAT(Row_Texts(Sheet(2), 2),
                ElementsAre("Non-operating\nhours", "00:22", "06 : 11", "06 : 41", "123.4Km", "72Km"));
    // At 4 km to the litre 123.4 km take 30.85 litres, shown as 30.9.
    EXPECT_THAT(Row_Texts(Sheet(2), 3), ElementsAre("Total", "00:42", "연료소모량", "30.9 L", "", ""));
    EXPECT_THAT(Column(4, 1), ElementsAre("87.5", "1", "2", "3", "4", "0", "0", "Good", "Good"));
    EXPECT_THAT(Column(5, 1), testing::AllOf(testing::SizeIs(11), testing::Each("0%")));
    EXPECT_THAT(Column(6, 0),
                ElementsAre("Equipment Name", "Item 1", "Item 2", "Item 3", "Item 4", "Item 5"));

    Type(window, "Text2", "Typed");
    Click(window, "Command1_3");
    Click(window, "Command1_4");
    // Typing remarks, printing and leaving the window must not write anything.
    EXPECT_EQ(All_Rows(), stored);
}

TEST_F(Drive_Report_Window_Test, A_Car_Without_A_Usable_Fuel_Rate_Still_Gets_Its_Report)
{
    Store_Day("240301", 1);
    // Zero, empty and unreadable rates all give a consumption of 0, with no division by the rate,
    // and the other figures stay.
    for (const char* rate : {"0", "", "many"}) {
        Select("240301");
        Car_Fuel_Rate = rate;
        Window<frmReport_DriveDay1>().Show_Day(Selected_Day());
        EXPECT_EQ(Sheet(2).Text(3, 3), "0") << rate;
        EXPECT_EQ(Sheet(2).Text(2, 5), "72Km") << rate;
    }
}

TEST_F(Drive_Report_Window_Test, Remaining_Life_Follows_The_Last_Usable_Repair_Of_Each_Item)
{
    Store_Day("240301", 1);
    Db().Execute("UPDATE S_D1 SET D_F24 = '75000'");
    Add_Repair("240220", "Engine oil", "", "10000");
    Add_Repair("240101", "Engine oil", "", "15000");
    // These repairs are later than the one of 20 February but have no usable interval, so they
    // must not take its place.
    for (const Value& unusable : Values{"0", "", Value(), "soon"})
        Add_Repair("240225", "Engine oil", "", unusable);
    Add_Repair("240101", "Transmission oil", "", "5000");
    Add_Repair("240101", "브레이크 오일", "", "30000");
    Add_Repair("240101", "Tire", "", "20000");

    Open_Report("240301");

    // The second and the last figure agree with 7,500 used since 1 January: 5,000 less 7,500 is
    // half an interval overdue, and 12,500 left of 20,000 is 62.5, cut to 62. The brake oil
    // entered under its Korean name leaves no figure of its own.
    EXPECT_THAT(Column(5, 1),
                ElementsAre("50%", "-50%", "0%", "0%", "0%", "0%", "0%", "0%", "0%", "0%", "62%"));
    // No repair was made on the day of the report itself, so the list of repairs stays blank.
    EXPECT_THAT(Row_Texts(Sheet(6), 1), ElementsAre("", "", ""));
}

TEST_F(Drive_Report_Window_Test, Another_Day_Leaves_Nothing_Of_The_One_Before)
{
    Store_Day("240301", 21);
    // The remarks of a day are kept in field 6 of its row among the quick accelerations.
    Save_Row(Db(), Table::Quick_Accelerations, car + driver + "240301", {{6, "Flat tyre"}});
    // A day with no driving at all, for which each grid has to be cleared explicitly instead of
    // being overwritten.
    Store_Minutes("240302", {}, {});
    QWidget& window = Open_Report("240301");
    EXPECT_EQ(Text_Of(window, "Text2"), "Flat tyre");
    // 21 segments and two heading rows; the next day must shrink the grid to 14 again.
    EXPECT_EQ(Sheet(1).Rows(), 23);

    Select("240302");
    g_Cls_Report->Driver_Name = "이서연";
    g_Cls_Config->C_RPM = 0;
    Window<frmReport_DriveDay1>().Show_Day(Selected_Day());

    EXPECT_EQ(Text_Of(window, "Text2"), "");
    EXPECT_EQ(Text_Of(window, "TDBText4"), "이서연");
    EXPECT_EQ(Sheet(1).Rows(), 14);
    EXPECT_THAT(Row_Texts(Sheet(1), 2), testing::Each(""));
    EXPECT_THAT(Row_Texts(Sheet(7), 0), ElementsAre("Daily total", "", "", "", "", ""));
    // With C_RPM at 0 the row for the engine speed sensor loses its label as well as its value.
    EXPECT_THAT(Row_Texts(Sheet(4), 8), testing::Each(""));
    Click(window, "Command1_3");
    EXPECT_THAT(Line_From(Last_Pdf(), "total").toStdString(), testing::StartsWith("total 00:00"));
    // 132.0 is the distance of the first day, eleven drives of 12 km, and would betray a figure
    // left over from it.
    EXPECT_FALSE(Last_Pdf().Text().contains("132.0"));
}

TEST_F(Drive_Report_Window_Test, Comes_Back_With_Its_Own_Trip_And_Remarks_But_The_Stored_Repairs)
{
    Store_Day("240301", 3);
    Store_Day("240302", 7);
    Add_Repair("240301", "Wiper", "Changed", "500");
    QWidget& window = Open_Report("240301");
    const Drawing chart = Control<Picture_Box>(window, "Picture2").Shapes();
    Type(window, "Text2", "Typed");
    // Changed in the grid but not stored, so unlike the typed remarks it has to give way to
    // "Wiper" on return.
    Sheet(6).Set_Text(1, 0, "Edited");

    Open<Other_Window>();
    // Changes what the windows share: the selected day, the fuel rate, the zoom and the loaded
    // trip. A report that trusted these on its return would show the second day.
    Select("240302");
    Car_Fuel_Rate = "1";
    g_Cls_DB->Zoom_Type = 6;
    Picture_Box elsewhere(13215, 5235);
    charts::Load_Trip(*g_Cls_DB, g_Cls_Report->Key(), {}, Registered_Rpm_Factor(g_Cls_Report->Car_Code),
                      &elsewhere);
    EXPECT_NE(Front(), &window);
    frame.setCurrentWidget(&window);

    EXPECT_EQ(g_Cls_Report->Start_Date, "240301");
    EXPECT_EQ(Sheet(7).Text(0, 4), "24.0");
    // 24 km at the report's own rate; the rate of 1 set meanwhile would give 24.0 L.
    EXPECT_EQ(Sheet(2).Text(3, 3), "6.0 L");
    EXPECT_EQ(Sheet(6).Text(1, 0), "Wiper");
    EXPECT_EQ(Text_Of(window, "Text2"), "Typed");
    EXPECT_TRUE(Control<Picture_Box>(window, "Picture2").Shapes() == chart);
}

TEST_F(Drive_Report_Window_Test, Counts_Overspeed_Against_The_Cars_Own_Limit)
{
    Store_Day("240301", 1);
    g_Cls_DB->CarCode = car;
    // The general limit, used as long as the car has none. 80 and 81 are above 79, which makes
    // two; against the car's own 80 only 81 remains. FF is not counted in either case.
    g_Cls_Config->B_Val4 = 79;
    const QString speeds = Minute_String({{1, "50"}, {2, "51"}, {3, "FF"}});
    EXPECT_EQ(CAL_OVERSP_COUNT(speeds), 2);
    Db().Execute("UPDATE S_D1 SET D_F23 = '80'");
    EXPECT_EQ(CAL_OVERSP_COUNT(speeds), 1);
}

TEST_F(Drive_Report_Window_Test, Holds_The_Days_Figures_Apart_From_Its_Chart_And_Evaluation)
{
    Sample_Fleet{.cars = 1, .days = 1}.Store();
    Select("240301");
    Window<frmReport_DriveDay1>().Show_Day(Selected_Day());
    QStringList held = Held_By(*Front(), "Picture1").split(' ');
    // The four labels are taken out of the comparison and counted separately, so that the expected
    // list names the fields and grids alone.
    held.removeIf([](const QString& name) { return name.startsWith("Label1_"); });
    EXPECT_EQ(held.join(' '),
              "TDBText1 TDBText2 TDBText3 TDBText4 VSFlexGrid1 VSFlexGrid7 VSFlexGrid6 VSFlexGrid2 "
              "SSPanel6_0 Text2");
    EXPECT_EQ(Held_By(*Front(), "Picture1").count("Label1_"), 4);
    EXPECT_EQ(Held_By(*Front(), "SSPanel1"), "Command1_3 Command1_4");
}

TEST_F(Drive_Report_Window_Test, Keeps_The_Remarks_Beside_The_Trips_Under_The_Working_Hours)
{
    Store_Day("240301", 4);
    QWidget& window = Open_Report("20240301");
    frame.resize(1280, 800);
    // Lets the layout follow the new size; the places read below would otherwise still be the old
    // ones.
    QApplication::processEvents();
    const QRect remarks = Place_Of(window, "Text2");
    const QRect caption = Place_Of(window, "SSPanel6_0");
    // The remarks stand in the right half of the top, between the working hours and the score,
    // with their caption above them, and the day chart below the trips only.
    EXPECT_GE(remarks.left(), Place_Of(window, "VSFlexGrid1").right());
    EXPECT_GE(remarks.top(), Place_Of(window, "VSFlexGrid2").bottom());
    EXPECT_LE(remarks.bottom(), Place_Of(window, "VSFlexGrid4").top());
    EXPECT_LE(remarks.bottom(), Place_Of(window, "Picture2").top());
    EXPECT_LE(caption.bottom(), remarks.top());
    EXPECT_GE(caption.left(), Place_Of(window, "VSFlexGrid1").right());
}

TEST_F(Drive_Report_Window_Test, Shows_The_Beginning_Of_A_Number_Or_Name_Longer_Than_Its_Box)
{
    Sample_Fleet{.cars = 1, .days = 1}.Store();
    Check_Looks("frmReport_DriveDay1_long_texts", [this] {
        Select("240301");
        g_Cls_Report->Car_Government = "본사가01경기71바20 정비동 제3라인";
        g_Cls_Report->Driver_Name = "Alexander-Maximilian Schwarzenberg";
        Window<frmReport_DriveDay1>().Show_Day(Selected_Day());
        QApplication::processEvents();
        for (const char* name : {"TDBText3", "TDBText4"}) {
            QLineEdit& field = Control<QLineEdit>(*Front(), name);
            // The check that follows means something only if the text is too long for its field.
            EXPECT_FALSE(Shows_Whole_Text(field)) << name << " is wide enough to show nothing here";
            const QRect inside = field.contentsRect();
            // A line edit scrolled to the end of its text would report a later character at its
            // left edge.
            EXPECT_EQ(field.cursorPositionAt({inside.left() + 3, inside.center().y()}), 0)
                << name << " does not begin with its first character";
        }
    });
}

TEST_F(Drive_Report_Window_Test, Looks_Right)
{
    Sample_Fleet{.cars = 1, .days = 1}.Store();
    Add_Repair("240301", "엔진오일", "교환", "10000");
    Check_Looks("frmReport_DriveDay1", [this] {
        Select("240301");
        g_Cls_Report->Car_Government = "본사가01경기71바20"; // as long as the register takes
        Window<frmReport_DriveDay1>().Show_Day(Selected_Day());
        QApplication::processEvents();
        for (const char* name : {"TDBText1", "TDBText2", "TDBText3", "TDBText4"})
            EXPECT_TRUE(Shows_Whole_Text(Control<QLineEdit>(*Front(), name))) << name;
        for (const int number : {1, 2, 4, 5, 6, 7})
            EXPECT_FALSE(Sheet(number).horizontalScrollBar()->isVisible())
                << "Grid " << number << " is too narrow";
        EXPECT_LT(Sheet(7).geometry().bottom(), Control<QWidget>(*Front(), "Picture2").y());
        for (const int number : {2, 4, 5, 6})
            EXPECT_GE(Sheet(number).rowHeight(0), Sheet(number).fontMetrics().height()) << "Grid " << number;
        // Every row, the last one too, keeps a little room above and below its lines.
        for (const int number : {2, 4, 5, 6}) {
            // Rows() includes the fixed rows but rowHeight() of the view does not, so the row
            // number is reduced by Fixed_Rows() before it is passed on.
            Grid& sheet = Sheet(number);
            for (int row = sheet.Fixed_Rows(); row < sheet.Rows(); ++row) {
                // The cell with the most line breaks decides how high its row has to be.
                qsizetype lines = 1;
                for (int column = 0; column < sheet.Columns(); ++column)
                    lines = std::max(lines, sheet.Text(row, column).count('\n') + 1);
                EXPECT_GE(sheet.rowHeight(row - sheet.Fixed_Rows()),
                          lines * sheet.fontMetrics().lineSpacing() + text_room)
                    << "Grid " << number << " row " << row;
            }
            const int last = sheet.Rows() - sheet.Fixed_Rows() - 1;
            // The lower edge of the last row must lie within the visible part, or it could be read
            // only by scrolling.
            EXPECT_GE(sheet.viewport()->height(), sheet.rowViewportPosition(last) + sheet.rowHeight(last))
                << "Grid " << number << " cuts its last row";
        }

        // Print and exit stand in a bar under everything else, towards its right.
        const QRect print = Place_Of(*Front(), "Command1_3");
        const QRect exit = Place_Of(*Front(), "Command1_4");
        EXPECT_EQ(print.top(), exit.top());
        EXPECT_LT(print.right(), exit.left());
        EXPECT_GT(print.left(), Front()->width() / 2);
        for (const char* above : {"TDBText4", "Picture2", "Text2", "VSFlexGrid4", "VSFlexGrid5"})
            EXPECT_LT(Place_Of(*Front(), above).bottom(), print.top()) << above;
    });
    // A larger frame is kept as a picture to look at; nothing is checked in it.
    frame.resize(1680, 960);
    Keep_Screenshot(frame, "frmReport_DriveDay1_large");
}

} // namespace
} // namespace tavik::reports
