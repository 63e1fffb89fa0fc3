/*
 * Drives the quick-brake window, the two marks windows and the day-graph print form by clicks and
 * keys, then compares their text cells, PDFs and the database rows with expected values. The
 * Graphs fixture makes one trip the selection in g_Cls_Report, while brake samples and pack
 * serials reach the windows through g_Cls_DB. A marks window is filled through its setters, sent
 * behind another window and brought back, because it shows new values on activation. Cells(),
 * Key() and Print() act on Front(), so the window under test must be in front when they are
 * called.
 */
#include "analysis/frmpack_print.h"
#include "analysis/frmreport_quickbrake.h"
#include "analysis/marks_windows.h"
#include "analysis/selection.h"
#include "analysis_test.h"
#include "charts/quick_brake_graph.h"
#include "charts/retrieval.h"
#include "platform/ini_file.h"
#include "platform/picture_box.h"
#include "store/trip_rows.h"
#include "support/pdf.h"
#include "support/screenshot.h"

namespace tavik::analysis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Sixty speeds that rise by one from `first`, as two hexadecimal digits each.
QString Rising_Samples(int first)
{
    // Sample n, counted from 1, holds first + n - 1. From 0x20 the block runs from 32 at sample 1
    // through 90 at sample 59 to 91 ("5B") at sample 60, which is where the expected speeds before
    // and after the brake come from.
    QString block;
    for (int sample = 0; sample < charts::brake_sample; ++sample)
        block += QString("%1").arg(first + sample, 2, 16, QChar('0')).toUpper();
    return block;
}

// A window with no behaviour of its own; it takes the front so that another window can be
// activated again.
struct Graphs_Elsewhere : Child_Window {
    Graphs_Elsewhere() : Child_Window("Graphs_Elsewhere", "Other", "info") {}
};

// Starts each test with a stored fleet, a company name that the printed pages must carry, and the
// trip `key` as the selection.
class Graphs : public Analysis_Test {
protected:
    Graphs()
    {
        fleet.Store();
        g_Cls_Config->U_Name = "한빛운수";
        Select(key);
    }

    // Replaces the whole selection, so fields not named here, End_Date among them, fall back to
    // their defaults. A test that needs a period has to set End_Date after this call. The trip's
    // day has a two-digit year, so 240301 becomes 20240301.
    static void Select(const Trip_Key& trip)
    {
        *g_Cls_Report = {.Car_Code = trip.car, .Driver_Code = trip.driver, .Start_Date = "20" + trip.day};
        Look_Up_Selection();
    }

    /// As a pack's day record leaves it: two brakes of four.
    void Load_Trip_With_Brakes()
    {
        // The chart goes into a picture box that dies with this method; the tests go on with the
        // trip data left in g_Cls_DB.
        Picture_Box elsewhere(13215, 5235);
        charts::Load_Trip(*g_Cls_DB, key, {}, Registered_Rpm_Factor(key.car), &elsewhere);
        // The buffer holds the brakes back to back, 120 hexadecimal digits apiece, and the time
        // string holds ten digits for each in the same order: 0301103020 is 03-01 10:30:20. Both
        // strings must list the same brakes.
        g_Cls_DB->Brack_Buffer_Data = Rising_Samples(0x20) + Rising_Samples(0x40);
        g_Cls_DB->Brack_Time_Data = "0301103020"
                                    "0301143005";
    }

    // Reads the cells in the order asked for, not in screen order. An empty cell still gets its
    // separator, so five empty cells read as four bars.
    QString Cells(const std::vector<int>& indexes)
    {
        QStringList texts;
        for (const int index : indexes)
            texts << Text_Of(*Front(), QString("TDBText1_%1").arg(index));
        return texts.join('|');
    }

    // The key goes to whichever control has the focus in the front window, so that window must
    // have a focused control.
    void Key(Qt::Key pressed) { Press(*Front()->focusWidget(), pressed); }

    /// Puts another window in front and then `window` again, which activates it anew.
    void Activate_Again(QWidget& window)
    {
        // The detour is needed because making the current widget current once more is no change
        // and would activate nothing.
        frame.setCurrentWidget(&Open<Graphs_Elsewhere>());
        frame.setCurrentWidget(&window);
    }

