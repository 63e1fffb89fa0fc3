#pragma once

#include <QString>

// Number bases. A conversion that fails reports its error site and gives the empty text.

namespace tavik {

/// The leading hexadecimal digits, blanks skipped, as a signed number: of 16 bits up to FFFF, else of 32.
int Hex_Value(QStringView text);

/// `Hex_Value` in decimal; "00" for zero.
QString Hex_Dec(QStringView text);
QString Dec_Hex(qint16 value);
/// At least two digits.
QString Dec_Hex2(qint16 value);
/// Always two digits.
QString Dec_Hex1(quint8 value);
/// At least four digits.
QString Dec_4Hex(qint32 value);

QString Oct_Dec(QStringView text);
QString Dec_Oct(qint16 value);
QString Hex_Oct(QStringView text);
/// Reads the decimal digits of `digits` as octal ones.
QString Oct_Hex(qint16 digits);

/// Least significant bit first, at least eight.
QString Hex_Bit(QStringView text);
/// Least significant bit first; "0000" for 0 and "1000" for 1.
QString Dec_Bit(qint16 value);
/// Most significant bit first.
QString Bit_Dec(QStringView bits);

} // namespace tavik
