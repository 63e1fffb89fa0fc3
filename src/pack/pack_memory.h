#pragma once

#include "pack/analyzer_frames.h"
#include "platform/numbers.h"

// Where a pack keeps what. Its memory reaches us as text, two hexadecimal digits a byte.

namespace tavik::pack {

/// Some bytes of the system page or of a day block.
struct Field {
    qsizetype offset;
    qsizetype size;

    QString Of(QStringView text) const { return text.mid(2 * offset, 2 * size).toString(); }
    /// Overwrites as much of the field as `digits` has.
    void Put(QString& text, const QString& digits) const
    {
        text.replace(2 * offset, std::min(digits.size(), 2 * size), digits.left(2 * size));
    }
};

// The system page and the day blocks begin alike.
inline constexpr Field first_check_field{0, 1};
inline constexpr Field second_check_field{1, 1};
inline constexpr Field car_code_field{2, 2};
inline constexpr Field driver_code_field{4, 2};

inline constexpr int system_page_size = 0x4D;
inline constexpr Field read_up_to_field{71, 5};

inline constexpr int day_block_size = 0x7FF;
/// A day's first block lies in the page of its month. The other two pages serve every month in turn.
inline constexpr int distance_page = 0x0D;
inline constexpr int third_page = 0x0F;

inline constexpr Pack_Address car_identity{0x0E, 1, 0x7E0};
inline constexpr Pack_Address driver_identity{0x0E, 1, 0x7E2};
inline constexpr Pack_Address spare_car_identity{0x0E, 0, car_code_field.offset};
inline constexpr Pack_Address system_page_car{0, 0, car_code_field.offset};

inline constexpr auto no_pack_code = u"0000";

inline bool Is_Pack_Code(QStringView text)
{
    return text.size() == 4 && Is_Digits(text) && text != no_pack_code;
}

} // namespace tavik::pack
