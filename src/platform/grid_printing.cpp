/*
 * Prints a grid on as many pages as its filled rows take, with title, page number and fixed rows
 * on each. The constructor of `Grid_Document` measures: it sets the area aside, then the zoom and
 * the cell sizes. `Print` relies on these to split the rows into pages and draw them. The
 * printer's font and colours are shared state, so the steps set what they need before they measure
 * or draw.
 */
#include "platform/grid_printing.h"

#include "platform/grid_layout.h"

#include <numeric>

namespace tavik {
namespace {

constexpr double usual_font_size = 9;
constexpr double title_font_size = 14;
constexpr QSizeF padding_twips(160, 70);
constexpr Colour rule_colour{0x909090}; // the screen's lines are too faint for paper

struct Row_Run {
    int first;
    int end;
};

double Sum(const std::vector<double>& sizes, int first, int end)
{
    return std::accumulate(sizes.begin() + first, sizes.begin() + end, 0.0);
}

// Gives the end of the rows to print, so empty rows at the bottom are left out. A row under a
// merged cell counts as filled when the first cell of the range has text.
int End_Of_Filled_Rows(const Grid_Cells& grid)
{
    for (int row = grid.Rows() - 1; row >= grid.Fixed_Rows(); --row)
        for (int column = 0; column < grid.Columns(); ++column)
            if (const Cell_Range range = grid.Merged_Range(row, column);
                !grid.Text(range.top(), range.left()).isEmpty())
                return row + 1;
    return grid.Fixed_Rows();
}

class Grid_Document {
public:
    // The area is computed from `m_printer`, which must therefore stay declared before `m_area`.
    Grid_Document(const Grid_Cells& grid, const Grid_Page& page)
        : m_grid(grid),
          m_page(page),
          m_printer(page.orientation, page.title),
          m_area(QRectF(0, 0, m_printer.ScaleWidth(), m_printer.ScaleHeight())
                     .adjusted(page.side_margin, page.top_and_bottom_margin, -page.side_margin,
                               -page.top_and_bottom_margin))
    {
        Make_Room_For_Title_And_Number();
        Fit_To_Width();
    }

    void Print()
    {
        const std::vector<Row_Run> pages = Split_Into_Pages();
        for (const Row_Run& rows : pages) {
            if (&rows != &pages.front())
                m_printer.NewPage();
            Print_Title_And_Number(std::ssize(pages));
            Print_Rows({0, m_grid.Fixed_Rows()}, m_area.top());
            Print_Rows(rows, m_area.top() + Headings_Height());
        }
        m_printer.EndDoc();
    }

private:
    void Use_Font(double size, bool is_bold)
    {
        m_printer.FontSize = size;
        m_printer.FontBold = is_bold;
    }

    void Use_Font(const Cell_Look& look)
    {
        // The zoom is still 1 while `Fit_To_Width` measures; afterwards it shrinks the letters
        // along with the cells. Title and page number bypass it.
        Use_Font(m_zoom * (look.font_size > 0 ? look.font_size : usual_font_size), look.is_bold);
    }

    double Headings_Height() const { return Sum(m_sizes.heights, 0, m_grid.Fixed_Rows()); }

    void Make_Room_For_Title_And_Number()
    {
        Use_Font(title_font_size, true);
        const double title_height =
            m_page.title.isEmpty() ? 0 : m_printer.TextHeight(m_page.title) + padding_twips.height();
        Use_Font(usual_font_size, false);
        m_area.adjust(0, title_height, 0, -m_printer.TextHeight({}) - padding_twips.height());
    }

    /// A narrow grid is stretched; a wide one shrinks as a whole, letters included.
    void Fit_To_Width()
    {
        m_sizes = Measure_Grid(m_grid, [this](const QString& text, const Cell_Look& look) {
            Use_Font(look);
            return QSizeF(m_printer.TextWidth(text), m_printer.TextHeight(text)) + padding_twips;
        });
        // At most 1: columns that need 12500 in an area of 10000 give 0.8, so 9 points print as
        // 7.2. A narrower grid keeps 1, and `Stretch_Columns` hands out the spare width.
        m_zoom = m_area.width() / std::max(m_area.width(), Sum(m_sizes.widths, 0, m_grid.Columns()));
        for (auto* sizes : {&m_sizes.widths, &m_sizes.heights})
            for (double& size : *sizes)
                size *= m_zoom;
        m_sizes.widths = Stretch_Columns(m_grid, m_sizes.widths, m_area.width());
    }

