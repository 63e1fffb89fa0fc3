#pragma once

#include <QDateTimeEdit>
#include <QLineEdit>
#include <optional>

namespace tavik {

/// A day, shown as yyyy-MM-dd with a calendar; today at first. It takes the years 2000 to 2099, since
/// days are stored as yymmdd. An input for dates stored in full widens that with `setMinimumDate`.
class Date_Input : public QDateEdit {
    Q_OBJECT

public:
    explicit Date_Input(const QString& name, QWidget* parent = nullptr);

    QString Yyyymmdd() const { return date().toString("yyyyMMdd"); }
    QString Yymmdd() const { return date().toString("yyMMdd"); }
    /// An invalid date changes nothing; one outside the range gives the nearest end.
    void Set_Date(QDate day);

signals:
    void Changed_By_User();

private:
    using QDateEdit::setDate; // would pass for the user's change
};

/// A time of day, shown as HH:mm; midnight at first.
class Time_Input : public QTimeEdit {
    Q_OBJECT

public:
    explicit Time_Input(const QString& name, QWidget* parent = nullptr);

    void Set_Time(QTime time_of_day);

signals:
    void Changed_By_User();

private:
    using QTimeEdit::setTime; // would pass for the user's change
};

/// A number that may be left empty. Keys that cannot lead to a number in the range are refused.
/// `textEdited` tells of the user's changes.
class Number_Input : public QLineEdit {
public:
    Number_Input(const QString& name, double minimum, double maximum, int decimals = 0,
                 QWidget* parent = nullptr);

    /// Nothing while the input is empty, unfinished or outside the range.
    std::optional<double> Number() const;
    void Set_Number(std::optional<double> number);

private:
    int m_decimals;
};

/// A single-precision number, typed as a signed decimal of any length: "2.125", "1234567" and "-5" are
/// read as typed. Keys that cannot lead to a number are refused; one beyond the range of a single is
/// refused when it is read.
class Single_Input : public QLineEdit {
public:
    Single_Input(const QString& name, float initial, QWidget* parent = nullptr);

    /// Nothing while the input is empty or unfinished, or when the number is too large for a single.
    std::optional<float> Single() const;
};

/// A 16-bit whole number, typed as a signed decimal and rounded when it is read, halves to even: "15.5"
/// gives 16 and "80.5" gives 80. Keys that cannot lead to a number are refused, but a number of any size
/// may be typed: one outside the range is refused when it is read, not cut to one that fits.
class Whole_Input : public QLineEdit {
public:
    Whole_Input(const QString& name, int initial, QWidget* parent = nullptr);

    /// Nothing while the input is empty or unfinished, or when the number is outside the range.
    std::optional<int> Whole() const;
};

} // namespace tavik
