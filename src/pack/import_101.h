#pragma once

#include "pack/recorder_image.h"

namespace tavik::pack {

/// Stores the "RXN 101" image at `path` under the master file's car and driver, one transaction a day.
/// Stored minutes, seconds and events stay; the summaries of `period` are made anew. False when the
/// image or one of its days failed.
[[nodiscard]] bool usb_File_Read(const QString& path, const Image_Master& master, const Period& period);

} // namespace tavik::pack
