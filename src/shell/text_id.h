#pragma once

#include <QString>

namespace tavik {

enum class Language { English, Korean, Chinese };

Language System_Language();
extern Language g_Language;

/// A row of the string tables in resources/strings. It turns into its text in `g_Language`.
struct Text_Id {
    int id;
    operator QString() const;
};

} // namespace tavik
