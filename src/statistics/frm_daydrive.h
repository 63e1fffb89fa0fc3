#pragma once

#include "platform/inputs.h"
#include "statistics/statistics_window.h"
#include "statistics/trip_lists.h"

class QComboBox;

namespace tavik::statistics {

/// Ranks the trips of one day, and opens their charts.
class Frm_daydrive : public Statistics_Window {
public:
    Frm_daydrive();

private:
    void Append(const Listed_Trip& trip);
    /// False when there is no trip to list.
    bool Daily_Status_Query();
    void Daily_Status_Excel();
    void Open_Chart(int row, int column);

    Date_Input* const m_day;
    QComboBox* const m_sort;
    QComboBox* const m_route;
};

} // namespace tavik::statistics
