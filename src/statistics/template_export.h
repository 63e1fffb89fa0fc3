#pragma once

#include "platform/grid_cells.h"
#include "platform/sheet.h"

namespace tavik::statistics {

/// How a grid goes into the sheet "condition" of a template.
struct Sheet_Layout {
    QString template_name;
    /// The template's row that holds the formats. The data begin on it, and the headings go above it.
    int format_row;
    /// One letter for each exported column: 'T' for texts such as codes, 'N' for numbers.
    QString columns;
    bool ends_with_empty_row = true;
    /// Into the row above the format row. Otherwise the template's own stay.
    bool writes_headings = true;
};

/// Texts by cell address.
using Title_Cells = std::vector<std::pair<Cell_Address, QString>>;

/// Fills the template with the first `rows` rows below the grid's headings, then the titles, and hands the
/// workbook to the user.
void Export_To_Template(const Sheet_Layout& layout, const Grid_Cells& grid, int rows,
                        const Title_Cells& titles);

} // namespace tavik::statistics
