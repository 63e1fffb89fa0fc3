#include "pack/word_conversions.h"

#include "trip/conversions.h"

namespace tavik::pack {
namespace {

int Word_Value(QStringView word)
{
    int value = 0;
    for (int position = 0; position < 4; ++position)
        value = value * 16 + Hex_Value(word.mid(position, 1));
    return value;
}

} // namespace

QString calc_dec(QStringView word)
{
    return QString::number(Word_Value(word));
}

QString calc_dist(QStringView word)
{
    return QString::number((Word_Value(word) + 50) / 100);
}

} // namespace tavik::pack
