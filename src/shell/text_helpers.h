#pragma once

#include <QDate>
#include <QString>

// Each gives the empty text for an argument of a form that it does not name.

namespace tavik {

/// Gives a text of one character a leading "0"; any other text stays.
QString Pad2(const QString& text);
/// Left-fills a text of up to four characters with "0".
QString Pad4(const QString& text);

/// "0830" gives "08:30".
QString Hhmm_To_Text(const QString& hhmm);
/// "083005" gives "08:30:05".
QString Hhmmss_To_Text(const QString& hhmmss);
/// A stored time cut by its characters, whatever they are: "08ab" gives "08:ab", "23FF50" "23:FF:50".
/// Empty for the empty text.
QString Hhmm_As_Stored(const QString& hhmm, const QString& separator = ":");
QString Hhmmss_As_Stored(const QString& hhmmss);
/// 510 gives "08:30"; the hours wrap at 24.
QString Minutes_To_Hhmm(int minutes);

/// From yymmdd or yyyymmdd.
QString To_Yyyymmdd(const QString& day);
/// yyyy-mm-dd, from yymmdd or yyyymmdd.
QString To_Dashed_Date(const QString& day);
/// As `To_Dashed_Date`, and from yymmddhhmm too.
QString To_Dashed_Date2(const QString& day);
/// The date of yyyymmdd; 30 December 1899 for any other text.
QDate Ymd_To_Date(const QString& yyyymmdd);

} // namespace tavik
