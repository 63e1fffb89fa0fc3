#pragma once

#include "shell/child_window.h"
#include "shell/period_input.h"

namespace tavik::maintenance {

/// Exports a period into an archive, and deletes it afterwards if the user wishes.
class frmPack_export : public Child_Window {
public:
    frmPack_export();

private:
    void Cmd_Save_Click();
    void DB_Delete_Period(const Period& period);

    Period_Input m_period;
};

} // namespace tavik::maintenance
