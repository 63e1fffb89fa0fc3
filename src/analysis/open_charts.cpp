#include "analysis/open_charts.h"

#include "analysis/frmreport_operation.h"
#include "analysis/frmreport_secoperation.h"
#include "analysis/selection.h"
#include "platform/dialogs.h"
#include "shell/window_registry.h"
#include "strings/common.h"

namespace tavik::analysis {

void Open_Day_Chart()
{
    Look_Up_Selection();
    auto& window = Window<frmReport_Operation>();
    window.Load_Selection() ? window.Show() : Inform(Text::No_Data);
}

void Open_Hour_Chart(const QString& hour, int second)
{
    Look_Up_Selection();
    auto& window = Window<frmReport_SecOperation>();
    window.Load_Selection(hour, second) ? window.Show() : Inform(Text::No_Data);
}

} // namespace tavik::analysis
