// Replies of the analyzer, arriving in pieces, and the system page that one of them carries.

#include "fuzz_input.h"
#include "pack/analyzer_frames.h"
#include "pack/system_page.h"

#include <QDate>

TAVIK_FUZZ_START

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tavik::pack;
    tavik::fuzz::Input input(data, size);
    // The first byte tells whether a late reply may come first, and how the serial port cuts the rest.
    const quint8 first = input.Byte();
    const qsizetype piece = 1 + first / 2;
    Reply_Buffer buffer(first & 1);
    while (!input.Rest().isEmpty()) {
        const std::optional<QString> payload = buffer.Add(input.Take(piece));
        if (!payload)
            continue;
        try {
            if (const auto page = Decode_System_Page(payload->trimmed(), QDate(2026, 12, 29)))
                (void)page->Is_In_Use();
        } catch (const std::exception&) {
        }
        buffer = Reply_Buffer(true);
    }
    return 0;
}
