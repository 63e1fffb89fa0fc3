/*
 * Reads databases made by other programs, SQLite and Jet, and checks that their rows arrive whole
 * and the files stay untouched. Damage has to throw instead of giving fewer or wrong rows. The Jet
 * tests need sample files and are skipped without them; they share the damage checks with the
 * SQLite tests through the base fixture.
 */
#include "platform/foreign_database.h"

#include "platform/files.h"
#include "support/folder_test.h"

#include <QDir>
#include <QScopeGuard>
#include <random>

namespace tavik {
namespace {

constexpr qsizetype page = 4096;

std::vector<Row> Rows(const QString& path, const QString& table)
{
    std::vector<Row> rows;
    Foreign_Database(path).For_Each_Row(table, [&](const Row& row) { rows.push_back(row); });
    return rows;
}

class Foreign_File : public Folder_Test {
protected:
    QString Make_Sqlite(const QString& journal_mode)
    {
        // The name holds a blank, a percent sign and a question mark, characters with a meaning of
        // their own in an SQLite URI.
        Database db(Path(journal_mode + " 100%?.mdb"), Database::Access::Create);
        db.Execute("PRAGMA journal_mode = " + journal_mode);
        db.Execute("CREATE TABLE D_D1 (D_F1 TEXT PRIMARY KEY, D_F2)");
        // "b" goes in before "a", so reading by the key's index instead of in stored order would
        // turn the rows round. The long text takes 60,000 bytes in UTF-8, far more than one page.
        db.Execute("INSERT INTO D_D1 VALUES ('b', NULL), ('a', ?)", {long_text});
        return db.Path();
    }

    void Expect_Damage_Noticed(const QByteArray& whole)
    {
        // Cuts the file at each page border, shortly after it and one byte before the next. A file
        // of 8192 bytes is tried at 0, 17, 4095, 4096, 4113 and 8191. Opening alone must notice
        // this, without reading a row.
        for (qsizetype size = 0; size < whole.size(); size += page)
            for (const qsizetype extra : {0, 17, 4095})
                EXPECT_THROW(Foreign_Database(Put_File("cut.mdb", whole.first(size + extra))), Error)
                    << size + extra;
        QByteArray noise(whole.size(), 0);
        // The fixed seed gives the same noise on each run.
        std::ranges::generate(noise, std::mt19937(1));
        // Keeps a growing part of the true beginning, so the file may pass for a database at
        // first. The rows are read here because opening alone need not reveal such damage.
        for (const qsizetype kept : {qsizetype{0}, qsizetype{24}, 2 * page})
            EXPECT_THROW(Rows(Put_File("noise.mdb", whole.first(kept) + noise.sliced(kept)), "D_D1"), Error);
    }

    const QString long_text{20'000, u'차'};
};

TEST_F(Foreign_File, Sqlite_Is_Read_In_Stored_Order_And_Left_Alone)
{
    for (const char* journal_mode : {"DELETE", "WAL"}) {
        const QString path = Make_Sqlite(journal_mode);
        const QByteArray bytes = Read_File(path);
        const QStringList files = List_Files(Path(""));
        const QStringList names{"D_F1", "D_F2"};
        EXPECT_EQ(Rows(path, "d_d1"), (std::vector<Row>{{names, {"b", {}}}, {names, {"a", long_text}}}));
        EXPECT_THROW(Rows(path, "D_D2"), Error);
        EXPECT_EQ(Read_File(path), bytes);
        // Reading must not leave a journal or log file beside the database.
        EXPECT_EQ(List_Files(Path("")), files);
    }
}

TEST_F(Foreign_File, Damaged_Sqlite_Throws)
{
    EXPECT_THROW(Foreign_Database(Path("missing.mdb")), Error);
    Expect_Damage_Noticed(Read_File(Make_Sqlite("DELETE")));

    Database in_use(Make_Sqlite("WAL"));
    in_use.Scalar("PRAGMA journal_mode = WAL"); // as another program keeps it; ours puts it back
    // The connection stays open, so the row is still in the write-ahead log. Reading the main file
    // alone would silently miss it, and so it has to throw.
    in_use.Execute("INSERT INTO D_D1 VALUES ('only in the log', 1)");
    EXPECT_THROW(Rows(in_use.Path(), "D_D1"), Error);
}

class Foreign_Jet : public Foreign_File {
protected:
    void SetUp() override
    {
        // The samples are found while the fixture is constructed, before SetUp runs, so an empty
        // path can skip the test here.
        if (current.isEmpty() || older.isEmpty())
            GTEST_SKIP() << "TAVIK_JET_SAMPLES is not set";
    }

