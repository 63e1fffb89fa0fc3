/*
 * Checks the two ways of shrinking the database: CompactADODB replaces the file at once and
 * reconnects, while Compact_For_Next_Start leaves a copy that Install_Waiting_Copy puts in place
 * before the store is opened again. The fixture fills the file with unused space, so a size below
 * half of loose_size tells of a compacted file, and one equal to loose_size tells that the old
 * file stayed. Restart plays the end of the program and its next start.
 */
#include "maintenance/compaction.h"
#include "maintenance/frmdb_main.h"
#include "maintenance_test.h"
#include "platform/numbers.h"
#include "platform/transaction.h"
#include "shell/start_up.h"

namespace tavik::maintenance {
namespace {

class Compaction : public Maintenance_Test {
protected:
    Compaction()
    {
        // hex doubles the length, so each row takes up 100,000 characters. Setting them to NULL
        // frees the pages but leaves the file as long as it was.
        Db().Execute("UPDATE D_D3 SET D_F3 = hex(zeroblob(50000))");
        Db().Execute("UPDATE D_D3 SET D_F3 = NULL");
        loose_size = Size();
    }

    static qint64 Size() { return QFileInfo(Main_Database_Path()).size(); }
    static QStringList Db_Files() { return List_Files(Folder_Path(Folder::Db)); }

    static void Restart(const std::function<void()>& meanwhile = [] {})
    {
        // The connection is closed first so that `meanwhile` can exchange the files, and the copy
        // must be installed before Open_Store opens the database.
        g_Cls_DB.reset();
        meanwhile();
        Install_Waiting_Copy();
        Open_Store();
        EXPECT_EQ(Db_Files(), QStringList{"Tavik.mdb"});
    }

    static void Shift_Time(const QString& path, int days)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        file.setFileTime(QDateTime::currentDateTime().addDays(days), QFile::FileModificationTime);
    }

    /// Gives `path` and its journal the state that a stop in the middle of a write leaves.
    void Interrupt_A_Write(const QString& path)
    {
        {
            Database db(path);
            // So small a cache makes SQLite write pages to the file before the transaction ends.
            // The file copied below is therefore half changed, and its journal holds what is
            // needed to undo that.
            db.Execute("PRAGMA cache_size = 1");
            const Transaction unfinished(db);
            db.Execute("UPDATE D_D7 SET D_F2 = hex(zeroblob(9000))");
            Copy_File(path, Path("torn"));
            Copy_File(path + "-journal", Path("journal"));
        }
        // Leaving the block has rolled the change back and closed the file, so the torn state can
        // now be put in its place without being repaired at once.
        Rename_File(Path("torn"), path);
        Rename_File(Path("journal"), path + "-journal");
    }

