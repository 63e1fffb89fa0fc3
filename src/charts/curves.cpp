/*
 * Joins strokes into polylines, and draws the bars and the cursor mark. Bars and mark are placed
 * by the geometry globals, so the target must be measured first.
 */
#include "charts/curves.h"

#include <QScopedValueRollback>
#include <algorithm>

namespace tavik::charts {

void Trace::Line(QPointF from, QPointF to)
{
    // A line that starts exactly where the last one ended adds one point. Any gap paints the
    // gathered curve and starts another, so three joined lines make one curve of four points.
    if (m_points.isEmpty() || m_points.constLast() != from) {
        Finish();
        m_points << from;
    }
    m_points << to;
}

void Trace::Finish()
{
    m_target.Polyline(std::exchange(m_points, {}), m_colour);
}

void Draw_Bar(Drawing_Target& target, float x, float y, float base, Colour colour)
{
    const QScopedValueRollback fill(target.FillStyle, Fill_Style::Upward_Diagonal);
    const QScopedValueRollback fill_colour(target.FillColor, speed_colour);
    const float reach = 5 * g_Graph_XStep;
    target.Box(std::max(x - reach, g_Graph_Left), y, std::min(x + reach, g_Graph_Right), base, colour);
}

void Draw_Cursor_Mark(Drawing_Target& target, const std::optional<Cursor_Line>& cursor)
{
    if (!cursor || cursor->x < g_Graph_Left)
        return;
    const QScopedValueRollback width(target.DrawWidth, 1);
    const QScopedValueRollback style(target.DrawStyle, Draw_Style::Dash);
    target.Line(cursor->x, g_Graph_Top, cursor->x, g_Graph_Bottom, colours::red);
}

} // namespace tavik::charts
