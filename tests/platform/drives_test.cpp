/*
 * Checks that the configured drive list keeps its order, passing over absent folders and blank
 * entries.
 */
#include "platform/drives.h"

#include "platform/ini_file.h"
#include "support/folder_test.h"

namespace tavik {
namespace {

using Drives = Folder_Test;

TEST_F(Drives, The_Given_Ones_Count_In_Their_Order_While_They_Are_There)
{
    Put_File("c/other.dat", "");
    Put_File("b/MASTER00.DAT", "");
    Put_File("a/Master00.dat", "");
    Write_Ini("DEVICES", "DRIVES", Path("c/") + ", pulled,, b ,a");
    EXPECT_EQ(Removable_Drives(), (QStringList{Path("c"), Path("b"), Path("a")}));
    // Folder c lacks the file, and b precedes a; letter case does not matter.
    EXPECT_EQ(Removable_Drive_With("Master00.dat"), Path("b"));
    EXPECT_EQ(Removable_Drive_With("Driverid.dat"), "");
}

} // namespace
} // namespace tavik
