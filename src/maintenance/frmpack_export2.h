#pragma once

#include "shell/child_window.h"
#include "shell/period_input.h"
#include "trip/conversions.h"

class QComboBox;

namespace tavik::maintenance {

/// Files the trips of a car and driver in a period under other codes.
class frmPack_export2 : public Child_Window {
public:
    frmPack_export2();

    static QString Dec_Hex2(qint16 value) { return tavik::Dec_Hex2(value); }

private:
    void Combo3_Click();
    void Cmd_Save_Click();

    Period_Input m_period;
    QComboBox* m_old_car;
    QComboBox* m_old_driver;
    QComboBox* m_new_car;
    QComboBox* m_new_driver;
};

} // namespace tavik::maintenance