    /// The daily-marks window as its opener fills it.
    frmReport_DayAVG& Open_Daily_Marks()
    {
        // The setters run after the window has opened, so their values reach the cells with the
        // second activation. The total is given as 85.333 and is expected on screen as 85.3.
        auto& window = Open<frmReport_DayAVG>();
        window.Set_Total_AVG("85.333");
        window.Set_Date_Val("2");
        window.Set_PackSerial_Val("P-77");
        Activate_Again(window);
        return window;
    }

    Pdf Print(const QString& button)
    {
        // The number of PDFs before the click is the index of the one the click adds. If nothing
        // was printed, value() yields an empty path instead of reading past the end.
        const qsizetype earlier = Printed_Pdfs().size();
        Click(*Front(), button);
        return Pdf(Printed_Pdfs().value(earlier));
    }

    // The language suffix keeps the English and Korean copies of one report from overwriting each
    // other.
    static void Keep(const Pdf& pdf, const QString& name)
    {
        Keep_File(pdf.Path(), name + (g_Language == Language::Korean ? "_ko.pdf" : "_en.pdf"));
    }
};

// Walks through one window in sequence, so each expectation depends on the cursor and brake left
// by the step before. The rows compared at the end show that neither stepping nor printing writes
// to the database.
TEST_F(Graphs, Quick_Brake_Shows_Each_Brake_Steps_Its_Cursor_And_Prints_It)
{
    Load_Trip_With_Brakes();
    const auto stored = All_Rows();
    Open<frmReport_QuickBrake>();

    // The cursor starts on sample 1, 59 seconds before the brake.
    EXPECT_EQ(Cells({0, 3, 4, 5, 6}), key.car + '|' + key.driver + "|03-01 10:30:20|90|91");
    // Sample 1 is 59 seconds before 10:30:20, thus 10:29:21, with speed 0x20 = 32.
    EXPECT_EQ(Cells({1, 2}), "10:29:21|32");
    Key(Qt::Key_Right);
    EXPECT_EQ(Cells({1, 2}), "10:29:22|33");
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    // Two steps left from sample 2 end on the axis, position 0. It lies one second before the
    // first sample and has no speed.
    EXPECT_EQ(Cells({1, 2}), "10:29:20|0");
    Key(Qt::Key_Left);
    // The axis runs on past the 60 samples: 10:30:29 is 69 seconds after position 0, and the speed
    // there is 0.
    EXPECT_EQ(Cells({1, 2}), "10:30:29|0") << "wraps to the last step of the axis";
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    EXPECT_EQ(Cells({1, 2}), "10:29:21|32") << "wraps to the first sample, not to the axis";

    auto& picture = Control<Picture_Box>(*Front(), "Picture2");
    // Takes a position counted in samples from the axis at BX2, so fractions can aim between two
    // samples. To_Pixel turns chart units into the pixels a mouse event needs.
    const auto click = [&](double samples, Qt::MouseButton button) {
        const QPoint at = picture.To_Pixel(charts::BX2 + samples * charts::BX_Gap, charts::BY1);
        QTest::mouseClick(&picture, button, {}, at);
    };
    // 10.6 falls back to sample 10: 10:29:20 plus 10 seconds, and speed 32 + 9 = 41.
    click(10.6, Qt::LeftButton);
    EXPECT_EQ(Cells({1, 2}), "10:29:30|41") << "on the sample at or left of the click";
    // Neither a right click nor a left click at 80, beyond the last step at 69, may move the
    // cursor.
    click(30.6, Qt::RightButton);
    click(80, Qt::LeftButton);
    EXPECT_EQ(Cells({1, 2}), "10:29:30|41");
    // Puts the cursor back on sample 1, so the second brake is read at its first sample: 14:30:05
    // less 59 seconds is 14:29:06, with speed 0x40 = 64.
    click(1, Qt::LeftButton);

    Key(Qt::Key_PageUp);
    EXPECT_EQ(Cells({4, 5, 6, 1, 2}), "03-01 14:30:05|122|123|14:29:06|64");
    // The first press goes from brake 2 to brake 1, the second wraps round to brake 4. The page up
    // after it wraps forward to brake 1, which is then the one printed.
    Key(Qt::Key_PageDown);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(Cells({4, 5, 6, 2}), "|0|0|0") << "brake 4 was not recorded";
    Key(Qt::Key_PageUp);
    EXPECT_EQ(Cells({4}), "03-01 10:30:20");

    EXPECT_EQ(
        Captions_Beside({0, 1, 2, 3, 7, 8, 4, 5, 6}),
        "SSPanel4_0 Label3_2 Car Code|SSPanel4_1 Label3_1 Current time|SSPanel4_2 Label3_4 Current speed|"
        "SSPanel4_3 Label3_3 Driver Code|SSPanel4_7 Label3_5 Pack Serial No.|"
        "SSPanel4_8 Label3_6 Machine Serial No.|SSPanel4_4 Label3_0 Brake time|"
        "SSPanel4_5 Label3_7 Speed before brake|SSPanel4_6 Label3_8 Speed after brake");
    EXPECT_EQ(Left_Edges({{0, 1, 2}, {3, 7, 8}, {4, 5, 6}}), "1 1 1");
    // The word boundary makes the pattern count whole control names, so all nine read-out panels
    // must sit inside SSPanel3.
    EXPECT_EQ(Held_By(*Front(), "SSPanel3").count(QRegularExpression("\\bSSPanel4_")), 9);

    const Pdf pdf = Print("Command1_0");
    EXPECT_THAT(pdf.Orientations(), ElementsAre(Orientation::Landscape));
    Keep(pdf, "frmReport_QuickBrake");
    const QString text = pdf.Text();
    for (const QString& part : {QString("Detailed Speed analysis"), "Vehicle number : " + key.car,
                                QString("한빛운수"), QString("Brake time 03-01 10:30:20"),
                                QString("Speed before brake 90 Km/h Speed after brake 91 Km/h"),
                                "Car Code " + key.car + " Driver Code " + key.driver, QString("2024-03-01")})
        EXPECT_THAT(text, Has(part));
    EXPECT_EQ(All_Rows(), stored);
}

