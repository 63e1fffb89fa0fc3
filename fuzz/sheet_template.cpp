// A workbook template, which the user may have edited.

#include "platform/sheet_template.h"
#include "fuzz_input.h"

TAVIK_FUZZ_START

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tavik;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        for (const char* name : {"list", "condition"})
            (void)Read_Sheet_Template(bytes, name);
    } catch (const std::exception&) {
    }
    return 0;
}
