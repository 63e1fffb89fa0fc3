#pragma once

#include "shell/child_window.h"

#include <map>

namespace tavik {
class Number_Input;
}

namespace tavik::registers {

/// Edits the evaluation standards, and scores the stored trips by them again.
class frmRegister_Average : public Child_Window {
public:
    frmRegister_Average();

private:
    QWidget* Standards_Panel(const QString& title, const std::vector<std::pair<int, QString>>& standards);
    void Show_Standards();
    void Save_Click();
    void Command3_Click();

    /// By the number of the standard.
    std::map<int, Number_Input*> m_inputs;
};

} // namespace tavik::registers
