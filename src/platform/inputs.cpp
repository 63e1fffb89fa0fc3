/*
 * Sets up the input widgets and turns their text into checked values. The date and time inputs
 * pass on Qt's change signal as the user's change, and their setters block signals so that a value
 * set by the program is not reported. The number inputs hold plain text: a validator filters the
 * keys, and the reading method parses the text again and gives nothing when it is no usable
 * number.
 */
#include "platform/inputs.h"

#include "platform/clock.h"
#include "platform/numbers.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QValidator>
#include <cmath>
#include <limits>

namespace tavik {
namespace {

/// Unlike Qt's own, it ignores the locale and refuses a digit too many at once.
class Number_Validator : public QValidator {
public:
    Number_Validator(double minimum, double maximum, int decimals, QObject* parent)
        : QValidator(parent), m_minimum(minimum), m_maximum(maximum)
    {
        const QString sign = minimum < 0 ? "-?" : "";
        const QString fraction = decimals > 0 ? QString(R"((\.[0-9]{0,%1})?)").arg(decimals) : "";
        m_form.setPattern(QRegularExpression::anchoredPattern(sign + "[0-9]*" + fraction));
    }

    State validate(QString& text, int&) const override
    {
        if (!m_form.match(text).hasMatch())
            return Invalid;
        // An empty text, a lone "-" or a lone "." fits the pattern but is no number yet, so it
        // must stay typable.
        const auto number = Parse_Number(text);
        if (!number)
            return Intermediate;
        if (*number >= m_minimum && *number <= m_maximum)
            return Acceptable;
        // More digits only move a number away from zero. With a range of 10 to 50, "3" may still
        // become "30", but "60" is refused; with -50 to -10, "-3" may still become "-30".
        const bool may_grow_into_range = text.startsWith('-') ? *number > m_maximum : *number < m_minimum;
        return may_grow_into_range ? Intermediate : Invalid;
    }

private:
    double m_minimum;
    double m_maximum;
    QRegularExpression m_form;
};

/// Any length, so that nothing typed is dropped without a word; the reader checks the range.
void Accept_Signed_Decimals(QLineEdit& input)
{
    input.setAlignment(Qt::AlignRight);
    input.setValidator(new QRegularExpressionValidator(QRegularExpression(R"(-?[0-9]*(\.[0-9]*)?)"), &input));
}

} // namespace

Date_Input::Date_Input(const QString& name, QWidget* parent) : QDateEdit(parent)
{
    setObjectName(name);
    setDisplayFormat("yyyy-MM-dd");
    setCalendarPopup(true);
    setDateRange(QDate(2000, 1, 1), QDate(2099, 12, 31));
    setDate(Today());
    // Connected after the first date is set, so that construction reports no change.
    connect(this, &QDateEdit::dateChanged, this, &Date_Input::Changed_By_User);
}

void Date_Input::Set_Date(QDate day)
{
    const QSignalBlocker silent(this);
    setDate(day);
}

Time_Input::Time_Input(const QString& name, QWidget* parent) : QTimeEdit(QTime(0, 0), parent)
{
    setObjectName(name);
    setDisplayFormat("HH:mm");
    connect(this, &QTimeEdit::timeChanged, this, &Time_Input::Changed_By_User);
}

void Time_Input::Set_Time(QTime time_of_day)
{
    const QSignalBlocker silent(this);
    setTime(time_of_day);
}

Number_Input::Number_Input(const QString& name, double minimum, double maximum, int decimals, QWidget* parent)
    : QLineEdit(parent), m_decimals(decimals)
{
    setObjectName(name);
    setAlignment(Qt::AlignRight);
    setValidator(new Number_Validator(minimum, maximum, decimals, this));
}

std::optional<double> Number_Input::Number() const
{
    // The validator is asked again because the text may be unfinished, such as "3" with a minimum
    // of 10.
    return hasAcceptableInput() ? Parse_Number(text()) : std::nullopt;
}

void Number_Input::Set_Number(std::optional<double> number)
{
    // setText bypasses the validator: a number outside the range is shown, but Number() then gives
    // nothing.
    setText(number ? Format_Fixed(*number, m_decimals) : QString());
}

Single_Input::Single_Input(const QString& name, float initial, QWidget* parent) : QLineEdit(parent)
{
    setObjectName(name);
    Accept_Signed_Decimals(*this);
    setText(Number_Text(initial));
}

std::optional<float> Single_Input::Single() const
{
    const auto number = Parse_Number(text());
    // Checked before the cast, since converting a double beyond the range of a float is undefined.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*number);
}

Whole_Input::Whole_Input(const QString& name, int initial, QWidget* parent) : QLineEdit(parent)
{
    setObjectName(name);
    Accept_Signed_Decimals(*this);
    setText(QString::number(initial));
}

std::optional<int> Whole_Input::Whole() const
{
    const auto number = Parse_Number(text());
    if (!number)
        return std::nullopt;
    const double whole = std::nearbyint(*number); // to nearest, halves to even
    // The range applies after rounding: 32767.4 gives 32767, while 32767.5 becomes 32768 and is
    // refused.
    if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<int>(whole);
}

} // namespace tavik