// Text and print of brake 2 are taken first, then the window is left on brake 1. After the other
// trip, page up must bring back the very same brake 2.
TEST_F(Graphs, Quick_Brake_Goes_On_With_Its_Own_Brakes_After_Another_Trip_Was_Charted)
{
    Load_Trip_With_Brakes();
    auto& window = Open<frmReport_QuickBrake>();
    Key(Qt::Key_PageUp);
    const QString shown = Cells({0, 1, 2, 3, 4, 5, 6});
    const QString printed = Print("Command1_0").Text();
    Key(Qt::Key_PageDown);

    Preview(Analysis::Day_Chart, 2);
    Press(*Front(), Qt::Key_PageDown); // a day step forgets the pack day's brakes
    // Guards the premise: with the shared buffer empty, the window can pass only by drawing on
    // brakes it has kept itself.
    ASSERT_TRUE(g_Cls_DB->Brack_Buffer_Data.isEmpty());
    frame.setCurrentWidget(&window);
    Key(Qt::Key_PageUp);
    EXPECT_EQ(Cells({0, 1, 2, 3, 4, 5, 6}), shown);
    EXPECT_EQ(Print("Command1_0").Text(), printed);
}

// A first window is opened with brakes and closed so that there is an earlier graph to leak from.
// Only the samples are cleared; the time string stays filled, and still no brake time may appear.
TEST_F(Graphs, Quick_Brake_Without_A_Record_Shows_Nothing_Of_The_Graph_Before)
{
    Load_Trip_With_Brakes();
    Open<frmReport_QuickBrake>().close();
    g_Cls_DB->Brack_Buffer_Data.clear();

    Open<frmReport_QuickBrake>();
    Key(Qt::Key_Right);
    Key(Qt::Key_PageUp);

    EXPECT_EQ(Cells({0, 3}), key.car + '|' + key.driver);
    EXPECT_EQ(Cells({1, 2, 4, 5, 6}), "||||");
    EXPECT_THAT(Print("Command1_0").Text(), Has("Speed before brake Km/h"));
}

