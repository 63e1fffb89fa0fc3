/*
 * Draws the borders, grid, scales and titles of both charts from the geometry globals. A `Frame`
 * sets a thin dotted pen and the font when it is made; the callers then lay the time grid, the
 * value grid and the rows of the lower band. `Finish` turns the pen solid and puts the borders on
 * top, so whatever should be dotted has to come before it. Row labels must be asked for from the
 * top down, because each is checked against the one printed last.
 */
#include "charts/frame.h"

#include "charts/time_axis.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "shell/configuration.h"
#include "shell/report_selection.h"
#include "shell/text_helpers.h"
#include "strings/common.h"

#include <QScopedValueRollback>
#include <algorithm>

namespace tavik::charts {
namespace {

constexpr Colour purple{0x800080};
constexpr int units_per_row = 10;
constexpr double smallest_scale_font = 6;

/// The grid rows of the hour chart's lower band, counted from the top of the RPM band.
constexpr int input_rule_rows[] = {27, 30, 33};
// `input` counts from 1, and `drop` moves the label down from its row, in the target's scale
// units.
struct Input_Row {
    int row;
    int input;
    int drop;
};
constexpr Input_Row input_rows[] = {{28, 1, 0},  {29, 2, 50}, {31, 3, 0},
                                    {32, 5, 50}, {34, 4, 0},  {35, 6, 50}};

double Row_Height()
{
    // Ten units are 10 km/h in the speed band and 500 revolutions in the RPM band, so one row
    // height serves both scales.
    return units_per_row * g_Graph_YUnit;
}

double Row_Y(double row)
{
    // Row 0 is the top of the RPM band. Fractions are allowed and fall between two rows.
    return g_Rpm_Top + row * Row_Height();
}

/// What both frames are made of.
class Frame {
public:
    Frame(const Chart_State& chart, Drawing_Target& target, Colour screen_grid)
        : m_target(target),
          m_grid(chart.Out_Direction == on_screen ? screen_grid : colours::window_text),
          m_font_size(chart.Out_Direction == in_page_band ? 7 : 8)
    {
        target.DrawWidth = 1;
        target.DrawStyle = Draw_Style::Dot;
        target.FontSize = m_font_size;
    }

    void Time_Grid(const Time_Axis& axis, const QString& caption, int points_smaller, Crowding crowding) const
    {
        const QScopedValueRollback font(m_target.FontSize, m_font_size - points_smaller);
        Draw_Time_Axis(m_target, axis, caption, m_grid, crowding);
    }

    void Grid_Row(double y) const { m_target.Line(g_Graph_Left, y, g_Graph_Right, y, m_grid); }

    void Rule(double left, double y, Colour colour = colours::window_text) const
    {
        const QScopedValueRollback style(m_target.DrawStyle, Draw_Style::Solid);
        m_target.Line(left, y, g_Graph_Right, y, colour);
    }

    /// Left of the plot, in letters no higher than a grid row.
    void Row_Label(double y, const QString& text)
    {
        // Worked out before the font changes, since the letter height has to belong to
        // `m_font_size`. At size 8, letters 150 high and rows 120 high give 6.4; rows 90 high
        // would give 4.8, which is raised to 6.
        const double fitting = m_font_size * Row_Height() / Letter_Height();
        const QScopedValueRollback font(m_target.FontSize,
                                        std::clamp(fitting, smallest_scale_font, m_font_size));
        // Drops a label that would touch the one above. With letters 150 high the distance must be
        // at least 135, so rows 100 apart get a label on every second row. A dropped label does
        // not move `m_last_label_y`; otherwise all the following rows would be dropped too.
        if (y - m_last_label_y < 0.9 * Letter_Height())
            return;
        const double height = m_target.TextHeight(text);
        const double right = g_Graph_Left - m_target.TextWidth("0") / 2;
        m_target.Print_Fitted({g_Graph_Gap, y - height / 2, right - g_Graph_Gap, height}, text,
                              Qt::AlignRight | Qt::AlignVCenter);
        m_last_label_y = y;
    }

    void Value_Grid()
    {
        Grid_Row((g_Graph_Top + g_Rpm_Top) / 2);
        // The edges of the bands are left to `Finish`. With `g_Rpm_Max` at 3000 the rows read 2500
        // down to 500.
        for (int row = 1; row * g_Rpm_Step < g_Rpm_Max; ++row)
            Scale_Row(Row_Y(row), g_Rpm_Max - row * g_Rpm_Step);
        // With `g_Speed_Max` at 120 the rows read 110 down to 10.
        for (int speed = To_Whole(g_Speed_Max) - units_per_row; speed > 0; speed -= units_per_row)
            Scale_Row(Make_Y(speed), speed);
    }

    void Scale_Row(double y, int value)
    {
        Grid_Row(y);
        Row_Label(y, QString::number(value));
    }

