#pragma once

#include "pack/recorder_image.h"

namespace tavik::pack {

/// Stores the "RXN 101" image at `path` under the master file's car and driver, one transaction a day.
/// Stored minutes, seconds and events stay. Hour blocks are taken and summaries made anew for the days of
/// `period`; a reversed one holds no hour block, and summarises as many days from its first one as the two
/// lie apart. False when the image or one of its days failed.
[[nodiscard]] bool usb_File_Read(const QString& path, const Image_Master& master, const Period& period);

} // namespace tavik::pack
