#include "platform/desktop.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>

namespace tavik {
namespace {

/// Opening a file reports success as soon as the desktop's launcher runs, even when that finds nothing.
bool Is_Known_To_Have_No_Application(const QString& path)
{
    constexpr int patience_ms = 3000;
    QProcess query;
    query.start("xdg-mime", {"query", "default", QMimeDatabase().mimeTypeForFile(path).name()});
    return query.waitForFinished(patience_ms) && query.exitCode() == 0 &&
           query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

bool Open_With_System_Application(const QString& path)
{
    return !Is_Known_To_Have_No_Application(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

std::function<bool(const QString&)> g_Open_On_Desktop = Open_With_System_Application;

} // namespace tavik
