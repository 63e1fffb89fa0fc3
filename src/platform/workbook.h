#pragma once

#include "platform/xlsx_writer.h"

#include <QTemporaryDir>

namespace tavik {

/// Rows of cells as they were when they were copied.
struct Sheet_Block {
    int first_column = 0;
    std::vector<Sheet_Row> rows;

    /// The formats alone.
    Sheet_Block Emptied() const;
};

/// A template being filled. Nothing appears in the folder "out" before `Save`. Throws when it fails.
class Workbook {
public:
    /// `name` begins the name of the file.
    Workbook(Sheet sheet, QString name);

    /// The cell keeps its format.
    void Set(Cell_Address cell, const Cell_Value& value);
    /// Sets the cells from `first` to the right.
    void Set_Row(Cell_Address first, const std::vector<Cell_Value>& values);

    Sheet_Block Copy(Cell_Address first, Cell_Address last) const;
    /// Formats and contents, from `row` down, in the columns that the block came from.
    void Paste(const Sheet_Block& block, int row);

    void Select(Cell_Address cell) { m_selection = cell; }
    /// Clustered columns, one series a row. The block's first row and column hold the captions.
    void Add_Column_Chart(Cell_Address first, Cell_Address last, Cell_Address place);

    /// Names the current worksheet. Only before any of its rows is released.
    void Name_Sheet(const QString& name) { m_sheet.name = name; }
    /// Ends the current worksheet and goes on with an empty one. The width is in characters.
    void Add_Sheet(const QString& name, double column_width, double row_height);
    /// For long lists: moves the rows above `row` out of memory. They cannot be set or copied afterwards.
    void Release_Rows_Above(int row);

    /// Ends the workbook and returns the path of its file, which never replaces another.
    /// `while_waiting` is called again and again meanwhile.
    QString Save(const std::function<void()>& while_waiting = [] {});

private:
    void Start_Sheet();
    void End_Sheet();

    Sheet m_sheet;
    QString m_name;
    double m_row_height = 0;
    bool m_is_sheet_started = false;
    Cell_Address m_selection = "A1";
    QTemporaryDir m_work_folder;
    Xlsx_Writer m_writer;
};

} // namespace tavik
