#pragma once

#include "platform/picture_box.h"
#include "store/cls_db.h"

namespace tavik::charts {

/// Decodes the loaded day and draws its chart, in the layout and zoom window that `db` holds; a
/// `draw_switch` other than 0 only decodes. Empty `speeds` give the bare frame. The layout and the geometry
/// stay those of the drawing: the window that printed puts its screen back.
void DB_1440_DB(Cls_DB& db, const QString& speeds, Drawing_Target& target, int draw_switch = 0,
                const std::optional<Cursor_Line>& cursor = {});

/// The minutes of the day at which the loaded trip starts and ends; 0 for a time that is garbled.
Minute_Range Trip_Span(const Trip_State& trip);

} // namespace tavik::charts
