#pragma once

#include <QString>
#include <optional>

namespace tavik {

inline constexpr int minutes_per_day = 1440;
inline constexpr int seconds_per_hour = 3600;
inline constexpr int seconds_per_day = 86400;

/// A time of day or a duration in its stored form. The hours do not wrap.
QString Hhmm_Text(int minutes);
QString Hhmmss_Text(int seconds);

/// Nothing unless the text is exactly four, or six, digits.
std::optional<int> Hhmm_Minutes(QStringView hhmm);
std::optional<int> Hhmmss_Seconds(QStringView hhmmss);

} // namespace tavik
