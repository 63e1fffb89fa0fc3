#pragma once

#include <QString>

// Choosing the folder of a recorder image, as both reception windows do it.

class QLineEdit;

namespace tavik::pack {

inline constexpr auto no_records_message = "메모리 팩 위치 지정이 잘못되었거나, 운행기록이 없읍니다!";
inline constexpr auto failure_message = "수신 에러";

enum class Folder_Choice { No_Folder, No_Image, Image };

/// Shows the user's choice in `box`, and tells the user when it holds no image.
Folder_Choice Choose_Image_Folder(QLineEdit& box);

} // namespace tavik::pack
