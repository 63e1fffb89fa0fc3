#pragma once

#include <QDialog>

class QFormLayout;
class QLabel;
class QLineEdit;

namespace tavik {

/// The login window: accepted after a login, rejected on Cancel and after the third failure. While
/// there is no account, it creates one from what is entered.
class frm_Splash : public QDialog {
public:
    frm_Splash();

    /// Shows a notice in place of the inputs' prompt while the program is still starting.
    void Show_Notice(const QString& text);
    /// Once the store is open.
    void Ask_For_Login();
    bool Is_Locked_Out() const;

private:
    void cmdOK_Click();
    void Create_Account();
    void Check_Login();

    QLabel* m_prompt;
    QLineEdit* m_name;
    QLineEdit* m_password;
    QLineEdit* m_confirmation;
    QFormLayout* m_form;
    int m_failures = 0;
};

} // namespace tavik
