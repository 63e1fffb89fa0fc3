#pragma once

#include <QString>
#include <optional>

namespace tavik {

/// The nearest whole number, halves to even. Throws when the value is not finite or does not fit.
int To_Whole(double value);
/// `value` in single precision; nothing where it lies beyond the range of a single.
std::optional<float> To_Single(double value);

/// Exactly `decimals` places, halves away from zero: the patterns "0", "#0.0", "0.00". Never "-0".
QString Format_Fixed(double value, int decimals = 0);
/// As above, from the 7 digits that a float shows, so that 0.35f gives "0.4".
QString Format_Fixed(float value, int decimals = 0);
/// As `Format_Fixed`, with commas between the thousands: the pattern "#,##0".
QString Format_Grouped(double value, int decimals = 0);

/// The shortest decimal text of at most 15 significant digits.
QString Number_Text(double value);
/// The text form of a single: at most 7 significant digits, with a power of ten from 10^7 on and below
/// 10^-4, as "1.234568E+07" and "1E-05".
QString Number_Text(float value);

/// `value` in decimal, left-filled with zeros to `width` characters.
QString Zero_Filled(qint64 value, int width);

/// The finite number that the whole text spells; blanks around it are ignored.
std::optional<double> Parse_Number(QStringView text);
/// The number that the text starts with, or 0.
double Leading_Number(QStringView text);

/// True for a text of one or more of the characters 0 to 9 and nothing else.
bool Is_Digits(QStringView text);

} // namespace tavik
