#pragma once

#include "reports/drive_day_values.h"
#include "reports/ruled_page.h"

// What the daily operation report and the inspection day report share. Their first page has 30 bands;
// columns 0 to 9 rule its left half and 10 to 18 its right half.

namespace tavik::reports {

using Checklist_Items = std::array<Text_Id, maintenance_items.size()>;

/// Car, driver and recorder in two columns each from column `left` on, then the dates from column
/// `dates_left` on, and the company.
Ruled_Block Identification_Block(double left, double dates_left, double dates_font_size);
/// Columns 10 to 13 of bands 11 to 15, with the rules across the whole right half.
Ruled_Block Working_Hours_Block();
/// The loaded trip's marks, event counts and sensors, beside the chart.
Ruled_Block Counts_Block(const QString& over_rotations, const QString& under_drives);
/// Empty unless the configuration asks for the checklist.
Ruled_Block Checklist_Block(const Checklist_Items& items, const QString& caption);

/// Prints the page's own `blocks` with the approval boxes, the bars of `m_Maintenance`, the loaded trip's
/// chart and `g_Drive_Day_Trips`, which go on attachment pages when the first page cannot hold them.
/// See `Print_Document` for the result.
bool Print_Day_Report(const Drawing_Target& picture, const QString& distance,
                      const std::function<std::vector<Ruled_Block>()>& blocks);

} // namespace tavik::reports
