/*
 * Turns the size of a target into the edges of the chart's bands, and maps times and values onto
 * them. Both charts share one set of globals, which the `Graph_Init` functions fill and the
 * `Make_` functions read, so a target has to be measured again once another chart or target has
 * been. Times go through `Column_X`; values are counted in vertical units from the edge of their
 * band.
 */
#include "charts/geometry.h"

#include "platform/error.h"
#include "shell/configuration.h"
#include "trip/day_time.h"

#include <algorithm>
#include <cmath>

namespace tavik::charts {

float g_Graph_Gap = 0;
float g_Graph_Left = 0;
float g_Graph_Right = 0;
float g_Graph_XStep = 0;
float g_Graph_Top = 0;
float g_Graph_Bottom = 0;
float g_Graph_YUnit = 0;
float g_Rpm_Top = 0;
float g_Speed_Top = 0;
float g_Speed_Base = 0;

namespace {

constexpr int head_band_units = 20;
// Fifty revolutions make one unit, so a grid row of 500 is ten units high.
constexpr float rpm_per_unit = g_Rpm_Step / 10.0F;

/// As shares of the target; the gap is a share of the chart's width.
struct Layout {
    double width;
    double gap;
    double top;
    double bottom;
};

Layout Layout_Of(int out_direction)
{
    switch (out_direction) {
    case on_screen:
        return {1, 0.005, 0.05, 0.9};
    case in_page_band:
        return {0.8, 0.0635, 0.644, 0.644 + 0.355 * 0.93};
    default:
        return {1, 0.01, 0.88 * 0.2, 0.88 * 0.9};
    }
}

float Rpm_Band_Units()
{
    // Also stores the height in `g_Rpm_Lines`, which the frame reads for its rows. 3000
    // revolutions give 60 units; without an RPM display the stored value stays in use.
    if (Has_Rpm())
        g_Rpm_Lines = g_Rpm_Max / rpm_per_unit;
    return g_Rpm_Lines;
}

void Measure(const Chart_State& chart, const Drawing_Target& target, int columns, float lower_band_units)
{
    const Layout layout = Layout_Of(chart.Out_Direction);
    const double width = std::trunc(target.ScaleWidth() * layout.width);
    g_Graph_Gap = std::trunc(width * layout.gap);
    g_Graph_Left = std::trunc(width * 0.14);
    // The step is cut to a whole number and the right edge follows from it, so the columns fill
    // the plot exactly. A width of 13215 with 1440 columns puts the left edge at 1850, makes the
    // step 7 and puts the right edge at 11930, not at 13208.
    g_Graph_XStep = std::trunc((std::trunc(width * 0.9995) - g_Graph_Left) / columns);
    g_Graph_Right = g_Graph_Left + g_Graph_XStep * columns;

    const float above_speed = head_band_units + Rpm_Band_Units();
    g_Graph_Top = target.ScaleHeight() * layout.top;
    g_Graph_Bottom = target.ScaleHeight() * layout.bottom;
    const float height_units = above_speed + g_Speed_Max + lower_band_units;
    // Stops before the division; the horizontal measures and the top and bottom edges have been
    // replaced by then.
    if (height_units == 0)
        throw Error(QString("A speed axis of %1 km/h leaves the chart no height").arg(g_Speed_Max));
    g_Graph_YUnit = (g_Graph_Bottom - g_Graph_Top) / height_units;
    const auto below_top = [](double units) { return g_Graph_Top + units * g_Graph_YUnit; };
    g_Rpm_Top = below_top(head_band_units);
    g_Speed_Top = below_top(above_speed);
    g_Speed_Base = below_top(above_speed + g_Speed_Max);
}

float Column_X(const Chart_State& chart, double column, int whole, int zoom, Site site = Site::Make_X)
{
    if (column == 0)
        return g_Graph_Left;
    if (zoom == 0) {
        Report_Error(site, "The zoom is 0");
        return 0;
    }
    // The quotient is a whole number. For a window of 6 hours from hour 6 the step is 4 times as
    // wide, so with a left edge at 1850 and a step of 7, minute 420 lies at 1850 + 28 * 60 = 3530.
    // `Zoom_Time * 60` suits both charts: hours become minutes, or minutes become seconds.
    return g_Graph_Left + (whole / zoom) * g_Graph_XStep * (column - chart.Zoom_Time * 60);
}

float Engine_Y(int engine, float band_top)
{
    // An engine speed beyond `g_Rpm_Max` stays on the top of the band. With a maximum of 3000,
    // 2000 revolutions lie 20 units below it.
    return band_top + std::max(g_Rpm_Max - engine * rpm_unit, 0) / rpm_per_unit * g_Graph_YUnit;
}

} // namespace

bool Has_Rpm()
{
    return g_Cls_Config->C_RPM == 1;
}

void Graph_Init(const Chart_State& chart, const Drawing_Target& target)
{
    Guard(Site::Graph_Init, [&] { Measure(chart, target, minutes_per_day, g_Graph_Margin); });
}

void Graph_Init_360(const Chart_State& chart, const Drawing_Target& target)
{
    // The inputs get a band as high as the RPM band.
    Guard(Site::Graph_Init, [&] { Measure(chart, target, seconds_per_hour, Rpm_Band_Units()); });
}

float Make_X(const Chart_State& chart, int minute)
{
    return Make_XO(chart, minute, chart.Zoom_Type);
}

float Make_X_D(const Chart_State& chart, int minute)
{
    return Column_X(chart, minute, whole_day, chart.Zoom_Type, Site::Make_X_D);
}

float Make_X360(const Chart_State& chart, int second)
{
    return Make_XO360(chart, second, chart.Zoom_Type);
}

float Make_XO(const Chart_State& chart, int minute, int zoom)
{
    return Column_X(chart, minute, whole_day, zoom);
}

float Make_XO360(const Chart_State& chart, int second, int zoom)
{
    return Column_X(chart, second, whole_hour, zoom);
}

float Make_XO360s(const Chart_State& chart, float& minutes, int zoom)
{
    // The caller's variable changes: 1.5 becomes 90, and passing it again would make it 5400.
    minutes *= 60;
    return Column_X(chart, minutes, whole_hour, zoom);
}

float Make_Y(int speed)
{
    return std::max(g_Speed_Base - speed * g_Graph_YUnit, g_Speed_Top);
}

float Make_Y_D(int kilometres)
{
    // One kilometre takes two units, so 10 km fill the 20 units of the band.
    return std::max(g_Graph_Bottom - 2 * kilometres * g_Graph_YUnit, g_Speed_Base);
}

float Make_Y_R(int engine)
{
    return Engine_Y(engine, g_Rpm_Top);
}

float Make_Y_R360(int engine)
{
    // The lower band starts where the speed band ends.
    return Engine_Y(engine, g_Speed_Base);
}

} // namespace tavik::charts
