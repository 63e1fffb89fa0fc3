#include "app/frm_config.h"

#include "app/account.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "platform/inputs.h"
#include "platform/numbers.h"
#include "platform/transaction.h"
#include "shell/controls.h"
#include "shell/task_layout.h"
#include "shell/window_registry.h"
#include "store/cls_db.h"
#include "strings/app.h"
#include "strings/common.h"

#include <QCheckBox>

namespace tavik {
namespace {

using Record = Configuration_Record;

constexpr int company_code_length = 8;

} // namespace

frm_Config::frm_Config()
    : Child_Window("frm_Config", Text::Configuration, "settings"),
      m_company_code(Named<QLineEdit>("txtCompanyCode")),
      m_has_rpm(Named<QCheckBox>("chkRpm", Text::Has_Rpm_Sensor)),
      m_prints_checklist(Named<QCheckBox>("chkOil", Text::Prints_Checklist)),
      m_user(Named<QLineEdit>("txtUserName")),
      m_password(Make_Password_Input("txtPassword")),
      m_confirmation(Make_Password_Input("txtConfirm"))
{
    QPushButton* save = Make_Main_Button("cmdSave", Text::Save, "save");
    On_Click(save, Site::Configuration, [this] { cmdSave_Click(); });
    QWidget* card =
        Task_Card("settings", Make_Label("Heading", Text::Configuration), Text::Configuration_Note,
                  {Row_Of({Grows(Company_Panel(), 5), Grows(Chart_Panel(), 4)}),
                   Row_Of({Grows(Ftp_Panel(), 5), Grows(Login_Panel(), 4)})},
                  Card_Width::Wide);
    setLayout(Task_Layout({card}, {save, Make_Exit_Button("cmdExit", this)}));
}

QLineEdit* frm_Config::Bind(QString Record::*member, QLineEdit* input)
{
    m_texts.push_back({member, input});
    return input;
}

QWidget* frm_Config::Company_Panel()
{
    m_company_code->setMaxLength(company_code_length);
    QLineEdit* folder = Bind(&Record::U_PackDir, Named<QLineEdit>("txtPackDir"));
    QPushButton* browse = Make_Button("cmdBrowse", Text::Browse, "folder");
    On_Click(browse, Site::Configuration, [folder] {
        if (const QString chosen = BrowseFolder(Text::Folder_Selection, folder->text()); !chosen.isEmpty())
            folder->setText(chosen);
    });
    return Panel(Text::Company,
                 Form_Of({{Text::Firm_Name, Bind(&Record::U_Name, Named<QLineEdit>("txtName"))},
                          {Text::Business_Number, Bind(&Record::U_Business, Named<QLineEdit>("txtBusiness"))},
                          {Text::Submission_Name, Bind(&Record::S_Email, Named<QLineEdit>("txtEmail"))},
                          {Text::Company_Code, m_company_code},
                          {Text::Pack_Folder, Row_Of({folder, browse})}}));
}

QWidget* frm_Config::Chart_Panel()
{
    // The charts rule the speed axis every 10 km/h and the RPM axis every 500.
    const std::pair<const char*, Number_Setting> settings[] = {
        {"txtSpeedMax", {&Record::speed_max, Text::Speed_Axis, 50, 250, 10}},
        {"txtRpmMax", {&Record::rpm_max, Text::Rpm_Axis, 1000, 8000, 500}},
        {"txtRpmLines", {&Record::rpm_lines, Text::Rpm_Band_Height, 10, 200, 1}},
        {"txtNonDriveTime", {&Record::non_drive_time, Text::Non_Drive_Minutes, 1, 1440, 1}},
    };
    QFormLayout* form = Form_Of({});
    for (auto [name, setting] : settings) {
        setting.input = new Number_Input(name, 0, 99'999);
        form->addRow(setting.caption, setting.input);
        m_numbers.push_back(setting);
    }
    return Panel(Text::Charts_And_Reports, Column_Of({form, m_has_rpm, m_prints_checklist}));
}

QWidget* frm_Config::Ftp_Panel()
{
    return Panel(
        Text::Ftp_Server,
        Form_Of({{Text::Address, Bind(&Record::S_IP, Named<QLineEdit>("txtFtpAddress"))},
                 {Text::Ftp_Port, Bind(&Record::S_Port, Named<QLineEdit>("txtFtpPort"))},
                 {Text::User_Name, Bind(&Record::S_User, Named<QLineEdit>("txtFtpUser"))},
                 {Text::Password, Bind(&Record::S_Password, Make_Password_Input("txtFtpPassword"))}}));
}

QWidget* frm_Config::Login_Panel()
{
    m_password->setPlaceholderText(Text::Unchanged);
    return Panel(Text::Login, Form_Of({{Text::User_Name, m_user},
                                       {Text::New_Password, m_password},
                                       {Text::Confirm_Password, m_confirmation}}));
}

// The submission window edits the same row, so what was shown earlier may be out of date. Edits not yet
// saved stay while nothing else has changed the row.
void frm_Config::Form_Activate()
{
    Database& db = g_Cls_DB->Connection();
    const Shown stored{Read_Configuration_Record(db), g_Cls_Config->S_CompanyCode, Account_Name(db)};
    if (stored == m_shown)
        return;
    m_shown = stored;
    for (const Text_Setting& setting : m_texts)
        setting.input->setText(stored.record.*setting.member);
    for (const Number_Setting& setting : m_numbers)
        setting.input->Set_Number(stored.record.*setting.member);
    m_has_rpm->setChecked(stored.record.C_RPM == 1);
    m_prints_checklist->setChecked(stored.record.C_Oil == 1);
    m_company_code->setText(stored.company_code);
    m_user->setText(stored.user);
    m_password->clear();
    m_confirmation->clear();
}

QString frm_Config::Objection() const
{
    if (m_company_code->text().size() != company_code_length || !Is_Digits(m_company_code->text()))
        return Text::Company_Code_Digits;
    for (const auto& [member, caption, least, most, step, input] : m_numbers) {
        const int value = To_Whole(input->Number().value_or(0));
        if (value >= least && value <= most && value % step == 0)
            continue;
        const QString text = step == 1 ? QString(Text::Value_Out_Of_Range).arg(QString(caption))
                                       : QString(Text::Value_Out_Of_Steps).arg(QString(caption)).arg(step);
        return text.arg(least).arg(most);
    }
    if (m_user->text().trimmed().isEmpty())
        return Text::Enter_User_Name;
    if (m_password->text().toUpper() != m_confirmation->text().toUpper())
        return Text::Passwords_Differ;
    return {};
}

Record frm_Config::Entered_Record() const
{
    Record record{.C_RPM = m_has_rpm->isChecked(), .C_Oil = m_prints_checklist->isChecked()};
    for (const Text_Setting& setting : m_texts)
        record.*setting.member = setting.input->text();
    for (const Number_Setting& setting : m_numbers)
        record.*setting.member = To_Whole(setting.input->Number().value());
    return record;
}

void frm_Config::Save()
{
    Database& db = g_Cls_DB->Connection();
    Transaction transaction(db);
    Write_Configuration_Record(db, Entered_Record());
    Set_Account_Name(db, m_user->text());
    if (!m_password->text().isEmpty())
        Set_Account_Password(db, m_password->text());
    const QString earlier_code = g_Cls_Config->S_CompanyCode;
    Write_Ini("MAIN", "MAIN NUMBER", m_company_code->text());
    try {
        transaction.Commit();
    } catch (...) {
        Write_Ini("MAIN", "MAIN NUMBER", earlier_code);
        throw;
    }
    Load_Configuration(db);
}

void frm_Config::cmdSave_Click()
{
    if (const QString objection = Objection(); !objection.isEmpty())
        return Warn(objection);
    if (!Guard(Site::Configuration, [this] { Save(); }))
        return Complain(Text::Save_Failed);
    m_shown.reset();
    Form_Activate();
    emit g_Windows->Status_Changed(Status_Panel::User, m_user->text());
    Inform(Text::Saved);
}

} // namespace tavik
