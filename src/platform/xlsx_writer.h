#pragma once

#include "platform/sheet.h"

#include <functional>
#include <memory>

struct lxw_format;
struct lxw_workbook;
struct lxw_worksheet;

namespace tavik {

/// Writes an .xlsx file from top to bottom, keeping only one row in memory. Throws when it fails.
class Xlsx_Writer {
public:
    /// The rows wait in unnamed files in `folder`, until `Close` makes the file at `Path()` there.
    Xlsx_Writer(const QString& folder, std::vector<Cell_Style> styles);
    const QString& Path() const { return m_path; }

    /// Takes the sheet's name and layout, not its rows. A `row_height` of 0 is the default one.
    void Start_Sheet(const Sheet& sheet, double row_height);
    /// In ascending order within a sheet.
    void Write_Row(int number, const Sheet_Row& row);
    void Select(Cell_Address cell);
    void Add_Column_Chart(Cell_Address first, Cell_Address last, Cell_Address place);
    /// Calls `while_waiting` again and again: packing a large workbook takes a while.
    void Close(const std::function<void()>& while_waiting);

private:
    struct Discard {
        void operator()(lxw_workbook* book) const;
    };

    void Merge(int row, int column, const Sheet_Cell& cell);
    void Write_Cell(int row, int column, const Sheet_Cell& cell);
    lxw_format* Format(int style, bool is_date);

    QString m_path;
    std::vector<Cell_Style> m_styles;
    /// For each style: as it is, and as it shows a date. Made when first used.
    std::vector<std::array<lxw_format*, 2>> m_formats;
    std::unique_ptr<lxw_workbook, Discard> m_book;
    lxw_worksheet* m_sheet = nullptr;
    /// For each column, the last row that a merge has taken.
    std::map<int, int> m_merged_down_to;
};

} // namespace tavik
