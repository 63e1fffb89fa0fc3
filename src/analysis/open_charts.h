#pragma once

#include <QString>
#include <optional>

// Each opens its chart for the car, driver and start date of the report selection, or tells the user that
// there is no data. The rest of the selection, such as the car's speed limit, they look up themselves.

namespace tavik::analysis {

/// `parent` becomes the chart's `My_Parent`; without one that stays as it was.
void Open_Day_Chart(const std::optional<QString>& parent = {});
/// With the cursor on that second of the hour. The hours "" and "00" mean the first with data.
void Open_Hour_Chart(const QString& hour = {}, int second = 0, const std::optional<QString>& parent = {});

} // namespace tavik::analysis
