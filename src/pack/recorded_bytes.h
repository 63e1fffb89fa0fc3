#pragma once

#include <QDate>
#include <QString>
#include <optional>

// How the recorders write numbers: binary with the high byte first, or two decimal digits to a byte.

namespace tavik::pack {

inline constexpr int block_size_101 = 256;
inline constexpr int block_size_210 = 512;
/// The first byte of an image's block that holds an hour or a minute.
inline constexpr quint8 data_block_marker = 0xF0;

inline quint8 Byte_At(QByteArrayView bytes, qsizetype offset)
{
    return static_cast<quint8>(bytes[offset]);
}

inline int Word_At(QByteArrayView bytes, qsizetype offset)
{
    return Byte_At(bytes, offset) << 8 | Byte_At(bytes, offset + 1);
}

/// Two upper-case digits a byte, which spells out a decimal code or date as well.
QString Hex_Text(QByteArrayView bytes);

/// Nothing when a digit is not decimal.
std::optional<qint64> Read_Bcd(QByteArrayView bytes);

/// The minute at which a block or record was written.
struct Stamp {
    static constexpr int size = 5;

    QDate day;
    int minute = 0; ///< of the day

    /// From the number yymmddhhmm; nothing unless calendar and clock have it.
    static std::optional<Stamp> From_Number(qint64 number);
    /// The same, of the first five bytes.
    static std::optional<Stamp> Read(QByteArrayView bytes);
};

/// The number has a month of 1 to 12 and a day of 1 to 31, whether or not that month has that day.
bool Has_Month_And_Day(qint64 yymmdd);

} // namespace tavik::pack
