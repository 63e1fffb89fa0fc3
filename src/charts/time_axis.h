#pragma once

#include "charts/geometry.h"

namespace tavik::charts {

struct Time_Label {
    int number;
    QString unit;

    QString Text() const { return QString::number(number) + unit; }
};

/// Equal divisions of the plot, with a label for each line from the left edge to the right.
using Time_Axis = std::vector<Time_Label>;

/// Both are empty for a zoom that the chart does not offer.
Time_Axis Day_Axis(const Chart_State& chart);
Time_Axis Hour_Axis(const Chart_State& chart);

/// What gives way where the labels of the lines have no room, once the inner labels have dropped their unit.
enum class Crowding {
    /// An inner label that still has no room is left out.
    Leaves_Out,
    /// First the labels at the ends drop their unit, so that the labels beside them have room.
    Shortens_Ends,
};

/// The grid lines, and under the chart their labels and, left of them, the caption.
void Draw_Time_Axis(Drawing_Target& target, const Time_Axis& axis, const QString& caption, Colour grid,
                    Crowding crowding);

} // namespace tavik::charts