TEST_F(Graphs, Average_Marks_Counts_The_Days_Of_Any_Period_And_Prints_What_It_Shows)
{
    // Days are counted with both ends included, so 1 to 2 March gives 2. A reversed period counts
    // the same as a forward one, a six-digit date is read as 20xx (240501 to 20240510 gives 10),
    // and an empty start gives 0.
    const struct {
        const char* start;
        const char* end;
        const char* days;
    } periods[] = {{"20240301", "20240302", "2"},
                   {"20240510", "20240501", "10"},
                   {"240501", "20240510", "10"},
                   {"", "20240510", "0"}};
    auto& window = Open<frmReport_AvgDay>();
    window.Set_Total_AVG("812.456");
    window.Set_AVG_Val("77");
    window.Set_Date_Val("2");
    window.Set_Drive_Code(key.driver);
    EXPECT_EQ(Held_By(window, "TDBContainer3D1"), "Picture2");
    EXPECT_EQ(Held_By(window, "Frame2"),
              "Label3_2 TDBText1_2 Label3_3 TDBText1_3 Label3_1 TDBText1_1 Label3_0 "
              "TDBText1_0 Label3_6 TDBText1_6 Label3_5 TDBText1_5 Label3_4 TDBText1_4");
    for (const auto& [start, end, days] : periods) {
        g_Cls_Report->Start_Date = start;
        g_Cls_Report->End_Date = end;
        window.Set_Date_Val("2"); // hands the period over
        Activate_Again(window);
        EXPECT_EQ(Cells({1, 0, 5, 4, 6}), QString(days) + "|812.5|77.0|2|" + key.driver) << start << end;
    }

    // The last period in the table has an empty start, so the period is set and handed over anew
    // before printing.
    g_Cls_Report->Start_Date = "20240301";
    g_Cls_Report->End_Date = "20240302";
    window.Set_Date_Val("2");
    Activate_Again(window);
    const auto stored = All_Rows();
    const Pdf pdf = Print("Command1_0");

    EXPECT_THAT(pdf.Orientations(), ElementsAre(Orientation::Landscape));
    Keep(pdf, "frmReport_AvgDay");
    for (const QString& part : {QString("Graph of average marks for operator"),
                                QString("Beginning date : 2024-03-01 ~ Ending date : 2024-03-02"),
                                "Driver Code " + key.driver + " Total average marks 812.5",
                                QString("Number of search days 2 Number of working days 2")})
        EXPECT_THAT(pdf.Text(), Has(part));
    EXPECT_EQ(All_Rows(), stored);
}

// Gives the trips a driver code that is not a number, to show that the cells and the printed page
// take it as text.
TEST_F(Graphs, Daily_Marks_Prints_The_Drivers_Average_Whatever_The_Driver_Code)
{
    Db().Execute("UPDATE D_D1 SET D_F3 = 'DRV-01', D_F24 = NULL, D_F25 = NULL WHERE D_F3 = ?", {key.driver});
    g_Cls_Report->Driver_Code = "DRV-01";
    g_Cls_Report->Start_Date = "20240301";
    g_Cls_Report->End_Date = "20240302";
    auto& window = Open_Daily_Marks();
    EXPECT_EQ(Cells({0, 1, 2, 4, 5}), "DRV-01|2|85.3|P-77|");
    EXPECT_EQ(Captions_Beside({0, 1, 2, 4, 5}),
              "SSPanel3_0 Label3_3 Driver Code|SSPanel3_1 Label3_1 Number of working days|"
              "SSPanel3_2 Label3_4 Average marks|SSPanel3_4 Label3_2 Pack Serial No.|"
              "SSPanel3_5 Label3_5 Machine Serial No.");
    EXPECT_EQ(Left_Edges({{0, 1, 2}, {4, 5}}), "1 1 1");
    EXPECT_EQ(Held_By(*Front(), "SSPanel4").count(QRegularExpression("\\bSSPanel3_")), 5);
    const auto stored = All_Rows();

    const Pdf pdf = Print("Command1_0");

    Keep(pdf, "frmReport_DayAVG");
    EXPECT_THAT(pdf.Orientations(), ElementsAre(Orientation::Landscape));
    for (const char* part : {"Daily Graph of marks for operator", "Driver Code : DRV-01",
                             "Total average marks 85.3 Average marks 85.3 Number of working days 2"})
        EXPECT_THAT(pdf.Text(), Has(part));
    EXPECT_EQ(All_Rows(), stored);
    EXPECT_THAT(Take_Errors(), IsEmpty());

    // An empty total makes the print fail: the error is logged and the PDF count stays at the one
    // page printed before. Click is used directly because Print() would look for a new file.
    window.Set_Total_AVG({});
    Activate_Again(window);
    Click(window, "Command1_0");
    EXPECT_THAT(Take_Errors(), ElementsAre(Site::Daily_Marks_Print));
    EXPECT_EQ(Printed_Pdfs().size(), 1);
}

