/*
 * Builds the text frames sent to the analyzer and extracts the payload from what comes back.
 * Numbers travel as hexadecimal digits of fixed width between a leading word and a closing one,
 * and Reply_Buffer gathers pieces until both marks of a reply are there.
 */
#include "pack/analyzer_frames.h"

#include "shell/text_helpers.h"
#include "trip/conversions.h"

namespace tavik::pack {
namespace {

const QByteArray opening = "START";
const QByteArray closing = "ENDOF";

QByteArray Hex_Field(int value, int width)
{
    return Dec_Hex(static_cast<qint16>(value)).rightJustified(width, '0').toLatin1();
}

} // namespace

QByteArray Read_Frame(Pack_Address address, int count)
{
    // Page 1, slot 16, offset 32 and count 1 give "START011000200001ENDOF".
    return opening + Hex_Field(address.page, 2) + Hex_Field(address.slot, 2) + Hex_Field(address.offset, 4) +
           Hex_Field(count, 4) + closing;
}

QByteArray Write_Frame(int offset, const QString& digits)
{
    return "WRITE" + Hex_Field(offset, 8) + Pad2(digits).toLatin1() + closing;
}

std::optional<QString> Reply_Buffer::Add(QByteArrayView received)
{
    m_text.append(received);
    // Replies do not say what they answer: a late block would pass for the one asked for now.
    if (m_follows_silence && m_text.count(opening) > 1)
        m_text.remove(0, m_text.lastIndexOf(opening));

    const qsizetype start = m_text.indexOf(opening);
    const qsizetype end = m_text.indexOf(closing);
    if (start < 0 || end < 0)
        return std::nullopt;
    if (end < start) {
        // This ending belongs to a reply whose start was lost. Left in place, it would stay ahead
        // of every later start, and no reply would ever be complete.
        m_text.clear();
        return std::nullopt;
    }
    return QString::fromLatin1(m_text.first(end).sliced(start + opening.size()));
}

} // namespace tavik::pack
