/*
 * Exercises the database wrapper and its transactions on a real SQLite file in the test folder.
 * Rows and files written through a Transaction must stand or fall together, so the tests compare
 * table contents, file contents and folder listings after a commit, a rollback or a full disk. A
 * Transaction destroyed without Commit rolls back, which is why the inner scopes matter.
 */
#include "platform/database.h"

#include "platform/files.h"
#include "platform/transaction.h"
#include "support/folder_test.h"

#include <QDir>

namespace tavik {
namespace {

class Database_File : public Folder_Test {
protected:
    // The column has no declared type, so SQLite converts nothing on insert and "007" stays text.
    Database_File() { db.Execute("CREATE TABLE T (A)"); }
    void Add(const Value& value) { db.Execute("INSERT INTO T VALUES (?)", {value}); }
    // Values are joined with commas, so a stray second row would show as "a,b". An empty table
    // gives NULL, which the tests compare as "".
    QString Contents() { return db.Scalar("SELECT group_concat(A) FROM T").Text(); }

    Database db{Path("test.mdb"), Database::Access::Create};
};

TEST_F(Database_File, Values_Come_Back_As_They_Went_In)
{
    // 1LL << 40 needs more than 32 bits, and 4.25 is exact in binary, so plain equality works.
    const Values values{Value(), QString(), "007", "O'Neil 홍길동'); --", 1LL << 40, 4.25};
    for (const Value& value : values)
        Add(value);
    Values read;
    // Rows come back in insertion order, and "a" finds column A because case is ignored.
    for (const Row& row : db.Query("SELECT A FROM T ORDER BY rowid"))
        read.push_back(row["a"]);
    EXPECT_EQ(read, values);
    EXPECT_THROW(db.First("SELECT A FROM T").value()["B"], Error);
    EXPECT_THROW(db.Query("SELECT A FROM T WHERE A = ?"), Error);
}

TEST_F(Database_File, One_Query_Can_Run_Inside_Itself)
{
    Add(1);
    Add(2);
    int pairs = 0;
    // Both queries have the same text, so sharing one running statement would disturb the outer
    // loop. Two outer rows times two inner rows make 4.
    for ([[maybe_unused]] const Row& row : db.Query("SELECT A FROM T"))
        pairs += static_cast<int>(db.Query("SELECT A FROM T").All().size());
    EXPECT_EQ(pairs, 4);
}

TEST_F(Database_File, Opening_Creates_Nothing_And_Refuses_Other_Files)
{
    EXPECT_THROW(Database{Path("missing.mdb")}, Error);
    EXPECT_FALSE(QFile::exists(Path("missing.mdb")));
    // SQLite itself opens a file lazily, so the constructor has to read from it to notice that it
    // is no database.
    EXPECT_THROW(Database{Put_File("text.mdb", QByteArray(5000, 'x'))}, Error);
}

TEST_F(Database_File, The_Outermost_Transaction_Decides_For_Rows_And_Files)
{
    // The rollback pass runs first and must leave the table empty and files/new absent for the
    // commit pass.
    for (const bool commits : {false, true}) {
        Put_File("files/kept", "old");
        {
            Transaction outer(db);
            {
                Transaction confirmed(db);
                Add("a");
                confirmed.Write_File(Path("files/kept"), "first");
                confirmed.Write_File(Path("files/new"), "new");
                confirmed.Commit();
            }
            {
                // Its rollback must return files/kept to "first", the state when it began, and not
                // to "old".
                Transaction abandoned(db);
                Add("b");
                abandoned.Write_File(Path("files/kept"), "second");
            }
            if (commits)
                outer.Commit();
        }
        EXPECT_EQ(Contents(), commits ? "a" : "");
        EXPECT_EQ(Read_File(Path("files/kept")), commits ? "first" : "old");
        // Hidden files are listed too, so a leftover backup with a dot name would be noticed.
        EXPECT_EQ(QDir(Path("files")).entryList(QDir::Files | QDir::Hidden).join(' '),
                  commits ? "kept new" : "kept");
    }
}

TEST_F(Database_File, A_Rollback_Through_A_Link_Puts_Back_The_File_It_Leads_To_And_Keeps_The_Link)
{
    Put_File("elsewhere/kept", "old");
    Make_Folder(Path("files"));
    ASSERT_TRUE(QFile::link(Path("elsewhere/kept"), Path("files/kept")));
    {
        Transaction abandoned(db);
        abandoned.Write_File(Path("files/kept"), "new");
        EXPECT_EQ(Read_File(Path("elsewhere/kept")), "new");
    }
    EXPECT_EQ(QFileInfo(Path("files/kept")).symLinkTarget(), Path("elsewhere/kept"));
    EXPECT_EQ(Read_File(Path("elsewhere/kept")), "old");
    EXPECT_EQ(QDir(Path("elsewhere")).entryList(QDir::Files | QDir::Hidden).join(' '), "kept");
}

TEST_F(Database_File, Keeps_Its_Journal_Only_Until_The_Commit_Whatever_Mode_The_File_Was_In)
{
    Database(Path("wal.mdb"), Database::Access::Create).Scalar("PRAGMA journal_mode = WAL");
    // WAL mode is recorded in the file and outlives the temporary connection above, so opening has
    // to switch it back.
    Database reopened(Path("wal.mdb"));
    EXPECT_EQ(reopened.Scalar("PRAGMA journal_mode").Text(), "delete");
    reopened.Execute("CREATE TABLE T (A)");
    // Checked while the connection is open, since SQLite normally removes this file on the last
    // close anyway.
    EXPECT_FALSE(QFile::exists(Path("wal.mdb-wal")));
}

TEST_F(Database_File, Nothing_Is_Stored_Once_A_Full_Disk_Has_Ended_The_Transaction)
{
    {
        Transaction transaction(db);
        Add("beginning");
        {
            const Full_Disk full(50'000);
            EXPECT_THROW(Add(QString(5'000'000, 'x')), Error);
        }
        // There is room again, but SQLite may have rolled back by itself when the disk filled. An
        // insert let through now would then be stored on its own, outside any transaction.
        EXPECT_THROW(Add("rest"), Error);
        EXPECT_THROW(transaction.Commit(), Error);
    }
    Add("later");
    EXPECT_EQ(Contents(), "later");
}

} // namespace
} // namespace tavik