    std::vector<Row_Run> Split_Into_Pages() const
    {
        // Starts with an empty run, so a grid without filled rows still prints one page with its
        // headings.
        std::vector<Row_Run> pages{{m_grid.Fixed_Rows(), m_grid.Fixed_Rows()}};
        const double room = m_area.height() - Headings_Height();
        for (int row = m_grid.Fixed_Rows(), end = End_Of_Filled_Rows(m_grid); row < end; ++row) {
            // A row joins the page only if the sum with it still fits: with room for 1000 and rows
            // of 400, the third starts a new page. The first test lets a row taller than the room
            // have a page to itself, without an empty page before it.
            if (row > pages.back().first && Sum(m_sizes.heights, pages.back().first, row + 1) > room)
                pages.push_back({row, row});
            ++pages.back().end;
        }
        return pages;
    }

    void Print_Title_And_Number(qsizetype page_count)
    {
        // The cells of the page before leave their own colour behind.
        m_printer.ForeColor = colours::black;
        Use_Font(title_font_size, true);
        m_printer.Print_At(m_area.center().x(), m_page.top_and_bottom_margin, m_page.title,
                           Qt::AlignHCenter | Qt::AlignTop);
        Use_Font(usual_font_size, false);
        m_printer.Print_At(m_area.center().x(), m_area.bottom() + padding_twips.height(),
                           QString("%1/%2").arg(m_printer.Page()).arg(page_count),
                           Qt::AlignHCenter | Qt::AlignTop);
    }

    void Print_Rows(Row_Run rows, double top)
    {
        for (int row = rows.first; row < rows.end; ++row) {
            for (int column = 0; column < m_grid.Columns(); ++column) {
                // Limited to the rows being drawn, so a block over rows 4 to 9 with a page break
                // before row 7 is drawn as 4 to 6 and again as 7 to 9. The range without limits
                // then finds the text, in row 4.
                const Cell_Range range = m_grid.Merged_Range(row, column, rows.first, rows.end - 1);
                const QRectF area(m_area.left() + Sum(m_sizes.widths, 0, column), top,
                                  Sum(m_sizes.widths, column, range.right() + 1),
                                  Sum(m_sizes.heights, row, range.bottom() + 1));
                // A merged cell that began on an earlier page repeats its text.
                if (range.topLeft() == QPoint(column, row) && area.width() > 0)
                    Print_Cell(area, m_grid.Merged_Range(row, column).topLeft());
            }
            top += m_sizes.heights[row];
        }
    }

    void Print_Cell(const QRectF& area, QPoint cell)
    {
        const Cell_Look look = m_grid.Look(cell.y(), cell.x());
        m_printer.FillStyle = Fill_Style::Solid;
        m_printer.FillColor = look.back;
        // Drawn before the text, which its filling would otherwise cover.
        m_printer.Box(area.left(), area.top(), area.right(), area.bottom(), rule_colour);
        Use_Font(look);
        m_printer.ForeColor = look.fore;
        // The padding constant covers both sides together, so each side gets half, shrunk with the
        // letters.
        const double padding = m_zoom * padding_twips.width() / 2;
        m_printer.Print_In(area.adjusted(padding, 0, -padding, 0), m_grid.Text(cell.y(), cell.x()),
                           look.alignment | Qt::AlignVCenter);
    }

    const Grid_Cells& m_grid;
    const Grid_Page& m_page;
    Printer m_printer;
    QRectF m_area;
    Grid_Needs m_sizes;
    double m_zoom = 1;
};

} // namespace

void PrintGrid(const Grid_Cells& grid, const Grid_Page& page)
{
    Grid_Document(grid, page).Print();
}

} // namespace tavik
