/*
 * Drives a Grid in a real window with simulated keys and clicks, then checks its signals, stored
 * texts, column widths, merged ranges and painted pixels. The fixture connects the grid's three
 * signals to one list, told, so that their order across signals can be compared as well. Row 0 is
 * the heading row unless a case sets another number of fixed rows, so data normally starts at row
 * 1.
 */
#include "platform/grid.h"

#include "support/driving.h"
#include "support/folder_test.h"
#include "support/screenshot.h"

#include <QTest>
#include <QtWidgets>

namespace tavik {
namespace {

using testing::ElementsAre;

class Grids : public Folder_Test {
protected:
    Grids()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&grid);
        layout->addWidget(&next);
        window.resize(640, 360);
        window.show();
        // Keyboard focus works only in an active window, and the cases below depend on it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QObject::connect(&grid, &Grid::Current_Row_Changed,
                         [this](int row) { told << QString("row %1").arg(row); });
        QObject::connect(&grid, &Grid::Cell_Clicked, [this](int row, int column) {
            told << QString("click %1,%2").arg(row).arg(column);
        });
        QObject::connect(&grid, &Grid::Cell_Activated,
                         [this](int row, int column) { told << QString("open %1,%2").arg(row).arg(column); });
    }

    void Fill(int rows)
    {
        grid.Set_Headings({"Code", "Name", "Remarks"});
        // Only two of the three columns get a text; Remarks stays empty.
        for (int row = 1; row <= rows; ++row)
            grid.Append_Row({QString::number(row), "홍길동"});
    }

    QColor Colour_Seen(int row, int column)
    {
        const QPoint corner = grid.visualRect(grid.Index_Of(row, column)).topLeft();
        // Samples two pixels inside the cell's corner, to read the background rather than a border
        // or the text.
        return grid.viewport()->grab().toImage().pixelColor(corner + QPoint(2, 2));
    }

    QStringList told;
    QWidget window;
    Grid grid{"grid"};
    QLineEdit next;
};

TEST_F(Grids, Tell_What_The_User_Does_And_Nothing_That_Code_Does)
{
    Fill(100);
    grid.Set_Current_Row(90);
    EXPECT_EQ(grid.Current_Row(), 90);
    // Row 90 no longer exists among 50 rows, so there is no current row, which reads as -1.
    grid.Set_Rows(50);
    EXPECT_EQ(grid.Current_Row(), -1);
    grid.Set_Current_Row(3);
    grid.Clear_Data();
    // Clearing removes the data rows but keeps the headings; asking for a row that is gone throws.
    EXPECT_THAT(Row_Texts(grid, 0), ElementsAre("Code", "Name", "Remarks"));
    EXPECT_THROW(grid.Text(1, 0), Error);
    Fill(100);
    next.setFocus();
    grid.setFocus();
    // Setting, shrinking, clearing and focusing by code must not have raised a signal.
    EXPECT_EQ(told, QStringList());

    Press(grid, Qt::Key_Down);
    Click_Cell(grid, 80, 1);
    Press(grid, Qt::Key_Up);
    Press(grid, Qt::Key_Return);
    Double_Click_Cell(grid, 79, 2);
    // A change of row is told before the click that caused it. Return opens column 1, where the
    // last click was. The double click stays on row 79, so no row change is told, just the click
    // and then the opening.
    EXPECT_THAT(
        told, ElementsAre("row 1", "row 80", "click 80,1", "row 79", "open 79,1", "click 79,2", "open 79,2"));
    Press(grid, Qt::Key_Tab);
    EXPECT_TRUE(next.hasFocus());
}

