#pragma once

#include "trip/minute_series.h"
#include "trip/trip_key.h"

#include <functional>

// A pack's day as it is filed: three lines of hexadecimal text. The first holds the summary, the events
// and the speeds, the second the distances; the third is not used.

namespace tavik::pack {

/// Car, driver and day, and ".VKR"; nothing for a block without data. `read_day`, the day that was asked
/// for, stands in for a date that cannot be right.
std::optional<QString> Day_File_Name(QByteArrayView file, QDate read_day);

/// The six-character code of the file's car.
QString Day_File_Car(QByteArrayView file);

/// A day with its unreadable and impossible values repaired.
struct Pack_Day {
    Trip_Key key;
    QString start_time; ///< hhmm
    QString end_day;
    QString end_time;
    int distance_tenths = 0;
    int quick_accelerations = 0;
    int quick_brakes = 0;
    int long_overspeeds = 0;
    QString quick_brake_list;
    QString quick_brake_speeds;
    QString quick_brake_times;
    QString long_overspeed_list;
    Minute_Values speeds{};
    Minute_Values tenths{};
};

/// The speed limit of the day's car, asked once the day is known to hold data.
using Limit_Of = std::function<int(const Trip_Key&)>;

/// Nothing for a day that is erased, empty or cut short. `filed_day`, the day in the file's name, serves
/// when neither block has a possible date.
std::optional<Pack_Day> Decode_Day_File(QByteArrayView file, const Limit_Of& limit_of,
                                        const QString& filed_day = {});

} // namespace tavik::pack
