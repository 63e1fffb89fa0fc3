/*
 * Works out how much room a grid's columns and rows need, and shares a given width among the
 * columns. `Measure_Grid` knows nothing of fonts or devices and asks the caller's `measure` for
 * the size of each text; `Stretch_Columns` then takes widths such as it returns.
 */
#include "platform/grid_layout.h"

#include <numeric>

namespace tavik {
namespace {

/// Widens the shown columns of `range` alike until they make `width` together.
void Widen(const Grid_Cells& cells, std::vector<double>& widths, Cell_Range range, double width)
{
    std::vector<int> shown;
    for (int column = range.left(); column <= range.right(); ++column) {
        width -= widths[column];
        if (!cells.Is_Column_Hidden(column))
            shown.push_back(column);
    }
    // With widths 30 and 50 and 100 needed, both gain 10. A cell that already fits adds nothing,
    // and if no column is shown the loop does not run, so nothing is divided by zero.
    for (const int column : shown)
        widths[column] += std::max(width, 0.0) / static_cast<double>(shown.size());
}

} // namespace

Grid_Needs Measure_Grid(const Grid_Cells& cells, const Cell_Measure& measure)
{
    Grid_Needs needs{std::vector<double>(cells.Columns()), std::vector<double>(cells.Rows())};
    std::vector<std::pair<Cell_Range, double>> merged;
    for (int row = 0; row < cells.Rows(); ++row) {
        for (int column = 0; column < cells.Columns(); ++column) {
            // Looks at one row at a time, so a cell merged downwards counts towards each of its
            // rows.
            const Cell_Range range = cells.Merged_Range(row, column, row, row);
            if (column != range.left() || (range.width() == 1 && cells.Is_Column_Hidden(column)))
                continue;
            const QSizeF size = measure(cells.Text(row, column), cells.Look(row, column));
            needs.heights[row] = std::max(needs.heights[row], size.height());
            if (range.width() == 1)
                needs.widths[column] = std::max(needs.widths[column], size.width());
            else
                merged.emplace_back(range, size.width());
        }
    }
    // Waits until the single cells are done, as it only adds what their widths leave missing.
    for (const auto& [range, width] : merged)
        Widen(cells, needs.widths, range, width);
    return needs;
}

std::vector<double> Stretch_Columns(const Grid_Cells& cells, std::vector<double> needed, double room)
{
    std::vector<int> stretching;
    for (int column = 0; column < cells.Columns(); ++column)
        if (!cells.Is_Column_Hidden(column))
            stretching.push_back(column);

    // A column that needs more than its share keeps what it needs, and the others divide the rest anew.
    while (!stretching.empty()) {
        const double shares =
            std::accumulate(stretching.begin(), stretching.end(), 0.0,
                            [&](double sum, int column) { return sum + cells.Column_Share(column); });
        const auto part = [&](int column) {
            return shares > 0 ? room * cells.Column_Share(column) / shares : 0;
        };
        const auto tight =
            std::ranges::find_if(stretching, [&](int column) { return needed[column] > part(column); });
        if (tight == stretching.end()) {
            for (const int column : stretching)
                needed[column] = part(column);
            break;
        }
        // With room 300, equal shares and needs of 160, 40 and 40, the first keeps 160 and the
        // others get 70 each. If the needs exceed the room, each column ends up with just what it
        // needs.
        room -= needed[*tight];
        stretching.erase(tight);
    }
    return needed;
}

} // namespace tavik
