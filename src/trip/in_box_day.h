#pragma once

#include "trip/second_data_file.h"
#include "trip/trip_key.h"

namespace tavik {

/// The contents of an .NTD file: one day taken from a recorder image, waiting in the in-box.
struct In_Box_Day {
    Trip_Key key;
    Second_Data_File seconds;
    Minute_Metres metres{};

    /// Whatever is missing reads 0. The car code is "00" and the last four digits of the stored one.
    static In_Box_Day Read(QByteArrayView bytes);
    /// Throws unless the day and both codes are six hexadecimal digits each.
    QByteArray Bytes() const;

    /// Fills the seconds and minutes that hold no value from `received`.
    void Merge(const In_Box_Day& received);
};

} // namespace tavik
