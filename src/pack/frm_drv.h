#pragma once

#include "shell/child_window.h"

class QComboBox;

namespace tavik::pack {

/// Writes a driver code onto a recorder's stick, so that the recorder takes that driver.
class Frm_drv : public Child_Window {
public:
    Frm_drv();

private:
    void Form_Activate() override;
    void Form_Load();
    void SSCommand1_Click();

    bool m_is_loaded = false;
    /// Empty when no stick was there at the opening.
    QString m_drive;
    QComboBox* m_code;
};

} // namespace tavik::pack