// Each marks window shows and prints the period and driver that it drew, whatever another analysis has
// picked since.
TEST_F(Graphs, Marks_Windows_Show_And_Print_Their_Own_Period_After_Another_Analysis)
{
    auto& average = Open<frmReport_AvgDay>();
    average.Set_Total_AVG("812.456");
    average.Set_AVG_Val("77");
    average.Set_Date_Val("2");
    average.Set_Drive_Code(key.driver);
    auto& daily = Open_Daily_Marks();

    const std::pair<QWidget*, std::vector<int>> windows[] = {{&average, {0, 1, 2, 3, 4, 5, 6}},
                                                             {&daily, {0, 1, 2, 4, 5}}};
    for (const auto& [window, cells] : windows) {
        SCOPED_TRACE(window->objectName().toStdString());
        // Both windows are open by now and share one selection, so it is set afresh for each
        // before the window draws.
        Select(key); // as the window's opener leaves the selection
        g_Cls_Report->End_Date = "20" + fleet.Key(0, 1).day;
        Activate_Again(*window);
        const QString shown = Cells(cells);
        const QString printed = Print("Command1_0").Text();

        Preview(Analysis::Day_Chart, 3);
        // If the preview had kept the same driver, an unchanged window would prove nothing.
        ASSERT_NE(g_Cls_Report->Driver_Code, key.driver);
        frame.setCurrentWidget(window);
        EXPECT_EQ(Cells(cells), shown);
        EXPECT_EQ(Print("Command1_0").Text(), printed);
    }
}

TEST_F(Graphs, Clear_View_Keeps_Only_What_The_Selection_Names)
{
    Load_Trip_With_Brakes();
    // Both serials are set before Record_Pack_Trip ties them to the trip, and they are expected in
    // cells 7 and 8.
    g_Cls_DB->SysSerialNumber = "P-1"; // as the pack read that stored the trip leaves them
    g_Cls_DB->SysMachineNum = "M-1";
    g_Cls_DB->Record_Pack_Trip(key);
    auto& brakes = Open<frmReport_QuickBrake>();
    ASSERT_EQ(Cells({0, 1, 2, 3, 4, 5, 6, 7, 8}),
              key.car + "|10:29:21|32|" + key.driver + "|03-01 10:30:20|90|91|P-1|M-1");
    g_Cls_Report->Car_Code = "C-2";
    g_Cls_Report->Driver_Code = "D-2";
    brakes.Clear_View();
    // Car and driver follow the new selection, while all that belonged to the drawn brake goes
    // blank.
    EXPECT_EQ(Cells({0, 1, 2, 3, 4, 5, 6, 7, 8}), "C-2|||D-2|||||");

    // Start and end on the same day make a period of 1 day.
    g_Cls_Report->End_Date = g_Cls_Report->Start_Date;
    auto& average = Open<frmReport_AvgDay>();
    average.Set_Total_AVG("812.456");
    average.Set_AVG_Val("77");
    average.Set_Date_Val("2");
    average.Set_Drive_Code(key.driver);
    Activate_Again(average);
    ASSERT_EQ(Cells({0, 1, 6}), "812.5|1|" + key.driver);
    average.Clear_View();
    // Clearing leaves the total as it was handed over, 812.456 and not the rounded 812.5. The day
    // count drops to 0 and even the driver cell empties.
    EXPECT_EQ(Cells({0, 1, 2, 3, 4, 5, 6}), "812.456|0|||||");

    auto& daily = Open_Daily_Marks();
    ASSERT_EQ(Cells({0, 1, 2, 4, 5}), "D-2|2|85.3|P-77|");
    g_Cls_Report->Driver_Code = "D-3";
    // A serial handed over just before the clearing must not show up either.
    daily.Set_MachineSerial_Val("M-9");
    daily.Clear_View();
    EXPECT_EQ(Cells({0, 1, 2, 4, 5}), "D-3||||");
}

