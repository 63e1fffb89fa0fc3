/*
 * Plays the device side of a serial line. Bytes read from the pseudo-terminal are cut into frames,
 * each frame is answered from the inserted pack image, and the answers queue until their delay has
 * run out. Time advances only through Pass, which Run calls once per tick and once more after the
 * stop.
 */
#include "sample/analyzer_simulator.h"

#include <thread>

namespace tavik {
namespace {

const QByteArray closing = "ENDOF";
constexpr std::chrono::milliseconds tick{5};

QByteArray Framed(const QByteArray& payload)
{
    return "START" + payload + closing;
}

} // namespace

void Analyzer_Simulator::Unplug()
{
    m_line.Unplug();
    m_is_plugged = false;
}

void Analyzer_Simulator::Pass(std::chrono::milliseconds time)
{
    Take_Frames();
    // Replies queued by Take_Frames just above are aged too, so one without a delay goes out in
    // this same pass.
    for (Reply& reply : m_waiting)
        reply.delay -= time;
    // One line: a late reply holds up those behind it.
    for (; m_is_plugged && !m_waiting.empty() && m_waiting.front().delay.count() <= 0; m_waiting.pop_front())
        m_line.Write(m_waiting.front().bytes);
}

void Analyzer_Simulator::Run(const std::stop_token& stop)
{
    for (; !stop.stop_requested(); std::this_thread::sleep_for(tick))
        Pass(tick);
    Pass();
}

void Analyzer_Simulator::Take_Frames()
{
    for (QByteArray bytes; m_is_plugged && !(bytes = m_line.Read({})).isEmpty();)
        m_received += bytes;
    // One read may bring several frames or part of one; an unfinished tail stays in m_received for
    // a later pass.
    while (m_received.contains(closing)) {
        const QByteArray frame = m_received.first(m_received.indexOf(closing) + closing.size());
        m_received.remove(0, frame.size());
        frames << frame;
        Reply reply{Answer(frame)};
        if (tamper)
            tamper(frame, reply);
        m_waiting.push_back(reply);
    }
}

QByteArray Analyzer_Simulator::Answer(const QByteArray& frame)
{
    const auto number = [&](int at, int digits) { return frame.mid(at, digits).toInt(nullptr, 16); };
    if (frame == "NAMESENDOF")
        return Framed("SIO");
    if (frame == "CHECKENDOF")
        return Framed(pack ? "YES" : "NO");
    // Hex digits give page (2), slot (2), offset (4) and count (4): 5 + 12 + 5 characters make 22.
    if (pack && frame.startsWith("START") && frame.size() == 22)
        return Framed(pack->Read(number(5, 2), number(7, 2), number(9, 4), number(13, 4)).toHex().toUpper());
    if (pack && frame.startsWith("WRITE") && frame.size() == 20)
        pack->Write(0, 0, number(5, 8), QByteArray::fromHex(frame.mid(13, 2)));
    // A WRITE or an unknown frame gets an empty reply, which puts nothing on the line.
    return {};
}

} // namespace tavik
