/*
 * Draws the day chart: the target is measured, the day's speeds are decoded, the frame is drawn,
 * and the curves go over it. The order is fixed, because each coordinate comes from the geometry
 * globals that measuring sets. `Day_Curves` limits the speed, status and distance curves to the
 * part of the working range inside the zoom window, and the engine curve to the trip's part of it.
 * The curves share the target's pen, so their order matters too.
 */
#include "charts/day_chart.h"

#include "charts/curves.h"
#include "charts/frame.h"
#include "charts/series.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "shell/text_helpers.h"

#include <QScopedValueRollback>
#include <algorithm>

namespace tavik::charts {
namespace {

constexpr Colour distance_colour{0x008000};
/// The distance trace climbs its band over this many kilometres, and falls back over the next.
constexpr int stroke_km = g_Graph_Margin / 2;
/// Of the speed and distance traces in the chart of a report page, where thin lines would hardly show.
constexpr int page_trace_width = 3;

// Speed outranks the engine: a minute with any speed gets `speed_colour`, whatever the engine
// reads. Red is left for an engine turning at standstill, and a minute with neither gets no mark.
std::optional<Colour> Status_Colour(int minute)
{
    if (Speed_Search(minute) > 0)
        return speed_colour;
    return RPM_Search(minute) > 0 ? std::optional(colours::red) : std::nullopt;
}

// Draws the curves of one decoded day. A zoom from hour 6 to hour 12 gives the window 360 to 720;
// with a working range of 400 to 800, minutes 400 to 720 are shown. Where the two do not overlap,
// `m_shown` has its first minute after its last and the loops over it do nothing.
class Day_Curves {
public:
    Day_Curves(Cls_DB& db, Drawing_Target& target, Minute_Range range)
        : m_db(db),
          m_target(target),
          m_range(range),
          m_window{db.Zoom_Time * 60, db.Zoom_ETime * 60},
          m_shown{std::max(range.first, m_window.first), std::min(range.last, m_window.last)},
          m_has_bars(db.Zoom_Type == 1)
    {
    }

    void Draw() const
    {
        m_target.DrawWidth = 1;
        m_has_bars ? Speed_Bars() : Speed_Line();
        Status_Marks();
        // The status marks may not decide the pen of the distance trace, which starts thin and
        // solid.
        m_target.DrawWidth = 1;
        m_target.DrawStyle = Draw_Style::Solid;
        Distance_Line();
        // The engine curve keeps the pen that the distance trace leaves.
        if (Has_Rpm() && !m_db.Sec_RPM_Data.isEmpty())
            m_has_bars ? Rpm_Bars() : Rpm_Line();

        // `Current_Point` gets the x of the range's second minute, if that minute is drawn, and
        // otherwise keeps its value. Bars also stand on the last shown minute, while lines end
        // there, so bars extend the limit by one: with 400 to 401 shown, minute 401 counts for
        // bars but not for lines.
        const int second_minute = m_range.first + 1;
        if (second_minute >= m_shown.first && second_minute < m_shown.last + m_has_bars)
            m_db.Current_Point = X(second_minute);
    }

private:
    float X(int minute) const { return Make_X(m_db, minute); }
    QPointF Speed_Point(int minute) const { return {X(minute), Make_Y(Speed_Search(minute))}; }
    QPointF Rpm_Point(int minute) const { return {X(minute), Make_Y_R(RPM_Search(minute))}; }

    /// The step from `minute` to the next; the steps at the ends of the working range reach to `rest`.
    void Add_Step(Trace& trace, int minute, QPointF from, QPointF to, float rest) const
    {
        // Compares with the working range, not with the shown one. A curve that the zoom window
        // cuts off therefore stays open at the edge and does not drop to `rest` as if the work
        // ended there.
        if (minute == m_range.first)
            trace.Line({from.x(), rest}, from);
        trace.Line(from, to);
        if (minute == m_range.last - 1)
            trace.Line(to, {to.x(), rest});
    }

    bool Is_On_Page() const { return m_db.Out_Direction == in_page_band; }

    void Speed_Line() const
    {
        const QScopedValueRollback width(m_target.DrawWidth,
                                         Is_On_Page() ? page_trace_width : m_target.DrawWidth);
        Trace trace(m_target, speed_colour);
        for (int minute = m_shown.first; minute < m_shown.last; ++minute)
            Add_Step(trace, minute, Speed_Point(minute), Speed_Point(minute + 1), g_Speed_Base);
        // Has to come before `width` goes out of scope, or the gathered curve would be painted
        // with the old pen.
        trace.Finish();
    }

    void Speed_Bars() const
    {
        for (int minute = m_shown.first; minute <= m_shown.last; ++minute)
            Draw_Bar(m_target, X(minute), Make_Y(Speed_Search(minute)), g_Speed_Base, speed_colour);
    }

