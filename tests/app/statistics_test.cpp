/*
 * Opens the statistics windows from menus and toolbar over a small stored fleet, and checks that
 * they list its trips and that their exports and prints carry what the grid shows. Each window is
 * first made to fill its grid with SSCommand1; the grid's own texts then serve as the expected
 * values for the workbook or the PDF, so no figures of the fleet are written into the tests.
 */
#include "app_test.h"
#include "sample/sample_fleet.h"
#include "support/pdf.h"
#include "support/xlsx.h"

namespace tavik {
namespace {

using Statistics_Entries = App_Test;

TEST_F(Statistics_Entries, Open_Windows_That_List_The_Stored_Trips)
{
    Sample_Fleet{.cars = 2, .days = 1, .first_day = now.date()}.Store();
    const auto lists_trips = [](QWidget* window, const QString& name) {
        ASSERT_NE(window, nullptr) << name;
        EXPECT_EQ(window->objectName(), name);
        Click(*window, "SSCommand1");
        // The grid column is the letter's distance from A, so row 5 and 'B' compare cell B5 with
        // grid column 1. Line breaks are taken out of the grid's text first, and the check for an
        // empty cell keeps two blanks from passing as equal.
        EXPECT_GE(Control<Grid>(*window, "VSFlexGrid1").Rows(), 3) << name;
        // Closed because Frm_daydrive and frm_CarCondition come up once more below, from the
        // toolbar.
        window->close();
    };
    lists_trips(Click_Entry(Text::Menu_Analysis, Text::Daily_Operation_Information), "frm_dayreport");
    lists_trips(Click_Entry(Text::Menu_Operation_Status, Text::Menu_Daily_Status), "Frm_daydrive");
    lists_trips(Click_Entry(Text::Menu_Operation_Status, Text::Menu_Monthly_Status), "frm_CarCondition");
    lists_trips(Click_Tool(6), "Frm_daydrive");
    lists_trips(Click_Tool(8), "frm_CarCondition");
    lists_trips(Click_Tool(13), "frm_overfuel");
}

TEST_F(Statistics_Entries, Export_Or_Print_What_Their_Grid_Lists)
{
    Sample_Fleet{.cars = 2, .days = 1, .first_day = now.date()}.Store();
    // The sheet's row that takes the grid's first row, and a column of texts to compare.
    const auto exports_its_grid = [this](QWidget* window, int sheet_row, char text_column) {
        Click(*window, "SSCommand1");
        const Grid& grid = Control<Grid>(*window, "VSFlexGrid1");
        Click(*window, window->objectName() == "frm_daystatus" ? "Command1" : "Command5");
        const Xlsx book = Take_Workbook(opened_files);
        const QString cell = QString(text_column) + QString::number(sheet_row);
        EXPECT_EQ(book.Cell(cell), grid.Text(1, text_column - 'A').remove('\n')) << window->objectName();
        EXPECT_FALSE(book.Cell(cell).isEmpty()) << window->objectName();
        return book;
    };
    exports_its_grid(Click_Entry(Text::Menu_Analysis, Text::Daily_Operation_Information), 4, 'B');
    const Xlsx daily =
        exports_its_grid(Click_Entry(Text::Menu_Operation_Status, Text::Menu_Daily_Status), 5, 'B');
    EXPECT_TRUE(daily.Cell("F5").startsWith('#')) << "a count is a number";

    QWidget& ranking = *Click_Entry(Text::Menu_Operation_Status, Text::Menu_Monthly_Status);
    const Xlsx month = exports_its_grid(&ranking, 4, 'B');
    EXPECT_TRUE(month.Cell("M4").startsWith('#')) << "a score is a number";
    // A click on this cell of the ranking leads to the car's details, which have an export button
    // of their own.
    Click_Cell(Control<Grid>(ranking, "VSFlexGrid1"), 1, 13);
    QWidget& details = *g_Windows->currentWidget();
    ASSERT_EQ(details.objectName(), "frm_daystatus");
    Click(details, "Command1");
    EXPECT_EQ(Take_Workbook(opened_files).Cell("A4"), Control<Grid>(details, "VSFlexGrid1").Text(1, 0));

    QWidget& fuel = *Click_Tool(13);
    Click(fuel, "SSCommand1");
    // Read before the print, to be looked for in the PDF: this window prints where the others
    // export.
    const QString first_car = Control<Grid>(fuel, "VSFlexGrid1").Text(1, 1);
    Click(fuel, "Command5");
    EXPECT_THAT(Only_Printed_Pdf().Text().toStdString(), testing::HasSubstr(first_car.toStdString()));
    EXPECT_THAT(Take_Messages(), testing::IsEmpty());
}

} // namespace
} // namespace tavik
