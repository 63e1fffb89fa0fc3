#pragma once

#include "sample/sample_fleet.h"

#include <map>

// What the builders of packs and recorder images start from, and share.

namespace tavik {

struct Recording {
    QString car = "001234"; ///< a pack holds the last four digits
    QString driver = "000042";
    std::map<QDate, Driven_Day> days;

    /// One believable shift a day.
    static Recording Sample(QDate first_day, int day_count);
    /// The first and the last minute in which the engine ran.
    QDateTime Start() const;
    QDateTime End() const;
};

/// The minutes of the day in which the engine ran or the car moved.
std::vector<int> Running_Minutes(const Driven_Day& day);
QDateTime Minute_Of(QDate day, int minute);

/// Two digits to a byte.
QByteArray Bcd(const QString& digits);
QByteArray Bcd(const QDateTime& time, const char* format);
/// The high byte first.
QByteArray Word(int value);
void Put(QByteArray& memory, qsizetype offset, QByteArrayView bytes);

inline constexpr char erased = '\xFF';

} // namespace tavik