    qint64 loose_size;
    // Member initialisers run before the constructor's body, so this is read before D_F3 is filled
    // and emptied; the body has to leave the rows as it found them.
    const std::vector<Row> stored = All_Rows();
};

TEST_F(Compaction, In_Place_Replaces_The_File_Or_Leaves_It_And_Always_Reconnects)
{
    {
        const Full_Disk full(50'000);
        EXPECT_FALSE(CompactADODB(*g_Cls_DB));
    }
    Expect_Failure({}, Site::Compact_Database);
    EXPECT_EQ(Size(), loose_size);
    EXPECT_EQ(Db_Files(), QStringList{"Tavik.mdb"});
    {
        Database other(Main_Database_Path());
        const Transaction at_work(other);
        EXPECT_FALSE(CompactADODB(*g_Cls_DB));
    }
    Expect_Failure({}, Site::Compact_Database);

    // Compacting in place must also clear away a waiting copy and a leftover Tavik1.mdb, as the
    // list of files below shows.
    Compact_For_Next_Start();
    Put_File("db/Tavik1.mdb", "left over");
    EXPECT_TRUE(CompactADODB(*g_Cls_DB));
    EXPECT_LT(Size(), loose_size / 2);
    EXPECT_EQ(All_Rows(), stored);
    EXPECT_EQ(Db_Files(), QStringList{"Tavik.mdb"});
    EXPECT_EQ(Db().Execute("DELETE FROM D_D1"), 9);
}

TEST_F(Compaction, Follows_A_Link_To_The_Database)
{
    Restart([&] {
        Make_Folder(Path("disk"));
        Rename_File(Path("db/Tavik.mdb"), Path("disk/trips.mdb"));
        QFile::link(Path("disk/trips.mdb"), Path("db/Tavik.mdb"));
    });
    EXPECT_TRUE(CompactADODB(*g_Cls_DB));
    EXPECT_TRUE(QFileInfo(Main_Database_Path()).isSymLink());
    EXPECT_LT(QFileInfo(Path("disk/trips.mdb")).size(), loose_size / 2);
}

TEST_F(Compaction, From_The_Window_Takes_Effect_At_The_Next_Start)
{
    frmDB_Main::Open_For(frmDB_Main::DB_Type::Import);
    QWidget& window = *Front();
    chosen_path = Put_File("some.zip", "archive");
    Click(window, "Command2");
    frmDB_Main::Open_For(frmDB_Main::DB_Type::Optimisation);
    EXPECT_FALSE(Control<QWidget>(window, "Command2").isVisible());
    EXPECT_EQ(Text_Of(window, "TDBText4"), "");
    EXPECT_EQ(Text_Of(window, "TDBText1"), Format_Grouped(loose_size));
    {
        const Full_Disk full(50'000);
        Click(window, "Command1_0");
    }
    Expect_Failure({}, Site::Compact_Database);
    EXPECT_EQ(Text_Of(window, "TDBText2"), "");
    EXPECT_EQ(Db_Files(), QStringList{"Tavik.mdb"});

    Put_File("db/Temp.mdb", "left over");
    Click(window, "Command1_0");
    // The second click meets the copy made by the first and must replace it; the database itself
    // keeps its size until the next start.
    Click(window, "Command1_0");
    EXPECT_EQ(
        Take_Boxes(),
        std::vector(2,
                    Plain("최적화가 완료되었읍니다. 프로그램을 종료하신 후 다시 실행하여 주시기 바랍니다!")));
    EXPECT_EQ(Db_Files(), (QStringList{"Tavik.mdb", "temp2.mdb"}));
    EXPECT_EQ(Size(), loose_size);

    Restart();
    EXPECT_LT(Size(), loose_size / 2);
    EXPECT_EQ(Text_Of(window, "TDBText2"), Format_Grouped(Size()));
    EXPECT_EQ(All_Rows(), stored);
}

TEST_F(Compaction, A_Copy_That_Is_Out_Of_Date_Or_Damaged_Is_Dropped)
{
    const QString main = Main_Database_Path();
    const QString copy = Waiting_Copy_Path();
    // In the last case the main file has changed since the copy was made but is dated before it,
    // so the dates alone would favour the outdated copy.
    const std::function<void()> cases[] = {
        [&] { Shift_Time(copy, -1); },
        [&] { Write_File(copy, Read_File(copy).chopped(8192)); },
        [&] { Write_File(copy, {}); },
        [&] { Interrupt_A_Write(main), Shift_Time(copy, -1); },
        [&] {
            Database(main).Execute("INSERT INTO D_S1 (D_F1) VALUES ('after the clock was set back')");
            Shift_Time(main, -2);
        },
    };
    for (const auto& meanwhile : cases) {
        Compact_For_Next_Start();
        Restart(meanwhile);
        Take_Errors();
        EXPECT_EQ(Size(), loose_size) << &meanwhile - cases;
        EXPECT_EQ(All_Rows(), stored) << &meanwhile - cases;
    }
}

TEST_F(Compaction, No_Journal_Is_Played_Into_The_Other_File)
{
    const QString main = Main_Database_Path();
    const QString copy = Waiting_Copy_Path();
    // SQLite plays back a journal by the name of the file beside it. The main file's journal must
    // therefore be out of the way before the copy takes over that name, even when the main file
    // itself is gone, while the copy's own journal still has to repair the copy.
    const std::function<void()> cases[] = {
        [&] { Interrupt_A_Write(main), Shift_Time(copy, 1); },
        [&] { Interrupt_A_Write(copy); },
        [&] { Interrupt_A_Write(main), Remove_File(main); },
    };
    for (const auto& meanwhile : cases) {
        Compact_For_Next_Start();
        Restart(meanwhile);
        EXPECT_LT(Size(), loose_size / 2) << &meanwhile - cases;
        EXPECT_EQ(All_Rows(), stored) << &meanwhile - cases;
        EXPECT_EQ(Db().Scalar("PRAGMA integrity_check").Text(), "ok");
    }
}

TEST_F(Compaction, The_Copy_Stays_While_The_Database_Is_Unreadable)
{
    Compact_For_Next_Start();
    // With the main file unreadable, the waiting copy is the only one of the two that still holds
    // the rows, so the failed start must not remove it.
    Write_File(Main_Database_Path(), QByteArray(9000, 'x'));
    EXPECT_THROW(Install_Waiting_Copy(), Error);
    EXPECT_TRUE(QFileInfo::exists(Waiting_Copy_Path()));
}

} // namespace
} // namespace tavik::maintenance