// The two trips lie on either side of New Year 2030, so the stored years 29 and 30 must both be
// read as 20xx. The selection names another car and driver, so a page that took its names from
// there would fail.
TEST_F(Graphs, Day_Graphs_Print_Each_Trip_Of_The_Period_Under_Its_Own_Names)
{
    const Trip_Key first{key.car, key.driver, "291231"};
    const Trip_Key second{key.car, key.driver, "300101"};
    for (const Trip_Key& trip : {first, second}) {
        Minute_Values speeds{};
        // Minutes count from midnight: 480 is 08:00, and 60 of them end with 08:59, the times
        // expected on the page.
        std::fill_n(speeds.begin() + 480, 60, 50);
        Minute_Values tenths{};
        std::fill_n(tenths.begin() + 480, 60, 8);
        Merge_Distances(Db(), trip, tenths);
        ASSERT_TRUE(g_Cls_DB->DB_Save_D_D1(trip, speeds, speeds, {}));
    }
    *g_Cls_Report = {.Car_Code = "999999", .Driver_Name = "Someone else"};
    const auto stored = All_Rows();
    QWidget& window = Open<frmPack_print>();
    const auto run = [&](QDate from, QDate to, const QString& car) {
        Enter_Date(window, "TDBDate1_0", from);
        Enter_Date(window, "TDBDate1_1", to);
        Type(window, "TDBText1", car);
        // Returns just the paths added by this run, an empty list if it printed nothing.
        const qsizetype earlier = Printed_Pdfs().size();
        Click(window, "Cmd_delete");
        return Printed_Pdfs().mid(earlier);
    };

    const QStringList over_new_year = run({2029, 12, 31}, {2030, 1, 1}, key.car);
    ASSERT_EQ(over_new_year.size(), 2);
    EXPECT_THAT(Take_Boxes(), ElementsAre(Plain("출력완료")));
    const QString name = Db().First("SELECT D_F2 FROM S_D2 WHERE D_F1 = ?", {key.driver})->At(0).Text();
    for (const QString& path : over_new_year) {
        const QString text = Pdf(path).Text();
        EXPECT_THAT(text, Has("Vehicle number : " + key.car + " Mgt No. : M-001"));
        EXPECT_THAT(text, Has("Driver name :" + name));
        EXPECT_THAT(text, Has("Car Code " + key.car + " Driver Code " + key.driver));
    }
    EXPECT_THAT(Pdf(over_new_year[1]).Text(), Has("beginning time 08 : 00 ending time 08 : 59"));

    // An empty car field means all cars: 4 cars on 2 days make 8 pages. The car code is the six
    // characters after the caption, and dropping repeats must leave 4.
    const QStringList all_cars = run(fleet.first_day, fleet.first_day.addDays(1), "");
    EXPECT_EQ(all_cars.size(), 8);
    QStringList cars;
    for (const QString& path : all_cars)
        cars << Pdf(path).Text().section("Vehicle number : ", 1).left(6);
    cars.removeDuplicates();
    EXPECT_EQ(cars.size(), 4);
    EXPECT_THAT(Take_Boxes(), ElementsAre(Plain("출력완료")));
    // A car without trips is no error; the run prints nothing and still reports that it is done.
    EXPECT_THAT(run(fleet.first_day, fleet.first_day, "nobody"), IsEmpty());
    EXPECT_THAT(Take_Boxes(), ElementsAre(Plain("출력완료")));

    {
        // The block limits how long the disk counts as full.
        const Full_Disk full(100);
        EXPECT_THAT(run(fleet.first_day, fleet.first_day.addDays(1), ""), IsEmpty());
    }
    EXPECT_THAT(Take_Errors(), ElementsAre(Site::Report_Operation));
    EXPECT_THAT(Take_Messages(), ElementsAre("Print Error")) << "the run stops at the first page that fails";

    // Unlike the average marks window, this form refuses a reversed period.
    EXPECT_THAT(run(fleet.first_day.addDays(1), fleet.first_day, ""), IsEmpty());
    EXPECT_THAT(Take_Boxes(), ElementsAre(Plain(Text::Period_Reversed)));
    // With no PDF folder there is no printer. The setting stays empty from here on, so the runs
    // that must print come before it.
    Write_Ini("PRINTER", "PDF FOLDER", "");
    EXPECT_THAT(run(fleet.first_day, fleet.first_day.addDays(1), ""), IsEmpty());
    EXPECT_THAT(Take_Boxes(),
                ElementsAre(Message{Text::No_Printer, Message::Icon::Information, Text::Print_Error}));
    EXPECT_EQ(All_Rows(), stored);
}

