/*
 * Draws the speeds recorded before one quick brake as bars over time. `Quick_Brack_Graph` measures
 * first, because every coordinate is worked out from the shared geometry variables, then draws the
 * grid and frame, decodes the chosen brake and adds its time and bars. `Decode_Brake` cuts that
 * brake out of the two strings that hold all of them, and the results stay in shared variables for
 * `QB_Speed_Search`. Geometry and profile therefore belong to the latest call, whichever target it
 * drew on.
 */
#include "charts/quick_brake_graph.h"

#include "charts/geometry.h"
#include "platform/error.h"
#include "shell/text_helpers.h"
#include "strings/common.h"
#include "trip/conversions.h"

#include <algorithm>

namespace tavik::charts {

// `Measure_Brake_Graph` sets the geometry as a whole. `BX2` parts the label column on the left
// from the plot, and `BX1` and `BY1` are the middle of that column.
float BLeft = 0;
float BTop = 0;
float BRight = 0;
float BBottom = 0;
float BX1 = 0;
float BY1 = 0;
float BX2 = 0;
float BX_Gap = 0;
float BY_Gap = 0;
float QB_Current_Point = 0;
QString Quick_Brack_Date;

namespace {

constexpr int grid_step = 10;
// Five pairs of digits: month, day, hour, minute and second. "0312084507" is 12 March, 08:45:07.
constexpr int time_length = 10;

// Samples count from 1, so element 0 is unused.
std::array<int, brake_sample + 1> QB_Profile{};

} // namespace

void Measure_Brake_Graph(const Chart_State& chart, const Drawing_Target& target)
{
    const bool is_screen = chart.Out_Direction == on_screen;
    BLeft = target.ScaleWidth() * 0.01;
    BRight = target.ScaleWidth() * 0.99;
    BTop = target.ScaleHeight() * (is_screen ? 0.01 : 0.1);
    BBottom = target.ScaleHeight() * (is_screen ? 0.95 : 0.8);
    // A width of 1000 puts the frame at 10 and 990, the plot's left edge at 200 and the middle of
    // the label column at 105.
    BX2 = target.ScaleWidth() * 0.2;
    BX1 = (BLeft + BX2) / 2;
    BY1 = (BTop + BBottom) / 2;
    // One step of time and one unit of speed. Both rely on the edges set above.
    BX_Gap = (BRight - BX2) / BX_Count;
    BY_Gap = (BBottom - BTop) / BY_Count;
}

namespace {

float Sample_X(int sample)
{
    return BX2 + sample * BX_Gap;
}

float Speed_Y(int speed)
{
    // A speed over `BY_Count` is held at the top edge, and 0 lies on the bottom edge.
    return BBottom - std::min(speed, BY_Count) * BY_Gap;
}

void Draw_Grid(Drawing_Target& target, Colour time_grid)
{
    target.DrawStyle = Draw_Style::Dot;
    target.FontSize = 8;
    // Both loops leave out the borders, which `Draw_Frame` draws as solid lines.
    for (int second = grid_step; second < BX_Count; second += grid_step)
        target.Line(Sample_X(second), BTop, Sample_X(second), BBottom, time_grid);
    for (int speed = BY_Count - grid_step; speed > 0; speed -= grid_step) {
        target.Line(BX2, Speed_Y(speed), BRight, Speed_Y(speed));
        target.Print_At(BX2 - target.TextWidth("0"), Speed_Y(speed), QString::number(speed),
                        Qt::AlignRight | Qt::AlignVCenter);
    }
}

void Draw_Frame(Drawing_Target& target, const QString& day)
{
    target.DrawStyle = Draw_Style::Solid;
    for (const float y : {BTop, BBottom})
        target.Line(BLeft, y, BRight, y);
    for (const float x : {BLeft, BRight, BX2})
        target.Line(x, BTop, x, BBottom);

    // Set before the height is taken, so that the spacing below fits this size and not that of the
    // grid labels.
    target.FontSize = 9;
    const double height = target.TextHeight({});
    target.Print_At(BX1, BBottom + height / 2, To_Dashed_Date(day), Qt::AlignHCenter);
    target.Print_At(BX2, BBottom + height / 2, "0", Qt::AlignHCenter);
    target.Print_At(BX1, BY1 - height, Text::Driving_Speed, Qt::AlignHCenter);
    target.Print_At(BX1, BY1 + height, "(Km/h)", Qt::AlignHCenter);
}

void Decode_Brake(const Trip_State& trip, int brake)
{
    // Cleared before the check, so that a bad number does not leave the speeds of the brake before
    // it to be searched.
    QB_Profile = {};
    if (brake < 1 || brake > recorded_brakes)
        throw Error(QString("There is no quick brake %1").arg(brake));
    // Brakes count from 1: brake 2 takes characters 10 to 19 here, and its first speed is cell
    // `brake_sample` of the other string.
    Quick_Brack_Date = trip.Brack_Time_Data.mid((brake - 1) * time_length, time_length);
    for (int sample = 1; sample <= brake_sample; ++sample)
        QB_Profile[sample] = Hex_Value(Cell(trip.Brack_Buffer_Data, (brake - 1) * brake_sample + sample - 1));
}

/// It ends in an arrow that points at the moment of the brake.
void Draw_Brake_Time(Drawing_Target& target)
{
    const auto part = [](int index, const QString& unit) {
        return Quick_Brack_Date.mid(2 * index, 2) + unit;
    };
    const QString arrow = "↑";
    const QString label = QString(Text::Brake_Time) + " : " + part(0, Text::Month_Unit) +
                          part(1, Text::Day_Unit) + ' ' + part(2, Text::Hour_Unit) +
                          part(3, Text::Minute_Unit) + part(4, Text::Second_Unit) + "   " + arrow;
    // The text ends half an arrow to the right of the last sample, which centres the arrow on it.
    target.Print_At(Sample_X(brake_sample) + target.TextWidth(arrow) / 2,
                    BBottom + 0.4 * target.TextHeight(label), label, Qt::AlignRight);
}

void Draw_Bars(Drawing_Target& target)
{
    for (int sample = 1; sample <= brake_sample; ++sample)
        if (const int speed = QB_Profile[sample]; speed > 0)
            target.Filled_Box(Sample_X(sample), BBottom, Sample_X(sample), Speed_Y(speed), colours::blue);
    // If the first sample is 0, the point keeps its earlier value.
    if (QB_Profile[1] > 0)
        QB_Current_Point = Sample_X(1);
}

} // namespace

void Quick_Brack_Graph(Cls_DB& db, Drawing_Target& target, int brake,
                       const std::optional<Cursor_Line>& cursor)
{
    Guard(Site::Quick_Brack_Graph, [&] {
        // Measured even when there are no brakes to draw, so the geometry fits this target in
        // either case.
        Measure_Brake_Graph(db, target);
        if (!db.Brack_Buffer_Data.isEmpty()) {
            target.DrawWidth = 1;
            Draw_Grid(target, db.Out_Direction == on_screen ? colours::white : colours::window_text);
            Draw_Frame(target, db.StartDay);
            // Throws for a number out of range. The grid and frame are drawn by then, but the time
            // and the bars are left out.
            Decode_Brake(db, brake);
            Draw_Brake_Time(target);
            Draw_Bars(target);
            // The cursor line is drawn in the page band only, and a position of 0 or less counts
            // as none.
            if (db.Out_Direction == in_page_band && cursor && cursor->x > 0)
                target.Line(cursor->x, BTop, cursor->x, BBottom, colours::blue);
        }
    });
}

int QB_Speed_Search(int sample)
{
    // A sample outside the profile gives 0 and does not reach past the array.
    return sample >= 1 && sample <= brake_sample ? QB_Profile[sample] : 0;
}

} // namespace tavik::charts
