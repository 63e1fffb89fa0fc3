#pragma once

#include "shell/report_selection.h"

#include <QString>
#include <functional>
#include <optional>

// Each opens its chart or report for the car, driver and start date of a selection, or tells the user that
// there is no data and changes nothing. The rest of the selection, such as the car's speed limit, they look
// up themselves, and hand it over with the trip: only the window that comes to the front writes it.

namespace tavik::analysis {

/// `parent` becomes the chart's `My_Parent`; without one that stays as it was.
void Open_Day_Chart(const Cls_Report& selection, const std::optional<QString>& parent = {});
/// With the cursor on that second of the hour. The hours "" and "00" mean the first with data.
void Open_Hour_Chart(const Cls_Report& selection, const QString& hour = {}, int second = 0,
                     const std::optional<QString>& parent = {});
/// The daily drive report; `parent` comes to the front when the report closes.
void Open_Daily_Report(const Cls_Report& selection, std::function<void()> parent);
/// The hour chart for the report selection as it stands.
void Open_Hour_Chart(const QString& hour = {}, int second = 0, const std::optional<QString>& parent = {});

/// The report selection as it stands, on another trip.
Cls_Report Selection_Of(const Trip_Key& key);

} // namespace tavik::analysis
