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

void Draw_Time_Axis(Drawing_Target& target, const Time_Axis& axis, const QString& caption, Colour grid,
                    Crowding crowding)
{
    if (axis.empty())
        return;
    const int divisions = std::ssize(axis) - 1;
    const double step = (g_Graph_Right - g_Graph_Left) / divisions;
    const double height = target.TextHeight(caption);
    const double top = g_Graph_Bottom + height / 2;
    const double space = target.TextWidth("0") / 4;
    const auto reach = [&](const QString& label) { return target.TextWidth(label) / 2; };

    const bool has_units = std::all_of(axis.begin() + 1, axis.end() - 1, [&](const Time_Label& label) {
        return label.unit.isEmpty() || target.TextWidth(label.Text()) + space <= step;
    });
    const auto inner_label = [&](int line) {
        return has_units ? axis[line].Text() : QString::number(axis[line].number);
    };
    const auto end_label = [&](const Time_Label& label, bool has_room) {
        return has_room || crowding == Crowding::Leaves_Out ? label.Text() : QString::number(label.number);
    };

    const QString full_first = axis.front().Text();
    const double second_left = g_Graph_Left + step - reach(inner_label(1));
    const QString first = end_label(axis.front(), g_Graph_Left + reach(full_first) + space <= second_left);
    const double first_reach = reach(first);
    target.Print_Fitted(
        {QPointF(g_Graph_Gap, top), QPointF(g_Graph_Left - first_reach - 2 * space, top + height)}, caption);
    target.Print_At(g_Graph_Left, top, first, Qt::AlignHCenter);

    const auto last_x = [&](const QString& label) {
        return std::min<double>(g_Graph_Right, target.ScaleWidth() - space - reach(label));
    };
    const QString full_last = axis.back().Text();
    const double before_last_right = g_Graph_Right - step + reach(inner_label(divisions - 1));
    const QString last =
        end_label(axis.back(), last_x(full_last) - reach(full_last) >= before_last_right + space);
    const double last_left = last_x(last) - reach(last);
    target.Print_At(last_x(last), top, last, Qt::AlignHCenter);

    double free_from = g_Graph_Left + first_reach + space;
    for (int line = 1; line < divisions; ++line) {
        const double x = g_Graph_Left + line * step;
        target.Line(x, g_Graph_Top, x, g_Graph_Bottom, grid);
        const QString label = inner_label(line);
        const double label_reach = reach(label);
        if (x - label_reach >= free_from && x + label_reach + space <= last_left) {
            target.Print_At(x, top, label, Qt::AlignHCenter);
            free_from = x + label_reach + space;
        }
    }
}

} // namespace tavik::charts
