// The master file and the data file of an "RXN 101". The data file is laid out as the recorder leaves it:
// the input's bytes go to the start of each region that the reader looks at, over erased memory.

#include "pack/image_101.h"
#include "fuzz_input.h"

#include <QDate>
#include <QScopeGuard>

TAVIK_FUZZ_START

namespace {

constexpr std::array region_starts{0, 0x150000, 0x170000, 0x180000};

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tavik::pack;
    tavik::fuzz::Input input(data, size);
    const QByteArrayView master_bytes = input.Take(input.Byte());
    // Erased memory, made once: each run puts back what it wrote.
    static QByteArray image(image_101_size, '\xFF');
    const qsizetype part = (input.Rest().size() + 3) / 4;
    std::vector<std::pair<qsizetype, qsizetype>> written;
    for (const int start : region_starts) {
        const QByteArrayView bytes = input.Take(std::min<qsizetype>(part, image_101_size - start));
        std::ranges::copy(bytes, image.begin() + start);
        written.emplace_back(start, bytes.size());
    }
    const auto erase = qScopeGuard([&] {
        for (const auto& [start, count] : written)
            std::fill_n(image.begin() + start, count, '\xFF');
    });
    (void)Model_Of(image);
    tavik::Period period{"000000", "999999"};
    try {
        period =
            Recorded_Period_101(Image_Master::Decode(master_bytes), image, QDate(2026, 12, 29)).Ordered();
    } catch (const std::exception&) {
    }
    for (const auto& [day, decoded] : Decode_101(image, period))
        for (const Day_101::Second_Run& run : decoded.second_runs)
            (void)tavik::Minute_Maxima(Day_101::Seconds(run).Speeds());
    return 0;
}
