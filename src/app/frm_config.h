#pragma once

#include "shell/child_window.h"
#include "shell/configuration.h"
#include "shell/text_id.h"

#include <optional>
#include <vector>

class QCheckBox;
class QLineEdit;

namespace tavik {

class Number_Input;

/// Edits the configuration record, the company code and the login.
class frm_Config : public Child_Window {
public:
    frm_Config();

private:
    struct Text_Setting {
        QString Configuration_Record::*member;
        QLineEdit* input;
    };
    struct Number_Setting {
        int Configuration_Record::*member;
        Text_Id caption;
        int least;
        int most;
        int step;
        Number_Input* input = nullptr;
    };

    QWidget* Company_Panel();
    QWidget* Chart_Panel();
    QWidget* Ftp_Panel();
    QWidget* Login_Panel();
    QLineEdit* Bind(QString Configuration_Record::*member, QLineEdit* input);

    void Form_Activate() override;
    /// What is wrong with the inputs; empty when they can be saved.
    QString Objection() const;
    Configuration_Record Entered_Record() const;
    void Save();
    void cmdSave_Click();

    /// What the inputs were filled with: the stored record, the company code and the user name.
    struct Shown {
        Configuration_Record record;
        QString company_code;
        QString user;
        bool operator==(const Shown&) const = default;
    };

    std::optional<Shown> m_shown;
    std::vector<Text_Setting> m_texts;
    std::vector<Number_Setting> m_numbers;
    QLineEdit* m_company_code;
    QCheckBox* m_has_rpm;
    QCheckBox* m_prints_checklist;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QLineEdit* m_confirmation;
};

} // namespace tavik
