/*
 * Plays the login through the splash window: creating the account, the limit on failed attempts,
 * and the cases in which the program does not start. The tests begin without an account unless
 * they set one, and that decides whether the window asks for a confirmation.
 */
#include "app/account.h"
#include "app/frm_splash.h"
#include "app/program.h"
#include "platform/files.h"
#include "shell/start_up.h"
#include "shell/style.h"
#include "strings/app.h"
#include "support/driving.h"
#include "support/screenshot.h"
#include "support/store_test.h"

namespace tavik {
namespace {

class Login : public Store_Test {
protected:
    // Leaves txtConfirm as it is, so a test that creates an account has to fill that in first.
    static void Enter(frm_Splash& window, const QString& name, const QString& password)
    {
        Type(window, "txtUserName", name);
        Type(window, "txtPassword", password);
        Click(window, "cmdOK");
    }
};

TEST_F(Login, The_First_One_Creates_The_Account_And_Stores_No_Password)
{
    for (const auto& [language, name] : {std::pair{Language::Korean, "frm_Splash_ko"},
                                         {Language::Chinese, "frm_Splash_zh"},
                                         {Language::English, "frm_Splash_en"}}) {
        // Language and style are set before the window is built, so that it comes up with both.
        g_Language = language;
        Apply_Style();
        frm_Splash window;
        window.Ask_For_Login();
        Keep_Screenshot(window, name);
        EXPECT_THAT(Clipped_Controls(window), testing::IsEmpty());
    }

    frm_Splash window;
    window.Ask_For_Login();
    // The first attempt lacks the password, the second its confirmation. Neither may create an
    // account.
    Enter(window, "kim", "");
    Enter(window, "kim", "sesame");
    EXPECT_EQ(Take_Messages(), (QStringList{Text::Enter_Login, Text::Passwords_Differ}));
    EXPECT_FALSE(Has_Account(Db()));

    Type(window, "txtConfirm", "sesame");
    Enter(window, "kim", "sesame");
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(Account_Name(Db()), "KIM");
    // The file is searched in capitals, so the password would be found in whatever letter case it
    // was stored.
    EXPECT_FALSE(Read_File(Main_Database_Path()).toUpper().contains("SESAME"));
}

TEST_F(Login, Ignores_Letter_Case_And_Ends_With_The_Third_Failure)
{
    Set_Account_Name(Db(), "kim");
    Set_Account_Password(Db(), "sesame");
    // Both rounds begin with two failures, an unknown name and an empty password. The third
    // attempt then either gets in or locks out.
    for (const bool gets_in : {true, false}) {
        frm_Splash window;
        window.Ask_For_Login();
        EXPECT_FALSE(Control<QWidget>(window, "txtConfirm").isVisible());
        Enter(window, "lee", "sesame");
        Enter(window, "kim", "");
        EXPECT_TRUE(window.isVisible());
        Enter(window, "Kim", gets_in ? "SeSame" : "wrong");
        // The window closes either way, so the result and the lock have to tell the two apart.
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.result() == QDialog::Accepted, gets_in);
        EXPECT_EQ(window.Is_Locked_Out(), !gets_in);
    }
}

TEST_F(Login, Is_Not_Reached_With_A_Damaged_Database_Or_While_Another_Program_Runs)
{
    frm_Splash window;
    {
        // Lives until the end of the block. While it does, a second program must be refused;
        // afterwards the damaged file is the one obstacle left.
        Program first;
        ASSERT_TRUE(first.Start(window));
        EXPECT_FALSE(Program().Start(window));
        EXPECT_THAT(Take_Messages().join(' ').toStdString(), testing::HasSubstr("already running"));
    }
    Write_File(Main_Database_Path(), QByteArray(9000, 'x'));
    EXPECT_FALSE(Program().Start(window));
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_TRUE(messages[0].text.contains(Main_Database_Path()));
}

} // namespace
} // namespace tavik
