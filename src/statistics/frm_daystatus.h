#pragma once

#include "statistics/statistics_window.h"
#include "statistics/trip_lists.h"

namespace tavik::statistics {

/// The trips of one car or driver in one month.
class frm_daystatus : public Statistics_Window {
public:
    frm_daystatus();

    /// Replaces what the window lists, and brings it to the front.
    void Show_Trips(Unit unit, const QString& code, const QString& month,
                    const std::vector<Listed_Trip>& trips);

private:
    void Day_Status_Excel();

    QLineEdit* const m_code;
    QLineEdit* const m_month;
};

} // namespace tavik::statistics