    /// In the title column of a band, clear of scale labels as wide as `beside`.
    void Title(double top, double bottom, QString text, const QString& beside) const
    {
        const double width = g_Graph_Left - g_Graph_Gap - m_target.TextWidth(beside);
        // A title up to a quarter too wide is left for `Print_Fitted` to deal with. A wider one is
        // broken at its last space, and one without a space stays on one line.
        if (m_target.TextWidth(text) > 1.25 * width && text.contains(' '))
            text[text.lastIndexOf(' ')] = '\n';
        m_target.Print_Fitted({g_Graph_Gap, top, width, bottom - top}, text);
    }

    /// Over the grid: the borders, the speed limit and the titles of the upper bands.
    void Finish() const
    {
        m_target.DrawStyle = Draw_Style::Solid;
        for (const float y : {g_Graph_Top, g_Rpm_Top, g_Speed_Top, g_Speed_Base, g_Graph_Bottom})
            Rule(g_Graph_Gap, y);
        for (const float x : {g_Graph_Gap, g_Graph_Left, g_Graph_Right})
            m_target.Line(x, g_Graph_Top, x, g_Graph_Bottom);
        // `Make_Y` stops at the top of the band, so without this test a limit beyond the axis
        // would be drawn there as if it were the highest speed.
        if (g_Speed_Max > g_Cls_Report->Speed_Limit)
            Rule(g_Graph_Left, Make_Y(g_Cls_Report->Speed_Limit), purple);

        // Keeps room for four digits beside the titles of the bands that have a scale.
        const QString widest_value = "0000";
        Title(g_Graph_Top, g_Rpm_Top, Text::Operation_Status, {});
        if (Has_Rpm())
            Title(g_Rpm_Top, g_Speed_Top, "R.P.M", widest_value);
        Title(g_Speed_Top, g_Speed_Base, QString(Text::Driving_Speed) + "\n(Km/h)", widest_value);
    }

private:
    /// Without the space between lines.
    double Letter_Height() const { return m_target.TextHeight({}) / 1.2; }

    Drawing_Target& m_target;
    Colour m_grid;
    double m_font_size;
    double m_last_label_y = 0;
};

// Rows are counted from the top of the RPM band, so the lower band starts after the RPM and speed
// rows. It is as high as the RPM band, and its last row stays clear of the bottom border. With 90
// RPM units and a speed axis of 180, it runs from row 27 to row 35 and holds all the labels; with
// 60 and 120 it runs from 18 to 23 and holds none.
void Draw_Input_Rows(Frame& frame)
{
    const double base_row = (g_Rpm_Lines + g_Speed_Max) / units_per_row;
    const double last_row = base_row + g_Rpm_Lines / units_per_row - 1;
    for (int row = qCeil(base_row); row <= last_row; ++row) {
        if (std::ranges::count(input_rule_rows, row) > 0)
            frame.Rule(g_Graph_Gap, Row_Y(row), purple);
        else
            frame.Grid_Row(Row_Y(row));
    }
    for (const auto& [row, input, drop] : input_rows)
        if (row > base_row && row <= last_row)
            frame.Row_Label(Row_Y(row) + drop, g_Io_Name[input - 1]);
}

} // namespace

void Picture_Base_Draw(const Trip_State& trip, const Chart_State& chart, Drawing_Target& target)
{
    Guard(Site::Draw_Chart_Frame, [&] {
        // The middle of the band, which the distance trace passes at the same height whether it
        // climbs or falls.
        constexpr int half_stroke_km = 5;
        Frame frame(chart, target, colours::light_grey);
        // Every hour of the day keeps its label.
        frame.Time_Grid(Day_Axis(chart), To_Dashed_Date2(trip.StartDay), 0, Crowding::Shortens_Ends);
        frame.Value_Grid();
        frame.Scale_Row(Make_Y_D(half_stroke_km), half_stroke_km);
        frame.Finish();
        frame.Title(g_Speed_Base, g_Graph_Bottom, Text::Total_Driving_Distance, "00");
    });
}

void Picture_Base_Draw_360(const Trip_State& trip, const Chart_State& chart, Drawing_Target& target)
{
    Guard(Site::Draw_Chart_Frame, [&] {
        const QString hour = trip.Sec_EndTime.left(2) + QString(Text::Hour_Unit);
        Frame frame(chart, target, colours::white);
        frame.Time_Grid(Hour_Axis(chart), To_Dashed_Date2(trip.Sec_EndDay) + "  " + hour, 1,
                        Crowding::Leaves_Out);
        frame.Value_Grid();
        if (chart.Out_Direction == on_whole_page)
            for (const double row : {1.5, 4.5})
                frame.Grid_Row(Row_Y(row));
        // Comes after the value grid, whose labels lie higher, and before `Finish`, which ends the
        // dotted pen.
        Draw_Input_Rows(frame);
        frame.Finish();
    });
}

} // namespace tavik::charts
