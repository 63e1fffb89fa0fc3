#pragma once

#include <QString>

// Each opens its chart for the car, driver and start date of the report selection, or tells the user that
// there is no data. The rest of the selection, such as the car's speed limit, they look up themselves.

namespace tavik::analysis {

void Open_Day_Chart();
/// With the cursor on that second of the hour. The hours "" and "00" mean the first with data.
void Open_Hour_Chart(const QString& hour = {}, int second = 0);

} // namespace tavik::analysis
