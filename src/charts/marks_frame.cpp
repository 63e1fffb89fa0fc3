/*
 * Maps days to x and marks to y inside a box taken from the size of the target, and draws the
 * grid, labels and average line that both marks charts share. The constructor fixes the box and
 * both axes and rejects values for which they have no length; the other methods only read them.
 * `Draw` puts the dotted grids down first, the solid box over them and the average last. It leaves
 * the target with width 1, a solid style and font size 8.
 */
#include "charts/marks_frame.h"

#include "charts/geometry.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "shell/configuration.h"

#include <QScopedValueRollback>

namespace tavik::charts {
namespace {

constexpr Colour teal{0xC0C000};
constexpr int marks_per_row = 100;
/// A longer axis shows only every tenth day of a month.
constexpr int most_numbered_days = 31;

QRectF Box_Of(const Chart_State& chart, const Drawing_Target& target)
{
    // Paper keeps more room above and below: a height of 1000 gives a box from 30 to 900 on screen
    // and from 120 to 800 otherwise.
    const bool is_screen = chart.Out_Direction == on_screen;
    const double width = target.ScaleWidth();
    const double height = target.ScaleHeight();
    return {QPointF(0.05 * width, (is_screen ? 0.03 : 0.12) * height),
            QPointF(0.99 * width, (is_screen ? 0.9 : 0.8) * height)};
}

/// Centred labels from left to right. One that would touch the one before it is left out.
class Label_Row {
public:
    Label_Row(Drawing_Target& target, double y) : m_target(target), m_y(y) {}

    void Print(double x, const QString& text)
    {
        const double reach = m_target.TextWidth(text) / 2;
        // A label that would run past the right edge moves left, and is then tested at its new
        // place.
        x = std::min(x, m_target.ScaleWidth() - reach);
        if (x - reach < m_free_from)
            return;
        m_target.Print_At(x, m_y, text, Qt::AlignHCenter);
        // Half a digit stays free after each label. One 200 wide at 500, with a digit 80 wide,
        // blocks everything left of 640.
        m_free_from = x + reach + m_target.TextWidth("0") / 2;
    }

private:
    Drawing_Target& m_target;
    double m_y;
    double m_free_from = 0;
};

} // namespace

// The right edge lies two days after the last day, which keeps the last mark off the border and
// makes the day axis at least two days long even for a period of one day.
Marks_Frame::Marks_Frame(const Chart_State& chart, Drawing_Target& target, const Period& period)
    : m_target(target),
      m_box(Box_Of(chart, target)),
      m_first(Day_Date(period.first)),
      m_last(Day_Date(period.last)),
      m_edge(m_last.addDays(2)),
      m_top_mark(g_Cls_Config->B_Val2),
      m_bottom_mark(g_Cls_Config->B_Val15)
{
    if (!m_first.isValid() || !m_last.isValid() || m_last < m_first)
        throw Error(QString("\"%1\" to \"%2\" is no period").arg(period.first, period.last));
    // `Y` divides by this difference.
    if (m_top_mark == m_bottom_mark)
        throw Error("The mark axis has no length");
}

double Marks_Frame::X(QDate day) const
{
    // The width is multiplied first, which keeps the division out of whole numbers. From the 1st
    // to the 9th the edge is the 11th, so the 6th stands in the middle.
    return m_box.left() + m_box.width() * m_first.daysTo(day) / m_first.daysTo(m_edge);
}

double Marks_Frame::Y(double mark) const
{
    // y grows downwards: on an axis from 0 to 1000, mark 750 lies a quarter of the height below
    // the top.
    return m_box.top() + m_box.height() * (m_top_mark - mark) / (m_top_mark - m_bottom_mark);
}

QPointF Marks_Frame::Point(QDate day, double mark) const
{
    return {X(day), std::min(Y(mark), m_box.bottom())};
}

void Marks_Frame::Draw(double average) const
{
    const bool shows_average = To_Whole(average) > m_bottom_mark;
    m_target.DrawWidth = 1;
    m_target.DrawStyle = Draw_Style::Dot;
    m_target.FontSize = 8;
    Draw_Calendar();
    Draw_Mark_Grid(shows_average ? std::optional(average) : std::nullopt);
    m_target.DrawStyle = Draw_Style::Solid;
    m_target.Polyline(m_box);
    if (shows_average)
        Draw_Average(average);
}

void Marks_Frame::Draw_Calendar() const
{
    const double height = m_target.TextHeight({});
    Label_Row days(m_target, m_box.bottom() + height / 2);
    Label_Row months(m_target, m_box.bottom() + 1.5 * height);
    // Printed first, so a month label too close to it gives way.
    months.Print(m_box.left(), m_first.toString("MM / dd"));

    // The two extra days count as well: a period of 30 days gives 31 and numbers each day, one of
    // 31 days gives 32 and numbers only the 10th, 20th and 30th.
    const bool is_long = m_first.daysTo(m_edge) > most_numbered_days;
    for (QDate day = m_first; day <= m_edge; day = day.addDays(1)) {
        if (day.day() == 1 && day != m_first)
            months.Print(X(day), day.toString("M/dd"));
        else if (is_long ? day.day() % 10 == 0 : day != m_first)
            days.Print(X(day), QString::number(day.day()));
        else
            continue;
        // Days skipped above get no grid line either. The last one needs none, as the box has its
        // side there.
        if (day != m_edge)
            m_target.Line(X(day), m_box.top(), X(day), m_box.bottom(), teal);
    }
}

/// The labels make way for that of `average`.
void Marks_Frame::Draw_Mark_Grid(std::optional<double> average) const
{
    // Counts the lines strictly between the ends: 0 to 1000 gives 9, at 900 down to 100. With less
    // than one line, the labels of both ends are left out too.
    const int rows = To_Whole(static_cast<double>(m_top_mark - m_bottom_mark) / marks_per_row - 1);
    if (rows < 1)
        return;
    const auto label = [&](int mark) {
        if (!average || std::abs(Y(mark) - Y(*average)) >= m_target.TextHeight({}))
            m_target.Print_At(m_box.left() - m_target.TextWidth("0"), Y(mark), QString::number(mark),
                              Qt::AlignRight | Qt::AlignVCenter);
    };
    label(m_top_mark);
    for (int row = 1; row <= rows; ++row) {
        const int mark = m_top_mark - row * marks_per_row;
        m_target.Line(m_box.left(), Y(mark), m_box.right(), Y(mark));
        label(mark);
    }
    label(m_bottom_mark);
}

void Marks_Frame::Draw_Average(double average) const
{
    const QScopedValueRollback colour(m_target.ForeColor, colours::red);
    const QScopedValueRollback font(m_target.FontSize, 7.0);
    m_target.Line(m_box.left(), Y(average), m_box.right(), Y(average), colours::red);
    m_target.Print_At(m_box.left() - m_target.TextWidth("0") / 2, Y(average), Format_Fixed(average, 1),
                      Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace tavik::charts
