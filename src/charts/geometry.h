#pragma once

#include "platform/drawing_target.h"
#include "store/trip_state.h"
#include "trip/second_data_file.h"

// Where the day chart and the hour chart lie on their target. From the top a chart has a head band, an
// RPM band, a speed band and a lower band: the day's distance, or the hour's inputs.

namespace tavik::charts {

/// The values of `Out_Direction`.
inline constexpr int on_screen = 0;
inline constexpr int in_page_band = 1;
inline constexpr int on_whole_page = 2;

/// The design sizes of the charts' picture boxes, in twips.
inline constexpr QSizeF day_chart_scale(13215, 5235);
inline constexpr QSizeF hour_chart_scale(12735, 5595);

/// The `Zoom_Type` that shows everything: the hours of a day, the minutes of an hour.
inline constexpr int whole_day = 24;
inline constexpr int whole_hour = 60;

/// Revolutions a minute from one grid row to the next.
inline constexpr int g_Rpm_Step = 500;
/// The height of the distance band, in vertical units.
inline constexpr int g_Graph_Margin = 20;

// The geometry of the target that was measured last, in its scale units.

/// The left edge of the frame; the titles stand between it and the plot.
extern float g_Graph_Gap;
extern float g_Graph_Left;
extern float g_Graph_Right;
/// The width of a minute of the whole day, or of a second of the whole hour. A whole number.
extern float g_Graph_XStep;
extern float g_Graph_Top;
extern float g_Graph_Bottom;
/// The height of 1 km/h, and of 50 revolutions a minute.
extern float g_Graph_YUnit;
extern float g_Rpm_Top;
extern float g_Speed_Top;
extern float g_Speed_Base;

bool Has_Rpm();

/// Each measures the target, for the layout that `Out_Direction` names. A speed axis whose bands leave the
/// chart no height is reported, and the geometry from the failing step on stays as it was.
void Graph_Init(const Chart_State& chart, const Drawing_Target& target);
void Graph_Init_360(const Chart_State& chart, const Drawing_Target& target);

// The x of a minute of the day or a second of the hour, in the window that starts at `Zoom_Time`. Time 0
// is always on the left edge; other times outside the window lie outside the plot.

float Make_X(const Chart_State& chart, int minute);
/// The same, for the distance curve.
float Make_X_D(const Chart_State& chart, int minute);
float Make_X360(const Chart_State& chart, int second);
/// For a window of `zoom` hours or minutes, whatever `Zoom_Type` is.
float Make_XO(const Chart_State& chart, int minute, int zoom);
float Make_XO360(const Chart_State& chart, int second, int zoom);
/// Turns `minutes` into seconds, in place.
float Make_XO360s(const Chart_State& chart, float& minutes, int zoom);

// The y of a value, which stops at the top of its band.

float Make_Y(int speed);
/// 0 to 10 km fill the distance band.
float Make_Y_D(int kilometres);
/// In the RPM band, and in the hour chart's lower band; in steps of `rpm_unit`.
float Make_Y_R(int engine);
float Make_Y_R360(int engine);

} // namespace tavik::charts
