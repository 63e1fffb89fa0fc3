/*
 * Converts text to and from code page 949 through Qt's converters. Each call makes a new
 * converter, so no state carries over from one text to the next.
 */
#include "platform/korean_text.h"

#include "platform/error.h"

#include <QStringConverter>

namespace tavik {
namespace {

template <class Converter>
Converter Make_Converter()
{
    Converter converter("windows-949"); // "CP949" names another code page
    if (!converter.isValid())
        throw Error("This Qt build lacks code page 949");
    return converter;
}

} // namespace

QByteArray To_Cp949(QStringView text)
{
    return Make_Converter<QStringEncoder>().encode(text);
}

QString From_Cp949(QByteArrayView bytes)
{
    return Make_Converter<QStringDecoder>().decode(bytes);
}

} // namespace tavik
