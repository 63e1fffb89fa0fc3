#pragma once

#include "charts/geometry.h"

// The fixed part of the charts: borders, grid, scales and titles. The target must have been measured.

namespace tavik::charts {

/// Of the day chart, for the zoom window and the day of the trip state.
void Picture_Base_Draw(const Trip_State& trip, const Chart_State& chart, Drawing_Target& target);
/// Of the hour chart.
void Picture_Base_Draw_360(const Trip_State& trip, const Chart_State& chart, Drawing_Target& target);

} // namespace tavik::charts
