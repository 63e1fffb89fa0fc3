#pragma once

#include "platform/picture_box.h"
#include "store/cls_db.h"

namespace tavik::charts {

/// Decodes the loaded hour and draws its chart, in the layout and zoom window that `db` holds. Empty
/// `speeds`, or a `draw_switch` other than 0, leave out the frame and the speeds. The layout and the
/// geometry stay those of the drawing: the window that printed puts its screen back.
void DB_3600_DB(Cls_DB& db, const QString& speeds, Drawing_Target& target, int draw_switch = 0,
                const std::optional<Cursor_Line>& cursor = {});

} // namespace tavik::charts
