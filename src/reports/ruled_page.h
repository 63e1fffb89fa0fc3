#pragma once

#include "reports/page_frame.h"

// A form is described as blocks of rules and cells on a grid, and `Draw_Block` draws them all.
// Lines count from 0 at the top; band n lies between lines n - 1 and n. Column 2.5 lies halfway between
// columns 2 and 3.

namespace tavik::reports {

/// Where a form's columns and lines lie on the page, in scale units.
struct Page_Grid {
    std::vector<double> columns;
    double top;
    double band_height;

    double X(double column) const;
    double Y(double line) const { return top + line * band_height; }
};

/// A horizontal rule on each of the lines from `first_line` to `last_line`.
struct Rules_Across {
    int first_line;
    int last_line;
    double left;
    double right;
};

/// A vertical rule on each of the columns.
struct Rules_Down {
    std::vector<double> columns;
    int top_line;
    int bottom_line;
    Draw_Style style = Draw_Style::Solid;
};

struct Cell_Style {
    Qt::Alignment alignment = Qt::AlignHCenter;
    /// The column to centre on, in place of the cell's middle.
    std::optional<double> centre;
    /// How many bands the cell reaches down.
    int bands = 1;
    double font_size = body_font_size;
    bool is_bold = false;
};

/// A text never leaves its cell: it moves aside, wraps and shrinks as far as needed.
struct Ruled_Cell {
    int band;
    double left;
    double right;
    QString text;
    Cell_Style style = {};
};

struct Ruled_Block {
    std::vector<Rules_Across> across;
    std::vector<Rules_Down> down;
    std::vector<Ruled_Cell> cells;

    /// Adds cells of one column each, side by side from column `left` on.
    Ruled_Block& Add_Row(int band, int left, const QStringList& texts, const Cell_Style& style = {});
};

void Draw_Block(Printer& printer, const Page_Grid& grid, const Ruled_Block& block);

} // namespace tavik::reports
