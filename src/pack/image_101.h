#pragma once

#include "pack/recorder_image.h"
#include "trip/second_data_file.h"

#include <bitset>
#include <map>

// The data file of an "RXN 101": hour blocks, sudden changes of speed, and the seconds of the last minutes.

namespace tavik::pack {

/// The part of the file that the recorder uses.
inline constexpr qsizetype image_101_size = 0x200200;

/// What the image holds about one day.
struct Day_101 {
    struct Minute {
        int of_day = 0;
        std::array<quint8, 60> speeds{};
    };

    /// Minutes that follow each other in the image. A later one of the same minute replaces the earlier.
    using Second_Run = std::vector<Minute>;

    /// Those that an hour block gives; none when the day has events or seconds only.
    std::bitset<24> hours;
    Minute_Values speeds{};
    Minute_Values engine{};
    Minute_Values tenths{};
    QString quick_brakes;
    QString quick_accelerations;
    /// In the order of the image; another day's minutes between two of this day's start a new run.
    std::vector<Second_Run> second_runs;

    static Second_Data_File Seconds(const Second_Run& run);
};

/// By day, yymmdd. `period` limits the hour blocks only. Throws for an image that is cut short.
std::map<QString, Day_101> Decode_101(QByteArrayView data, const Period& period);

/// From and to yymmddhhmm: what the master file says or, when that is useless, what the blocks show.
/// Reversed for an image without any.
Period Recorded_Period_101(const Image_Master& master, QByteArrayView data, QDate today);

} // namespace tavik::pack
