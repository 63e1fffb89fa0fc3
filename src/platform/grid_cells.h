#pragma once

#include "platform/colour.h"

#include <QRect>
#include <QStringList>
#include <optional>
#include <vector>

namespace tavik {

/// A block of cells: x counts columns, y rows.
using Cell_Range = QRect;

/// How a cell is drawn, on the screen and on paper.
struct Cell_Look {
    Colour back;
    Colour fore;
    bool is_bold = false;
    /// In points; 0 for the usual size.
    int font_size = 0;
    Qt::Alignment alignment;
};

namespace grid_colour {
inline constexpr Colour base{0xFFFFFF};
inline constexpr Colour heading{0xF7F2EE};
inline constexpr Colour line{0xE5DCD5};
inline constexpr Colour text{0x382A1E};
inline constexpr Colour accent{0xD17A1F};
inline constexpr Colour selection{0xFAE8D6};
} // namespace grid_colour

/// What a grid holds. Rows and columns count from 0, the fixed ones (the headings) included. It starts
/// with one fixed row and no column. Naming a cell, row or column that does not exist throws `Error`.
class Grid_Cells {
public:
    virtual ~Grid_Cells() = default;

    int Rows() const { return static_cast<int>(m_rows.size()); }
    int Columns() const { return static_cast<int>(m_columns.size()); }
    int Fixed_Rows() const { return m_fixed_rows; }
    /// Never fewer than the fixed rows.
    void Set_Rows(int count);
    void Set_Columns(int count);
    /// Adds rows when there are fewer.
    void Set_Fixed_Rows(int count);
    void Set_Fixed_Columns(int count);
    /// Removes all rows but the fixed ones.
    void Clear_Data() { Set_Rows(m_fixed_rows); }

    QString Text(int row, int column) const { return At(row, column).text; }
    void Set_Text(int row, int column, const QString& text);
    /// Writes a row from column 0 on.
    void Set_Row(int row, const QStringList& texts);
    /// Makes one column for each text, and writes the texts into row 0.
    void Set_Headings(const QStringList& texts);
    /// Returns the new row.
    int Append_Row(const QStringList& texts = {});

    void Set_Back_Colour(int row, int column, Colour colour);
    void Set_Fore_Colour(int row, int column, Colour colour);
    void Set_Bold(int row, int column, bool is_bold = true);
    /// In points. The row grows to fit.
    void Set_Font_Size(int row, int column, int size);
    /// Left, right or, at first, centred. Fixed rows are always centred.
    void Set_Alignment(int column, Qt::Alignment alignment);
    Cell_Look Look(int row, int column) const;

    /// The columns' shares of the width, in any unit; equal at first. No column gets less than it needs.
    void Set_Column_Widths(const std::vector<double>& shares);
    double Column_Share(int column) const { return Column_At(column).share; }
    void Set_Column_Hidden(int column, bool is_hidden = true);
    bool Is_Column_Hidden(int column) const { return Column_At(column).is_hidden; }

    /// Fixed cells are never editable.
    void Set_Column_Editable(int column, bool is_editable = true);
    void Set_Cell_Editable(int row, int column, bool is_editable = true);
    bool Is_Editable(int row, int column) const;

    /// Shows a block as one cell, with the text and look of its first. No merged cell reaches from the
    /// fixed rows into the others.
    void Merge(int row, int column, int row_count, int column_count);
    /// From now on, neighbours with the same text show as one cell, unless they are empty.
    void Merge_Equal_In_Row(int row);
    void Merge_Equal_In_Column(int column);
    /// The same within the fixed rows only, across and down.
    void Merge_Equal_Headings();
    /// The cells that show as one with this cell, as far as they lie in the given rows.
    Cell_Range Merged_Range(int row, int column, int first_row = 0, int last_row = INT_MAX) const;

protected:
    virtual void Cells_Changed() {}

private:
    struct Cell {
        QString text;
        std::optional<Colour> back;
        std::optional<Colour> fore;
        std::optional<bool> is_bold;
        std::optional<bool> is_editable;
        int font_size = 0;
        Cell_Range block; // empty unless `Merge` took the cell in
    };
    struct Cell_Row {
        std::vector<Cell> cells;
        bool merges_equal = false;
    };
    struct Column {
        double share = 1;
        Qt::Alignment alignment = Qt::AlignHCenter;
        bool is_hidden = false;
        bool is_editable = false;
        bool merges_equal = false;
    };

    void Check_Row(int row) const;
    const Column& Column_At(int column) const;
    const Cell& At(int row, int column) const;
    template <class Field, class New>
    void Set(int row, int column, Field Cell::*field, const New& value);
    template <class Field>
    void Set(int column, Field Column::*field, Field value);
    void Resize(int rows, int columns);
    bool Is_Fixed(int row, int column) const { return row < m_fixed_rows || column < m_fixed_columns; }
    Cell_Range Range_Across(int row, int column) const;

    std::vector<Cell_Row> m_rows{1};
    std::vector<Column> m_columns;
    int m_fixed_rows = 1;
    int m_fixed_columns = 0;
    bool m_merges_headings = false;
};

} // namespace tavik
