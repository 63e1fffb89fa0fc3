// A per-second day file, read as the charts and the submission files read it, and merged on reception.

#include "fuzz_input.h"
#include "trip/second_data_file.h"

TAVIK_FUZZ_START

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tavik;
    tavik::fuzz::Input input(data, size);
    const int stored_size = (input.Byte() << 8 | input.Byte()) * 8;
    const QByteArrayView stored = input.Take(stored_size);
    const QByteArrayView received = input.Rest();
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
