/*
 * Converts number texts between decimal, hexadecimal, octal and binary by way of a signed integer.
 * Hexadecimal and octal input is read by Read_Signed, and output is cast to unsigned first where
 * negative numbers must appear as their bit pattern. Conversions that need a 16-bit result check
 * it with To_16_Bits, and Text_Or_Empty turns the error thrown there into an empty text.
 */
#include "trip/conversions.h"

#include "platform/error.h"
#include "platform/numbers.h"

#include <algorithm>

namespace tavik {
namespace {

// Larger than any base used here, so the test against the base also stops at characters that are
// no digit.
constexpr int no_digit = 99;
constexpr int most_bits = 101;

int Digit_Value(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return c >= u'a' && c <= u'f' ? c - u'a' + 10 : no_digit;
}

// Reading stops at the first character that is no digit of the base: "1G2" in base 16 gives 1. The
// sign depends on the size of the value: FFFF gives -1, but 10000 gives 65536.
int Read_Signed(QStringView text, int base)
{
    quint32 value = 0;
    for (const QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n')
            continue;
        const int digit = Digit_Value(c.unicode());
        if (digit >= base)
            break;
        value = value * base + digit;
    }
    return value <= 0xFFFF ? static_cast<qint16>(value) : static_cast<qint32>(value);
}

qint16 To_16_Bits(int value)
{
    if (value != static_cast<qint16>(value))
        throw Error(QString("%1 does not fit 16 bits").arg(value));
    return static_cast<qint16>(value);
}

template <class Conversion>
QString Text_Or_Empty(Site site, Conversion convert)
{
    // Declared outside the guarded call, so it is still empty when the conversion throws.
    QString text;
    Guard(site, [&] { text = convert(); });
    return text;
}

} // namespace

int Hex_Value(QStringView text)
{
    return Read_Signed(text, 16);
}

QString Hex_Dec(QStringView text)
{
    const int value = Hex_Value(text);
    return value == 0 ? "00" : QString::number(value);
}

QString Dec_Hex(qint16 value)
{
    // Without the unsigned cast -1 would come out as "-1" instead of "FFFF".
    return QString::number(static_cast<quint16>(value), 16).toUpper();
}

QString Dec_Hex2(qint16 value)
{
    return Dec_Hex(value).rightJustified(2, '0');
}

QString Dec_Hex1(quint8 value)
{
    return Dec_Hex2(value);
}

QString Dec_4Hex(qint32 value)
{
    return QString::number(static_cast<quint32>(value), 16).toUpper().rightJustified(4, '0');
}

QString Oct_Dec(QStringView text)
{
    return QString::number(Read_Signed(text, 8));
}

QString Dec_Oct(qint16 value)
{
    return QString::number(static_cast<quint16>(value), 8);
}

QString Hex_Oct(QStringView text)
{
    return Text_Or_Empty(Site::Hex_Oct, [&] { return Dec_Oct(To_16_Bits(Hex_Value(text))); });
}

QString Oct_Hex(qint16 digits)
{
    // The number 17 is read as octal 17, which is 15, and gives "F".
    return Dec_Hex(static_cast<qint16>(Read_Signed(QString::number(digits), 8)));
}

QString Hex_Bit(QStringView text)
{
    // Hexadecimal 5 gives "101" from Dec_Bit and is filled up at the end, the high bits, to
    // "10100000".
    return Text_Or_Empty(Site::Hex_Bit,
                         [&] { return Dec_Bit(To_16_Bits(Hex_Value(text))).leftJustified(8, '0'); });
}

QString Dec_Bit(qint16 value)
{
    QString bits = QString::number(static_cast<quint16>(value), 2);
    std::ranges::reverse(bits);
    return bits.size() == 1 ? bits + "000" : bits;
}

QString Bit_Dec(QStringView bits)
{
    return Text_Or_Empty(Site::Bit_Dec, [&] {
        if (bits.size() > most_bits || !(bits.isEmpty() || Is_Digits(bits)))
            throw Error(bits.toString() + " is no row of bits");
        qint16 value = 0;
        // The range is checked after each bit, so leading zeros do no harm, but a value of 32768
        // or more throws.
        for (const QChar bit : bits)
            value = To_16_Bits(value * 2 + bit.digitValue());
        return QString::number(value);
    });
}

} // namespace tavik
