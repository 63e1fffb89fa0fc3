/*
 * Finds the device behind a port number and drives one QSerialPort with blocking calls. `Write`
 * and `Read_All` reach the port through `Opened`, which refuses a closed one; failures on an
 * existing port go through `Fail`, which closes it and throws, so the caller has to call `Open`
 * again.
 */
#include "platform/serial_port.h"

#include "platform/error.h"
#include "platform/ini_file.h"

#include <QSerialPort>
#include <QSerialPortInfo>
#include <algorithm>

namespace tavik {
namespace {

constexpr int write_timeout_ms = 2000;
/// Bounds the memory and the time that a device which never stops talking can take.
constexpr qint64 receive_limit = 1 << 20;

QStringList Machine_Devices()
{
    QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    std::ranges::sort(ports, {}, [](const QSerialPortInfo& port) {
        const QString name = port.portName();
        const bool is_usb = name.startsWith("ttyUSB") || name.startsWith("ttyACM");
        // `false` sorts before `true`, so `!is_usb` puts the USB adapters first.
        return std::tuple(!is_usb, name.size(), name); // ttyS2 before ttyS10
    });
    QStringList devices;
    for (const QSerialPortInfo& port : ports)
        devices << port.systemLocation();
    return devices;
}

} // namespace

QString Serial_Device(int number)
{
    QStringList devices;
    for (int port = 1; port <= last_serial_port; ++port)
        devices << Read_Ini("DEVICES", "COM" + QString::number(port));
    // A single entry in the INI file turns the machine's own ports off: with only COM3 given, port
    // 1 is the empty text and `Open` throws.
    if (std::ranges::all_of(devices, &QString::isEmpty))
        devices = Machine_Devices().mid(0, last_serial_port);
    // A number outside the list, such as 0 or 7, gives the empty text.
    return devices.value(number - 1);
}

Serial_Port::Serial_Port() = default;
Serial_Port::~Serial_Port() = default;

void Serial_Port::Open(int number)
{
    Close();
    const QString device = Serial_Device(number);
    if (device.isEmpty())
        throw Error("There is no port COM" + QString::number(number));
    m_port = std::make_unique<QSerialPort>(device); // N,8,1 without handshake unless told otherwise
    m_port->setBaudRate(QSerialPort::Baud115200);
    m_port->setReadBufferSize(receive_limit);
    if (!m_port->open(QIODevice::ReadWrite) || !m_port->clear(QSerialPort::Input))
        Fail();

    // An unplugged device is always ready to be read, and would keep an idle event loop spinning.
    const auto close_if_lost = [port = m_port.get()](QSerialPort::SerialPortError error) {
        // The call is queued, so the port may have been closed since the error.
        if (port->isOpen() && (error == QSerialPort::ReadError || error == QSerialPort::ResourceError))
            port->close();
    };
    // The port is its own context object, so destroying it also drops a queued call that holds the
    // raw pointer.
    QObject::connect(m_port.get(), &QSerialPort::errorOccurred, m_port.get(), close_if_lost,
                     Qt::QueuedConnection);
}

void Serial_Port::Close()
{
    m_port.reset();
}

bool Serial_Port::Is_Open() const
{
    return m_port && m_port->isOpen();
}

void Serial_Port::Write(QByteArrayView bytes)
{
    QSerialPort& port = Opened();
    if (port.write(bytes.data(), bytes.size()) != bytes.size())
        Fail();
    // The timeout holds for each wait, not for the whole write: a long message may take more than
    // 2 seconds while bytes keep leaving.
    while (port.bytesToWrite() > 0)
        if (!port.waitForBytesWritten(write_timeout_ms))
            Fail();
}

QByteArray Serial_Port::Read_All()
{
    QSerialPort& port = Opened();
    QByteArray bytes = port.readAll();
    // One poll gives at most the terminal's buffer of 4,095 bytes.
    while (bytes.size() < receive_limit) {
        // A wait of 0 ms only polls, so a timeout is the normal end and other errors are failures.
        if (!port.waitForReadyRead(0)) {
            if (port.error() != QSerialPort::TimeoutError)
                Fail();
            break;
        }
        bytes += port.readAll();
    }
    return bytes;
}

QSerialPort& Serial_Port::Opened()
{
    if (!Is_Open())
        throw Error("The serial port is not open");
    // Forgets errors of earlier calls, such as the timeout that normally ends `Read_All`.
    m_port->clearError();
    return *m_port;
}

void Serial_Port::Fail()
{
    // Taken before `Close`, which destroys the port that holds the text.
    const QString description = m_port->portName() + ": " + m_port->errorString();
    Close();
    throw Error(description);
}

} // namespace tavik
