#pragma once

#include "pack/recorder_image.h"

#include <functional>

// The steps of a reception that know no window. Each `Receive_` fills the in-box and empties it again,
// and returns false when anything on the way failed.

namespace tavik::pack {

/// The start day of the car's newest trip that has a possible one, yymmdd; `with_time` adds the trip's
/// end time. Nothing for a car without trips.
std::optional<QString> Last_Stored(const QString& car, bool with_time = false);

/// A recorder image that has been looked at, and can now be received.
struct Examined_Image {
    QString folder;
    Recorder_Model model;
    Image_Master master;
    /// From and to yymmddhhmm.
    Period recorded;
    std::optional<QString> last_stored;
};

/// `data` is the image's data file. Throws when the master file is of no use.
Examined_Image Examine_Image(const QString& folder, Recorder_Model model, QByteArrayView data);

/// Each takes the user's `days` in place of what is new on the source. `filed` is called half-way, when
/// the source has been read.
[[nodiscard]] bool Receive_Pack(
    const std::optional<Period>& days, const std::function<void()>& filed = [] {});
[[nodiscard]] bool Receive_Image(
    const Examined_Image& image, const std::optional<Period>& days,
    const std::function<void()>& filed = [] {});

} // namespace tavik::pack
