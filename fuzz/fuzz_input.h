#pragma once

#include <QByteArrayView>
#include <QCoreApplication>
#include <algorithm>
#include <cstdint>

// What every target shares: the Qt application that the readers expect, and a way to split one input.

namespace tavik::fuzz {

inline void Start_Application()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static const QCoreApplication application(argc, argv);
}

/// Hands out the input piece by piece; what is missing reads as nothing.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size)
        : m_rest(reinterpret_cast<const char*>(data), qsizetype(size))
    {
    }

    quint8 Byte()
    {
        if (m_rest.isEmpty())
            return 0;
        const auto byte = static_cast<quint8>(m_rest.front());
        m_rest = m_rest.sliced(1);
        return byte;
    }

    /// Up to `count` bytes.
    QByteArrayView Take(qsizetype count)
    {
        const QByteArrayView taken = m_rest.first(std::min(count, m_rest.size()));
        m_rest = m_rest.sliced(taken.size());
        return taken;
    }

    QByteArrayView Rest() const { return m_rest; }

private:
    QByteArrayView m_rest;
};

} // namespace tavik::fuzz

#define TAVIK_FUZZ_START                                                                                     \
    extern "C" int LLVMFuzzerInitialize(int*, char***)                                                       \
    {                                                                                                        \
        tavik::fuzz::Start_Application();                                                                    \
        return 0;                                                                                            \
    }
