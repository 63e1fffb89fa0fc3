/*
 * Provides the sample recording and the small encoders from which images are assembled. Days sit
 * in a date-ordered map, so the start and end come from its first and last entries.
 */
#include "sample/recording.h"

namespace tavik {

Recording Recording::Sample(QDate first_day, int day_count)
{
    Recording recording;
    // The seed is the date itself, so a day is driven the same way whatever day the recording
    // starts on.
    for (QDate day = first_day; day < first_day.addDays(day_count); day = day.addDays(1))
        recording.days[day] = Drive_Sample_Day(static_cast<unsigned>(day.toJulianDay()));
    return recording;
}

QDateTime Recording::Start() const
{
    // Needs at least one day, and a running minute in it; neither is checked.
    return Minute_Of(days.begin()->first, Running_Minutes(days.begin()->second).front());
}

QDateTime Recording::End() const
{
    return Minute_Of(days.rbegin()->first, Running_Minutes(days.rbegin()->second).back());
}

std::vector<int> Running_Minutes(const Driven_Day& day)
{
    const Minute_Values speeds = Minute_Maxima(day.seconds.Speeds());
    const Minute_Values engine = Minute_Maxima(day.seconds.Engine());
    std::vector<int> minutes;
    for (int minute = 0; minute < minutes_per_day; ++minute)
        if (speeds[minute] > 0 || engine[minute] > 0)
            minutes.push_back(minute);
    return minutes;
}

QDateTime Minute_Of(QDate day, int minute)
{
    return {day, QTime(minute / 60, minute % 60), Qt::UTC}; // a recorder knows no summer time
}

QByteArray Bcd(const QString& digits)
{
    // "1234" becomes the two bytes 12 34.
    return QByteArray::fromHex(digits.toLatin1());
}

QByteArray Bcd(const QDateTime& time, const char* format)
{
    return Bcd(time.toString(QString(format)));
}

QByteArray Word(int value)
{
    // Only the low 16 bits survive: 0x3C09 gives 3C, then 09.
    return QByteArray(1, static_cast<char>(value >> 8)) + static_cast<char>(value);
}

void Put(QByteArray& memory, qsizetype offset, QByteArrayView bytes)
{
    // Replaces as many bytes as it puts in, so memory keeps its length while they fit.
    memory.replace(offset, bytes.size(), bytes);
}

} // namespace tavik
