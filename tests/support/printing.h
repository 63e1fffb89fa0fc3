/*
 * Overloads that GoogleTest finds by argument-dependent lookup, which is why each stands in the
 * namespace of its type.
 */
#pragma once

#include "platform/error_site.h"
#include "platform/value.h"

#include <ostream>

// Readable values in the messages of failed tests.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Gives the full size but at most the first 64 bytes.
inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << bytes.size() << " bytes " << bytes.left(64).toHex(' ').toStdString();
}

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

namespace tavik {

inline void PrintTo(const Value& value, std::ostream* out)
{
    // Quotes tell the text "12" from the number 12, and the text "Null" from Null. The overloads
    // in this namespace hide the global one, hence the `::`.
    if (std::holds_alternative<QString>(value.Stored()))
        ::PrintTo(value.Text(), out);
    else
        *out << (value.Is_Null() ? "Null" : value.Text());
}

inline void PrintTo(const Row& row, std::ostream* out)
{
    for (const Value& value : row.Fields()) {
        PrintTo(value, out);
        *out << ' ';
    }
}

inline void PrintTo(Site site, std::ostream* out)
{
    *out << "site " << static_cast<int>(site);
}

} // namespace tavik
