#pragma once

namespace tavik {

/// Names the procedure in which an error was caught.
enum class Site {
#define SITE(code, name) name = (code),
#include "platform/error_sites.def"
#undef SITE
};

} // namespace tavik
