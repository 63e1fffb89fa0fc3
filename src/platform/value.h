#pragma once

#include <QStringList>
#include <concepts>
#include <optional>
#include <variant>
#include <vector>

namespace tavik {

/// What one field holds: Null, a number or a text. Null and the empty text differ.
class Value {
public:
    using Storage = std::variant<std::monostate, qint64, double, QString>;

    Value() = default;
    Value(std::integral auto number) : m_storage(static_cast<qint64>(number)) {}
    Value(double number) : m_storage(number) {}
    Value(QString text) : m_storage(std::move(text)) {}
    Value(const char* text) : m_storage(QString(text)) {}

    bool Is_Null() const { return std::holds_alternative<std::monostate>(m_storage); }
    /// Empty for Null.
    QString Text() const;
    /// Nothing for Null and for a text that is no number.
    std::optional<double> Number() const;
    /// `Number()` with halves taken to even; 0 when there is none. Throws when it does not fit.
    int Whole() const;

    const Storage& Stored() const { return m_storage; }
    bool operator==(const Value&) const = default;

private:
    Storage m_storage;
};

using Values = std::vector<Value>;

/// One row of a table or query.
class Row {
public:
    Row() = default;
    Row(QStringList names, Values values) : m_names(std::move(names)), m_values(std::move(values)) {}

    /// Throws when the row has no such field. Letter case does not count.
    const Value& operator[](QAnyStringView name) const;
    const Value& At(int column) const { return m_values.at(column); }
    /// The field D_F<number>.
    const Value& Field(int number) const;
    bool Has(QAnyStringView name) const { return Column(name) >= 0; }

    const QStringList& Names() const { return m_names; }
    const Values& Fields() const { return m_values; }
    bool operator==(const Row&) const = default;

private:
    int Column(QAnyStringView name) const;

    QStringList m_names;
    Values m_values;
};

/// "D_F<number>".
QString Field_Name(int number);

} // namespace tavik
