/*
 * Draws a form that is described as rules and cells on a grid. Draw_Block draws the rules and
 * passes each cell that has text to Draw_Cell, which turns bands and columns into an area on the
 * page; Fit_Text then wraps and shrinks the text for it. Font and line style are changed under
 * scoped rollbacks, so one cell or set of rules does not affect the next.
 */
#include "reports/ruled_page.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>

namespace tavik::reports {
namespace {

constexpr double smallest_font_size = 4;
constexpr double font_size_step = 0.25;
/// What a text keeps clear of the rules, as shares of the page's width and of a band.
constexpr double side_clearance = 0.002;
constexpr double top_clearance = 0.03;

/// Breaks at blanks. A word that is too wide keeps a line to itself.
QStringList Wrapped(const Printer& printer, const QString& text, double width)
{
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        const QStringList words = paragraph.split(' ');
        // split() yields at least one word, even for an empty paragraph, so first() is valid and
        // blank lines survive.
        lines << words.first();
        for (const QString& word : words.mid(1)) {
            if (printer.TextWidth(lines.last() + ' ' + word) <= width)
                lines.last() += ' ' + word;
            else
                lines << word;
        }
    }
    return lines;
}

/// Wraps the text, and lowers the printer's font size until it fits. Lines that find no room even in
/// the smallest letters give way to an ellipsis.
QString Fit_Text(Printer& printer, const QString& text, QSizeF room)
{
    // The lowered size stays on the printer: the caller needs it for printing and has to restore
    // it afterwards. From 8 points the loop tries 7.75, 7.5 and so on down to 4.
    for (;; printer.FontSize -= font_size_step) {
        QStringList lines = Wrapped(printer, text, room.width());
        // Rounded down to whole lines: room for 2.8 lines allows 2.
        const auto most_lines = static_cast<qsizetype>(room.height() / printer.TextHeight({}));
        const bool is_last_try = printer.FontSize <= smallest_font_size;
        if (is_last_try && lines.size() > most_lines)
            return lines.first(most_lines).join('\n') + "…";
        if (is_last_try ||
            (lines.size() <= most_lines && printer.TextWidth(lines.join('\n')) <= room.width()))
            return lines.join('\n');
    }
}

void Draw_Cell(Printer& printer, const Page_Grid& grid, const Ruled_Cell& cell)
{
    const Cell_Style& style = cell.style;
    const QScopedValueRollback size(printer.FontSize, style.font_size);
    const QScopedValueRollback weight(printer.FontBold, style.is_bold);
    QRectF area(QPointF(grid.X(cell.left), grid.Y(cell.band - 1)),
                QPointF(grid.X(cell.right), grid.Y(cell.band - 1 + style.bands)));
    const QSizeF clearance(2 * side_clearance * printer.ScaleWidth(), 2 * top_clearance * grid.band_height);
    const QString text = Fit_Text(printer, cell.text.trimmed(), area.size() - clearance);
    if (style.centre) {
        // Measured in the size that Fit_Text has left. In a cell from 0 to 100, a width of 40
        // centred on 90 would start at 70 and stick out, so it moves to 60.
        const double width = std::min(printer.TextWidth(text) + clearance.width(), area.width());
        const double left = std::min(grid.X(*style.centre) - width / 2, area.right() - width);
        area = QRectF(std::max(left, area.left()), area.top(), width, area.height());
    }
    printer.Print_Fitted(area, text, style.alignment | Qt::AlignVCenter);
}

} // namespace

double Page_Grid::X(double column) const
{
    const auto whole = static_cast<size_t>(column);
    const double part = column - std::floor(column);
    // A whole column is looked up alone, since the last one has no right neighbour. With columns
    // at 0, 100 and 300, X(1.5) is 200 and X(2) is 300; a column beyond the last makes at() throw.
    return part == 0 ? columns.at(whole) : std::lerp(columns.at(whole), columns.at(whole + 1), part);
}

// Returns the block itself for chaining. On a temporary block the reference is good only until the
// end of the full expression, so copy the result, as a return by value does.
Ruled_Block& Ruled_Block::Add_Row(int band, int left, const QStringList& texts, const Cell_Style& style)
{
    double column = left;
    for (const QString& text : texts) {
        cells.push_back({band, column, column + 1, text, style});
        ++column;
    }
    return *this;
}

void Draw_Block(Printer& printer, const Page_Grid& grid, const Ruled_Block& block)
{
    for (const Rules_Across& rules : block.across)
        for (int line = rules.first_line; line <= rules.last_line; ++line)
            printer.Line(grid.X(rules.left), grid.Y(line), grid.X(rules.right), grid.Y(line));
    for (const Rules_Down& rules : block.down) {
        const QScopedValueRollback style(printer.DrawStyle, rules.style);
        for (const double column : rules.columns)
            printer.Line(grid.X(column), grid.Y(rules.top_line), grid.X(column), grid.Y(rules.bottom_line));
    }
    for (const Ruled_Cell& cell : block.cells)
        if (!cell.text.isEmpty())
            Draw_Cell(printer, grid, cell);
}

} // namespace tavik::reports
