#pragma once

#include "platform/grid_cells.h"
#include "platform/printer.h"

namespace tavik {

struct Grid_Page {
    /// Names the print job and heads every page; none when empty.
    QString title;
    Orientation orientation = Orientation::Portrait;
    /// In twips, inside the printer's own margins.
    double side_margin = 100;
    double top_and_bottom_margin = 500;
};

/// Prints the grid as wide as the page, over as many numbered pages as it needs, each with the fixed
/// rows. Empty rows at its end are left out. Throws when there is no printer or printing fails.
void PrintGrid(const Grid_Cells& grid, const Grid_Page& page = {});

} // namespace tavik