    const QString current = Jet_Sample("current-layout.mdb");
    const QString older = Jet_Sample("older-layout.mdb");
};

TEST_F(Foreign_Jet, Both_Layouts_Are_Read_Whole)
{
    const Row car = Rows(current, "s_d1").at(0);
    EXPECT_EQ(car.Fields().size(), 24U);
    // An empty field arrives as an empty value and keeps its place, so the later ones do not move
    // up.
    EXPECT_EQ(Values(car.Fields().begin(), car.Fields().begin() + 5),
              (Values{"005678", {}, "경기77바5678", "20200115", 4.25}));
    EXPECT_FALSE(car.Has("D_F25"));
    EXPECT_EQ(Rows(current, "D_D1").at(1).Field(9), Value(2000));
    EXPECT_EQ(Rows(current, "D_D4").at(1).Field(2).Text().size(), 20'000);

    EXPECT_EQ(Rows(older, "S_D2").at(0).Field(3), Value("김운전"));
    EXPECT_EQ(Rows(older, "D_D7").size(), 3U);
    EXPECT_TRUE(Foreign_Database(older).Has_Table("d_d8"));
    EXPECT_FALSE(Foreign_Database(older).Has_Table("D_D4"));
    EXPECT_THROW(Rows(older, "D_D4"), Error);
}

TEST_F(Foreign_Jet, A_Single_Keeps_Its_Decimal_Value)
{
    const auto bytes = [](float value) { return QByteArray(reinterpret_cast<char*>(&value), sizeof value); };
    // Both patterns are four bytes long, so nothing in the file shifts. 4.25 is exact in binary
    // and would hide the problem, but 4.3 as a single widens to about 4.30000019.
    const QString path = Put_File("a.mdb", Read_File(current).replace(bytes(4.25F), bytes(4.3F)));
    // Field counts from 1, so this is the column that stands at index 4 in the list of the first
    // test.
    EXPECT_EQ(Rows(path, "S_D1").at(0).Field(5), Value(4.3));
}

TEST_F(Foreign_Jet, A_Name_Like_An_Option_Is_Read_And_Left_Alone)
{
    Put_File("--help", Read_File(older));
    // Remembers the folder before it changes and returns to it however the test ends. The change
    // is needed because the name has to reach the reader with its leading dashes, without a folder
    // before it.
    const QScopeGuard go_back([earlier = QDir::currentPath()] { QDir::setCurrent(earlier); });
    QDir::setCurrent(Path(""));
    EXPECT_EQ(Rows("--help", "D_D1").size(), 3U);
    EXPECT_EQ(Read_File("--help"), Read_File(older));
    EXPECT_EQ(List_Files("."), QStringList{"--help"});
}

TEST_F(Foreign_Jet, Damage_Throws)
{
    Expect_Damage_Noticed(Read_File(current));
    Expect_Damage_Noticed(Read_File(older));

    // mdb-json passes over rows that are marked deleted, although the table still counts them.
    QByteArray bytes = Read_File(current);
    // Dividing and multiplying rounds down to the start of the page: 10000 / 4096 * 4096 is 8192.
    const qsizetype rows_page = bytes.indexOf(QByteArray("\x74\xC7\x30\xAE\xAC\xC0")) / page * page; // 이기사
    bytes[rows_page + 15] |= 0x40;
    // The damaged table still opens, so the loss shows in the number of rows that were read
    // against the number the table claims.
    EXPECT_THAT([&] { Rows(Put_File("lost.mdb", bytes), "S_D2"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("are missing")));
}

} // namespace
} // namespace tavik
