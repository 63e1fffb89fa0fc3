/*
 * Walks the image block by block, groups the blocks of a period into runs, and spreads a run over
 * the seconds of its day. For_Each_Block does the filtering for both Recorded_Period_210 and
 * Find_Runs, so the two agree on what a block is. The runs hold views, so the image bytes must
 * outlive every Decode_Run and Add_Battery on them.
 */
#include "pack/image_210.h"

#include "pack/recorded_bytes.h"
#include "platform/numbers.h"

namespace tavik::pack {
namespace {

constexpr int stamp_digits = 10;
constexpr int driver_offset = 10;
constexpr int driver_size = 3;
constexpr int seconds_offset = 16;
// Directly behind the sixty records of a minute: 16 + 60 * 8 = 496.
constexpr int distance_offset = 496;

// In the record of one second.
constexpr int second_record_size = 8;
constexpr int speed_offset = 0;
constexpr int engine_offset = 1;
constexpr int battery_offset = 2;

/// Calls `visit` with each whole data block whose stamp is a number, and that number.
template <class Visitor>
void For_Each_Block(QByteArrayView data, Visitor visit)
{
    // The size is tested before each slice, so a tail shorter than one block is dropped.
    for (; data.size() >= block_size_210; data = data.sliced(block_size_210))
        if (Byte_At(data, 0) == data_block_marker)
            if (const auto number = Read_Bcd(data.sliced(1, Stamp::size)))
                visit(data.first(block_size_210), *number);
}

/// One byte of a second's record, or `earlier` where the recorder wrote none.
quint8 Recorded_Or(QByteArrayView block, int second, int offset, quint8 earlier)
{
    const quint8 byte = Byte_At(block, seconds_offset + second * second_record_size + offset);
    return byte == no_value ? earlier : byte;
}

} // namespace

std::optional<Period> Recorded_Period_210(QByteArrayView data)
{
    // Starting with the extremes crossed leaves oldest above newest when no block counts, which is
    // the test for an empty image below.
    qint64 oldest = std::numeric_limits<qint64>::max();
    qint64 newest = 0;
    For_Each_Block(data, [&](QByteArrayView, qint64 number) {
        // Dividing cuts off hhmm: 2403151230 gives 240315. A stamp with an impossible date would
        // otherwise stretch the period.
        if (Has_Month_And_Day(number / 10'000)) {
            oldest = std::min(oldest, number);
            newest = std::max(newest, number);
        }
    });
    if (oldest > newest)
        return std::nullopt;
    // As a number, a stamp of the years 00 to 09 has lost its leading zero: 501011230 becomes
    // 0501011230 again.
    return Period{Zero_Filled(oldest, stamp_digits), Zero_Filled(newest, stamp_digits)};
}

std::map<QString, std::vector<Block_Run>> Find_Runs(QByteArrayView data, const Period& period,
                                                    const std::optional<QString>& one_driver)
{
    const qint64 first = period.first.toLongLong();
    const qint64 last = period.last.toLongLong();
    std::map<QString, std::vector<Block_Run>> runs;
    Block_Run* run = nullptr;
    QDate run_day;
    QByteArrayView run_driver;

    For_Each_Block(data, [&](QByteArrayView block, qint64 number) {
        const auto stamp = Stamp::From_Number(number);
        if (!stamp || number < first || number > last)
            return;
        const QByteArrayView driver = block.sliced(driver_offset, driver_size);
        // Blocks of days A, B, A make two runs of A, while blocks skipped above do not split a
        // run. The null `run_day` makes the first accepted block open a run before `run` is used.
        if (stamp->day != run_day || (!one_driver && driver != run_driver)) {
            run_day = stamp->day;
            run_driver = driver;
            run = &runs[Day_Text(run_day)].emplace_back(Block_Run{one_driver.value_or(Hex_Text(driver))});
        }
        run->blocks.push_back({stamp->minute, block});
    });
    return runs;
}

In_Box_Day Decode_Run(const Block_Run& run, const QString& car, const QString& day)
{
    In_Box_Day decoded{{car, run.driver, day}};
    for (const auto& [minute, block] : run.blocks) {
        // Minute 754, which is 12:34, starts at second 45240.
        quint8* const speeds = &decoded.seconds.Speeds()[minute * size_t{60}];
        quint8* const engine = &decoded.seconds.Engine()[minute * size_t{60}];
        for (int second = 0; second < 60; ++second) {
            // Passing the present value as `earlier` lets a second block of the minute fill gaps
            // without erasing what the first one gave.
            speeds[second] = Recorded_Or(block, second, speed_offset, speeds[second]);
            engine[second] = Recorded_Or(block, second, engine_offset, engine[second]);
        }
        // A negative distance is none, like the erased FF FF.
        const auto metres = static_cast<qint16>(Word_At(block, distance_offset));
        decoded.metres[minute] += static_cast<float>(std::max<int>(metres, 0));
    }
    return decoded;
}

void Add_Battery(const Block_Run& run, Second_Data_File& seconds)
{
    // Returns before the battery bytes are asked for, so an empty run leaves `seconds` alone.
    if (run.blocks.empty())
        return;
    const auto battery = seconds.Battery_Bytes();
    for (const auto& [minute, block] : run.blocks) {
        quint8* const bytes = &battery[minute * size_t{120}];
        for (int second = 0; second < 60; ++second) {
            quint8* const reading = bytes + 2 * second;
            reading[0] = Recorded_Or(block, second, battery_offset, reading[0]);
            reading[1] = Recorded_Or(block, second, battery_offset + 1, reading[1]);
        }
    }
}

} // namespace tavik::pack
