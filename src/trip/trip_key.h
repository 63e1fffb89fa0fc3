#pragma once

#include <QDate>
#include <QString>

namespace tavik {

inline constexpr int code_length = 6;

/// Names one trip: what one driver drove in one car on one day.
struct Trip_Key {
    QString car;
    QString driver;
    QString day; ///< yymmdd

    /// The stored form, `D_F1` of the trip tables.
    QString Text() const { return car + driver + day; }
    static Trip_Key From_Text(const QString& key);

    /// Both codes have six characters and the day six digits.
    bool Is_Well_Formed() const;
    bool operator==(const Trip_Key&) const = default;
};

/// The days from `first` to `last`, both included, as yymmdd.
struct Period {
    QString first;
    QString last;

    bool Contains(const QString& day) const { return first <= day && day <= last; }
    bool Is_Reversed() const { return first > last; }
    Period Ordered() const { return Is_Reversed() ? Period{last, first} : *this; }
    static Period Month(const QString& yymm) { return {yymm + "01", yymm + "31"}; }
};

/// The date of a day yymmdd; invalid when the text is no calendar date.
QDate Day_Date(QStringView yymmdd);
QString Day_Text(QDate date);

} // namespace tavik
