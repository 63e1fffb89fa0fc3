#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QSerialPort;

namespace tavik {

constexpr int last_serial_port = 6;

/// The device behind port 1 to 6, or the empty text: COM1 to COM6 of the INI file's [DEVICES]; when none
/// of them is given, the machine's ports in order, USB adapters first.
QString Serial_Device(int number);

/// A serial line at 115200 baud, no parity, 8 data bits, 1 stop bit, no handshake. It needs no event loop.
/// A failure, such as an unplugged device, throws `Error` and leaves the port closed.
class Serial_Port {
public:
    Serial_Port();
    ~Serial_Port();

    /// Closes what was open, and discards what the new port has received so far.
    void Open(int number);
    void Close();
    bool Is_Open() const;

    /// Returns when the system has taken every byte.
    void Write(QByteArrayView bytes);
    /// All that has arrived since the last call; does not wait for more.
    QByteArray Read_All();

private:
    QSerialPort& Opened();
    [[noreturn]] void Fail();

    std::unique_ptr<QSerialPort> m_port;
};

} // namespace tavik
