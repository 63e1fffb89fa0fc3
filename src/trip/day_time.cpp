/*
 * Packs minutes or seconds into fixed-width digit texts and reads such texts back.
 */
#include "trip/day_time.h"

#include "platform/numbers.h"

namespace tavik {
namespace {

std::optional<int> Read_Sixtieths(QStringView text, int length)
{
    if (text.size() != length || !Is_Digits(text))
        return std::nullopt;
    int value = 0;
    // Each pair of digits is one place in base 60: "0130" gives 1, then 1 * 60 + 30 = 90.
    for (int i = 0; i < length; i += 2)
        value = value * 60 + text.sliced(i, 2).toInt();
    return value;
}

} // namespace

QString Hhmm_Text(int minutes)
{
    return Zero_Filled(minutes / 60 * 100 + minutes % 60, 4);
}

QString Hhmmss_Text(int seconds)
{
    // The long long factor keeps the product from overflowing int when the hours are many.
    return Zero_Filled(seconds / seconds_per_hour * 10000LL + seconds / 60 % 60 * 100 + seconds % 60, 6);
}

std::optional<int> Hhmm_Minutes(QStringView hhmm)
{
    return Read_Sixtieths(hhmm, 4);
}

std::optional<int> Hhmmss_Seconds(QStringView hhmmss)
{
    return Read_Sixtieths(hhmmss, 6);
}

} // namespace tavik
