/*
 * Clicks the maintenance entries of the menus and toolbar to see their windows open, then starts
 * the whole program on folders left in awkward states: a compacted copy that waits, a damaged file
 * log, a write or a reception killed at a rename. The start-up tests release the global store or
 * take over a killed run's folder, start the program with a new splash window, and compare the
 * files on disk with what should be left. Two of the tests are also run by name as the victims of
 * the killed runs, so renaming them or changing their data affects the tests that name them.
 */
#include "app/frm_splash.h"
#include "app/program.h"
#include "app_test.h"
#include "maintenance/compaction.h"
#include "maintenance/full_database.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "shell/start_up.h"
#include "store/day_files.h"
#include "support/stopped_test.h"

#include <QTest>

namespace tavik {
namespace {

using Maintenance_Entries = App_Test;

TEST_F(Maintenance_Entries, Open_Their_Windows)
{
    EXPECT_TRUE(Control<QWidget>(*Click_Entry(Text::Menu_File, Text::Optimization), "TDBText1").isVisible());
    EXPECT_TRUE(
        Control<QWidget>(*Click_Entry(Text::Menu_File, Text::Database_Import), "TDBText4").isVisible());
    EXPECT_EQ(Click_Entry(Text::Menu_File, Text::Database_Export)->objectName(), "frmPack_export");
    EXPECT_EQ(Click_Entry(Text::Menu_File, Text::Menu_Delete_Data)->objectName(), "frmPack_delete");
    EXPECT_EQ(Click_Entry(Text::Menu_Tools, Text::Menu_Date_Check)->objectName(), "frm_DBk");
    EXPECT_EQ(Click_Tool(12)->objectName(), "frmPack_export2");

    // At this size the database counts as full, and opening the frame then brings up a window
    // without a click, which is why the test waits for it.
    QFile::resize(Main_Database_Path(), maintenance::full_database_bytes);
    Open_Frame();
    ASSERT_TRUE(QTest::qWaitFor([] { return g_Windows->count() == 1; }));
    EXPECT_EQ(g_Windows->currentWidget()->objectName(), "frmPack_export1");
}

using Start_Up = Store_Test;

const Trip_Key image_trip{"001234", "000077", "240315"};
// The name joins car, day and the key's second part, 001234 + 240315 + 000077, in another order
// than the key lists them.
const QString image_copy = "static/001234240315000077.vkr";

TEST_F(Start_Up, Completes_A_Compaction)
{
    maintenance::Compact_For_Next_Start();
    // The row goes into the waiting copy alone, so finding it after the start shows that the copy
    // has become the database.
    Database(maintenance::Waiting_Copy_Path()).Execute("INSERT INTO S_D2 (D_F1) VALUES ('marker')");
    g_Cls_DB.reset();
    frm_Splash login;
    Program program;
    ASSERT_TRUE(program.Start(login));
    EXPECT_EQ(Rows("S_D2").size(), 1U);
}

TEST_F(Start_Up, Saves_A_Setting_With_Nothing_Left_Beside_The_Ini_File)
{
    // The listing is taken before the write, so a work file that stays behind makes the two lists
    // differ.
    const QStringList before = All_Entries(g_App_Path);
    Write_Ini("DEVICES", "COM1", "/dev/ttyS3");
    EXPECT_EQ(Read_Ini("DEVICES", "COM1"), "/dev/ttyS3");
    EXPECT_EQ(All_Entries(g_App_Path), before);
}

TEST_F(Start_Up, Keeps_A_Day_Of_A_101_Image_Received_Twice_In_Its_Copy)
{
    // The first pass fills samples 1800 to 1859 with 50 and the second 3600 to 3659, so the two
    // receptions can be told apart.
    for (const int minute : {30, 60}) {
        Second_Data_File seconds;
        std::ranges::fill(seconds.Speeds().subspan(minute * 60, 60), 50);
        ASSERT_TRUE(g_Cls_DB->DB_Save_D_D2_101(image_trip, seconds));
    }
    EXPECT_EQ(Read_File(Path(image_copy)), Read_File(Day_File_Path(image_trip)));
}

TEST_F(Start_Up, Puts_Back_The_Copy_Of_A_Day_Of_A_101_Image_That_A_Stopped_Reception_Replaced)
{
    const QString killed = Kill_After_Renaming_Onto(
        "Start_Up.Keeps_A_Day_Of_A_101_Image_Received_Twice_In_Its_Copy", image_copy);
    ASSERT_FALSE(killed.isEmpty());
    Take_Folder_Of(killed);
    frm_Splash login;
    Program program;
    ASSERT_TRUE(program.Start(login));

    const QByteArray day = Read_File(Day_File_Path(image_trip));
    // Only the second reception writes sample 3600, so 0 here means that the stored day is the
    // first one again.
    EXPECT_EQ(Second_Data_File::Read(day).Speeds()[60 * 60], 0);
    EXPECT_EQ(Read_File(Path(image_copy)), day);
    EXPECT_THAT(All_Entries(Path("static")), testing::ElementsAre(QFileInfo(image_copy).fileName()));
}

TEST_F(Start_Up, Reaches_The_Login_With_A_Damaged_File_Log_And_Removes_No_File_That_Was_There)
{
    const QString day_file = Put_File("pack/001234/240315/240315000077.vkr", "stored");
    const std::pair<const char*, int> logs[]{
        {"../pack\n", 1},                                           // a folder, and no backup
        {"../pack/001234/240315/240315000077.vkr\t", 0},            // cut short as it was written
        {"../pack/001234/240315/240315000077.vkr\tTavik.mdb\n", 1}, // a backup that is not one
    };
    for (const auto& [log, unreadable] : logs) {
        SCOPED_TRACE(log);
        g_Cls_DB.reset();
        // Written while no store is open, so that it is the start that finds the log.
        Put_File("db/.Tavik.mdb.files", log);
        frm_Splash login;
        Program program;
        EXPECT_TRUE(program.Start(login));
        EXPECT_TRUE(login.isVisible());
        EXPECT_EQ(Read_File(day_file), "stored");
        // A 1 gives a list with one Site::Rollback and a 0 an empty list: the record cut short
        // must pass without a report.
        EXPECT_EQ(Take_Errors(), std::vector<Site>(unreadable, Site::Rollback));
        EXPECT_FALSE(QFileInfo::exists(Path("db/.Tavik.mdb.files")));
    }
}

TEST_F(Start_Up, Removes_What_A_Write_Stopped_By_Force_Left_And_Nothing_Else)
{
    const QString killed = Kill_Before_Renaming_Onto(
        "Start_Up.Saves_A_Setting_With_Nothing_Left_Beside_The_Ini_File", "TAVIK.INI");
    ASSERT_FALSE(killed.isEmpty());
    Take_Folder_Of(killed);
    Main_Start();
    Open_Store();
    // As a transaction stopped by force leaves the backup of a file that it replaced.
    Put_File("static/0012342403150000077.vkr", "day");
    Put_File(QDir(g_App_Path)
                 .relativeFilePath(Backup_File_Path(Path("static/0012342403150000077.vkr"), 1, "Tavik.mdb")),
             "backup");
    const QStringList left = All_Entries(g_App_Path);
    // These names resemble work files and backups without matching them, so the start has to keep
    // them.
    const QStringList not_ours{"TAVIK.INI.writing", ".TAVIK.INI.writing~",  "TAVIK.INI.AbCdEf",
                               "exp/.a.zip",        "exp/.a.zip.writing.1", "static/.a.undo",
                               "static/.a.undo0"};
    for (const QString& name : not_ours)
        Put_File(name, "kept");
    g_Cls_DB.reset();
    frm_Splash login;
    Program program;
    ASSERT_TRUE(program.Start(login));

    QStringList expected = left;
    // removeOne returns false for a name that is absent, so these two lines also prove that the
    // remains were there before the start.
    EXPECT_TRUE(expected.removeOne(QFileInfo(Work_File_Path(Ini_Path())).fileName()));
    EXPECT_TRUE(expected.removeOne("static/.0012342403150000077.vkr.undo1-Tavik.mdb"));
    expected << not_ours << "db/tavik.lock";
    expected.sort();
    EXPECT_EQ(All_Entries(g_App_Path), expected);
    // The run was killed before the rename, so the setting never reached the ini file.
    EXPECT_EQ(Read_Ini("DEVICES", "COM1"), "");
}

} // namespace
} // namespace tavik