TEST_F(Graphs, Panels_Hold_Their_Own_Controls)
{
    QWidget& window = Open<frmPack_print>();
    // Held_By also descends into nested panels, so SSPanel1 lists SSPanel3_0 together with the
    // label and date inside it.
    const std::pair<const char*, const char*> panels[] = {
        {"SSPanel3_0", "Label1_0 TDBDate1_0"},
        {"SSPanel3_1", "Label1_1 TDBDate1_1"},
        {"SSPanel1", "SSPanel3_0 Label1_0 TDBDate1_0 SSPanel3_1 Label1_1 TDBDate1_1 Label1_4 TDBText1"},
        {"SSPanel4", "Cmd_delete Command1"}};
    for (const auto& [panel, held] : panels)
        EXPECT_EQ(Held_By(window, panel), held) << panel;
    EXPECT_EQ(Place_Of(window, "TDBDate1_0").left(), Place_Of(window, "TDBText1").left());
}

// The quick-brake window takes its data from g_Cls_DB, whereas the marks windows must be filled
// and activated again before they show theirs.
TEST_F(Graphs, Look_Right)
{
    Load_Trip_With_Brakes();
    g_Cls_Report->Start_Date = "20240301";
    g_Cls_Report->End_Date = "20240302";
    Check_Looks("frmReport_QuickBrake", [] { Open<frmReport_QuickBrake>(); });
    Check_Looks("frmReport_AvgDay", [this] {
        auto& window = Open<frmReport_AvgDay>();
        window.Set_Total_AVG("812.456");
        window.Set_Date_Val("2");
        window.Set_Drive_Code(key.driver);
        Activate_Again(window);
    });
    Check_Looks("frmReport_DayAVG", [this] { Open_Daily_Marks(); });
    Check_Looks("frmPack_print", [] { Open<frmPack_print>(); });
    for (const Language language : {Language::English, Language::Korean}) {
        // Set before the windows are opened and printed, so that screen and page are in the same
        // language.
        g_Language = language;
        Open<frmReport_DayAVG>().Set_Total_AVG("85.333");
        Open<frmReport_DayAVG>().Set_Date_Val("2");
        frame.setCurrentWidget(&Open<Graphs_Elsewhere>());
        Open<frmReport_DayAVG>();
        Keep(Print("Command1_0"), "frmReport_DayAVG");
        Open<frmReport_QuickBrake>();
        Keep(Print("Command1_0"), "frmReport_QuickBrake");
        Open<frmReport_AvgDay>().Set_Total_AVG("812.456");
        frame.setCurrentWidget(&Open<Graphs_Elsewhere>());
        Open<frmReport_AvgDay>();
        Keep(Print("Command1_0"), "frmReport_AvgDay");
    }
}

} // namespace
} // namespace tavik::analysis
