/*
 * Converts one day between its form in memory and a fixed file layout: a header with day, car and
 * driver, two bytes for each second, two for each minute and one closing byte. Read accepts input
 * of any length, while Bytes produces exactly the full size or throws.
 */
#include "trip/in_box_day.h"

#include "platform/error.h"

namespace tavik {
namespace {

constexpr int header_size = 9;
constexpr int seconds_size = 2 * seconds_per_day;
constexpr int minutes_offset = header_size + seconds_size;
// Comes to 9 + 172,800 + 2,880 + 1 = 175,690 bytes. Read ignores the last byte, and Bytes writes
// it as 0.
constexpr int file_size = minutes_offset + 2 * minutes_per_day + 1;
/// A minute is stored as its hundreds of metres and the rest, a byte each.
constexpr float most_metres = 25599;

} // namespace

In_Box_Day In_Box_Day::Read(QByteArrayView bytes)
{
    QByteArray padded;
    if (bytes.size() < file_size)
        padded = bytes.toByteArray().leftJustified(file_size, '\0');
    // `file` is only a view, into `bytes` or into `padded`, so `padded` has to live as long as it
    // is used. Input beyond the full size is ignored.
    const QByteArrayView file = padded.isNull() ? bytes.first(file_size) : QByteArrayView(padded);
    const QString header = QString::fromLatin1(file.first(header_size).toByteArray().toHex().toUpper());

    In_Box_Day day{{.car = "00" + header.mid(8, 4), .driver = header.right(6), .day = header.left(6)},
                   Second_Data_File::Read_As_Stored(file.sliced(header_size, seconds_size))};
    // Plain char may be signed; read that way, bytes from 128 up would give negative metres.
    const auto* minutes = reinterpret_cast<const quint8*>(file.data() + minutes_offset);
    for (int minute = 0; minute < minutes_per_day; ++minute)
        day.metres[minute] = static_cast<float>(100 * minutes[2 * minute] + minutes[2 * minute + 1]);
    return day;
}

QByteArray In_Box_Day::Bytes() const
{
    // Lower case, because toHex gives lower case and the two are compared below.
    const QByteArray header = (key.day + key.car + key.driver).toLatin1().toLower();
    QByteArray file = QByteArray::fromHex(header);
    // fromHex skips characters that are not hexadecimal, so only converting back shows whether all
    // of them went in.
    if (!key.Is_Well_Formed() || file.toHex() != header)
        throw Error(key.Text() + " does not fit the header of an in-box file");

    file.reserve(file_size);
    file.append(seconds.Bytes().first(seconds_size));
    file.resize(file_size, '\0');
    // Taken after the resize, which may move the buffer.
    char* minute = file.data() + minutes_offset;
    for (const float value : metres) {
        // Checked before the cast, so negative, too large and NaN values become 0. A value of
        // 1234.7 is stored as the bytes 12 and 34.
        const int whole = value >= 0 && value <= most_metres ? static_cast<int>(value) : 0;
        *minute++ = static_cast<char>(whole / 100);
        *minute++ = static_cast<char>(whole % 100);
    }
    return file;
}

void In_Box_Day::Merge(const In_Box_Day& received)
{
    seconds.Merge(received.seconds);
    // A minute of 0 metres counts as having no value; any other value already here wins over the
    // received one.
    for (int minute = 0; minute < minutes_per_day; ++minute)
        if (metres[minute] == 0)
            metres[minute] = received.metres[minute];
}

} // namespace tavik
