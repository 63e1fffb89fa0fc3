#include "charts/time_axis.h"

#include "strings/common.h"

#include <algorithm>

namespace tavik::charts {
namespace {

constexpr int fine_divisions = 12;

/// A window of one or two large units is divided by the small unit; a longer one by the large.
Time_Axis Axis_Of(const Chart_State& chart, int whole, const QString& large, const QString& small)
{
    const bool is_whole = chart.Zoom_Type == whole;
    const int divisions = chart.Zoom_Type <= 2 ? fine_divisions : chart.Zoom_Type;
    Time_Axis axis{{is_whole ? 0 : chart.Zoom_Time, large}};
    for (int line = 1; line < divisions; ++line) {
        const int offset = line * chart.Zoom_Type * 60 / divisions;
        if (is_whole)
            axis.push_back({line, {}});
        else if (offset % 60 == 0)
            axis.push_back({chart.Zoom_Time + offset / 60, large});
        else
            axis.push_back({offset % 60, small});
    }
    axis.push_back({is_whole ? whole : chart.Zoom_ETime, large});
    return axis;
}

bool Is_One_Of(int zoom, std::initializer_list<int> offered)
{
    return std::ranges::find(offered, zoom) != offered.end();
}

/// The labels of an axis under the chart, measured in the target's font.
struct Label_Row {
    Drawing_Target& target;
    const Time_Axis& axis;
    Crowding crowding;
    int divisions;
    double step;
    double top;
    double height;
    /// Kept between two labels, and between a label and the edge of the target.
    double space;
    /// Whether every inner label that has a unit has room for it.
    bool has_units = true;

    double Reach(const QString& label) const { return target.TextWidth(label) / 2; }
    double X(int line) const { return g_Graph_Left + line * step; }
    QString Inner(int line) const
    {
        return has_units ? axis[line].Text() : QString::number(axis[line].number);
    }
    /// The label at an end, without its unit where it would crowd the label beside it.
    QString End(const Time_Label& label, bool has_room) const
    {
        return has_room || crowding == Crowding::Leaves_Out ? label.Text() : QString::number(label.number);
    }
    /// Where the label stands, kept inside the target.
    double Last_X(const QString& label) const
    {
        return std::min<double>(g_Graph_Right, target.ScaleWidth() - space - Reach(label));
    }
};

Label_Row Measure_Labels(Drawing_Target& target, const Time_Axis& axis, const QString& caption,
                         Crowding crowding)
{
    const int divisions = std::ssize(axis) - 1;
    const double height = target.TextHeight(caption);
    Label_Row row{.target = target,
                  .axis = axis,
                  .crowding = crowding,
                  .divisions = divisions,
                  .step = (g_Graph_Right - g_Graph_Left) / divisions,
                  .top = g_Graph_Bottom + height / 2,
                  .height = height,
                  .space = target.TextWidth("0") / 4};
    row.has_units = std::all_of(axis.begin() + 1, axis.end() - 1, [&](const Time_Label& label) {
        return label.unit.isEmpty() || target.TextWidth(label.Text()) + row.space <= row.step;
    });
    return row;
}

/// The first label and, left of it, the caption. Returns where the room for the next label begins.
double Print_First(const Label_Row& row, const QString& caption)
{
    const QString full = row.axis.front().Text();
    const double second_left = row.X(1) - row.Reach(row.Inner(1));
    const QString first =
        row.End(row.axis.front(), g_Graph_Left + row.Reach(full) + row.space <= second_left);
    const double reach = row.Reach(first);
    row.target.Print_Fitted(
        {QPointF(g_Graph_Gap, row.top), QPointF(g_Graph_Left - reach - 2 * row.space, row.top + row.height)},
        caption);
    row.target.Print_At(g_Graph_Left, row.top, first, Qt::AlignHCenter);
    return g_Graph_Left + reach + row.space;
}

/// The last label. Returns its left edge.
double Print_Last(const Label_Row& row)
{
    const QString full = row.axis.back().Text();
    const double before_last_right = g_Graph_Right - row.step + row.Reach(row.Inner(row.divisions - 1));
    const QString last =
        row.End(row.axis.back(), row.Last_X(full) - row.Reach(full) >= before_last_right + row.space);
    row.target.Print_At(row.Last_X(last), row.top, last, Qt::AlignHCenter);
    return row.Last_X(last) - row.Reach(last);
}

/// The inner grid lines, each with its label where that has room between its neighbours.
void Draw_Lines(const Label_Row& row, Colour grid, double free_from, double last_left)
{
    for (int line = 1; line < row.divisions; ++line) {
        const double x = row.X(line);
        row.target.Line(x, g_Graph_Top, x, g_Graph_Bottom, grid);
        const QString label = row.Inner(line);
        const double reach = row.Reach(label);
        if (x - reach >= free_from && x + reach + row.space <= last_left) {
            row.target.Print_At(x, row.top, label, Qt::AlignHCenter);
            free_from = x + reach + row.space;
        }
    }
}

} // namespace

Time_Axis Day_Axis(const Chart_State& chart)
{
    if (!Is_One_Of(chart.Zoom_Type, {1, 2, 6, 12, whole_day}))
        return {};
    return Axis_Of(chart, whole_day, Text::Hour_Unit, Text::Minute_Unit);
}

Time_Axis Hour_Axis(const Chart_State& chart)
{
    if (!Is_One_Of(chart.Zoom_Type, {1, 2, 15, 30, whole_hour}))
        return {};
    return Axis_Of(chart, whole_hour, Text::Minute_Unit, Text::Second_Unit);
}

void Draw_Time_Axis(Drawing_Target& target, const Time_Axis& axis, const QString& caption, Colour grid,
                    Crowding crowding)
{
    if (axis.empty())
        return;
    const Label_Row row = Measure_Labels(target, axis, caption, crowding);
    const double free_from = Print_First(row, caption);
    const double last_left = Print_Last(row);
    Draw_Lines(row, grid, free_from, last_left);
}

} // namespace tavik::charts
