/*
 * Opens both ends of a pseudo-terminal and moves bytes through the far one. The constructor
 * unlocks the pair, learns the device name, then opens the near end and sets it raw. Both handles
 * are non-blocking, so Write and Read wait with poll, each within a limit.
 */
#include "sample/pseudo_terminal.h"

#include "platform/error.h"

#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace tavik {
namespace {

constexpr std::chrono::seconds write_patience{5};
constexpr qsizetype read_chunk = 4096;

void Require(bool succeeded)
{
    if (!succeeded)
        throw Error("Pseudo-terminal: " + qt_error_string());
}

void Open(QFile& owner, const char* device)
{
    // O_NOCTTY keeps the device from becoming the process's controlling terminal. O_NONBLOCK makes
    // a full or empty line report EAGAIN instead of blocking.
    const int handle = ::open(device, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    Require(handle >= 0 && owner.open(handle, QIODevice::ReadWrite, QFile::AutoCloseHandle));
}

bool Wait_For(const QFile& end, short event, std::chrono::milliseconds patience)
{
    pollfd request{end.handle(), event, 0};
    // A timeout and a failed poll both give false.
    return ::poll(&request, 1, static_cast<int>(patience.count())) > 0;
}

} // namespace

Pseudo_Terminal::Pseudo_Terminal()
{
    Open(m_far_end, "/dev/ptmx");
    // The near end can be opened only after the pair has been granted and unlocked.
    Require(::grantpt(m_far_end.handle()) == 0 && ::unlockpt(m_far_end.handle()) == 0);
    m_device = ::ptsname(m_far_end.handle());
    Open(m_near_end, qPrintable(m_device));

    termios settings{};
    Require(::tcgetattr(m_near_end.handle(), &settings) == 0);
    ::cfmakeraw(&settings); // no echo, also while the program's port is closed
    Require(::tcsetattr(m_near_end.handle(), TCSANOW, &settings) == 0);
}

void Pseudo_Terminal::Write(QByteArrayView bytes)
{
    // A write may take just part of the bytes, so the rest is tried again; the five seconds start
    // anew at each wait.
    while (!bytes.isEmpty()) {
        const ssize_t count = ::write(m_far_end.handle(), bytes.data(), bytes.size());
        if (count >= 0)
            bytes = bytes.sliced(count);
        else
            Require(errno == EAGAIN && Wait_For(m_far_end, POLLOUT, write_patience));
    }
}

QByteArray Pseudo_Terminal::Read(std::chrono::milliseconds patience)
{
    if (!Wait_For(m_far_end, POLLIN, patience))
        return {};
    // Input beyond 4096 bytes stays on the line for the next call.
    QByteArray bytes(read_chunk, 0);
    const ssize_t count = ::read(m_far_end.handle(), bytes.data(), bytes.size());
    Require(count >= 0 || errno == EAGAIN);
    return bytes.first(std::max<ssize_t>(count, 0));
}

void Pseudo_Terminal::Unplug()
{
    m_near_end.close();
    m_far_end.close();
}

} // namespace tavik
