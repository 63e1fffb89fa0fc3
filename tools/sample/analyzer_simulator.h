#pragma once

#include "sample/pack_image.h"
#include "sample/pseudo_terminal.h"

#include <deque>
#include <functional>
#include <stop_token>

namespace tavik {

/// An analyzer on a pseudo-terminal. Its time passes only when it is told to: a test calls `Pass` in place
/// of the program's sleep, and anything else gives it a thread to `Run` in.
class Analyzer_Simulator {
public:
    struct Reply {
        QByteArray bytes;
        std::chrono::milliseconds delay{};
    };

    /// Nothing while no pack is inserted.
    std::optional<Pack_Image> pack;
    /// Sees each frame with its reply before that is sent, and may drop, cut or delay the reply.
    std::function<void(const QByteArray& frame, Reply& reply)> tamper;
    /// Every frame received.
    QByteArrayList frames;

    const QString& Device() const { return m_line.Device(); }
    /// Pulls the cable, for good.
    void Unplug();

    /// Takes the frames that have come, and sends the replies that fall due within `time`.
    void Pass(std::chrono::milliseconds time = {});
    /// Serves in real time until asked to stop.
    void Run(const std::stop_token& stop = {});

private:
    void Take_Frames();
    QByteArray Answer(const QByteArray& frame);

    Pseudo_Terminal m_line;
    bool m_is_plugged = true;
    QByteArray m_received;
    std::deque<Reply> m_waiting;
};

} // namespace tavik
