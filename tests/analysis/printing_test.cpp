/*
 * Prints the day chart, the hour chart and the daily report to PDF and checks the pages against
 * what the screen shows and what the database holds. The Printing fixture stores a fleet; a test
 * previews an analysis, sets cursor or zoom by clicks and prints through the window in front. Page
 * images are compared for cursor and zoom, page texts for names and figures. Failures are provoked
 * through the PDF folder setting and a full disk, after which the chart must draw and print as
 * before.
 */
#include "analysis_test.h"
#include "platform/ini_file.h"
#include "platform/picture_box.h"
#include "support/pdf.h"
#include "support/screenshot.h"

namespace tavik::analysis {
namespace {

using testing::ElementsAre;

class Printing : public Analysis_Test {
protected:
    Printing()
    {
        fleet.Store();
        g_Cls_Config->U_Name = "한빛운수";
    }

    // Looked up anew at each call, so it follows the front window when a test moves between
    // charts.
    Picture_Box& Picture() { return Control<Picture_Box>(*Front(), "Picture2"); }

    void Click_Middle()
    {
        // The point is worked out in chart units from the current graph edges and then turned into
        // pixels.
        const double x = (charts::g_Graph_Left + charts::g_Graph_Right) / 2;
        QTest::mouseClick(&Picture(), Qt::LeftButton, {}, Picture().To_Pixel(x, charts::g_Speed_Top + 100));
    }

