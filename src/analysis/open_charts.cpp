#include "analysis/open_charts.h"

#include "analysis/frmreport_operation.h"
#include "analysis/frmreport_secoperation.h"
#include "analysis/selection.h"
#include "platform/dialogs.h"
#include "shell/progress.h"
#include "shell/window_registry.h"
#include "strings/common.h"

namespace tavik::analysis {
namespace {

/// The pointer is busy while the chart loads, not while the user reads that there is no data.
template <class Chart>
void Open_Chart(const std::function<bool(Chart&)>& load, const std::optional<QString>& parent)
{
    auto& window = Window<Chart>();
    bool has_data = false;
    {
        const Busy_Pointer busy;
        Look_Up_Selection();
        has_data = load(window);
    }
    if (parent)
        window.My_Parent = *parent;
    has_data ? window.Show() : Inform(Text::No_Data);
}

} // namespace

void Open_Day_Chart(const std::optional<QString>& parent)
{
    Open_Chart<frmReport_Operation>([](frmReport_Operation& window) { return window.Load_Selection(); },
                                    parent);
}

void Open_Hour_Chart(const QString& hour, int second, const std::optional<QString>& parent)
{
    Open_Chart<frmReport_SecOperation>(
        [&](frmReport_SecOperation& window) { return window.Load_Selection(hour, second); }, parent);
}

} // namespace tavik::analysis
