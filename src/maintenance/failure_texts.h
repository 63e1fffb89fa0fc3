#pragma once

// What the export and the backup both tell the user.

namespace tavik::maintenance {

inline constexpr auto cannot_create_database = "DB 생성 오류";
inline constexpr auto cannot_pack = "압축실패";

} // namespace tavik::maintenance
