#pragma once

#include <QString>
#include <functional>

namespace tavik {

/// Starts the desktop's application for the file. False when there is none.
bool Open_With_System_Application(const QString& path);

/// The program's only way to open a file on the desktop, so that tests can replace it.
extern std::function<bool(const QString& path)> g_Open_On_Desktop;

} // namespace tavik
