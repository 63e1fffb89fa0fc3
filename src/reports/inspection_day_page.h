#pragma once

#include "platform/drawing_target.h"

#include <array>

namespace tavik::reports {

/// Amount paid, lodging, road, food, binding, turnaround allowance, toll and others; each is empty or a
/// number.
using Expenses = std::array<QString, 8>;

/// Prints the daily operation report in its form for haulage: `g_Drive_Day_Consumables` holds the dispatch
/// rows and `m_C_Oil` the fuel-station entries. See `Print_Document` for the result.
bool Report_inspection_Day(const Drawing_Target& picture, const Expenses& expenses, const QString& branch,
                           const QString& distance);

} // namespace tavik::reports
