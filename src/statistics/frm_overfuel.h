#pragma once

#include "platform/inputs.h"
#include "statistics/fuel_cost.h"
#include "statistics/statistics_window.h"

class QComboBox;

namespace tavik::statistics {

/// What each car's overspeed, quick speed changes and idling have cost in a month.
class frm_overfuel : public Statistics_Window {
public:
    frm_overfuel();

private:
    QWidget* Rates_Panel();
    void Write_Headings();
    std::optional<Fuel_Rates> Entered_Rates() const;
    void Show_Costs(const std::vector<Fuel_Waste>& cars, const std::vector<double>& costs, float total);

    void Over_Fuel_Query();
    void Command5_Click();

    QComboBox* const m_month;
    Whole_Input* const m_reference_speed;
    Single_Input* const m_acceleration_rate;
    Single_Input* const m_idle_rate;
    Single_Input* const m_brake_rate;
    Single_Input* const m_price;
};

} // namespace tavik::statistics
