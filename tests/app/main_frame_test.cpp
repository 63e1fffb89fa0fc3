/*
 * Checks the toolbar and the status line of the main frame, then the settings window: what a save
 * changes, what survives without one, and that a refused save leaves everything as it was.
 */
#include "app/account.h"
#include "app_test.h"
#include "platform/ini_file.h"
#include "support/screenshot.h"

namespace tavik {
namespace {

using Main_Frame = App_Test;

TEST_F(Main_Frame, Shows_Its_Whole_Toolbar_And_The_Settings_In_Every_Language)
{
    for (const auto& [language, suffix] :
         {std::pair{Language::Korean, "_ko"}, {Language::Chinese, "_zh"}, {Language::English, "_en"}}) {
        g_Language = language;
        Open_Frame();
        Click_Tool(1);
        Keep_Screenshot(*frame, QString("MDIForm_Main") + suffix);
        EXPECT_TRUE(Control<QWidget>(*frame, "SSCommand13").isVisible());
        EXPECT_EQ(frame->size(), QSize(1280, 760));
        EXPECT_THAT(Clipped_Controls(*frame), testing::IsEmpty());
    }
    // The first argument picks the panel: 4 goes to Panels_4.
    emit g_Windows->Status_Changed(4, "SIO");
    EXPECT_EQ(Text_Of(*frame, "Panels_4"), "SIO");
}

class Settings : public App_Test {
protected:
    Settings()
    {
        // An account exists before the settings are opened, so a test can tell whether a save has
        // kept or replaced its password.
        Set_Account_Name(Db(), "kim");
        Set_Account_Password(Db(), "sesame");
    }
    QWidget& Open_Settings() { return *Click_Entry(Text::Menu_Tools, Text::Configuration); }
};

TEST_F(Settings, Take_Effect_When_Saved)
{
    QWidget& window = Open_Settings();
    // The apostrophe has to come through storage unchanged.
    Type(window, "txtName", "한빛 O'Bus");
    Type(window, "txtCompanyCode", "12345678");
    Type(window, "txtSpeedMax", "140");
    Type(window, "txtFtpPassword", "ftp secret");
    // This click turns the engine speed off, which shows as g_Rpm_Max 0 below.
    Click(window, "chkRpm");
    Click(window, "cmdSave");
    EXPECT_EQ(Take_Messages(), QStringList{Text::Saved});
    EXPECT_EQ(g_Cls_Config->U_Name + g_Cls_Config->S_Password + Read_Ini("MAIN", "MAIN NUMBER"),
              "한빛 O'Busftp secret12345678");
    EXPECT_EQ(std::pair(g_Speed_Max, g_Rpm_Max), std::pair(140.0F, 0));
    // The password fields were left empty, and that keeps the old password.
    EXPECT_TRUE(Is_Account(Db(), "kim", "sesame"));

    Type(window, "txtName", "not saved yet");
    Click_Tool(2);
    EXPECT_EQ(Text_Of(Open_Settings(), "txtName"), "not saved yet");
    // Unsaved text survives a return to the window as long as the stored row is the same. Once
    // that has changed, the window loads it again and the unsaved name is lost.
    Db().Execute("UPDATE S_D14 SET D_F22 = 'changed elsewhere'");
    EXPECT_EQ(Text_Of(Open_Settings(), "txtEmail"), "changed elsewhere");
    EXPECT_EQ(Text_Of(window, "txtName"), "한빛 O'Bus");
    Type(window, "txtPassword", "new");
    Type(window, "txtConfirm", "new");
    Click(window, "cmdSave");
    EXPECT_TRUE(Is_Account(Db(), "kim", "new"));
}

TEST_F(Settings, That_Cannot_Work_Or_Cannot_Be_Stored_Change_Nothing)
{
    const auto stored = Rows("S_D14");
    // One unacceptable input in each pair, and each has to give exactly one message.
    const std::pair<QString, QString> cases[] = {
        {"txtSpeedMax", ""},           {"txtSpeedMax", "185"},    {"txtRpmMax", "0"},
        {"txtRpmMax", "90000"},        {"txtCompanyCode", "123"}, {"txtUserName", " "},
        {"txtPassword", "unconfirmed"}};
    for (const auto& [input, text] : cases) {
        QWidget& window = Open_Settings();
        Type(window, input, text);
        Click(window, "cmdSave");
        EXPECT_EQ(Take_Messages().size(), 1) << input;
        EXPECT_EQ(Rows("S_D14"), stored) << input;
        // Unsaved text would still be there on the next opening, so the window is closed to start
        // the next case from the stored values.
        window.close();
    }

    // The input is valid, so the save gets as far as the database and fails there. The number in
    // the ini file must then stay as it was.
    Refuse_Writes("S_D14");
    QWidget& window = Open_Settings();
    Type(window, "txtCompanyCode", "12345678");
    Click(window, "cmdSave");
    EXPECT_EQ(Take_Messages(), QStringList{Text::Save_Failed});
    EXPECT_EQ(Take_Errors(), std::vector{Site::Configuration});
    EXPECT_EQ(Read_Ini("MAIN", "MAIN NUMBER"), "00000000");
}

} // namespace
} // namespace tavik
