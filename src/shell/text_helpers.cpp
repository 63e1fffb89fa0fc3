/*
 * Converts times and dates between plain digits and the forms with separators. Hhmm_To_Text and
 * Hhmmss_To_Text give the empty text for what the time parsers reject, while the functions for
 * stored times cut by position and check nothing.
 */
#include "shell/text_helpers.h"

#include "trip/day_time.h"

namespace tavik {

QString Pad2(const QString& text)
{
    return text.size() == 1 ? '0' + text : text;
}

QString Pad4(const QString& text)
{
    // A longer text is refused, not cut.
    return text.size() > 4 ? QString() : text.rightJustified(4, '0');
}

QString Hhmm_To_Text(const QString& hhmm)
{
    return Hhmm_Minutes(hhmm) ? hhmm.left(2) + ':' + hhmm.right(2) : QString();
}

QString Hhmmss_To_Text(const QString& hhmmss)
{
    return Hhmmss_Seconds(hhmmss) ? Hhmm_To_Text(hhmmss.left(4)) + ':' + hhmmss.right(2) : QString();
}

QString Hhmm_As_Stored(const QString& hhmm, const QString& separator)
{
    return hhmm.isEmpty() ? hhmm : hhmm.left(2) + separator + hhmm.mid(2, 2);
}

QString Hhmmss_As_Stored(const QString& hhmmss)
{
    return hhmmss.isEmpty() ? hhmmss : Hhmm_As_Stored(hhmmss) + ':' + hhmmss.mid(4, 2);
}

QString Minutes_To_Hhmm(int minutes)
{
    // The remainder of a negative number is negative, so a day is added before the second
    // remainder: -30 becomes 1410 and gives "23:30".
    return Hhmm_To_Text(Hhmm_Text((minutes % minutes_per_day + minutes_per_day) % minutes_per_day));
}

QString To_Yyyymmdd(const QString& day)
{
    // Only the length is looked at: "240305" gives "20240305".
    if (day.size() == 6)
        return "20" + day;
    return day.size() == 8 ? day : QString();
}

QString To_Dashed_Date(const QString& day)
{
    QString date = To_Yyyymmdd(day);
    // The later position goes first, so that the earlier one does not shift: "20240305",
    // "202403-05", "2024-03-05".
    return date.isEmpty() ? date : date.insert(6, '-').insert(4, '-');
}

QString To_Dashed_Date2(const QString& day)
{
    return To_Dashed_Date(day.size() == 10 ? day.left(6) : day);
}

QDate Ymd_To_Date(const QString& yyyymmdd)
{
    const QDate date = yyyymmdd.size() == 8 ? QDate::fromString(yyyymmdd, "yyyyMMdd") : QDate();
    return date.isValid() ? date : QDate(1899, 12, 30);
}

} // namespace tavik
