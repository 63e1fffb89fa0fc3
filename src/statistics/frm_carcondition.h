#pragma once

#include "statistics/monthly_ranking.h"
#include "statistics/statistics_window.h"

class QComboBox;

namespace tavik::statistics {

/// Ranks the cars or the drivers by their sums over a month.
class frm_CarCondition : public Statistics_Window {
public:
    frm_CarCondition();

private:
    Unit Chosen_Unit() const;
    std::optional<int> Chosen_Places() const;
    QString Code_Heading() const;
    void Write_Headings();
    void Append(const Month_Sums& sums);

    void Monthly_Status_Query();
    void Monthly_Status_Excel();
    void Day_Status_Detail(int row);

    QComboBox* const m_month;
    QComboBox* const m_unit;
    QComboBox* const m_route;
    QComboBox* const m_sort;
    QComboBox* const m_places;
};

} // namespace tavik::statistics
