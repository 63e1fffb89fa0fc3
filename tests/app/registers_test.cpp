/*
 * Goes through a table of menu group, entry and object name, clicking each entry to check that it
 * opens that window.
 */
#include "app_test.h"

namespace tavik {
namespace {

using Register_Entries = App_Test;

TEST_F(Register_Entries, Open_Their_Windows)
{
    const std::tuple<Text_Id, Text_Id, QString> cases[] = {
        {Text::Basic_Data, Text::Car_Management, "frmRegister_Car"},
        {Text::Basic_Data, Text::Driver_Management, "frmRegister_Driver"},
        {Text::Basic_Data, Text::Menu_Standards, "frmRegister_Average"},
        {Text::Basic_Data, Text::Menu_Repairs, "frm_Equipment"},
        {Text::Menu_Tools, Text::Menu_Input_Names, "Form_regio"},
        {Text::Menu_Tools, Text::Menu_Routes, "frm_Nosun"}};
    for (const auto& [group, entry, name] : cases) {
        const QWidget* window = Click_Entry(group, entry);
        // Ends the test on a null window, since the next line reads the name through the pointer.
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->objectName(), name);
    }
}

} // namespace
} // namespace tavik
