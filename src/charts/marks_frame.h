#pragma once

#include "platform/drawing_target.h"
#include "store/trip_state.h"

namespace tavik::charts {

/// What both marks charts are drawn in: the days of a period across, the marks from `B_Val15` to `B_Val2` up.
class Marks_Frame {
public:
    /// Throws when a day is no date or the mark axis has no length.
    Marks_Frame(const Chart_State& chart, Drawing_Target& target, const Period& period);

    /// The box, both grids with their labels, and the line of the average.
    void Draw(double average) const;

    QDate First_Day() const { return m_first; }
    QDate Last_Day() const { return m_last; }
    /// On the bottom edge. The first day stands on the left edge.
    QPointF Foot(QDate day) const { return {X(day), m_box.bottom()}; }
    /// Never below the bottom edge.
    QPointF Point(QDate day, double mark) const;

private:
    double X(QDate day) const;
    double Y(double mark) const;
    void Draw_Calendar() const;
    void Draw_Mark_Grid(std::optional<double> average) const;
    void Draw_Average(double average) const;

    Drawing_Target& m_target;
    QRectF m_box;
    QDate m_first;
    QDate m_last;
    /// The day on the right edge.
    QDate m_edge;
    int m_top_mark;
    int m_bottom_mark;
};

} // namespace tavik::charts
