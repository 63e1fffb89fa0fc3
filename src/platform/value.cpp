/*
 * Turns what a field holds into the text, number or whole number that a caller asks for, and finds
 * a row's fields by name or number. Whole rests on Number, which leaves texts to the parser, and
 * operator[] turns the -1 that Column gives for a missing name into an exception.
 */
#include "platform/value.h"

#include "platform/error.h"
#include "platform/numbers.h"

namespace tavik {

QString Value::Text() const
{
    if (const auto* text = std::get_if<QString>(&m_storage))
        return *text;
    if (const auto* whole = std::get_if<qint64>(&m_storage))
        return QString::number(*whole);
    if (const auto* number = std::get_if<double>(&m_storage))
        return Number_Text(*number);
    return {};
}

std::optional<double> Value::Number() const
{
    if (const auto* whole = std::get_if<qint64>(&m_storage))
        return static_cast<double>(*whole);
    if (const auto* number = std::get_if<double>(&m_storage))
        return *number;
    // Only a text or Null gets this far, and Null goes to the parser as an empty text.
    return Parse_Number(Text());
}

int Value::Whole() const
{
    return To_Whole(Number().value_or(0));
}

int Row::Column(QAnyStringView name) const
{
    // When names repeat, the first column wins.
    for (int column = 0; column < m_names.size(); ++column)
        if (m_names[column].size() == name.size() &&
            QAnyStringView::compare(m_names[column], name, Qt::CaseInsensitive) == 0)
            return column;
    return -1;
}

const Value& Row::operator[](QAnyStringView name) const
{
    const int column = Column(name);
    if (column < 0)
        throw Error("No field " + name.toString());
    return At(column);
}

const Value& Row::Field(int number) const
{
    return (*this)[Field_Name(number)];
}

QString Field_Name(int number)
{
    return "D_F" + QString::number(number);
}

} // namespace tavik
