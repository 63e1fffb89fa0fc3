#pragma once

#include "trip/minute_series.h"

#include <QByteArray>
#include <span>
#include <vector>

namespace tavik {

/// An engine byte counts steps of this many revolutions a minute, times the car's RPM coefficient.
inline constexpr int rpm_unit = 40;

using Second_Values = std::span<const quint8, seconds_per_day>;

/// The contents of a per-second day file: a speed byte and an engine byte for every second and, in the
/// long form, two battery bytes. One spare byte closes the file.
class Second_Data_File {
public:
    static constexpr int short_size = 2 * seconds_per_day + 1;
    static constexpr int long_size = 4 * seconds_per_day + 1;

    /// A day of zeros in the short form.
    Second_Data_File();

    /// Reads a byte 255 and whatever is missing as 0.
    static Second_Data_File Read(QByteArrayView bytes);
    /// Keeps a byte 255; whatever is missing is 0.
    static Second_Data_File Read_As_Stored(QByteArrayView bytes);
    QByteArrayView Bytes() const { return m_bytes; }

    /// km/h
    Second_Values Speeds() const;
    std::span<quint8, seconds_per_day> Speeds();
    /// In steps of `rpm_unit`.
    Second_Values Engine() const;
    std::span<quint8, seconds_per_day> Engine();

    bool Has_Battery() const { return m_bytes.size() == long_size; }
    /// Tenths of a volt; 0 in the short form.
    int Battery(int second) const;
    /// Turns the file into the long form.
    void Set_Battery(int second, quint16 value);
    /// Two bytes a second, the high one first. Turns the file into the long form.
    std::span<quint8, 2 * seconds_per_day> Battery_Bytes();

    /// Fills the seconds that hold no value from `received`. What is recorded here stays.
    void Merge(const Second_Data_File& received);

private:
    explicit Second_Data_File(int size) : m_bytes(size) {}

    std::vector<quint8> m_bytes;
};

/// The largest value of each minute.
Minute_Values Minute_Maxima(Second_Values values);

} // namespace tavik
