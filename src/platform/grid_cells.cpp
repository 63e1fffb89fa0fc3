/*
 * Stores a grid's cells and columns, and works out how each cell looks and which cells show as
 * one. The setters for cells and columns check their indices, change the data and then call
 * `Cells_Changed`, the hook through which a derived class hears of it. Merging of equal texts is
 * kept as flags and worked out anew at each question, so changing a text needs no further step.
 */
#include "platform/grid_cells.h"

#include "platform/error.h"

namespace tavik {

void Grid_Cells::Check_Row(int row) const
{
    if (row < 0 || row >= Rows())
        throw Error(QString("The grid has no row %1.").arg(row));
}

const Grid_Cells::Column& Grid_Cells::Column_At(int column) const
{
    if (column < 0 || column >= Columns())
        throw Error(QString("The grid has no column %1.").arg(column));
    return m_columns[column];
}

const Grid_Cells::Cell& Grid_Cells::At(int row, int column) const
{
    Check_Row(row);
    // Called for its check alone. The indexing below relies on `Resize` keeping every row as long
    // as `m_columns`.
    Column_At(column);
    return m_rows[row].cells[column];
}

template <class Field, class New>
void Grid_Cells::Set(int row, int column, Field Cell::*field, const New& value)
{
    // `At` throws on a bad index before anything changes. Dropping const is sound, as this method
    // is itself non-const.
    const_cast<Cell&>(At(row, column)).*field = value;
    Cells_Changed();
}

template <class Field>
void Grid_Cells::Set(int column, Field Column::*field, Field value)
{
    const_cast<Column&>(Column_At(column)).*field = value;
    Cells_Changed();
}

void Grid_Cells::Resize(int rows, int columns)
{
    const bool only_adds_rows = rows >= Rows() && columns == Columns();
    // Taken before the resize, while `Rows()` still gives the old count. Going from 5 rows to 6
    // visits row 5 only; removing rows or changing the columns visits every row that stays.
    const int first_affected = only_adds_rows ? Rows() : 0;
    m_rows.resize(rows);
    m_columns.resize(columns);
    for (int row = first_affected; row < rows; ++row) {
        m_rows[row].cells.resize(columns);
        // Cuts blocks to the new size: with 4 rows left, one over rows 2 to 5 becomes rows 2 to 3.
        // An empty block stays empty.
        for (Cell& cell : m_rows[row].cells)
            cell.block &= Cell_Range(0, 0, columns, rows);
    }
    Cells_Changed();
}

void Grid_Cells::Set_Rows(int count)
{
    Resize(std::max(count, m_fixed_rows), Columns());
}

void Grid_Cells::Set_Columns(int count)
{
    Resize(Rows(), std::max(count, 0));
}

void Grid_Cells::Set_Fixed_Rows(int count)
{
    m_fixed_rows = std::max(count, 0);
    Set_Rows(Rows());
}

void Grid_Cells::Set_Fixed_Columns(int count)
{
    m_fixed_columns = count;
    Cells_Changed();
}

void Grid_Cells::Set_Text(int row, int column, const QString& text)
{
    Set(row, column, &Cell::text, text);
}

void Grid_Cells::Set_Row(int row, const QStringList& texts)
{
    for (int column = 0; column < texts.size(); ++column)
        Set_Text(row, column, texts[column]);
}

void Grid_Cells::Set_Headings(const QStringList& texts)
{
    Set_Columns(static_cast<int>(texts.size()));
    Set_Row(0, texts);
}

int Grid_Cells::Append_Row(const QStringList& texts)
{
    const int row = Rows();
    Set_Rows(row + 1);
    Set_Row(row, texts);
    return row;
}

void Grid_Cells::Set_Back_Colour(int row, int column, Colour colour)
{
    Set(row, column, &Cell::back, colour);
}

void Grid_Cells::Set_Fore_Colour(int row, int column, Colour colour)
{
    Set(row, column, &Cell::fore, colour);
}

void Grid_Cells::Set_Bold(int row, int column, bool is_bold)
{
    Set(row, column, &Cell::is_bold, is_bold);
}

void Grid_Cells::Set_Font_Size(int row, int column, int size)
{
    Set(row, column, &Cell::font_size, size);
}

void Grid_Cells::Set_Alignment(int column, Qt::Alignment alignment)
{
    Set(column, &Column::alignment, alignment & Qt::AlignHorizontal_Mask);
}

Cell_Look Grid_Cells::Look(int row, int column) const
{
    const Cell& cell = At(row, column);
    const bool is_fixed = Is_Fixed(row, column);
    // Defaults are filled in at reading, so changing the fixed counts also changes the look of
    // cells that set nothing. A fixed column keeps its own alignment.
    return {.back = cell.back.value_or(is_fixed ? grid_colour::heading : grid_colour::base),
            .fore = cell.fore.value_or(grid_colour::text),
            .is_bold = cell.is_bold.value_or(is_fixed),
            .font_size = cell.font_size,
            .alignment = row < m_fixed_rows ? Qt::AlignHCenter : m_columns[column].alignment};
}

void Grid_Cells::Set_Column_Widths(const std::vector<double>& shares)
{
    for (int column = 0; column < std::ssize(shares); ++column)
        Set(column, &Column::share, shares[column]);
}

void Grid_Cells::Set_Column_Hidden(int column, bool is_hidden)
{
    Set(column, &Column::is_hidden, is_hidden);
}

void Grid_Cells::Set_Column_Editable(int column, bool is_editable)
{
    Set(column, &Column::is_editable, is_editable);
}

void Grid_Cells::Set_Cell_Editable(int row, int column, bool is_editable)
{
    Set(row, column, &Cell::is_editable, is_editable);
}

bool Grid_Cells::Is_Editable(int row, int column) const
{
    // The cell's own setting beats the column's, whether it allows or forbids, and being fixed
    // beats both.
    return At(row, column).is_editable.value_or(Column_At(column).is_editable) && !Is_Fixed(row, column);
}

void Grid_Cells::Merge(int row, int column, int row_count, int column_count)
{
    // `QRect` takes x before y and includes its right and bottom: `Merge(2, 1, 3, 2)` covers rows
    // 2 to 4 and columns 1 to 2.
    const Cell_Range block(column, row, column_count, row_count);
    At(block.bottom(), block.right()); // fails before anything has changed
    for (int y = block.top(); y <= block.bottom(); ++y)
        for (int x = block.left(); x <= block.right(); ++x)
            Set(y, x, &Cell::block, block);
}

void Grid_Cells::Merge_Equal_In_Row(int row)
{
    Check_Row(row);
    m_rows[row].merges_equal = true;
    Cells_Changed();
}

void Grid_Cells::Merge_Equal_In_Column(int column)
{
    Set(column, &Column::merges_equal, true);
}

void Grid_Cells::Merge_Equal_Headings()
{
    m_merges_headings = true;
    Cells_Changed();
}

// A block from `Merge` wins and may span several rows. Otherwise the range is one row high: with
// A, A, B in a merging row, columns 0 and 1 both give columns 0 to 1.
Cell_Range Grid_Cells::Range_Across(int row, int column) const
{
    const Cell& cell = At(row, column);
    if (!cell.block.isEmpty())
        return cell.block;
    Cell_Range range(column, row, 1, 1);
    const bool merges = m_rows[row].merges_equal || (m_merges_headings && row < m_fixed_rows);
    if (!merges || cell.text.isEmpty())
        return range;

    const auto joins = [&](int x) {
        // The bounds come first, since `At` throws past the edge.
        return x >= 0 && x < Columns() && At(row, x).block.isEmpty() && At(row, x).text == cell.text;
    };
    while (joins(range.left() - 1))
        range.adjust(-1, 0, 0, 0);
    while (joins(range.right() + 1))
        range.adjust(0, 0, 1, 0);
    return range;
}

Cell_Range Grid_Cells::Merged_Range(int row, int column, int first_row, int last_row) const
{
    const bool is_heading = row < m_fixed_rows;
    // Confines the range to the fixed rows or to the others, whichever hold `row`, and brings
    // `INT_MAX` down to the last row before a height is computed from it.
    first_row = std::max(first_row, is_heading ? 0 : m_fixed_rows);
    last_row = std::min(last_row, (is_heading ? m_fixed_rows : Rows()) - 1);
    Cell_Range range =
        Range_Across(row, column) & Cell_Range(0, first_row, Columns(), last_row - first_row + 1);

    // Merging across comes first, so that every merged cell is a rectangle.
    const QString& text = At(row, column).text;
    const auto joins = [&](int y) {
        return y >= first_row && y <= last_row && At(y, column).text == text &&
               At(y, column).block.isEmpty() && Range_Across(y, column).width() == 1;
    };
    const bool merges = m_columns[column].merges_equal || (m_merges_headings && is_heading);
    // `joins(row)` tests the cell itself: one in a block, already wider than a column or outside
    // the given rows does not grow up or down.
    if (!merges || text.isEmpty() || !joins(row))
        return range;
    while (joins(range.top() - 1))
        range.adjust(0, -1, 0, 0);
    while (joins(range.bottom() + 1))
        range.adjust(0, 0, 0, 1);
    return range;
}

} // namespace tavik
