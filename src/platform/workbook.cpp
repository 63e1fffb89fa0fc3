/*
 * Fills a worksheet in memory and passes its rows, lowest number first, to a writer whose file
 * lies in a hidden work folder until Save renames it. The first release of rows, or the first
 * chart, starts the worksheet in the writer and so fixes its name, widths and default row height.
 * Ending a worksheet releases the rows that are left, after which the same Sheet object serves the
 * next one.
 */
#include "platform/workbook.h"

#include "platform/clock.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/program_folder.h"

#include <QFileInfo>
#include <limits>

namespace tavik {
namespace {

/// Hidden, and beside the finished workbooks so that renaming is all it takes to finish one.
QString Work_Folder_Pattern()
{
    Make_Folder(Folder_Path(Folder::Out));
    return File_Path(Folder::Out, ".writing-XXXXXX");
}

// Called while the members are initialised, so that a missing folder is reported before the writer
// tries to create its file there.
QString Checked_Path(const QTemporaryDir& folder)
{
    if (!folder.isValid())
        throw Error(Folder_Path(Folder::Out) + ": " + folder.errorString());
    return folder.path();
}

QString Unused_Path(const QString& name)
{
    const QString stem = name + Now().toString("_yyyyMMdd_HHmmss");
    QString path = File_Path(Folder::Out, stem + ".xlsx");
    // If x.xlsx is there, x_2.xlsx is tried next, then x_3.xlsx.
    for (int number = 2; QFileInfo::exists(path); ++number)
        path = File_Path(Folder::Out, stem + QString("_%1.xlsx").arg(number));
    return path;
}

} // namespace

Sheet_Block Sheet_Block::Emptied() const
{
    Sheet_Block block = *this;
    for (Sheet_Row& row : block.rows)
        for (Sheet_Cell& cell : row.cells)
            cell.value = {};
    return block;
}

Workbook::Workbook(Sheet sheet, QString name)
    : m_sheet(std::move(sheet)),
      m_name(std::move(name)),
      m_work_folder(Work_Folder_Pattern()),
      m_writer(Checked_Path(m_work_folder), m_sheet.styles)
{
}

void Workbook::Set(Cell_Address cell, const Cell_Value& value)
{
    Set_Row(cell, {value});
}

void Workbook::Set_Row(Cell_Address first, const std::vector<Cell_Value>& values)
{
    Sheet_Row& row = m_sheet.rows[first.row];
    // An unwritten value leaves its cell as it is, so one call can skip columns.
    for (int i = 0; i < std::ssize(values); ++i)
        if (values[i] != unwritten)
            row.At(first.column + i).value = values[i];
}

Sheet_Block Workbook::Copy(Cell_Address first, Cell_Address last) const
{
    Sheet_Block block{first.column};
    for (int number = first.row; number <= last.row; ++number) {
        // A row that the sheet does not hold is copied as an empty one, so the block keeps its
        // full height.
        Sheet_Row source = m_sheet.rows.contains(number) ? m_sheet.rows.at(number) : Sheet_Row();
        Sheet_Row& copy = block.rows.emplace_back(Sheet_Row{source.height});
        for (int column = first.column; column <= last.column; ++column) {
            Sheet_Cell& cell = copy.cells.emplace_back(source.At(column));
            // Merges are cut at the block's edge: with columns 2 to 4 copied, a merge from column
            // 3 across 3 more keeps min(3, 4 - 3) = 1.
            cell.merge_across = std::min(cell.merge_across, last.column - column);
            cell.merge_down = std::min(cell.merge_down, last.row - number);
        }
    }
    return block;
}

void Workbook::Paste(const Sheet_Block& block, int row)
{
    for (const Sheet_Row& source : block.rows) {
        Sheet_Row& target = m_sheet.rows[row++];
        target.height = source.height;
        // The row only grows, so cells to the right of the block survive.
        target.cells.resize(std::max(target.cells.size(), block.first_column + source.cells.size()));
        std::ranges::copy(source.cells, target.cells.begin() + block.first_column);
    }
}

void Workbook::Add_Column_Chart(Cell_Address first, Cell_Address last, Cell_Address place)
{
    Start_Sheet();
    m_writer.Add_Column_Chart(first, last, place);
}

void Workbook::Add_Sheet(const QString& name, double column_width, double row_height)
{
    End_Sheet();
    m_sheet.name = name;
    std::ranges::fill(m_sheet.column_widths, column_width);
    m_row_height = row_height;
}

void Workbook::Release_Rows_Above(int row)
{
    Start_Sheet();
    auto& rows = m_sheet.rows;
    for (; !rows.empty() && rows.begin()->first < row; rows.erase(rows.begin()))
        m_writer.Write_Row(rows.begin()->first, rows.begin()->second);
}

QString Workbook::Save(const std::function<void()>& while_waiting)
{
    End_Sheet();
    m_writer.Close(while_waiting);
    const QString path = Unused_Path(m_name);
    // QFile::rename refuses a name that exists, so a file created since the path was chosen is not
    // overwritten.
    if (QFile file(m_writer.Path()); !file.rename(path))
        throw Error(path + ": " + file.errorString());
    m_work_folder.remove();
    return path;
}

void Workbook::Start_Sheet()
{
    if (!std::exchange(m_is_sheet_started, true))
        m_writer.Start_Sheet(m_sheet, m_row_height);
}

void Workbook::End_Sheet()
{
    // This also starts a worksheet that has no rows yet, so Select has one to act on and an empty
    // worksheet still reaches the file.
    Release_Rows_Above(std::numeric_limits<int>::max());
    m_writer.Select(m_selection);
    m_is_sheet_started = false;
}

} // namespace tavik
