#pragma once

#include "platform/drawing_target.h"
#include "reports/drive_day_values.h"

namespace tavik::reports {

/// Prints the daily operation report of the loaded trip and the selection, with `g_Drive_Day_Trips`,
/// `g_Drive_Day_Consumables` and `m_Maintenance`. See `Print_Document` for the result.
bool Report_Drive_Day(const Drawing_Target& picture, const QString& remarks, const QString& distance,
                      const Work_Information& work);

} // namespace tavik::reports
