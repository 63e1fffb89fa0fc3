/*
 * Drives the two export windows and the import window through their controls and checks what they
 * leave in the database, in the folder "exp" and among the reported boxes and errors. The tests
 * collect boxes and errors after an action, which empties those lists, so a later check starts
 * afresh. Rows are compared through Keys, By_Key or All_Rows. Altered_Archive makes archives that
 * differ from what the program itself packs, for the tests about foreign or faulty input.
 */
#include "maintenance/archive_import.h"
#include "maintenance/frmdb_main.h"
#include "maintenance/frmpack_export.h"
#include "maintenance/frmpack_export1.h"
#include "maintenance/period_export.h"
#include "maintenance_test.h"
#include "platform/archive.h"
#include "shell/start_up.h"

#include <QProgressBar>

namespace tavik::maintenance {
namespace {

const QString question = "Operarion Success내보낸 데이터를 삭제하시겠읍니까?";
const Message export_question{question, Message::Icon::Information, {}, true};
const Period march = Period::Month("2403");

class Archives : public Maintenance_Test {
protected:
    template <class Export_Window>
    static void Export(int first, int last)
    {
        QWidget& window = Open<Export_Window>();
        Enter_Days_Of_March(window, first, last);
        Click(window, "Cmd_Save");
    }

    void Import(const QString& archive)
    {
        frmDB_Main::Open_For(frmDB_Main::DB_Type::Import);
        // Command2 picks up this path as the user's choice, so it has to be set before the click.
        // Command1_0 then starts the import.
        chosen_path = archive;
        Click(*Front(), "Command2");
        Click(*Front(), "Command1_0");
    }

    static QStringList Exp_Files() { return List_Files(Folder_Path(Folder::Exp)); }
    // Sorted by key because rows that were deleted and imported again may come back in another
    // order.
    static std::vector<Row> By_Key(const QString& table)
    {
        return Db().Query("SELECT * FROM " + table + " ORDER BY D_F1").All();
    }

