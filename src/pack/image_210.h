#pragma once

#include "trip/in_box_day.h"

#include <map>

// The data file of an "RXN 210": one block for each recorded minute. Periods here run from and to a
// minute, yymmddhhmm, both included.

namespace tavik::pack {

/// The oldest and the newest block; nothing for an image without any.
std::optional<Period> Recorded_Period_210(QByteArrayView data);

/// Blocks of one day and driver that follow each other in the image. They point into it.
struct Block_Run {
    struct Block {
        int minute;
        QByteArrayView bytes;
    };

    QString driver;
    std::vector<Block> blocks;
};

/// The runs of the period by day, yymmdd. With `one_driver`, the blocks' own driver codes are ignored.
std::map<QString, std::vector<Block_Run>> Find_Runs(QByteArrayView data, const Period& period,
                                                    const std::optional<QString>& one_driver = {});

/// The run's speeds, engine values and distances. A minute has two blocks when the recorder was restarted
/// in it: their seconds complete each other and their distances add up.
In_Box_Day Decode_Run(const Block_Run& run, const QString& car, const QString& day);
void Add_Battery(const Block_Run& run, Second_Data_File& seconds);

} // namespace tavik::pack
