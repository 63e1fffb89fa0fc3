#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <concepts>
#include <map>
#include <optional>
#include <variant>
#include <vector>

// What a worksheet is made of. Rows count from 1, as in an address; columns from 0.

namespace tavik {

/// A text stays a text, whatever it looks like: leading zeros stay and nothing becomes a formula.
class Cell_Value {
public:
    using Storage = std::variant<std::monostate, double, QString, QDate>;

    Cell_Value() = default;
    Cell_Value(std::integral auto number) : m_storage(static_cast<double>(number)) {}
    Cell_Value(double number) : m_storage(number) {}
    /// The 7 digits that the float shows, so that 0.1f gives 0.1.
    Cell_Value(float number);
    Cell_Value(std::convertible_to<QString> auto text) : m_storage(QString(std::move(text))) {}
    Cell_Value(QDate date) : m_storage(date) {}

    const Storage& Stored() const { return m_storage; }
    bool operator==(const Cell_Value&) const = default;

private:
    Storage m_storage;
};

/// Writing this leaves a cell as it is; writing the empty text empties it.
inline const Cell_Value unwritten;

/// Colours are 0xRRGGBB; the words are those of the template's XML.
struct Cell_Style {
    struct Border {
        QString line; ///< empty: no border
        int weight = 0;
        std::optional<quint32> colour;
    };

    QString font = "Arial";
    double font_size = 10;
    bool is_bold = false;
    bool is_italic = false;
    bool is_underlined = false;
    std::optional<quint32> font_colour;
    std::optional<quint32> fill;
    QString horizontal;
    QString vertical;
    int indent = 0;
    bool wraps = false;
    bool shrinks = false;
    /// Left, top, right, bottom.
    std::array<Border, 4> borders;
    QString number_format; ///< empty: general
};

struct Sheet_Cell {
    Cell_Value value;
    int style = 0;
    /// How many further columns and rows are merged into this cell.
    int merge_across = 0;
    int merge_down = 0;
};

struct Sheet_Row {
    double height = 0; ///< points; 0 is automatic
    std::vector<Sheet_Cell> cells;

    /// Lengthens the row as needed.
    Sheet_Cell& At(int column);
};

struct Sheet {
    QString name;
    /// What `Sheet_Cell::style` counts in. The first is the default.
    std::vector<Cell_Style> styles{1};
    /// In characters; 0 is the default width.
    std::vector<double> column_widths;
    std::map<int, Sheet_Row> rows;
    /// How many rows stay in sight while the others scroll, and head every printed page.
    int frozen_rows = 0;
};

struct Cell_Address {
    int row = 1;
    int column = 0;

    Cell_Address(char letter, int row_number) : row(row_number), column(letter - 'A') {}
    /// Such as "B5": one letter and a row.
    Cell_Address(const char* text);
};

} // namespace tavik