    /// Packs the export database, after these changes, into "old.zip" outside the folder "exp".
    QString Altered_Archive(const QStringList& changes)
    {
        Rename_File(DB_Export(*g_Cls_DB, march).copy, Path("OLD.MDB"));
        for (const QString& change : changes)
            Database(Path("OLD.MDB")).Execute(change);
        // Each temporary Database above is closed before this line, so the changes are in the file
        // when it is packed. The second entry bears the name of the program's own archive in
        // "exp"; an import that unpacked it there would overwrite that archive.
        Pack_Archive(Path("old.zip"), {Path("OLD.MDB"), Put_File("240301240331.zip", "intruder")});
        return Path("old.zip");
    }
};

TEST_F(Archives, Give_Back_Every_Field_After_The_Period_Was_Deleted)
{
    std::map<QString, std::vector<Row>> stored;
    for (const auto& [table, last] : std::map<QString, int>{{"D_D1", 17},
                                                            {"D_D2", 4},
                                                            {"D_D3", 2},
                                                            {"D_D4", 2},
                                                            {"D_D6", 2},
                                                            {"D_D7", 2},
                                                            {"D_D8", 2},
                                                            {"D_D9", 2},
                                                            {"D_DI", 2},
                                                            {"S_D1", 12},
                                                            {"S_D2", 12}}) {
        // Gives the fields three kinds of content by rowid: for field 5, row 3 gets the text 값'53,
        // row 4 keeps its value, and row 5 gets NULL because the CASE has no ELSE. D_F1 is the key
        // and stays as it is. The blank in "% 3" keeps QString::arg from taking it for a place
        // marker.
        for (int field = 2; field <= last; ++field)
            Db().Execute(QString("UPDATE %1 SET D_F%2 = CASE rowid % 3 WHEN 0 THEN '값''%2' || rowid "
                                 "WHEN 1 THEN D_F%2 END")
                             .arg(table)
                             .arg(field));
        stored[table] = By_Key(table);
    }

    Export<frmPack_export>(2, 3);
    EXPECT_EQ(Take_Boxes(), (std::vector{export_question, Plain(Text::Deleted)}));
    EXPECT_EQ(Keys(), (QStringList{"001001000101240301", "001002000102240301", "001003000103240301"}));
    EXPECT_EQ(Exp_Files(), (QStringList{"240302240303.mdb", "240302240303.zip", "exp.mdb"}));
    EXPECT_EQ(Database(Path("exp/240302240303.mdb")).Query("SELECT * FROM S_D1").All(), stored["S_D1"]);

    Db().Execute("UPDATE S_D1 SET D_F9 = 'edited', D_F11 = 'edited'");
    Db().Execute("DELETE FROM S_D2");
    // Forces the import to take the database out of the archive.
    Remove_File(Path("exp/240302240303.mdb"));
    Import(Path("exp/240302240303.zip"));
    // Imports the same archive a second time, now onto rows that are already there; the result
    // must not differ, and two success boxes are due.
    Click(*Front(), "Command1_0");
    EXPECT_EQ(Take_Boxes(), std::vector(2, Plain(Text::Operation_Success)));
    for (const auto& [table, rows] : stored)
        EXPECT_EQ(By_Key(table), rows) << table;
}

TEST_F(Archives, Hold_Only_Their_Own_Period_And_Never_Replace_One_Another)
{
    // This key looks like the exported day but belongs to no trip, so S_D1 in the copy must not
    // contain it.
    Db().Execute("INSERT INTO S_D1 (D_F1) VALUES ('240302')");
    // With the answer no, the copy is still made but nothing is deleted, so nine trips remain. The
    // period from 3 to 2 is refused before the question is asked.
    answers_yes = false;
    Export<frmPack_export>(3, 2);
    Export<frmPack_export>(2, 2);
    EXPECT_EQ(Take_Boxes(), (std::vector{Plain(Text::Period_Reversed), export_question}));
    EXPECT_EQ(Keys().size(), 9);
    Database copy(Path("exp/240302240302.mdb"));
    EXPECT_EQ(Keys(copy), Keys().filter("240302"));
    EXPECT_EQ(copy.Scalar("SELECT group_concat(D_F1) FROM S_D1").Text(), "001001,001002,001003");

    answers_yes = true;
    // The plain name is taken since the export above, so these two get the suffixes _2 and _3. The
    // first holds the day's three trips and deletes them; the second finds none left. Importing _3
    // therefore leaves 9 - 3 = 6 trips, and _2 brings them back to 9.
    Export<frmPack_export>(2, 2);
    Export<frmPack_export>(2, 2);
    EXPECT_EQ(List_Archive(Path("exp/240302240302_3.zip")), QStringList{"240302240302_3.mdb"});
    EXPECT_FALSE(Read_File(Path("exp/240302240302_3.mdb")).contains("001001"));
    Import(Path("exp/240302240302_3.zip"));
    EXPECT_EQ(Keys().size(), 6);
    Import(Path("exp/240302240302_2.zip"));
    EXPECT_EQ(Keys().size(), 9);
}

TEST_F(Archives, That_Cannot_Be_Made_Delete_Nothing)
{
    const auto stored = All_Rows();
    // Runs both export windows against the same fault. `spoil` is called before each of them
    // because an export may renew the work file and so undo the first call.
    const auto expect_both = [&](const std::function<void()>& spoil, const char* export_text,
                                 const char* backup_text) {
        spoil();
        Export<frmPack_export>(1, 3);
        Expect_Failure({Plain(export_text)});
        spoil();
        Export<frmPack_export1>(1, 3);
        Expect_Failure({Plain(backup_text)});
        EXPECT_EQ(All_Rows(), stored);
        EXPECT_THAT(Exp_Files().filter(".zip"), testing::IsEmpty());
    };
    const char* no_database = "DB 생성 오류";
    {
        const Full_Disk full(QFileInfo(Export_Database_Path()).size() + 8192);
        expect_both([] {}, no_database, "최적화가 실패되었읍니다.    dbexport");
    }
    // A folder in the place of the archive's work file makes the packing fail, not the database
    // copy, hence the other message.
    expect_both([&] { Make_Folder(Work_File_Path(Path("exp/240301240303.zip"))); }, "압축실패", "압축실패");
    expect_both([&] { Put_File("exp/exp.mdb", QByteArray(9000, 'x')); }, no_database, no_database);
    expect_both([&] { Remove_File(Export_Database_Path()); }, no_database, no_database);
    for (const auto& spoil : std::vector<std::function<void()>>{
             [&] { Put_File("exp/exp.mdb", QByteArray(9000, 'x')); },
             [] { Remove_File(Export_Database_Path()); },
             [] { Database(Export_Database_Path()).Execute("DROP TABLE D_D7"); }}) {
        spoil();
        Export<frmPack_export>(1, 3);
        EXPECT_EQ(Take_Boxes(), std::vector{Plain(no_database)});
        EXPECT_THAT(Take_Errors(), testing::ElementsAre(Site::DB_RSet_D_D, Site::Maintenance));
    }

    // Day 20 has no trips, so this export deletes none; reaching the question shows that the
    // faults of the loop above do not block later exports.
    Export<frmPack_export>(20, 20);
    EXPECT_EQ(Take_Messages().first(), question) << "The work file was not renewed";

    QDir(Path("exp")).removeRecursively();
    expect_both([&] { Put_File("exp", "no folder"); }, no_database, no_database);
}

TEST_F(Archives, Stay_When_The_Deletion_Fails)
{
    // Makes the deletion fail at one table. Keys compares the trip tables with each other, so its
    // nine keys below show that none of them lost rows on its own.
    Refuse_Writes(Table::Idles);
    Export<frmPack_export>(1, 3);
    Expect_Failure({export_question, {Text::Delete_Failed, Message::Icon::Critical}});
    Export<frmPack_export1>(1, 3);
    Expect_Failure({Plain("최적화가 실패되었읍니다.    dbexport")});
    EXPECT_EQ(Keys().size(), 9);
    EXPECT_EQ(Exp_Files().filter(".zip").size(), 2);
}

TEST_F(Archives, The_Backup_Runs_Through_And_Lets_Nothing_Interfere)
{
    const qint64 size = QFileInfo(Main_Database_Path()).size();
    QWidget& window = Open<frmPack_export1>();
    QList<int> values;
    // The slot runs in the middle of the backup, which makes it the place to try closing the
    // window and to look at the controls. Export below has to reach this same window object, or no
    // values would be recorded.
    QObject::connect(&Control<QProgressBar>(window, "ProgressBar1"), &QProgressBar::valueChanged,
                     [&](int value) {
                         values << value;
                         EXPECT_FALSE(window.close());
                         for (const char* name : {"TDBDate1_0", "TDBDate1_1", "Cmd_Save", "Command1"})
                             EXPECT_FALSE(Control<QWidget>(window, name).isEnabled());
                     });
    Export<frmPack_export1>(1, 2);
    EXPECT_EQ(Take_Boxes(), std::vector{Plain("최적화가 완료되었읍니다. ")});
    EXPECT_EQ(values, (QList{0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 12, 13, 16}));
    EXPECT_EQ(Keys().filter("240303"), Keys());
    EXPECT_LT(QFileInfo(Main_Database_Path()).size(), size);
    EXPECT_EQ(Exp_Files(), (QStringList{"240301240302.zip", "exp.mdb"}));
    // The archive holds two days of three trips. Nine after the import means that three were left
    // before it, those of 3 March.
    DB_Import(Db(), Path("exp/240301240302.zip"));
    EXPECT_EQ(Keys().size(), 9);
    Click(window, "Command1");
    EXPECT_EQ(Front(), nullptr);
}

TEST_F(Archives, The_Backup_Tells_Of_A_Failed_Compaction)
{
    // A folder under this name stands in the way of the compacted file. The deletion comes before
    // the compaction and is not undone by its failure, so three trips remain.
    Make_Folder(Path("db/Tavik1.mdb"));
    Export<frmPack_export1>(1, 2);
    Expect_Failure({Plain("최적화가 실패되었읍니다. ")}, Site::Compact_Database);
    EXPECT_EQ(Keys().size(), 3);
}

TEST_F(Archives, From_Elsewhere_Need_Not_Have_The_Newer_Fields)
{
    const QString archive = Altered_Archive(
        {"ALTER TABLE D_D1 DROP D_F15", "ALTER TABLE D_D2 DROP D_F4", "UPDATE D_D1 SET D_F8 = 7"});
    const QByteArray own_archive = Read_File(Path("exp/240301240331.zip"));
    Db().Execute("UPDATE D_D1 SET D_F15 = 5");
    Db().Execute("UPDATE S_D1 SET D_F12 = 'ours'");
    Db().Execute("DELETE FROM D_D1 WHERE D_F4 = '240303'");
    Import(archive);
    EXPECT_EQ(Take_Boxes(), std::vector{Plain(Text::Operation_Success)});
    // D_F8 is 7 in the archive and reaches all nine rows: 9 * 7 = 63. D_F15 is absent from the
    // archive: the six trips still stored keep their 5, which gives 30, and the three added ones
    // get a value that adds nothing but is not NULL, so the count is 9.
    EXPECT_EQ(Db().First("SELECT sum(D_F8), sum(D_F15), count(D_F15) FROM D_D1")->Fields(),
              (Values{63, 30, 9}));
    EXPECT_EQ(Db().Scalar("SELECT count(*) FROM S_D1 WHERE D_F12 = 'ours'"), Value(3));
    EXPECT_EQ(Read_File(Path("exp/240301240331.zip")), own_archive);
    EXPECT_TRUE(Exp_Files().contains("old.mdb"));
}

TEST_F(Archives, May_Hold_A_Jet_Database)
{
    const QString sample = Jet_Sample("current-layout.mdb");
    if (sample.isEmpty())
        GTEST_SKIP() << "TAVIK_JET_SAMPLES is not set";
    Pack_Archive(Path("current-layout.ZIP"), {sample});
    Import(Path("current-layout.ZIP"));
    EXPECT_EQ(Take_Boxes(), std::vector{Plain(Text::Operation_Success)});
    EXPECT_EQ(Db().Scalar("SELECT D_F15 FROM D_D1 WHERE D_F1 = '005678000077240530'"), Value(60));
    EXPECT_EQ(Db().Scalar("SELECT D_F2 FROM S_D2 WHERE D_F1 = '000077'").Text(), "이기사");
}

TEST_F(Archives, That_Cannot_Be_Read_Or_Stored_Change_Nothing_And_Show_No_Success)
{
    const QString lacks_a_table = Altered_Archive({"DROP TABLE S_D2"});
    const QString sound = DB_Export(*g_Cls_DB, march).archive; // its database stays in "exp"
    const QString name = QFileInfo(sound).fileName();
    const QByteArray bytes = Read_File(sound);
    Pack_Archive(Put_File("other/" + name, {}), {Path("OLD.MDB")});
    // Gives a mistaken import something to bring back: the sound database in "exp" still holds
    // these rows, so falling back on it in place of a faulty archive would show.
    Db().Execute("DELETE FROM D_D3");
    const auto stored = All_Rows();

    Import({});
    Import(Put_File("empty.zip", {}));
    EXPECT_EQ(Take_Boxes(), (std::vector{Plain(Text::Select_Import_File), Plain(Text::No_Relevant_Data)}));
    Import(lacks_a_table);
    EXPECT_THAT(Take_Messages(), testing::IsEmpty());
    EXPECT_THAT(Take_Errors(),
                testing::ElementsAre(Site::DB_RSet_D_D, Site::Database_Tools_Or_Saved_File_Command));
    EXPECT_EQ(All_Rows(), stored);
    const Site command = Site::Database_Tools_Or_Saved_File_Command;
    // The cut takes away the last 40 bytes, where a zip file ends its directory. The spoilt
    // archive keeps its length, with four bytes replaced in the middle, so its size gives no hint
    // of the damage.
    const std::pair<QString, std::vector<Site>> failures[] = {
        {Path("missing.zip"), {command}},
        {Path("other/" + name), {Site::DB_RSet_D_D, command}}, // its database has another name
        {Put_File("cut/" + name, bytes.chopped(40)), {command}},
        {Put_File("spoilt/" + name, QByteArray(bytes).replace(bytes.size() / 2, 4, "????")), {command}},
    };
    for (const auto& [archive, sites] : failures) {
        Import(archive);
        EXPECT_THAT(Take_Boxes(), testing::IsEmpty()) << archive;
        EXPECT_EQ(Take_Errors(), sites) << archive;
        EXPECT_EQ(All_Rows(), stored) << archive;
    }
    const QString garbled = Put_File("garbled/" + QFileInfo(name).baseName() + ".mdb", QByteArray(9000, 'x'));
    Pack_Archive(Put_File("garbled_archive/" + name, {}), {garbled});
    Import(Path("garbled_archive/" + name));
    EXPECT_THAT(Take_Messages(), testing::IsEmpty());
    EXPECT_THAT(Take_Errors(),
                testing::ElementsAre(Site::DB_RSet_D_D, Site::Database_Tools_Or_Saved_File_Command));
    EXPECT_EQ(All_Rows(), stored);

    const Full_Disk full(20'000);
    Import(sound);
    Expect_Failure({}, Site::Database_Tools_Or_Saved_File_Command);
    EXPECT_EQ(All_Rows(), stored);
}

} // namespace
} // namespace tavik::maintenance
