/*
 * Defines the globals through which windows share the report selection.
 */
#include "shell/report_selection.h"

namespace tavik {

std::unique_ptr<Cls_Report> g_Cls_Report;
int g_Report_Kind = 0;
QString Car_Fuel_Rate;

} // namespace tavik
