/*
 * Keeps a day's per-second bytes in one vector: speeds, engine, then in the long form battery
 * pairs. The accessors are views into that vector, Merge fills its gaps from another reception,
 * and Minute_Maxima condenses a view to minutes.
 */
#include "trip/second_data_file.h"

#include <algorithm>

namespace tavik {
namespace {

constexpr int engine_offset = seconds_per_day;
constexpr int battery_offset = 2 * seconds_per_day;

bool Is_Recorded(quint8 byte)
{
    return byte != 0 && byte != no_value;
}

/// In blocks of a fixed size, which the compiler turns into vector instructions.
void Zero_Missing_Values(std::vector<quint8>& bytes)
{
    // Both file sizes leave one byte after the whole blocks: 172,801 is 2,700 times 64 plus 1. The
    // replace below handles that byte.
    constexpr size_t block = 64;
    quint8* next = bytes.data();
    for (size_t blocks = bytes.size() / block; blocks > 0; --blocks, next += block)
        for (size_t i = 0; i < block; ++i)
            next[i] = next[i] == no_value ? 0 : next[i];
    std::replace(next, bytes.data() + bytes.size(), no_value, quint8{0});
}

} // namespace

Second_Data_File::Second_Data_File() : Second_Data_File(short_size) {}

Second_Data_File Second_Data_File::Read(QByteArrayView bytes)
{
    Second_Data_File file = Read_As_Stored(bytes);
    Zero_Missing_Values(file.m_bytes);
    return file;
}

Second_Data_File Second_Data_File::Read_As_Stored(QByteArrayView bytes)
{
    // One byte more than the short size selects the long form. Input beyond the long size is cut
    // off.
    Second_Data_File file(bytes.size() > short_size ? long_size : short_size);
    const auto* first = reinterpret_cast<const quint8*>(bytes.data());
    std::copy_n(first, std::min<qsizetype>(bytes.size(), long_size), file.m_bytes.begin());
    return file;
}

Second_Values Second_Data_File::Speeds() const
{
    return std::span(m_bytes).first<seconds_per_day>();
}

std::span<quint8, seconds_per_day> Second_Data_File::Speeds()
{
    return std::span(m_bytes).first<seconds_per_day>();
}

Second_Values Second_Data_File::Engine() const
{
    return std::span(m_bytes).subspan<engine_offset, seconds_per_day>();
}

std::span<quint8, seconds_per_day> Second_Data_File::Engine()
{
    return std::span(m_bytes).subspan<engine_offset, seconds_per_day>();
}

int Second_Data_File::Battery(int second) const
{
    // Second 1 sits at 172,802; the bytes 0 and 125 there read as 125, or 12.5 volts.
    const int at = battery_offset + 2 * second;
    return Has_Battery() ? m_bytes[at] << 8 | m_bytes[at + 1] : 0;
}

std::span<quint8, 2 * seconds_per_day> Second_Data_File::Battery_Bytes()
{
    // Growing the vector can move it, so spans taken earlier from a short file must not be used
    // afterwards.
    m_bytes.resize(long_size);
    return std::span(m_bytes).subspan<battery_offset, 2 * seconds_per_day>();
}

void Second_Data_File::Set_Battery(int second, quint16 value)
{
    const auto bytes = Battery_Bytes();
    bytes[2 * second] = static_cast<quint8>(value >> 8);
    bytes[2 * second + 1] = static_cast<quint8>(value);
}

void Second_Data_File::Merge(const Second_Data_File& received)
{
    // A received 255 passes this test, so it can replace a 0 and keep the recorder's mark.
    for (int at = 0; at < battery_offset; ++at)
        if (!Is_Recorded(m_bytes[at]) && received.m_bytes[at] != 0)
            m_bytes[at] = received.m_bytes[at];
    if (!received.Has_Battery())
        return;

    // Both bytes go together: halves of two readings would make a value that was never measured.
    m_bytes.resize(long_size);
    // A pair 0 and 125 has a recorded low byte and therefore stays whole.
    for (int at = battery_offset; at + 1 < long_size; at += 2)
        if (!Is_Recorded(m_bytes[at]) && !Is_Recorded(m_bytes[at + 1]))
            std::copy_n(&received.m_bytes[at], 2, &m_bytes[at]);
}

Minute_Values Minute_Maxima(Second_Values values)
{
    // A loop of a fixed length, which the compiler turns into vector instructions.
    Minute_Values maxima;
    // A byte 255 counts like any other value, so a single one makes its minute 255.
    const quint8* second = values.data();
    for (quint8& maximum : maxima) {
        quint8 largest = 0;
        for (int i = 0; i < 60; ++i)
            largest = std::max(largest, second[i]);
        maximum = largest;
        second += 60;
    }
    return maxima;
}

} // namespace tavik
