/*
 * Spreads the template's formats over the rows needed, fills in the grid's texts and numbers, and
 * puts the titles in last, so that a title wins over a grid value in the same cell. When no
 * workbook opens, nothing is exported.
 */
#include "statistics/template_export.h"

#include "platform/numbers.h"
#include "shell/excel_sheet.h"

namespace tavik::statistics {
namespace {

std::vector<Cell_Value> Row_Values(const Sheet_Layout& layout, const Grid_Cells& grid, int row)
{
    std::vector<Cell_Value> values;
    for (int column = 0; column < layout.columns.size(); ++column) {
        const QString text = grid.Text(row, column).remove('\n');
        // A text that is no number, such as a heading, goes in as text even in an 'N' column.
        const auto number = layout.columns[column] == 'N' ? Parse_Number(text) : std::nullopt;
        values.push_back(number ? Cell_Value(*number) : Cell_Value(text));
    }
    return values;
}

} // namespace

void Export_To_Template(const Sheet_Layout& layout, const Grid_Cells& grid, int rows,
                        const Title_Cells& titles)
{
    const auto book = Open_Excel_Sheet(layout.template_name, "condition");
    if (!book)
        return;

    // The column is a single letter, which allows 26 columns at most; eight end at 'H'.
    const auto last_column = static_cast<char>('A' + layout.columns.size() - 1);
    const Sheet_Block formats = book->Copy({'A', layout.format_row}, {last_column, layout.format_row});
    // With format row 5, grid row 0 lands on sheet row 4 and grid row 1 on row 5.
    const int heading_row = layout.format_row - 1;
    for (int row = 1; row <= rows + layout.ends_with_empty_row; ++row)
        book->Paste(formats, heading_row + row);
    for (int row = layout.writes_headings ? 0 : 1; row <= rows; ++row)
        book->Set_Row({'A', heading_row + row}, Row_Values(layout, grid, row));
    for (const auto& [cell, text] : titles)
        book->Set(cell, text);
    book->Select("A5");
    Hand_Over(*book);
}

} // namespace tavik::statistics
