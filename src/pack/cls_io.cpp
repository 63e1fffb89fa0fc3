/*
 * Talks to the analyzer over a serial port: finds its port, asks for bytes of the pack and writes
 * codes or times to it. Questions go through Ask, which sends a frame, polls for the reply and
 * remembers in m_is_reply_overdue whether one is still outstanding. Reads depend on
 * g_Analyzer_Link, whereas Pack_Writes searches for the port afresh.
 */
#include "pack/cls_io.h"

#include "pack/pack_memory.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "shell/progress.h"
#include "strings/common.h"

namespace tavik::pack {
namespace {

using namespace std::chrono_literals;

// Ten polls of 100 ms allow a port about one second to answer; a question gets three of 500 ms.
constexpr int probe_polls = 10;
constexpr auto probe_wait = 100ms;
constexpr int reply_polls = 3;
constexpr auto reply_wait = 500ms;
constexpr auto write_pause = 100ms;

void Wait(std::chrono::milliseconds duration)
{
    Keep_Painting();
    Sleep(duration);
}

/// A port that is missing, taken or unplugged is an everyday event: it just gives no answer.
template <class Work>
auto Unless_Port_Fails(Work work) -> decltype(work())
try {
    return work();
} catch (const Error&) {
    // Gives false for a probe, an empty optional for a question, and nothing where the work
    // returns void.
    return decltype(work())();
}

QByteArrayList Write_Frames(Cls_IO::Write_Kind kind, const QString& value)
{
    if (kind != Cls_IO::Write_Kind::Read_Up_To) {
        const int offset = (kind == Cls_IO::Write_Kind::Car_Code ? car_code_field : driver_code_field).offset;
        // A frame carries one byte, so the code "1234" goes out as "12" and then "34" at the next
        // offset.
        return {Write_Frame(offset, value.left(2)), Write_Frame(offset + 1, value.right(2))};
    }
    QByteArrayList frames;
    for (int i = 0; i < read_up_to_field.size; ++i)
        frames << Write_Frame(read_up_to_field.offset + i, Field{i, 1}.Of(value));
    return frames;
}

} // namespace

bool g_Analyzer_Link = false;
QString g_Pack_Id;
bool g_Keep_Pack_Dates = false;
Cls_IO g_Cls_IO;

bool Cls_IO::Probe_Analyzer_Port()
{
    for (int port = 1; port <= last_serial_port; ++port)
        if (Unless_Port_Fails([&] { return Answers_Probe(port); }))
            return true;
    return false;
}

bool Cls_IO::Answers_Probe(int port)
{
    MSComm1.Open(port);
    // Kept so that Ask can reopen the same port after a missing reply.
    m_port = port;
    MSComm1.Write(probe_frame);
    QByteArray received;
    for (int poll = 0; poll < probe_polls && !received.contains(probe_answer); ++poll) {
        Wait(probe_wait);
        // Pieces are added up, because the answer may be split between two polls.
        received += MSComm1.Read_All();
    }
    return received.contains(probe_answer);
}

void Cls_IO::Disconnect()
{
    MSComm1.Close();
    // After closing, no late reply can arrive, so the next question must not expect one.
    m_is_reply_overdue = false;
    g_Analyzer_Link = false;
    g_Keep_Pack_Dates = false;
}

QString Cls_IO::Ask(const QByteArray& frame)
{
    const auto payload = Unless_Port_Fails([&] {
        MSComm1.Write(frame);
        return Read_Reply();
    });
    // Set only after Read_Reply, which still needs the outcome of the question before.
    m_is_reply_overdue = !payload;
    if (!payload)
        Unless_Port_Fails([&] { MSComm1.Open(m_port); }); // discards the rest of a broken reply
    // Silence and a failed port look alike to the caller: both give an empty text.
    return payload.value_or(QString());
}

std::optional<QString> Cls_IO::Read_Reply()
{
    Reply_Buffer buffer(m_is_reply_overdue);
    for (int poll = 0; poll < reply_polls; ++poll) {
        Wait(reply_wait);
        if (auto payload = buffer.Add(MSComm1.Read_All()))
            return payload;
    }
    return std::nullopt;
}

QString Cls_IO::New_Pack_SearchIO_Byte1(Pack_Address address)
{
    return g_Analyzer_Link ? Ask(Read_Frame(address, 1)) : QString();
}

QString Cls_IO::Read_Code(Pack_Address address)
{
    const QString first = New_Pack_SearchIO_Byte1(address);
    // The address is a copy, so the caller's stays as it was. If one of the two bytes gets no
    // answer, the code comes out shorter than four digits.
    ++address.offset;
    return first + New_Pack_SearchIO_Byte1(address);
}

bool Cls_IO::SIO_PackCheck()
{
    if (!g_Analyzer_Link || Ask(pack_test_frame) != u"YES")
        return false;
    // The places are tried in this order until one holds a valid code. If none does, the result is
    // still true, as a pack is present, and g_Pack_Id keeps the last text read.
    for (const Pack_Address& address : {car_identity, spare_car_identity, system_page_car}) {
        g_Pack_Id = Read_Code(address);
        if (Is_Pack_Code(g_Pack_Id))
            break;
    }
    return true;
}

bool Cls_IO::Pack_Writes(Write_Kind kind, const QString& value)
{
    if (!Probe_Analyzer_Port()) {
        Complain(Text::Analyzer_Not_Connected);
        return false;
    }
    return Guard(Site::Pack_Writes, [&] {
        const QByteArrayList frames = Write_Frames(kind, value);
        for (qsizetype i = 0; i < frames.size(); ++i) {
            if (i > 0)
                Wait(write_pause);
            // No reply is read after a write. A port error here is not swallowed as in Ask but
            // reaches Guard.
            MSComm1.Write(frames[i]);
        }
    });
}

} // namespace tavik::pack
