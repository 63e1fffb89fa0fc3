#pragma once

#include "platform/foreign_database.h"
#include "platform/inputs.h"
#include "statistics/drive_periods.h"
#include "statistics/statistics_window.h"

namespace tavik::statistics {

/// The drive periods of every car on one day.
class frm_dayreport : public Statistics_Window {
public:
    frm_dayreport();

    /// The database "db1.mdb" of the folder `exp`, for reading. Nothing here reads it.
    Foreign_Database DB_RSet_D_D1() const;

private:
    void Append(const QString& car, const std::vector<Drive_Period>& periods);

    void Day_Report_Query();
    void Day_Report_Excel();

    Date_Input* const m_day;
    Whole_Input* const m_stop_limit;
};

} // namespace tavik::statistics
