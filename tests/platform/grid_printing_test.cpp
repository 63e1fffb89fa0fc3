/*
 * Prints grids to PDF and reads the result back through Pdf, checking page count, text, positions
 * and colours. The fixture's ini entry must be written before PrintGrid runs, since
 * Only_Printed_Pdf then picks up the output.
 */
#include "platform/grid_printing.h"

#include "platform/ini_file.h"
#include "support/folder_test.h"
#include "support/pdf.h"
#include "support/screenshot.h"

namespace tavik {
namespace {

class Grid_Printing : public Folder_Test {
protected:
    Grid_Printing() { Write_Ini("PRINTER", "PDF FOLDER", "print"); }

    Grid_Cells grid;
};

TEST_F(Grid_Printing, Every_Row_Is_Printed_Once_Under_Repeated_Headings)
{
    grid.Set_Fixed_Rows(2);
    grid.Set_Headings(QStringList(5, "일일운행실태분석"));
    grid.Set_Font_Size(0, 0, 20);
    grid.Set_Row(1, {"Kind", "Time", "내용", "내용", "secret"});
    grid.Merge_Equal_Headings();
    // The texts of column 4 stay in the grid, so finding "secret" on a page would mean that hidden
    // columns are printed.
    grid.Set_Column_Hidden(4);
    grid.Set_Alignment(2, Qt::AlignLeft);
    QStringList expected;
    for (int event = 0; event < 60; ++event) {
        expected << QString("T%1").arg(event);
        const int row = grid.Append_Row({"", expected.last(), "속도 80km/h", "속도 80km/h", "secret"});
        grid.Merge_Equal_In_Row(row);
        if (event % 4 == 0)
            grid.Set_Back_Colour(row, 2, Colour{0x8080FF});
    }
    grid.Set_Text(2, 0, "급제동");
    // Covers the 60 event rows, 2 to 61, which run over two pages; the label must show once on
    // each of them.
    grid.Merge(2, 0, 60, 1);
    // Adds 138 empty rows after the 62 in use. The two pages expected below leave no room for
    // them.
    grid.Set_Rows(200);
    PrintGrid(grid, {.title = "Events"});

    const Pdf pdf = Only_Printed_Pdf();
    Keep_File(pdf.Path(), "grid.pdf");
    ASSERT_EQ(pdf.Orientations(), std::vector(2, Orientation::Portrait));
    QStringList printed;
    for (const int page : {1, 2}) {
        const QString text = pdf.Text(page);
        for (const QString& once :
             QStringList{"Events", "일일운행실태분석", "내용", "급제동", QString("%1/2").arg(page)})
            EXPECT_EQ(text.count(once), 1) << once << " in " << text;
        EXPECT_FALSE(text.contains("secret"));
        const QStringList times = text.simplified().split(' ').filter(QRegularExpression("^T\\d"));
        // The two equal cells of a row are merged, so the speed appears once for each time
        // printed.
        EXPECT_EQ(text.count("80km/h"), times.size());
        printed << times;
    }
    // Comparing the joined pages in order catches rows lost, repeated or swapped at the page
    // break.
    EXPECT_EQ(printed, expected);

    const auto words = pdf.Words();
    const auto speed = std::ranges::find(words, QString("80km/h"), &Pdf::Word::text);
    ASSERT_NE(speed, words.end());
    // The first speed found belongs to event 0, which is coloured. The colour value has blue in
    // its high byte, so 0x8080FF shows as red FF, green 80, blue 80. At 72 dots per inch a pixel
    // equals a point, so the word's position serves as the pixel row.
    EXPECT_EQ(pdf.Image(1, 72).pixelColor(500, qRound(speed->area.center().y())), QColor(0xFF, 0x80, 0x80));
}

TEST_F(Grid_Printing, A_Wide_Grid_Shrinks_To_The_Page)
{
    grid.Set_Headings(QStringList(14, "Acceleration_count"));
    PrintGrid(grid, {.orientation = Orientation::Landscape});

    const Pdf pdf = Only_Printed_Pdf();
    EXPECT_EQ(pdf.Orientations(), std::vector{Orientation::Landscape});
    double right = 0;
    for (const auto& word : pdf.Words())
        right = std::max(right, word.area.right());
    EXPECT_EQ(pdf.Text().count("Acceleration_count"), 14);
    EXPECT_NEAR(right, 810, 5); // of 842 points
}

} // namespace
} // namespace tavik
