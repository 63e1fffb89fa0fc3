#pragma once

#include "sample/recording.h"

namespace tavik {

/// The memory of a pack, erased wherever nothing was put.
class Pack_Image {
public:
    static constexpr int slot_size = 0x800;

    Pack_Image() = default;
    /// As the recorder leaves it; the office has read none of its days.
    explicit Pack_Image(const Recording& recording);

    QByteArray Read(int page, int slot, int offset, int count) const;
    void Write(int page, int slot, int offset, QByteArrayView bytes);

    /// What reading that day would file.
    QByteArray Day_File(QDate day) const;

private:
    std::map<std::pair<int, int>, QByteArray> m_slots;
};

} // namespace tavik
