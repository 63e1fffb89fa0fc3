// A per-second day file, read as the charts and the submission files read it, and merged on reception.

#include "fuzz_input.h"
#include "trip/second_data_file.h"

TAVIK_FUZZ_START

namespace {

using tavik::Second_Data_File;

/// The bytes repeated or cut to one of the sizes that the reader tells apart, or as they are.
QByteArray Sized(QByteArrayView bytes, quint8 choice)
{
    constexpr std::array sizes{0, Second_Data_File::short_size, Second_Data_File::long_size,
                               Second_Data_File::long_size + 1};
    const qsizetype size = sizes[choice % sizes.size()];
    if (size == 0 || bytes.isEmpty())
        return bytes.toByteArray();
    QByteArray sized;
    sized.reserve(size);
    while (sized.size() < size)
        sized.append(bytes.first(std::min(bytes.size(), size - sized.size())));
    return sized;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tavik;
    fuzz::Input input(data, size);
    const quint8 stored_choice = input.Byte();
    const quint8 received_choice = input.Byte();
    const QByteArrayView bytes = input.Rest();
    const QByteArray stored = Sized(bytes.first(bytes.size() / 2), stored_choice);
    const QByteArray received = Sized(bytes.sliced(bytes.size() / 2), received_choice);

    Second_Data_File file = Second_Data_File::Read_As_Stored(stored);
    file.Merge(Second_Data_File::Read_As_Stored(received));
    const Second_Data_File read = Second_Data_File::Read(file.Bytes());
    int sum = 0;
    for (int second = 0; second < seconds_per_day; second += 997)
        sum += read.Battery(second);
    (void)sum;
    (void)Minute_Maxima(read.Speeds());
    return 0;
}
