#pragma once

#include "platform/picture_box.h"
#include "store/cls_db.h"

// The speeds of the minute before a quick brake, which only a pack's day record carries.

namespace tavik::charts {

/// The design size of the picture box, in twips. A second is a whole number of them wide.
inline constexpr QSizeF quick_brake_scale(14000, 7000);

inline constexpr int recorded_brakes = 4;
/// Samples are a second apart and count from 1. This one, the last, is the moment of the brake.
inline constexpr int brake_sample = 60;
/// The length of the time axis in seconds, and of the speed axis in km/h.
inline constexpr int BX_Count = 70;
inline constexpr int BY_Count = 200;

// The box of the graph drawn last, in its target's scale units.

extern float BLeft;
extern float BTop;
extern float BRight;
extern float BBottom;
/// The middle of the title panel.
extern float BX1;
extern float BY1;
/// The left edge of the plot: second 0.
extern float BX2;
/// The width of a second, and the height of 1 km/h.
extern float BX_Gap;
extern float BY_Gap;

/// The x of sample 1, as of the last graph in which that was above 0; 0 until then.
extern float QB_Current_Point;
/// The time of the brake drawn last, MMDDhhmmss.
extern QString Quick_Brack_Date;

/// Measures the box on the target, in the layout `Out_Direction`.
void Measure_Brake_Graph(const Chart_State& chart, const Drawing_Target& target);

/// Draws brake 1 to 4 of the trip state; nothing while `Brack_Buffer_Data` is empty. The cursor is drawn in
/// the layout `in_page_band` only. The box is the target's afterwards.
void Quick_Brack_Graph(Cls_DB& db, Drawing_Target& target, int brake,
                       const std::optional<Cursor_Line>& cursor = {});

/// Of the brake drawn last; 0 for a sample that it does not have.
int QB_Speed_Search(int sample);

} // namespace tavik::charts
