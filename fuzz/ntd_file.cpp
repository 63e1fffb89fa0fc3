// An .NTD file of the in-box, merged with the one received before as reception does. The file is laid out
// as the recorder's day: the input's bytes go to the header and to the morning of each of its parts.

#include "fuzz_input.h"
#include "trip/event_detection.h"
#include "trip/in_box_day.h"

TAVIK_FUZZ_START

namespace {

constexpr int header_size = 9;
constexpr int morning = 8 * 3600;
constexpr int file_size = header_size + 2 * tavik::seconds_per_day + 2 * tavik::minutes_per_day + 1;
constexpr std::array part_starts{header_size + morning, header_size + tavik::seconds_per_day + morning,
                                 header_size + 2 * tavik::seconds_per_day + 2 * 8 * 60};

/// Unless `is_whole`, the file is as long as the input.
QByteArray Laid_Out(QByteArrayView bytes, bool is_whole)
{
    if (!is_whole)
        return bytes.toByteArray();
    tavik::fuzz::Input input(reinterpret_cast<const std::uint8_t*>(bytes.data()), size_t(bytes.size()));
    QByteArray file(file_size, '\0');
    const QByteArrayView header = input.Take(header_size);
    std::ranges::copy(header, file.begin());
    const qsizetype part = (input.Rest().size() + 2) / 3;
    for (const int start : part_starts) {
        const QByteArrayView taken = input.Take(std::min<qsizetype>(part, file_size - start));
        std::ranges::copy(taken, file.begin() + start);
    }
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tavik;
    fuzz::Input input(data, size);
    const quint8 choice = input.Byte();
    const QByteArrayView earlier = input.Take(choice / 4 * 16);
    In_Box_Day day = In_Box_Day::Read(Laid_Out(earlier, choice & 1));
    day.Merge(In_Box_Day::Read(Laid_Out(input.Rest(), choice & 2)));
    try {
        (void)In_Box_Day::Read(day.Bytes()).key.Text();
    } catch (const std::exception&) {
    }
    const Standards standards{.B_Val1 = "100", .B_Val9 = 10, .B_Val10 = 10, .B_Val11 = 3, .B_Val12 = 5};
    (void)Detect_Events(day.seconds.Speeds(), day.seconds.Engine(), 80, standards);
    (void)Minute_Maxima(day.seconds.Engine());
    return 0;
}
