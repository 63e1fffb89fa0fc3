/*
 * Runs the exchange tools of the toolbar against a local FTP server that the test fills itself.
 */
#include "app_test.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "sample/sample_fleet.h"
#include "store/day_files.h"
#include "store/schema.h"
#include "support/ftp_server.h"

namespace tavik {
namespace {

using Exchange_Tools = App_Test;

TEST_F(Exchange_Tools, Receive_A_Branch_Day_From_The_Server)
{
    const Sample_Fleet fleet{.cars = 1, .days = 1};
    fleet.Store();
    const Trip_Key key = fleet.Key(0, 0);
    const auto rows = Rows(Table::Speeds);
    const QByteArray seconds = Read_File(Day_File_Path(key));
    const Ftp_Server server(7666);
    Make_Folder(server.Path("한빛_st"));
    // Packs the whole database and the day file, the latter under a name made of car, day and
    // driver.
    Pack_Archive(server.Path("한빛_st/지점.zip"),
                 {Db().Path(), Put_File(key.car + key.day + key.driver + ".vkr", seconds)});
    // The local copies go once the archive is packed, so what is found afterwards can only have
    // come from the server.
    Db().Execute("DELETE FROM " + Table::Speeds);
    Remove_File(Day_File_Path(key));

    g_Cls_Config->S_CompanyCode = "12345678";
    g_Cls_Config->U_Name = "한빛";
    g_Cls_Config->S_IP = server.account.host;
    Click_Tool(10);
    EXPECT_EQ(Take_Plain_Messages(), QStringList({Text::New_Data_Found, Text::Operation_Success}));
    EXPECT_EQ(Rows(Table::Speeds), rows);
    EXPECT_EQ(Read_File(Day_File_Path(key)), seconds);
    // The two folders together hold one file, so the downloaded archive is left in neither.
    EXPECT_EQ(List_Files(Path("exp")) + List_Files(server.Path("한빛_st")), QStringList{"exp.mdb"});
}

TEST_F(Exchange_Tools, Open_The_Migration_And_The_Submission)
{
    EXPECT_EQ(Click_Tool(3)->objectName(), "frm_dbmove");
    EXPECT_EQ(Click_Tool(11)->objectName(), "Frm_st");
}

} // namespace
} // namespace tavik
