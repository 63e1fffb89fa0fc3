// The data file of an "RXN 210", decoded as reception does.

#include "pack/image_210.h"
#include "fuzz_input.h"
#include "trip/event_detection.h"

TAVIK_FUZZ_START

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tavik;
    using namespace tavik::pack;
    tavik::fuzz::Input input(data, size);
    // Only the lowest bit counts: a first byte of 0 decodes without naming a driver, and 1 passes
    // driver 000042. The seeds use both.
    const bool one_driver = input.Byte() & 1;
    const QByteArrayView image = input.Rest();
    const std::optional<Period> recorded = Recorded_Period_210(image);
    // An image that yields no recorded period is still decoded, between the lowest and highest
    // ten-digit bounds.
    const Period period = recorded.value_or(Period{"0000000000", "9999999999"});
    const Standards standards{.B_Val1 = "100", .B_Val9 = 10, .B_Val10 = 10, .B_Val11 = 3, .B_Val12 = 5};
    int detected = 0; // finding events is slow: two runs feed them enough decoded seconds
    for (const auto& [day, runs] :
         Find_Runs(image, period, one_driver ? std::optional<QString>("000042") : std::nullopt))
        for (const Block_Run& run : runs) {
            In_Box_Day decoded = Decode_Run(run, "001234", day);
            Add_Battery(run, decoded.seconds);
            // The count runs on across days, so only the first two runs of the whole image get
            // here.
            if (detected++ < 2)
                (void)Detect_Events(decoded.seconds.Speeds(), decoded.seconds.Engine(), 80, standards);
        }
    return 0;
}
