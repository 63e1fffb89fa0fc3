#pragma once

#include "platform/inputs.h"
#include "statistics/drive_periods.h"
#include "statistics/statistics_window.h"

namespace tavik::statistics {

/// The drive periods of every car on one day.
class frm_dayreport : public Statistics_Window {
public:
    frm_dayreport();

private:
    void Append(const QString& car, const std::vector<Drive_Period>& periods);

    void Day_Report_Query();
    void Day_Report_Excel();

    Date_Input* const m_day;
    Number_Input* const m_stop_limit;
};

} // namespace tavik::statistics
