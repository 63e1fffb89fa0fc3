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

void Draw_Time_Axis(Drawing_Target& target, const Time_Axis& axis, const QString& caption, Colour grid)
{
    if (axis.empty())
        return;
    const int divisions = std::ssize(axis) - 1;
    const double step = (g_Graph_Right - g_Graph_Left) / divisions;
    const double height = target.TextHeight(caption);
    const double top = g_Graph_Bottom + height / 2;
    const double space = target.TextWidth("0") / 4;

    const QString first = axis.front().Text();
    const double first_reach = target.TextWidth(first) / 2;
    target.Print_Fitted(
        {QPointF(g_Graph_Gap, top), QPointF(g_Graph_Left - first_reach - 2 * space, top + height)}, caption);
    target.Print_At(g_Graph_Left, top, first, Qt::AlignHCenter);

    const QString last = axis.back().Text();
    const double last_reach = target.TextWidth(last) / 2;
    const double last_x = std::min<double>(g_Graph_Right, target.ScaleWidth() - space - last_reach);
    target.Print_At(last_x, top, last, Qt::AlignHCenter);

    const bool has_units = std::all_of(axis.begin() + 1, axis.end() - 1, [&](const Time_Label& label) {
        return label.unit.isEmpty() || target.TextWidth(label.Text()) + space <= step;
    });
    double free_from = g_Graph_Left + first_reach + space;
    for (int line = 1; line < divisions; ++line) {
        const double x = g_Graph_Left + line * step;
        target.Line(x, g_Graph_Top, x, g_Graph_Bottom, grid);
        const QString label = has_units ? axis[line].Text() : QString::number(axis[line].number);
        const double reach = target.TextWidth(label) / 2;
        if (x - reach >= free_from && x + reach + space <= last_x - last_reach) {
            target.Print_At(x, top, label, Qt::AlignHCenter);
            free_from = x + reach + space;
        }
    }
}

} // namespace tavik::charts
