/*
 * Opens the day chart, the hour chart or the daily report for a selection. Each opener first
 * checks that there is data and, if not, tells the user and leaves the windows alone. Otherwise it
 * fetches the window, hands it its parent, and passes it a trip built from the selection.
 */
#include "analysis/open_charts.h"

#include "analysis/frmreport_operation.h"
#include "analysis/frmreport_secoperation.h"
#include "charts/retrieval.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "reports/frmreport_driveday1.h"
#include "shell/progress.h"
#include "shell/window_registry.h"
#include "strings/common.h"

namespace tavik::analysis {
namespace {

// The pointer is busy while the opener looks and the chart loads, not while the user reads that there is
// no data.

bool Has_Day(const Cls_Report& selection)
{
    const Busy_Pointer busy;
    bool has_day = false;
    // Stays false when the look-up fails under Guard, so the caller then reports that there is no
    // data.
    Guard(Site::DB_Search_Data, [&] { has_day = charts::Has_Day(g_Cls_DB->Connection(), selection.Key()); });
    return has_day;
}

std::optional<int> Hour_To_Open(const Cls_Report& selection, const QString& hour)
{
    const Busy_Pointer busy;
    return charts::Hour_To_Open(selection.Key(), hour);
}

template <class Chart>
Chart& Chart_For(const std::optional<QString>& parent)
{
    // The parent is written before the caller opens the chart, so it is in place by the time the
    // trip is loaded.
    auto& window = Window<Chart>();
    if (parent)
        window.My_Parent = *parent;
    return window;
}

} // namespace

void Open_Day_Chart(const Cls_Report& selection, const std::optional<QString>& parent)
{
    if (!Has_Day(selection))
        return Inform(Text::No_Data);
    const Busy_Pointer busy;
    Chart_For<frmReport_Operation>(parent).Open_Day(charts::Own_Trip::Day(selection));
}

void Open_Hour_Chart(const Cls_Report& selection, const QString& hour, int second,
                     const std::optional<QString>& parent)
{
    // The hour found may differ from the one asked for: with "00" and data from hour 8 on, the
    // chart opens on hour 8, and the second counts within that hour.
    const auto shown = Hour_To_Open(selection, hour);
    if (!shown)
        return Inform(Text::No_Data);
    const Busy_Pointer busy;
    Chart_For<frmReport_SecOperation>(parent).Open_Hour(charts::Own_Trip::Hour(selection, *shown), second);
}

void Open_Daily_Report(const Cls_Report& selection, std::function<void()> parent)
{
    if (!Has_Day(selection))
        return Inform(Text::No_Data);
    const Busy_Pointer busy;
    auto& window = Window<reports::frmReport_DriveDay1>();
    // Set only after the check for data, so a refused opening leaves the callback of the earlier
    // report in place.
    window.My_Parent = std::move(parent);
    window.Show_Day(charts::Own_Trip::Day(selection));
}

void Open_Hour_Chart(const QString& hour, int second, const std::optional<QString>& parent)
{
    Open_Hour_Chart(*g_Cls_Report, hour, second, parent);
}

Cls_Report Selection_Of(const Trip_Key& key)
{
    // Works on a copy, so the shared selection does not change. The end date and the other fields
    // remain those of the current selection, not of the key's trip.
    Cls_Report selection = *g_Cls_Report;
    selection.Car_Code = key.car;
    selection.Driver_Code = key.driver;
    selection.Start_Date = key.day;
    return selection;
}

} // namespace tavik::analysis
