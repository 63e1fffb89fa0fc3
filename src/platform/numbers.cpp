/*
 * Rounds, formats and parses numbers independently of the system's locale. Values are first cut to
 * the digits their type can vouch for, 15 for a double and 7 for a float, so that binary noise
 * neither shows in the text nor tips a rounding.
 */
#include "platform/numbers.h"

#include "platform/error.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace tavik {
namespace {

constexpr int double_digits = 15;
constexpr int float_digits = 7;

/// Drops the binary noise below the given number of significant digits.
double To_Significant(double value, int digits)
{
    return QString::number(value, 'g', digits).toDouble();
}

QString Shortest_Text(double value)
{
    return QString::number(value + 0.0, 'f', QLocale::FloatingPointShortest); // + 0.0 turns -0 into 0
}

double Rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // 1.005 * 100 is 100.49999999999999 in binary. Cut to 15 digits it is 100.5, which rounds to
    // 101 and gives 1.01 instead of 1.
    return std::round(To_Significant(value * scale, double_digits)) / scale + 0.0;
}

} // namespace

int To_Whole(double value)
{
    const double whole = std::nearbyint(value);
    // Written as a negation so that NaN, for which every comparison is false, throws too.
    if (!(std::abs(whole) <= std::numeric_limits<int>::max()))
        throw Error(QString("%1 is no whole number in range").arg(value));
    return static_cast<int>(whole);
}

std::optional<float> To_Single(double value)
{
    const auto single = static_cast<float>(value);
    // Infinity and NaN pass through; a finite value that turns infinite gives nothing.
    return std::isinf(single) && std::isfinite(value) ? std::nullopt : std::optional(single);
}

QString Format_Fixed(double value, int decimals)
{
    return QString::number(Rounded(value, decimals), 'f', decimals);
}

QString Format_Fixed(float value, int decimals)
{
    // As a double, 0.35f is 0.34999999, which would round down to 0.3.
    return Format_Fixed(To_Significant(value, float_digits), decimals);
}

QString Format_Grouped(double value, int decimals)
{
    return QLocale(QLocale::English).toString(Rounded(value, decimals), 'f', decimals);
}

QString Number_Text(double value)
{
    return Shortest_Text(To_Significant(value, double_digits));
}

QString Number_Text(float value)
{
    return QString::asprintf("%.*G", float_digits, static_cast<double>(value) + 0.0); // + 0.0 turns -0 into 0
}

QString Zero_Filled(qint64 value, int width)
{
    return QString("%1").arg(value, width, 10, QChar('0'));
}

std::optional<double> Parse_Number(QStringView text)
{
    bool is_number = false;
    const double value = text.toDouble(&is_number);
    return is_number && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

double Leading_Number(QStringView text)
{
    static const QRegularExpression number(R"(^\s*[-+]?(\d+(\.\d*)?|\.\d+))");
    // "12.5kg" gives 12.5 and "1e5" gives 1, as no exponent is read. Without a match the captured
    // text is empty and gives 0.
    return Parse_Number(number.match(text.toString()).captured()).value_or(0);
}

bool Is_Digits(QStringView text)
{
    // Compared by range, because QChar::isDigit also accepts the digits of other scripts.
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace tavik
