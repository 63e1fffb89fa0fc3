/*
 * Draws one hour of a trip second by second. `DB_3600_DB` sets up the geometry and decodes the
 * speeds before `Hour_Curves` draws anything, because the curves look their values up by second in
 * shared series and are not handed them. `Hour_Curves` holds the zoom window, clipped to the hour,
 * and shows each series as bars or as one line depending on the zoom type. The cursor mark comes
 * last, on top of the rest.
 */
#include "charts/hour_chart.h"

#include "charts/curves.h"
#include "charts/frame.h"
#include "charts/series.h"
#include "platform/error.h"

#include <QScopedValueRollback>
#include <algorithm>

namespace tavik::charts {
namespace {

constexpr Colour input_off_colour{0xFFC0C0};

struct Lane {
    int level; ///< an engine value, placed in the lower band
    int input;
};
// Inputs count from 1, and their order is not that of the levels: input 4 lies at 62 and input 3
// at 50.
constexpr Lane lanes[] = {{100, 1}, {88, 2}, {62, 4}, {50, 3}, {25, 5}};

class Hour_Curves {
public:
    Hour_Curves(Chart_State& chart, Drawing_Target& target)
        : m_chart(chart),
          m_target(target),
          m_first(std::max(chart.Zoom_Time * 60, 0)),
          m_end(std::min(chart.Zoom_ETime * 60, seconds_per_hour)),
          m_has_bars(chart.Zoom_Type == 1)
    {
    }

    void Speed() const
    {
        // Without a capture the lambda converts to the plain function pointer that `Bars` and
        // `Curve` take.
        const auto y = [](int second) { return Make_Y(Speed_Search360(second)); };
        if (m_has_bars)
            Bars(m_first, m_end, y, g_Speed_Base, speed_colour);
        else
            Curve(0, y, g_Speed_Base, speed_colour);
        // A window that starts later in the hour leaves the shared point as it was.
        if (m_first == 0 && m_end > 0)
            m_chart.Current_Point360 = X(m_has_bars ? 1 : 0);
    }

    void Rpm() const
    {
        const auto y = [](int second) { return Make_Y_R(RPM_Search360(second)); };
        // The RPM bars start at second 1 at the earliest and include the window's end: 600 to 1200
        // draws 600 through 1200, while the speed bars stop at 1199.
        if (m_has_bars)
            Bars(std::max(m_first, 1), std::min(m_end + 1, seconds_per_hour), y, g_Speed_Top, rpm_colour);
        else
            Curve(1, y, g_Speed_Top, rpm_colour);
    }

    void Inputs() const
    {
        const QScopedValueRollback width(m_target.DrawWidth, 3);
        // The states are indexed by second, so a list shorter than the hour ends the lanes early.
        const int end = std::min<int>(m_end, g_Sec_Io_State.size());
        for (int second = std::max(m_first, 1); second < end; ++second)
            for (const auto& [level, input] : lanes)
                m_target.Line(X(second), Make_Y_R360(level), X(second + 1), Make_Y_R360(level),
                              g_Sec_Io_State[second][input - 1] == 1 ? colours::red : input_off_colour);
    }

private:
    float X(int second) const { return Make_X360(m_chart, second); }

    void Bars(int first, int end, float (*y)(int), float base, Colour colour) const
    {
        for (int second = first; second < end; ++second)
            Draw_Bar(m_target, X(second), y(second), base, colour);
    }

    /// Rises from `base` at the second `start`.
    void Curve(int start, float (*y)(int), float base, Colour colour) const
    {
        QPolygonF points;
        // A window that begins after `start` gets no point at `base`; its line begins at the first
        // value.
        if (start >= m_first)
            points << QPointF(X(start), base);
        for (int second = std::max(start, m_first); second <= m_end; ++second)
            points << QPointF(X(second), y(second));
        m_target.Polyline(std::move(points), colour);
    }

    Chart_State& m_chart;
    Drawing_Target& m_target;
    // Zoom times are in minutes, these in seconds: a zoom from 10 to 20 gives 600 and 1200.
    int m_first;
    int m_end;
    bool m_has_bars;
};

} // namespace

void DB_3600_DB(Cls_DB& db, const QString& speeds, Drawing_Target& target, int draw_switch,
                const std::optional<Cursor_Line>& cursor)
{
    Guard(Site::Draw_Chart, [&] {
        Graph_Init_360(db, target);
        Decode_Hour(speeds);
        const Hour_Curves curves(db, target);
        if (!speeds.isEmpty() && draw_switch == 0) {
            Picture_Base_Draw_360(db, db, target);
            curves.Speed();
        }
        // The input lanes depend on `Has_Rpm` alone, so they are drawn even when the RPM series or
        // the speeds are empty.
        if (Has_Rpm()) {
            if (!Sec_Sec_RPM_Data.isEmpty())
                curves.Rpm();
            curves.Inputs();
        }
        Draw_Cursor_Mark(target, cursor);
    });
}

} // namespace tavik::charts
