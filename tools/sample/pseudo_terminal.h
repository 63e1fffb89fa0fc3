#pragma once

#include <QByteArray>
#include <QFile>
#include <chrono>

namespace tavik {

/// The far end of a serial line. The program opens `Device()`, and may close and reopen it at will.
/// Any one thread at a time may use it. Failures throw `Error`.
class Pseudo_Terminal {
public:
    Pseudo_Terminal();

    const QString& Device() const { return m_device; }

    /// Throws when the line stays full because nobody reads it.
    void Write(QByteArrayView bytes);
    /// What the program has sent, waiting at most `patience` for its first byte; empty when nothing came.
    QByteArray Read(std::chrono::milliseconds patience);
    /// Takes the device away, as destruction does.
    void Unplug();

private:
    QFile m_far_end;
    /// Held open so that the line does not hang up whenever the program closes its port.
    QFile m_near_end;
    QString m_device;
};

} // namespace tavik
