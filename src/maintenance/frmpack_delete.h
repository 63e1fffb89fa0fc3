#pragma once

#include "shell/child_window.h"
#include "shell/period_input.h"

class QComboBox;

namespace tavik::maintenance {

/// Deletes the trips of a period: all, or those of one car, one driver or one pair.
class frmPack_delete : public Child_Window {
public:
    frmPack_delete();

private:
    void Cmd_delete_Click();

    Period_Input m_period;
    QComboBox* m_car;
    QComboBox* m_driver;
};

} // namespace tavik::maintenance
