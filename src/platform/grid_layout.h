#pragma once

#include "platform/grid_cells.h"

#include <QSizeF>
#include <functional>

namespace tavik {

/// The room that each column and row needs; none for a hidden column.
struct Grid_Needs {
    std::vector<double> widths;
    std::vector<double> heights;
};

/// The room that a text needs, its padding included.
using Cell_Measure = std::function<QSizeF(const QString& text, const Cell_Look& look)>;

Grid_Needs Measure_Grid(const Grid_Cells& cells, const Cell_Measure& measure);

/// Divides `room` among the columns by their shares, giving none less than it needs.
std::vector<double> Stretch_Columns(const Grid_Cells& cells, std::vector<double> needed, double room);

} // namespace tavik
