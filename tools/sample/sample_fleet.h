#pragma once

#include "trip/second_data_file.h"
#include "trip/trip_key.h"

// Believable driving for tests, benchmarks and a first look. The same arguments give the same data.

namespace tavik {

struct Driven_Day {
    Second_Data_File seconds;
    Minute_Metres metres{};
};

/// One shift with stops, idling, breaks, some overspeed and some hard braking.
Driven_Day Drive_Sample_Day(unsigned seed);

struct Sample_Fleet {
    int cars = 3;
    int days = 3;
    QDate first_day{2024, 3, 1};
    /// Without them a fleet-year is stored in a minute, from a few days that repeat.
    bool has_day_files = true;

    /// Both count from 0. Car 0 is "001001", driven by "000101".
    Trip_Key Key(int car, int day) const;
    /// Registers the cars and drivers and stores their trips through the writers of `g_Cls_DB`.
    void Store() const;
};

} // namespace tavik
