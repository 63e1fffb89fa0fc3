#pragma once

#include <QString>
#include <optional>

// What travels between the program and the analyzer: plain text without lengths or checksums.

namespace tavik::pack {

inline constexpr auto probe_frame = "NAMESENDOF";
inline constexpr auto probe_answer = "STARTSIOENDOF";
inline constexpr auto pack_test_frame = "CHECKENDOF";

/// A place in the pack's memory.
struct Pack_Address {
    int page = 0;
    int slot = 0; ///< the day of the month, in the pages that hold days
    int offset = 0;
};

QByteArray Read_Frame(Pack_Address address, int count);
/// Sets one byte of the system page to the two digits.
QByteArray Write_Frame(int offset, const QString& digits);

/// Collects what arrives after one question.
class Reply_Buffer {
public:
    /// With `follows_silence` the answer to the question before may still come, ahead of this one's.
    explicit Reply_Buffer(bool follows_silence = false) : m_follows_silence(follows_silence) {}

    /// The payload, once the reply is complete.
    std::optional<QString> Add(QByteArrayView received);

private:
    bool m_follows_silence;
    QByteArray m_text;
};

} // namespace tavik::pack
