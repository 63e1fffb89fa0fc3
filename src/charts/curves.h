#pragma once

#include "charts/geometry.h"
#include "platform/picture_box.h"

#include <optional>

// The strokes that the day chart and the hour chart share.

namespace tavik::charts {

inline constexpr Colour speed_colour{0xC00000};
inline constexpr Colour rpm_colour{0xC000C0};

/// Gathers lines into as few curves as it can, which paint much faster. The last is drawn by `Finish`.
class Trace {
public:
    Trace(Drawing_Target& target, Colour colour) : m_target(target), m_colour(colour) {}

    void Line(QPointF from, QPointF to);
    void Finish();

private:
    Drawing_Target& m_target;
    Colour m_colour;
    QPolygonF m_points;
};

/// A hatched bar on `x` from `y` down to `base`; half as wide on an edge of the plot.
void Draw_Bar(Drawing_Target& target, float x, float y, float base, Colour colour);

/// A window's cursor as a printed page shows it.
void Draw_Cursor_Mark(Drawing_Target& target, const std::optional<Cursor_Line>& cursor);

} // namespace tavik::charts