    /// The mark between two minutes has the colour of the later one.
    void Status_Marks() const
    {
        const float middle = (g_Graph_Top + g_Rpm_Top) / 2;
        const float reach = m_db.Out_Direction == in_page_band ? 12 : 25;
        // Neighbouring steps of one colour become one box. With 400 to 404 shown, speed in minutes
        // 401 and 402, and only the engine turning in 403 and 404, the boxes are 400 to 402 in
        // `speed_colour` and 402 to 404 in red.
        for (int start = m_shown.first, end = 0; start < m_shown.last; start = end) {
            const auto colour = Status_Colour(start + 1);
            end = start + 1;
            while (end < m_shown.last && Status_Colour(end + 1) == colour)
                ++end;
            if (colour)
                m_target.Filled_Box(X(start), middle - reach, X(end), middle + reach, *colour);
        }
    }

    void Distance_Line() const
    {
        Trace trace(m_target, distance_colour);
        // On a page the printer widens its pen only after the first line.
        const auto line = [&](QPointF from, QPointF to) {
            trace.Line(from, to);
            if (Is_On_Page() && m_target.DrawWidth != page_trace_width) {
                trace.Finish();
                m_target.DrawWidth = page_trace_width;
            }
        };
        for (int minute = m_shown.first; minute < m_shown.last; ++minute) {
            if (Distance_Search(minute) == 0)
                continue;
            const int km = To_Whole(Distance_Search(minute));
            // The last minute of the day has no successor, so it is compared with itself.
            const int next_km = To_Whole(Distance_Search(std::min(minute + 1, minutes_per_day - 1)));
            // Kilometres 0 to 9 climb, 10 to 19 fall, 20 to 29 climb again. Both 7 km and 13 km
            // therefore stand at height 7.
            const auto climbs = [](int total) { return total / stroke_km % 2 == 0; };
            const auto y = [&](int along) { return Make_Y_D(climbs(km) ? along : stroke_km - along); };
            const QPointF from(Make_X_D(m_db, minute), y(km % stroke_km));
            // A step that changes direction runs to the end of its own stroke. From 8 km to 12 km
            // it goes up to 10, and the next step starts a new curve at height 8, on the falling
            // stroke.
            line(from, {Make_X_D(m_db, minute + 1),
                        y(climbs(next_km) == climbs(km) ? next_km % stroke_km : stroke_km)});
            if (minute == m_range.first)
                line({from.x(), g_Graph_Bottom}, from);
        }
        trace.Finish();
    }

    /// The trip's own time, which the engine curve keeps to, within the zoom window.
    Minute_Range Shown_Trip() const
    {
        const Minute_Range trip = Trip_Span(m_db);
        // The end reaches one minute past the trip's last if the window allows it: a trip from
        // 08:30 to 09:10 gives 510 to 551 in a whole-day window.
        return {std::max(trip.first, m_window.first), std::min(trip.last + 1, m_window.last)};
    }

    void Rpm_Line() const
    {
        const auto [first, last] = Shown_Trip();
        Trace trace(m_target, rpm_colour);
        for (int minute = first; minute < last; ++minute)
            Add_Step(trace, minute, Rpm_Point(minute), Rpm_Point(minute + 1), Make_Y_R(RPM_Search(0)));
        trace.Finish();
    }

    void Rpm_Bars() const
    {
        const auto [first, last] = Shown_Trip();
        // These bars stand on the top of the speed band, which is the foot of the RPM band.
        for (int minute = first; minute <= last; ++minute)
            Draw_Bar(m_target, X(minute), Make_Y_R(RPM_Search(minute)), g_Speed_Top, rpm_colour);
    }

    Cls_DB& m_db;
    Drawing_Target& m_target;
    Minute_Range m_range;
    Minute_Range m_window;
    // Its initialiser reads `m_window`, which must stay declared before it.
    Minute_Range m_shown;
    bool m_has_bars;
};

} // namespace

void DB_1440_DB(Cls_DB& db, const QString& speeds, Drawing_Target& target, int draw_switch,
                const std::optional<Cursor_Line>& cursor)
{
    Guard(Site::Draw_Chart, [&] {
        Graph_Init(db, target);
        const Minute_Range range = Decode_Day(db, speeds);
        // Decoding has already run by now, so a day without speeds goes through it as well before
        // the bare frame is drawn.
        if (speeds.isEmpty())
            return Picture_Base_Draw(db, db, target);
        if (draw_switch == 0) {
            Picture_Base_Draw(db, db, target);
            Day_Curves(db, target, range).Draw();
        }
        Draw_Cursor_Mark(target, cursor);
    });
}

Minute_Range Trip_Span(const Trip_State& trip)
{
    return {Hhmm_Minutes(Pad4(trip.StartTime)).value_or(0), Hhmm_Minutes(Pad4(trip.EndTime)).value_or(0)};
}

} // namespace tavik::charts
