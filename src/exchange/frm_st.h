#pragma once

#include "shell/child_window.h"
#include "shell/period_input.h"

class QLineEdit;
class QProgressBar;

namespace tavik::exchange {

/// Writes a period's files for the authority, and keeps the company's name and business number.
class Frm_st : public Child_Window {
public:
    Frm_st();

private:
    QLayout* Top_Row();
    QWidget* Company_Panel();
    QWidget* Period_Panel();

    void Form_Load();
    bool Is_Company_Entered() const;
    void Command2_Click();
    void Cmd_Save_Click();

    QLineEdit* m_company;
    QLineEdit* m_business_number;
    Period_Input m_period;
    QProgressBar* m_progress;
};

} // namespace tavik::exchange