TEST_F(Grids, Only_Chosen_Cells_Take_Typing)
{
    Fill(2);
    grid.Set_Column_Editable(1);
    // The setting of a single cell overrides that of its column.
    grid.Set_Cell_Editable(2, 1, false);
    const auto type_into = [&](int row, int column) {
        Click_Cell(grid, row, column);
        for (const Qt::Key key : {Qt::Key_X, Qt::Key_Y})
            Press(*QApplication::focusWidget(), key);
        return grid.Text(row, column);
    };
    EXPECT_EQ(type_into(1, 0), "1");
    EXPECT_EQ(type_into(2, 1), "홍길동");
    // The first key replaces the old text instead of adding to it, and the grid holds the typed
    // text while the editor is still open. Escape therefore has to put the old text back.
    EXPECT_EQ(type_into(1, 1), "xy");
    Press(*QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(grid.Text(1, 1), "홍길동");

    type_into(1, 1);
    Press(*QApplication::focusWidget(), Qt::Key_Return);
    // Lets pending events finish closing the editor before the focus is checked.
    QApplication::processEvents();
    EXPECT_TRUE(grid.hasFocus());
    EXPECT_EQ(grid.Text(1, 1), "xy");

    Press(grid, Qt::Key_Z);
    grid.Clear_Data(); // with the editor open
    QApplication::processEvents();
    // Only the heading row is left, and the open editor must not write into a row that is gone.
    EXPECT_EQ(grid.Rows(), 1);

    Fill(1);
    EXPECT_EQ(type_into(1, 1), "xy"); // and the window closes with the editor open
}

TEST_F(Grids, Columns_Fill_The_Width_By_Their_Shares_But_Never_Clip)
{
    Fill(10'000);
    grid.Set_Column_Widths({1, 3, 5});
    grid.Set_Column_Hidden(2);
    QApplication::processEvents();
    // With the third column hidden, its share of 5 drops out and the other two split the whole
    // width 1 to 3. The tolerance in the next check allows for rounding to whole pixels.
    EXPECT_EQ(grid.columnWidth(0) + grid.columnWidth(1), grid.viewport()->width());
    EXPECT_NEAR(grid.columnWidth(1), 3 * grid.columnWidth(0), 3);
    EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0);

    const QString wide = QString("서울 W").repeated(30);
    // The long text goes into the very last row, far outside the visible part, so widths cannot be
    // based on visible rows alone.
    grid.Set_Text(10'000, 0, wide);
    QApplication::processEvents();
    EXPECT_GT(grid.columnWidth(0), grid.fontMetrics().horizontalAdvance(wide));
    EXPECT_GT(grid.columnWidth(1), grid.fontMetrics().horizontalAdvance("홍길동"));
    // Both columns now keep the room their texts need, which exceeds the window, so the grid
    // scrolls sideways.
    EXPECT_GT(grid.horizontalScrollBar()->maximum(), 0);
}

TEST_F(Grids, Merge_And_Colour_Cells_Under_Headings_That_Stay)
{
    grid.Set_Fixed_Rows(3);
    grid.Set_Fixed_Columns(1);
    grid.Set_Headings({"일일운행실태분석", "", "", ""});
    grid.Merge(0, 0, 1, 4);
    grid.Set_Font_Size(0, 0, 20);
    grid.Set_Row(1, {"Kind", "Time", "Details", "Details"});
    grid.Set_Row(2, {"Kind", "Time", "From", "To"});
    grid.Merge_Equal_Headings();
    grid.Merge_Equal_In_Column(0);
    grid.Set_Alignment(2, Qt::AlignLeft);
    for (int event = 0; event < 40; ++event) {
        // Data starts at row 3, so event n is in row n + 3. The first three events repeat the
        // heading text "Kind", and even events have equal texts in columns 2 and 3.
        const int row = grid.Append_Row(
            {event < 3 ? "Kind" : "급제동", "10:15", "속도 80km/h", event % 2 ? "20" : "속도 80km/h"});
        grid.Merge_Equal_In_Row(row);
        grid.Set_Back_Colour(row, 2, Colour{0x8080FF});
    }
    grid.Set_Current_Row(6);
    Keep_Screenshot(window, "grid");

    // Cell_Range takes column, row, width and height, the reverse of the row and column order of
    // Merged_Range. Cell 0,2 thus lies in a range from column 0, row 0, four wide and one high.
    EXPECT_EQ(grid.Merged_Range(0, 2), Cell_Range(0, 0, 4, 1));
    EXPECT_EQ(grid.Merged_Range(2, 0), Cell_Range(0, 1, 1, 2));
    EXPECT_EQ(grid.Merged_Range(1, 3), Cell_Range(2, 1, 2, 1));
    // The three "Kind" cells of rows 3 to 5 form a range of their own and do not join the equal
    // heading above them.
    EXPECT_EQ(grid.Merged_Range(4, 0), Cell_Range(0, 3, 1, 3));
    EXPECT_EQ(grid.Merged_Range(4, 1), Cell_Range(1, 4, 1, 1));
    // Row 3 is an even event, so column 3 is merged into column 2 and shows its colour. Row 4 is
    // odd and its column 3 stays white.
    EXPECT_EQ(Colour_Seen(3, 3), QColor(0xFF, 0x80, 0x80));
    EXPECT_EQ(Colour_Seen(4, 3), QColor(Qt::white));
    EXPECT_EQ(Colour_Seen(4, 0), QColor("#eef2f7"));
    // Row 6 is the current row, shown by its own background.
    EXPECT_EQ(Colour_Seen(6, 1), QColor("#d6e8fa"));

    // The headings are painted above the viewport, so the viewport's top edge gives their height.
    const QRect headings(0, 0, grid.viewport()->width(), grid.viewport()->y());
    const QImage before = grid.grab(headings).toImage();
    // Row 42 is the last of 43 and forces a scroll; the image of the headings must not change.
    grid.Set_Current_Row(42);
    EXPECT_GT(grid.verticalScrollBar()->value(), 0);
    EXPECT_EQ(grid.grab(headings).toImage(), before);
}

TEST_F(Grids, A_Small_Sheet_Without_Fixed_Rows_Shows_All_Of_Them)
{
    grid.Set_Fixed_Rows(0);
    grid.Set_Fixed_Columns(1);
    grid.Set_Columns(2);
    grid.Set_Row(0, {"Engine oil", "80"});
    grid.Append_Row({"Two\nlines", "5"});
    grid.Fit_Height_To_Rows();
    Keep_Screenshot(window, "grid_sheet");
    Click_Cell(grid, 0, 1);
    EXPECT_EQ(grid.Current_Row(), 0);
    EXPECT_GT(grid.rowHeight(1), grid.rowHeight(0));
    // The viewport fits both rows exactly, including the taller one with two lines.
    EXPECT_EQ(grid.viewport()->height(), grid.rowHeight(0) + grid.rowHeight(1));
}

} // namespace
} // namespace tavik
