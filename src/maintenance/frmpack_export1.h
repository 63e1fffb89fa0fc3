#pragma once

#include "shell/child_window.h"
#include "shell/period_input.h"

class QLabel;
class QProgressBar;

namespace tavik::maintenance {

/// The backup of a full database: archives a period, deletes it and compacts the database.
class frmPack_export1 : public Child_Window {
public:
    frmPack_export1();

private:
    void closeEvent(QCloseEvent* event) override;
    void Propose_Period();
    void Cmd_Save_Click();
    void Run(const Period& period);

    Period_Input m_period;
    QLabel* m_status;
    QProgressBar* m_bar;
};

} // namespace tavik::maintenance
