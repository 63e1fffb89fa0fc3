/*
 * Clicks two toolbar buttons and two entries of the reception menu and checks by object name that
 * each brings up the window meant for it.
 */
#include "app_test.h"

namespace tavik {
namespace {

using Reception_Entries = App_Test;

TEST_F(Reception_Entries, Open_Their_Windows)
{
    EXPECT_EQ(Click_Tool(2)->objectName(), "Frm_drv");
    EXPECT_EQ(Click_Entry(Text::Menu_Reception, Text::Menu_Selective_Reception)->objectName(),
              "frmPack_Read");
    EXPECT_EQ(Click_Entry(Text::Menu_Reception, Text::Menu_Saved_File)->objectName(), "frmDB_Main1");
    EXPECT_EQ(Click_Tool(9)->objectName(), "frmPack_Read1");
}

} // namespace
} // namespace tavik
