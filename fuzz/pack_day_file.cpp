// A pack's day file, as it comes from the pack or lies in the in-box.

#include "fuzz_input.h"
#include "pack/day_file.h"

#include <QDate>

TAVIK_FUZZ_START

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tavik::pack;
    tavik::fuzz::Input input(data, size);
    const int limit = input.Byte();
    const QByteArrayView file = input.Rest();
    try {
        (void)Day_File_Name(file, QDate(2026, 12, 29));
        (void)Day_File_Car(file);
        (void)Decode_Day_File(
            file, [limit](const tavik::Trip_Key&) { return limit; }, "261229");
    } catch (const std::exception&) {
    }
    return 0;
}
