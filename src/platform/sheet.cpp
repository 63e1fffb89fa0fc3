/*
 * Holds the conversions behind cell values and addresses, and lets a row grow on access.
 */
#include "platform/sheet.h"

#include "platform/numbers.h"

namespace tavik {

Cell_Value::Cell_Value(float number) : m_storage(Number_Text(number).toDouble()) {}

Sheet_Cell& Sheet_Row::At(int column)
{
    // Growing may move the cells, which invalidates references from earlier calls.
    if (column >= std::ssize(cells))
        cells.resize(column + 1);
    return cells.at(column);
}

Cell_Address::Cell_Address(const char* text) : Cell_Address(text[0], QByteArrayView(text + 1).toInt()) {}

} // namespace tavik
