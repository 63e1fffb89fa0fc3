// An .NTD file of the in-box, merged with an earlier one as reception does.

#include "fuzz_input.h"
#include "trip/event_detection.h"
#include "trip/in_box_day.h"

TAVIK_FUZZ_START

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tavik;
    tavik::fuzz::Input input(data, size);
    In_Box_Day day = In_Box_Day::Read(input.Take(input.Byte() * 64));
    const In_Box_Day received = In_Box_Day::Read(input.Rest());
    day.Merge(received);
    try {
        (void)In_Box_Day::Read(day.Bytes()).key.Text();
    } catch (const std::exception&) {
    }
    const Standards standards{.B_Val1 = "100", .B_Val9 = 10, .B_Val10 = 10, .B_Val11 = 3, .B_Val12 = 5};
    (void)Detect_Events(day.seconds.Speeds(), day.seconds.Engine(), 80, standards);
    (void)Minute_Maxima(day.seconds.Engine());
    return 0;
}