    Pdf Print()
    {
        // The count before the click is the index of the new PDF.
        const qsizetype earlier = Printed_Pdfs().size();
        Click(*Front(), "Command1_3");
        return Pdf(Printed_Pdfs().value(earlier));
    }
};

/// Where the red dashes of the cursor stand, as a share of the width inside the page's margins.
double Cursor_Share(const QImage& page)
{
    // Counts the clearly red pixels in each column. Red must exceed both green and blue by more
    // than 60, so black, grey and white score nothing, and the column with the highest count is
    // the cursor.
    std::vector<int> reds(page.width());
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            reds[x] +=
                qRed(page.pixel(x, y)) - std::max(qGreen(page.pixel(x, y)), qBlue(page.pixel(x, y))) > 60;
    // On a page 1684 pixels wide the margin is 46, so a cursor in column 842 gives (842 - 46) /
    // (1684 - 92) = 0.5.
    const double margin = page.width() * 23 / 842.0;
    return (std::ranges::max_element(reds) - reds.begin() - margin) / (page.width() - 2 * margin);
}

TEST_F(Printing, Each_Chart_Window_Prints_Its_Chart_Cursor_And_Read_Outs)
{
    for (const auto& [kind, title] : {std::pair{Analysis::Day_Chart, Text::Operation_Analysis},
                                      {Analysis::Hour_Chart, Text::Per_Second_Graph}}) {
        for (const Language language : {Language::English, Language::Korean}) {
            g_Language = language;
            QWidget& window = Preview(kind);
            Click_Middle();

            const Pdf pdf = Print();

            Keep_File(pdf.Path(),
                      window.objectName() + (language == Language::Korean ? "_ko.pdf" : "_en.pdf"));
            EXPECT_THAT(pdf.Orientations(), ElementsAre(Orientation::Landscape));
            const QString text = pdf.Text();
            for (const QString& part :
                 QStringList{title, "한빛운수", ": M-001", ":김민준", Text_Of(window, "TDBText1_2"),
                             QString(Text::Driver_Code) + " 000101"})
                EXPECT_TRUE(text.contains(part)) << part << " is not in " << text;
            // Both sides are shares of a width, which makes page and screen comparable whatever
            // their resolution.
            EXPECT_NEAR(Cursor_Share(pdf.Image()), Picture().Line_Base().x / Picture().ScaleWidth(), 0.003);
        }
    }
}

// The hour chart is opened from the day chart, printed and left again. The day chart's second page
// must match its first pixel for pixel, cursor and zoom included.
TEST_F(Printing, The_Day_Chart_Prints_Its_Own_Zoom_After_The_Hour_Chart)
{
    QWidget& day = Preview(Analysis::Day_Chart);
    Click_Middle();
    Click(day, "Option1_2");
    const QImage expected = Print().Image();

    Click(day, "Command2");
    Print();
    Click(*Front(), "Command1_4");

    EXPECT_TRUE(Print().Image() == expected);
}

TEST_F(Printing, Without_A_Printer_Or_After_A_Failure_The_Charts_Go_On_As_Before)
{
    for (const Analysis kind : {Analysis::Day_Chart, Analysis::Hour_Chart}) {
        QWidget& window = Preview(kind);
        Click_Middle();
        // Changing the zoom and returning makes the chart draw again, so a scale left over from a
        // failed print would show in the shapes.
        const auto zoomed_and_back = [&] {
            Click(window, "Option1_2");
            Click(window, "Option1_4");
            return std::pair(Picture().Shapes(), Picture().Line_Base());
        };
        const auto screen = zoomed_and_back();
        const QImage page = Print().Image();

        Write_Ini("PRINTER", "PDF FOLDER", "");
        Click(window, "Command1_3");
        EXPECT_THAT(Take_Boxes(),
                    ElementsAre(Message{Text::No_Printer, Message::Icon::Information, Text::Print_Error}));
        EXPECT_TRUE(zoomed_and_back() == screen);

        // Restores the folder first, so that the next failure comes from the full disk and not
        // from a missing printer.
        Write_Ini("PRINTER", "PDF FOLDER", "print");
        {
            const Full_Disk full(100);
            Click(window, "Command1_3");
        }
        EXPECT_THAT(Take_Errors(), ElementsAre(Site::Report_Operation));
        EXPECT_THAT(Take_Messages(), ElementsAre("Print Error"));
        EXPECT_TRUE(zoomed_and_back() == screen);
        EXPECT_TRUE(Print().Image() == page);
    }
}

TEST_F(Printing, The_Selector_Opens_The_Daily_Report_And_Comes_Back_After_It)
{
    // The distance is stored in tenths: 1234 prints as 123.4Km, and 123.4 / 2.5 = 49.36 prints as
    // 49.4 L.
    Db().Execute("UPDATE S_D1 SET D_F7 = '2.5'");
    Db().Execute("UPDATE D_D1 SET D_F8 = 1234");
    QWidget& report = Preview(Analysis::Daily_Report);
    ASSERT_EQ(report.objectName(), "frmReport_DriveDay1");

    const QString text = Print().Text();
    for (const char* part : {"001001 김민준/000101 M-001", "2024.03.01", "123.4Km", "49.4 L"})
        EXPECT_TRUE(text.contains(part)) << part << " is not in " << text;

    // With the selector closed, the report's button has to open it again.
    Window<frmReport_Main>().close();
    Click(report, "Command1_4");
    ASSERT_NE(Front(), nullptr);
    EXPECT_EQ(Front()->objectName(), "frmReport_Main");

    // Without its distance row the trip has no report; the selector stays in front and says so.
    Delete_Row(Db(), Table::Distances, key.Text());
    EXPECT_EQ(Preview(Analysis::Daily_Report).objectName(), "frmReport_Main");
    EXPECT_THAT(Take_Messages(), ElementsAre(QString(Text::No_Data)));
}

TEST_F(Printing, The_Daily_Report_Invents_No_Fuel_Use_For_A_Car_Whose_Rate_Is_No_Use)
{
    Db().Execute("UPDATE D_D1 SET D_F8 = 980");
    const auto fuel_with = [&](const Value& rate) {
        Save_Row(Db(), Table::Cars, key.car, {{7, rate}});
        Preview(Analysis::Daily_Report);
        return Control<Grid>(*Front(), "VSFlexGrid2").Text(3, 3);
    };
    // For 98.0 km, a rate of 3.5 gives 28.0 L. A null or empty rate counts as 4 and gives 24.5 L,
    // while zero, negative or non-numeric rates give 0.
    const std::pair<Value, const char*> cases[] = {
        {"3.5", "28.0 L"}, {Value(), "24.5 L"}, {"", "24.5 L"}, {"0", "0"}, {"-2.5", "0"}, {"many", "0"},
    };
    for (const auto& [rate, fuel] : cases)
        EXPECT_EQ(fuel_with(rate), QString(fuel)) << rate.Text();
    EXPECT_THAT(Print().Text(), testing::Not(Has("24.5 L")));

    // A car with no row at all is treated like one with an empty rate.
    Delete_Row(Db(), Table::Cars, key.car);
    Preview(Analysis::Daily_Report);
    EXPECT_EQ(Control<Grid>(*Front(), "VSFlexGrid2").Text(3, 3), "24.5 L");
}

TEST_F(Printing, The_Daily_Report_Cuts_A_Start_And_End_That_Are_No_Number_By_Their_Characters)
{
    // The text is split after two characters, so 08ab shows as "08 : ab" on screen and on paper.
    Save_Row(Db(), Table::Trips, key.Text(), {{5, "08ab"}, {7, "17ab"}});
    Preview(Analysis::Daily_Report);
    const auto& work = Control<Grid>(*Front(), "VSFlexGrid2");
    EXPECT_EQ(work.Text(2, 2) + '|' + work.Text(2, 3), "08 : ab|17 : ab");
    Keep_Screenshot(*Front(), "daily_report_times_as_stored");
    const QString text = Print().Text();
    Keep_File(Printed_Pdfs().back(), "daily_report_times_as_stored.pdf");
    for (const char* part : {"08 : ab", "17 : ab"})
        EXPECT_TRUE(text.contains(part)) << part << " is not in " << text;
}

} // namespace
} // namespace tavik::analysis
