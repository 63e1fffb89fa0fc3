#include "app/frm_splash.h"

#include "app/account.h"
#include "platform/dialogs.h"
#include "platform/transaction.h"
#include "shell/controls.h"
#include "shell/layouts.h"
#include "shell/progress.h"
#include "shell/style.h"
#include "store/cls_db.h"
#include "strings/app.h"
#include "strings/common.h"

namespace tavik {
namespace {

constexpr int most_failures = 3;

QLayout* Banner()
{
    auto* logo = new QLabel;
    logo->setPixmap(Load_Icon("tavik").pixmap(64));
    return Row_Of({logo, Column_Of({Make_Label("Program_Name", "Tavik"), new QLabel(Text::Program_Subtitle)}),
                   Stretch{}});
}

} // namespace

frm_Splash::frm_Splash()
    : m_prompt(Make_Label("Label2")),
      m_name(Named<QLineEdit>("txtUserName")),
      m_password(Make_Password_Input("txtPassword")),
      m_confirmation(Make_Password_Input("txtConfirm")),
      m_form(Form_Of({{Text::User_Name, m_name},
                      {Text::Password, m_password},
                      {Text::Confirm_Password, m_confirmation}}))
{
    setObjectName("frm_Splash");
    setWindowTitle("Tavik - " + QString(Text::Login));
    QPushButton* ok = Make_Main_Button("cmdOK", Text::Login, "lock");
    QPushButton* cancel = Make_Button("cmdCancel", Text::Cancel, "cancel");
    setLayout(
        Column_Of({Banner(), Panel({}, Column_Of({m_prompt, m_form})), Row_Of({Stretch{}, ok, cancel})}));
    layout()->setContentsMargins(20, 20, 20, 20);
    layout()->setSpacing(12);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_prompt->setMinimumWidth(360);
    m_form->setRowVisible(m_confirmation, false);
    Order_Tabs(*this);

    ok->setDefault(true);
    On_Click(ok, Site::Login, [this] { cmdOK_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frm_Splash::Show_Notice(const QString& text)
{
    m_prompt->setText(text);
    show();
    Keep_Painting();
}

void frm_Splash::Ask_For_Login()
{
    const bool is_first = !Has_Account(g_Cls_DB->Connection());
    m_prompt->setText(is_first ? Text::First_Login : Text::Enter_Login);
    m_form->setRowVisible(m_confirmation, is_first);
    show();
    m_name->setFocus();
}

bool frm_Splash::Is_Locked_Out() const
{
    return m_failures >= most_failures;
}

void frm_Splash::cmdOK_Click()
{
    if (Has_Account(g_Cls_DB->Connection()))
        Check_Login();
    else
        Create_Account();
}

void frm_Splash::Create_Account()
{
    if (m_name->text().trimmed().isEmpty() || m_password->text().isEmpty())
        return Warn(Text::Enter_Login);
    if (m_password->text().toUpper() != m_confirmation->text().toUpper())
        return Warn(Text::Passwords_Differ);

    const bool is_saved = Guard(Site::Login, [this] {
        Database& db = g_Cls_DB->Connection();
        Transaction transaction(db);
        Set_Account_Name(db, m_name->text());
        Set_Account_Password(db, m_password->text());
        transaction.Commit();
    });
    is_saved ? accept() : Complain(Text::Save_Failed);
}

void frm_Splash::Check_Login()
{
    if (Is_Account(g_Cls_DB->Connection(), m_name->text(), m_password->text()))
        return accept();
    ++m_failures;
    Complain(Is_Locked_Out() ? Text::Too_Many_Attempts : Text::Wrong_Login);
    if (Is_Locked_Out())
        return reject();
    m_password->clear();
    m_password->setFocus();
}

} // namespace tavik
