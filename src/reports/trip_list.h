#pragma once

#include "reports/ruled_page.h"

namespace tavik::reports {

/// The selection's start date as yyyy.mm.dd.
QString Dotted_Start_Date();

/// Prints `g_Drive_Day_Trips` and the day's totals into the left half of a day report's first page, or,
/// when they are too many, a note there and the list on portrait pages after it.
void Print_Trip_List(Printer& printer, const Page_Grid& first_page, const QString& distance);

} // namespace tavik::reports
