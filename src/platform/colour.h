#pragma once

#include <QColor>

namespace tavik {

/// &HBBGGRR, or a system colour &H800000nn.
struct Colour {
    quint32 bgr;
    bool operator==(const Colour&) const = default;
};

/// System colours are those of a light desktop whatever the theme, because they also go on paper.
QColor To_QColor(Colour);

namespace colours {
inline constexpr Colour black{0x000000};
inline constexpr Colour white{0xFFFFFF};
inline constexpr Colour light_grey{0xC0C0C0};
inline constexpr Colour red{0x0000FF};
inline constexpr Colour blue{0xFF0000};
inline constexpr Colour window{0x80000005};
inline constexpr Colour window_text{0x80000008};
inline constexpr Colour highlight{0x8000000D};
inline constexpr Colour highlight_text{0x8000000E};
inline constexpr Colour button_face{0x8000000F};
inline constexpr Colour grey_text{0x80000011};
} // namespace colours

} // namespace tavik
