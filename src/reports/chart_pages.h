#pragma once

#include "platform/picture_box.h"

#include <QStringList>

// The pages of the two chart windows: the loaded chart in the zoom in force, with the picture's cursor,
// above the window's read-outs. The chart state is the paper's afterwards: the window that prints puts its
// screen back. See `Print_Document` for the results.

namespace tavik::reports {

/// `read_outs` are the day chart window's sixteen, in the order of `TDBText1`.
bool Report_Operation(const Picture_Box& picture, const QStringList& read_outs);
/// `read_outs` are the hour chart window's fifteen.
bool Report_Operation_360(const Picture_Box& picture, const QStringList& read_outs);

} // namespace tavik::reports
