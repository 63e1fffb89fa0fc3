#pragma once

#include "platform/error_site.h"

#include <QString>
#include <functional>
#include <stdexcept>

namespace tavik {

/// Any failure of the program's own making; `what()` is UTF-8.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& description) : std::runtime_error(description.toStdString()) {}
};

/// Shows and stores nothing for the user: it feeds the logging category "tavik.error", off by default.
void Report_Error(Site site, const QString& description);

/// Sees every reported error; set by tests.
extern std::function<void(Site, const QString&)> g_Error_Observer;

/// Runs `work`. When it throws, reports the error under `site` and returns false.
template <class Work>
bool Guard(Site site, Work&& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Report_Error(site, QString::fromUtf8(error.what()));
        return false;
    }
}

/// Runs `work` and returns what it gives. When it throws, reports the error under `site` and passes it on.
template <class Work>
auto Reported(Site site, Work&& work)
{
    try {
        return work();
    } catch (const std::exception& error) {
        Report_Error(site, QString::fromUtf8(error.what()));
        throw;
    }
}

} // namespace tavik
