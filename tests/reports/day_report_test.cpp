/*
 * Prints the daily report and the inspection report and examines the PDF: text, page orientation,
 * pen strokes and single pixels. Most tests store a day made of driving and standing segments,
 * open the report window, click its print button and compare the page with the window or with an
 * earlier print. Printing borrows state that the screen also uses, namely the zoom and the output
 * direction, so several tests check that it is given back, after a failure too. The inspection
 * page draws from the picture box of the open report, hence a report window has to be in front
 * before it is printed.
 */
#include "charts/geometry.h"
#include "platform/ini_file.h"
#include "platform/picture_box.h"
#include "report_test.h"
#include "reports/inspection_day_page.h"
#include "sample/sample_fleet.h"
#include "support/screenshot.h"

#include <QTest>

namespace tavik::reports {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Something else to bring to the front, so that the report window is left and entered again.
struct Other_Window : Child_Window {
    Other_Window() : Child_Window("Other_Window", "Other", "info") {}
};

class Day_Report_Test : public Report_Test {
protected:
    static Pdf Print(const QString& day)
    {
        Click(Open_Report(day), "Command1_3");
        return Last_Pdf();
    }
    // Takes Picture2 from the front window, so the day's report must have been opened before.
    bool Print_Inspection(const Expenses& expenses)
    {
        return Report_inspection_Day(Control<Picture_Box>(*Front(), "Picture2"), expenses, "부산", "24.0");
    }
    static void Keep_Checked(const Pdf& pdf, const QString& name)
    {
        // The language is part of the name, so that the second round of a test does not overwrite
        // the file of the first.
        Keep_File(pdf.Path(), name + (g_Language == Language::Korean ? "_ko.pdf" : "_en.pdf"));
        for (int page = 1; page <= pdf.Page_Count(); ++page)
            EXPECT_THAT(Overlapping_Words(pdf, page), IsEmpty()) << name << " page " << page;
    }
};

TEST_F(Day_Report_Test, A_Short_Day_Is_One_Page_With_What_The_Window_Shows)
{
    // Three segments are ten minutes of driving, eleven of standing and ten of driving, with 12 km
    // for each drive: 31 minutes and 24.0 km in all. The row 06:00 to 06:09 prints 00:09, the
    // difference of its two times, while the totals count all ten minutes.
    Store_Day("240301", 3);
    Db().Execute("UPDATE D_D1 SET D_F9 = 2, D_F14 = 87.5");
    Add_Repair("240301", "Wiper", "Changed", "500");
    g_Cls_DB->SysMachineNum = "4711"; // as the pack read that stored the day leaves it
    g_Cls_DB->Record_Pack_Trip({"001001", "000101", "240301"});
    QWidget& window = Open_Report("240301");
    Type(window, "Text2", "Road closed");
    auto& repairs = Control<Grid>(window, "VSFlexGrid6");
    Double_Click_Cell(repairs, 1, 1);
    // The cell editor is still open when print is clicked; "Wiper Cleaned 500" on the page shows
    // that the unfinished entry is taken over first.
    QTest::keyClicks(QApplication::focusWidget(), "Cleaned");

    Click(window, "Command1_3");

    const Pdf pdf = Only_Printed_Pdf();
    EXPECT_THAT(pdf.Orientations(), ElementsAre(Orientation::Landscape));
    const QString text = pdf.Text();
    for (const char* part :
         {"Daily operation report", "001001 김민준/000101 M-001", "M - 4711 P - 00000000",
          "Operating date : 2024.03.01", "Date of print : 2024.3.20", "한빛운수", "Wiper Cleaned 500",
          "06:00 06:09 Operation 00:09 12.0", "Daily total 00:31 24.0", "Operating time 00:20",
          "Non-operating hours 00:11 06 : 00 06 : 30 24.0Km 72Km", "Total 00:31 연료소모량 6.0 L",
          "Road closed", "Evaluation marks= 87.5", "Quick speed-up Freq.= 2", "R.P.M sensor = Good",
          "Handle Oil", "2024-03-01"})
        EXPECT_THAT(text, Has(part));
    // From here on the expected texts come from the window's own grids, so page and screen cannot
    // drift apart unnoticed.
    const auto& work = Control<Grid>(window, "VSFlexGrid2");
    EXPECT_THAT(text, Has(work.Text(2, 4) + " " + work.Text(2, 5)));
    const auto& total = Control<Grid>(window, "VSFlexGrid7");
    EXPECT_EQ(Line_From(pdf, "total"), "total " + total.Text(0, 1) + ' ' + total.Text(0, 4));
    EXPECT_THAT(text, Has("연료소모량 " + work.Text(3, 3)));
    EXPECT_THAT(Take_Messages(), IsEmpty());
}

TEST_F(Day_Report_Test, More_Than_Thirteen_Segments_Go_On_Portrait_Pages_Of_Forty)
{
    const struct {
        int segments;
        // Segments listed on each page, the landscape page first. Up to 13 fit there; from 14 on
        // it lists none and refers to the attachment. Forty fill a portrait page completely, which
        // pushes the total onto a third.
        std::vector<int> on_pages;
        const char* total;
    } cases[] = {{13, {13}, "Daily total 02:16 84.0"},
                 {14, {0, 14}, "Daily total 02:27 84.0 0.0"},
                 {40, {0, 40, 0}, "Daily total 07:00 240.0 0.0"},
                 {41, {0, 40, 1}, "Daily total 07:10 252.0 0.0"}};
    int day = 240301;
    for (const auto& [segments, on_pages, total] : cases) {
        SCOPED_TRACE(segments);
        Store_Day(QString::number(day), segments);
        const Pdf pdf = Print(QString::number(day));

        std::vector orientations(on_pages.size(), Orientation::Portrait);
        orientations.front() = Orientation::Landscape;
        ASSERT_EQ(pdf.Orientations(), orientations);
        for (int page = 1; page <= pdf.Page_Count(); ++page) {
            const QString text = pdf.Text(page);
            // Counts the segment rows by their two times followed by the kind, which leaves out
            // the total and the headings.
            EXPECT_EQ(text.count(QRegularExpression(R"(\d\d:\d\d \d\d:\d\d (Non-)?Operation)")),
                      on_pages[page - 1]);
            EXPECT_EQ(text.contains(total), page == pdf.Page_Count());
            EXPECT_EQ(text.contains("* Separate attachment (Operation information) Reference"),
                      page == 1 && segments > 13);
            EXPECT_EQ(text.contains("M-001001 / P-000101 / 2024.03.0" + QString::number(day % 10)), page > 1);
        }
        ++day;
    }
    // The forty segments before it last seven hours from 06:00, so the 41st begins at 13:00 and
    // stands alone on the last page.
    EXPECT_THAT(Last_Pdf().Text(3), Has("13:00 13:09 Operation 00:09 12.0"));
}

TEST_F(Day_Report_Test, Durations_Do_Not_Wrap_At_Midnight)
{
    Minute_Values speeds;
    // Driving in all 1440 minutes has to give 24:00; a time of day would wrap round to 00:00.
    speeds.fill(60);
    Store_Minutes("240301", speeds, {});
    EXPECT_THAT(Print("240301").Text(),
                testing::AllOf(Has("Daily total 24:00"), Has("Operating time 24:00")));
    EXPECT_EQ(Control<Grid>(*Front(), "VSFlexGrid7").Text(0, 1), "24:00");

    // Clears the first 1335 minutes, so driving begins at 22:15 and lasts to the end of the day.
    // That end is printed as 00:00, yet the duration must come out as 105 minutes and not as a
    // negative one.
    std::fill_n(speeds.begin(), 22 * 60 + 15, 0);
    Store_Minutes("240302", speeds, speeds);
    EXPECT_THAT(Print("240302").Text(), Has("22:15 00:00 Operation 01:45"));
}

TEST_F(Day_Report_Test, The_Chart_Shows_The_Whole_Day_Whatever_Zoom_Was_Left)
{
    Store_Day("240301", 3);
    const QImage expected = Print("240301").Image();
    // A zoom left behind by another chart; the second print must still match the first pixel for
    // pixel.
    g_Cls_DB->Zoom_Type = g_Cls_DB->Zoom_ETime = 60;

    Click(*Front(), "Command1_3");

    EXPECT_EQ(Printed_Pdfs().size(), 2);
    EXPECT_TRUE(Last_Pdf().Image() == expected);
    EXPECT_EQ(g_Cls_DB->Zoom_Type, charts::whole_day) << "the screen's own zoom is in force again";
}

TEST_F(Day_Report_Test, The_Chart_Draws_Its_Traces_With_A_Wide_Pen_On_Paper_Only)
{
    Store_Day("240301", 5);
    const std::vector<Pdf::Stroke> strokes = Print("240301").Strokes();
    // Keeps the widths of unfilled strokes with more than two points, which are the curves.
    // Two-point lines in the same colour are bars or marks and would blur the result.
    const auto widths = [&](QColor colour) {
        std::vector<double> found;
        for (const Pdf::Stroke& stroke : strokes) // bars and marks are filled, or a single line
            if (stroke.colour == colour && !stroke.is_filled && stroke.points.size() > 2)
                found.push_back(stroke.width);
        return found;
    };
    constexpr double wide = 2.25; // three pixels of 0.75 points
    EXPECT_THAT(widths(QColor(0, 0, 192)), ElementsAre(wide));

    // Here the two-point lines are kept as well, because the first of them is the one still drawn
    // with the narrow pen.
    std::vector<double> distance;
    for (const Pdf::Stroke& stroke : strokes)
        if (stroke.colour == QColor(0, 128, 0))
            distance.push_back(stroke.width);
    ASSERT_GE(distance.size(), 2);
    EXPECT_EQ(distance.front(), 0.75) << "the printer widens its pen after the first line";
    EXPECT_THAT(std::vector(distance.begin() + 1, distance.end()), testing::Each(wide));
    EXPECT_THAT(widths(QColor(192, 0, 192)), testing::Each(wide)) << "the engine curve keeps that pen";
    // Each() also holds for an empty list, so the engine curve has to be shown to exist.
    EXPECT_FALSE(widths(QColor(192, 0, 192)).empty());

    for (const Drawn_Line& line : Control<Picture_Box>(*Front(), "Picture2").Lines())
        EXPECT_EQ(line.pen.width, 1);
}

TEST_F(Day_Report_Test, The_Configuration_Drops_Checklist_And_Rpm_Line_But_Not_The_Bars)
{
    Store_Day("240301", 3);
    Db().Execute("UPDATE S_D1 SET D_F24 = '25000'");
    Add_Repair("240101", "Tire", "", "5000");
    g_Cls_Config->C_Oil = g_Cls_Config->C_RPM = 0;

    const Pdf pdf = Print("240301");

    EXPECT_THAT(pdf.Text(), Has("Speed sensor = Good"));
    for (const char* part : {"Tire", "100%", "R.P.M sensor"})
        EXPECT_THAT(pdf.Text(), testing::Not(Has(part)));
    // The tyres' bar runs from 783.5 to 797.5 points.
    const QImage page = pdf.Image(1, 72);
    EXPECT_EQ(page.pixelColor(795, 548), QColor(0, 0, 192));
    EXPECT_EQ(page.pixelColor(802, 548), QColor(Qt::white));
}

TEST_F(Day_Report_Test, Without_A_Printer_Or_After_A_Failure_The_Next_Page_Is_Whole)
{
    Store_Day("240301", 3);
    const QImage expected = Print("240301").Image();
    // Leaving the report and coming back makes it draw its chart again. Were the output still
    // directed to the printer, the shapes would differ from those taken at the start.
    const auto chart = [&] {
        frame.setCurrentWidget(&Open<Other_Window>());
        frame.setCurrentWidget(&Window<frmReport_DriveDay1>());
        return Control<Picture_Box>(*Front(), "Picture2").Shapes();
    };
    const Drawing on_screen = chart();

    // An empty folder counts as having no printer: a message appears and no page is begun.
    Write_Ini("PRINTER", "PDF FOLDER", "");
    Click(*Front(), "Command1_3");
    EXPECT_THAT(Take_Boxes(),
                ElementsAre(Message{Text::No_Printer, Message::Icon::Information, Text::Print_Error}));
    EXPECT_EQ(g_Cls_DB->Out_Direction, 0);
    EXPECT_TRUE(chart() == on_screen);

    Write_Ini("PRINTER", "PDF FOLDER", "print");
    auto& maintenance = Control<Grid>(*Front(), "VSFlexGrid5");
    // A text that is no percentage makes the page fail while it is being built. The count of one
    // PDF afterwards shows that no half-finished file stays behind.
    maintenance.Set_Text(3, 1, "?");
    Click(*Front(), "Command1_3");
    EXPECT_THAT(Take_Errors(), ElementsAre(Site::Report_Drive_Day));
    EXPECT_THAT(Take_Messages(), ElementsAre("Print Error"));
    EXPECT_EQ(g_Cls_DB->Out_Direction, 0);
    EXPECT_EQ(Printed_Pdfs().size(), 1);
    EXPECT_TRUE(chart() == on_screen);

    // With the cell restored, the next page must equal the first one, so nothing of the failed
    // attempt may be left in it.
    maintenance.Set_Text(3, 1, "0%");
    Click(*Front(), "Command1_3");
    EXPECT_EQ(Printed_Pdfs().size(), 2);
    EXPECT_TRUE(Last_Pdf().Image() == expected);
}

TEST_F(Day_Report_Test, Long_Texts_Stay_In_Their_Cells)
{
    Store_Day("240301", 3);
    g_Cls_Config->U_Name = "Hanbit Express Transport and Logistics Corporation";
    // Too wide for its column even without spaces to break at; the expected "W…" shows that it is
    // cut with an ellipsis.
    Add_Repair("240301", QString(300, 'W'), "Front and rear brake linings replaced and adjusted", "500");
    QWidget& window = Open_Report("240301");
    Type(window, "Text2", "First line\n" + QString("and so on ").repeated(400));

    Click(window, "Command1_3");

    Keep_Checked(Last_Pdf(), "long_texts");
    for (const char* part : {"Corporation", "adjusted", "W…", "First line"})
        EXPECT_THAT(Last_Pdf().Text(), Has(part));
}

TEST_F(Day_Report_Test, The_Inspection_Report_Has_Dispatch_Fuel_And_Expenses)
{
    Store_Day("240301", 3);
    Print("240301");
    g_Drive_Day_Consumables = {{"R-1", "A-7", "Shipper1", "Steel", "Ulsan", "25", "900"},
                               {"R-2", "", "", "Sand"}};
    // The entry with a name alone is left out of the page, while "South" is printed because it has
    // a second text.
    g_Cls_Report->m_C_Oil = {{"North", "120", "08:10", "0.4"}, {"Lonely"}, {"South", "80"}};
    g_Cls_DB->Engin = "007";
    const auto stored = All_Rows();

    // The blank amount in the middle counts as nothing: 12,345,678 and 8,700,001 add up to
    // 21,045,679.
    ASSERT_TRUE(Print_Inspection({"12345678", "", "8700001"}));

    const Pdf pdf = Last_Pdf();
    EXPECT_THAT(pdf.Orientations(), ElementsAre(Orientation::Landscape));
    EXPECT_EQ(Line_From(pdf, "R-1"), "R-1 A-7 Shipper1 Steel Ulsan 25 900");
    EXPECT_EQ(Line_From(pdf, "R-2"), "R-2 Sand");
    EXPECT_EQ(Line_From(pdf, "North"), "North 120 08:10 0.4");
    EXPECT_EQ(Line_From(pdf, "South"), "South 80");
    for (const char* part :
         {"부산", "Operating date : 2024.03.01", "12,345,678 8,700,001", "Sub total 21,045,679",
          "06:00 06:09 Operation 00:09 12.0", "Daily total 00:31 24.0", "Operating time 00:20",
          "Engine over-rotation= 7", "Under drive Freq= 0", "Timing belt", "장비소모잔량"})
        EXPECT_THAT(pdf.Text(), Has(part));
    EXPECT_THAT(pdf.Text(), testing::Not(Has("Lonely")));
    EXPECT_EQ(All_Rows(), stored);
}

TEST_F(Day_Report_Test, The_Inspection_Report_Prints_No_Repairs_And_Refuses_A_Garbled_Amount)
{
    Store_Day("240301", 3);
    Open_Report("240301");
    g_Drive_Day_Trips.assign(1, {});
    // Neither row has a fourth text, unlike the rows that were printed in the test before, so both
    // must stay off the page.
    g_Drive_Day_Consumables = {{"Wiper", "Changed", "500"}, {"R-2", "", "", "", "Ulsan"}};

    // One amount that is no number refuses the whole page, although the 12 before it is valid.
    EXPECT_FALSE(Print_Inspection({"12", "lots"}));
    EXPECT_THAT(Take_Errors(), ElementsAre(Site::Report_Drive_Day));
    EXPECT_THAT(Take_Messages(), ElementsAre("Print Error"));

    EXPECT_TRUE(Print_Inspection({}));
    const QString text = Only_Printed_Pdf().Text();
    EXPECT_THAT(text, Has("Sub total 0"));
    EXPECT_THAT(text, testing::Not(testing::AnyOf(Has("Wiper"), Has("Ulsan"))));
}

TEST_F(Day_Report_Test, No_Words_Overlap)
{
    Sample_Fleet{.cars = 1, .days = 1}.Store();
    Store_Day("240302", 45);
    Db().Execute("UPDATE S_D1 SET D_F24 = '25000'");
    Db().Execute("UPDATE D_D4 SET D_F6 = '오후에 우천으로 서행 운전'");
    for (const Language language : {Language::English, Language::Korean}) {
        g_Language = language;
        Add_Repair("240301", Text::Engine_Oil, "교환", "10000");
        Add_Repair("240301", Text::Tire, "앞바퀴 위치 교환", "4000");
        // Set anew in each round, because the round before leaves 20 behind.
        g_Non_Drive_Time = 10;
        Keep_Checked(Print("240302"), "long_day");
        g_Non_Drive_Time = 20; // few enough segments for one page
        Keep_Checked(Print("240301"), "short_day");
        g_Drive_Day_Consumables = {{"R-1", "A-7", "대한제강", "철근", "부산-울산", "25", "900,000"}};
        g_Cls_Report->m_C_Oil = {{"양산 주유소", "120", "08:10", "0.4"}};
        Print_Inspection({"150000", "", "25000", "8000"});
        Keep_Checked(Last_Pdf(), "inspection");
    }
}

} // namespace
} // namespace tavik::reports
