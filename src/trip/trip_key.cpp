/*
 * Splits a trip's stored text into its parts and converts days between yymmdd text and dates.
 */
#include "trip/trip_key.h"

#include "platform/numbers.h"

namespace tavik {
namespace {

constexpr int day_length = 6;
constexpr int century = 2000;

} // namespace

Trip_Key Trip_Key::From_Text(const QString& key)
{
    return {key.left(code_length), key.mid(code_length, code_length), key.right(day_length)};
}

bool Trip_Key::Is_Well_Formed() const
{
    return car.size() == code_length && driver.size() == code_length && day.size() == day_length &&
           Is_Digits(day);
}

QDate Day_Date(QStringView yymmdd)
{
    if (yymmdd.size() != day_length || !Is_Digits(yymmdd))
        return {};
    // "240301" gives 1 March 2024; "240231" passes the digit test, yet gives an invalid date.
    return {century + yymmdd.first(2).toInt(), yymmdd.sliced(2, 2).toInt(), yymmdd.last(2).toInt()};
}

QString Day_Text(QDate date)
{
    return date.toString("yyMMdd");
}

} // namespace tavik
