/*
 * Sends a reported error to the log and then to the observer, if one is set.
 */
#include "platform/error.h"

#include <QLoggingCategory>

namespace tavik {
namespace {

Q_LOGGING_CATEGORY(error_log, "tavik.error", QtWarningMsg)

const char* Site_Label(Site site)
{
    // The cases come from the list that also makes the enumerators, so a new site gets its label
    // without a change here.
    switch (site) {
#define SITE(code, name)                                                                                     \
    case Site::name:                                                                                         \
        return #name;
#include "platform/error_sites.def"
#undef SITE
    }
    return "";
}

} // namespace

std::function<void(Site, const QString&)> g_Error_Observer;

void Report_Error(Site site, const QString& description)
{
    // Info lies below the category's Warning threshold, so logging rules must enable this line.
    qCInfo(error_log).noquote() << static_cast<int>(site) << Site_Label(site) << description;
    if (g_Error_Observer)
        g_Error_Observer(site, description);
}

} // namespace tavik
