#pragma once

#include "shell/child_window.h"

class QLineEdit;

namespace tavik::pack {

/// Stores a saved per-second day file as a trip of the car that the user names.
class frmDB_Main1 : public Child_Window {
public:
    frmDB_Main1();

private:
    void Command2_Click();
    void Command1_Click();
    bool Load_Vkr_File(const QString& path);

    QLineEdit* m_car;
    QLineEdit* m_path;
};

} // namespace tavik::pack
