/*
 * Checks how the database and day files of another installation are moved into this one, for the
 * kinds 100, 101 and 210. Some tests call the move functions directly; others choose a kind, a
 * source, a pack folder and a period in frm_dbmove and start it with Cmd_Save. The result is read
 * from Db() and from the pack folder. Two tests run another test up to the renaming of one file
 * and carry on in the folder it left, so they refer to that test by its full name in a string.
 */
#include "migration/frm_dbmove.h"
#include "migration/legacy_layout.h"
#include "migration/moves.h"
#include "platform/files.h"
#include "store/rows.h"
#include "store/trips.h"
#include "support/stopped_test.h"
#include "support/window_test.h"

namespace tavik::migration {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Older_Distances, Become_Tenths_With_The_Rest_Carried_On)
{
    // Four digits of metres become two digits of tenths. In the first case 150 gives 01 and leaves
    // 50; 75 gives 00 and raises the rest to 125; 60 with 125 gives 01 and leaves 85; 99 gives 00
    // and raises it to 184; 250 with 184 gives 04. In the third, 9999 with a rest of 198 makes
    // 10197: the cell takes 99 and passes on 297, hence 02.
    const std::pair<QString, QString> cases[] = {
        {"01500075006000990250", "0100010004"},
        {"0060003000500000", "00000001"}, // the carry waits until it has reached 100
        {"0099009999990000", "00009902"}, // a full cell passes its surplus on
        {"01005", "0100"},
    };
    for (const auto& [metres, tenths] : cases)
        EXPECT_EQ(Narrowed_Distances(metres), tenths);
    // A cell that is not decimal stops the conversion instead of counting as zero.
    EXPECT_THROW(Narrowed_Distances(u"0100FFFF"), Error);
}

class Migration : public Window_Test {
protected:
    // Both numbers count fields from 1 and are included, like the digits in D_F1, D_F2: 2 to 4
    // gives three values. A missing row throws at value().
    static Values Fields(const QString& table, const QString& key, int first, int last)
    {
        const Values all = Find_Row(Db(), table, key).value().Fields();
        return {all.begin() + first - 1, all.begin() + last};
    }

    /// An installation of the kind "210" with one driver.
    QString Make_Source() const
    {
        // The connection below ends with the function, so the file is closed before a move opens
        // it. A second call makes the file anew.
        Create_Database(Path("source.mdb"));
        Database source(Path("source.mdb"));
        Save_Row(source, Table::Drivers, "000001", {});
        return source.Path();
    }

    // The path is what the file dialog will return, so it must be set before the click; an empty
    // one stands for a dialog without a choice.
    void Pick(const QString& button, const QString& path)
    {
        chosen_path = path;
        Click(Open<frm_dbmove>(), button);
    }
    std::vector<Message> Start()
    {
        // Open gives back the window that is already open, so the kind, paths and dates chosen by
        // earlier calls still hold here.
        Click(Open<frm_dbmove>(), "Cmd_Save");
        return Take_Boxes();
    }

    /// The steps that a move reports, each as value/maximum.
    static QString Steps_Of(void (*run)(Database&, const Move&), Move move)
    {
        // The move is really carried out on Db(). It is taken by value, so setting the callback
        // leaves the caller's copy unchanged.
        QStringList steps;
        move.progress = [&](int value, int maximum) { steps << QString("%1/%2").arg(value).arg(maximum); };
        run(Db(), move);
        return steps.join(' ');
    }
};

// Shared by the two tests below, because the second has to stop the first at exactly this file.
const QString stored_day_file = "pack/000001/240510/240510005678.vkr";

TEST_F(Migration, Of_Kind_210_Copies_A_Day_File_Over_The_Stored_One)
{
    Put_File(stored_day_file, "stored");
    Put_File("old/000001/240510/240510005678.vkr", "older installation's");
    Move_210(Db(), {Make_Source(), Path("old"), {"240501", "240531"}});
    EXPECT_EQ(Read_File(Path(stored_day_file)), "older installation's");
    // Nothing but the day file may remain, so the copy's work file must be gone.
    EXPECT_THAT(All_Entries(Path("pack/000001/240510")), ElementsAre("240510005678.vkr"));
}

TEST_F(Migration, Of_Kind_210_Stopped_Before_A_Day_File_Is_Replaced_Leaves_No_Work_File_Once_Done_Again)
{
    // An empty result means that the run never reached the renaming, and the rest would prove
    // nothing.
    const QString killed = Kill_Before_Renaming_Onto(
        "Migration.Of_Kind_210_Copies_A_Day_File_Over_The_Stored_One", stored_day_file);
    ASSERT_FALSE(killed.isEmpty());
    Restart_With_Folder_Of(killed);
    // The renaming is the moment of replacement: stopped just before it, the old content is still
    // complete.
    EXPECT_EQ(Read_File(Path(stored_day_file)), "stored");

    // The source and the old day file already lie in the folder taken over, so they are not made
    // again. The repeated move also has to get rid of the work file left behind.
    Move_210(Db(), {Path("source.mdb"), Path("old"), {"240501", "240531"}});
    EXPECT_EQ(Read_File(Path(stored_day_file)), "older installation's");
    EXPECT_THAT(All_Entries(Path("pack/000001/240510")), ElementsAre("240510005678.vkr"));
}

class Two_Days_Of_Kind_210 : public Migration {
protected:
    Two_Days_Of_Kind_210()
    {
        Database source(Make_Source());
        for (const QString& day : days) {
            // The key joins car, driver and day; field 4 repeats the day. The content of each day
            // file is its own day, so that a mix-up would show.
            Save_Row(source, Table::Trips, "000001005678" + day, {{4, day}});
            Put_File("old/000001/" + day + '/' + day + "005678.vkr", day.toUtf8());
        }
    }

    // The second trip lies on the last day of the period, which is included.
    void Run() { Move_210(Db(), {Path("source.mdb"), Path("old"), {"240501", "240531"}}); }

    /// Each stored trip with the day file that its chart shows, and whatever else lies in the pack folder.
    QStringList Trips_And_Files() const
    {
        QStringList found;
        for (const Row& row : Db().Query("SELECT D_F1 FROM D_D1 ORDER BY D_F1"))
            found << row["D_F1"].Text();
        return found << All_Entries(Path("pack"));
    }

    const QStringList days{"240510", "240531"};
};

TEST_F(Two_Days_Of_Kind_210, Are_Moved_With_Their_Day_Files)
{
    Run();
    EXPECT_THAT(Trips_And_Files(), ElementsAre("000001005678240510", "000001005678240531", "000001",
                                               "000001/240510", "000001/240510/240510005678.vkr",
                                               "000001/240531", "000001/240531/240531005678.vkr"));
}

TEST_F(Two_Days_Of_Kind_210, Stopped_Once_The_First_Day_File_Is_In_Place_Leave_Rows_And_Files_As_Before)
{
    // At this point the first day file already has its final name and the second has not.
    const QString killed = Kill_Before_Renaming_Onto("Two_Days_Of_Kind_210.Are_Moved_With_Their_Day_Files",
                                                     "pack/000001/240531/240531005678.vkr");
    ASSERT_FALSE(killed.isEmpty());
    Restart_With_Folder_Of(killed);
    // Empty folders made for the files may stay; no trip and no file of the move does.
    QStringList left = Trips_And_Files();
    // A trip key is no folder below pack, so a trip left behind stays in the list and fails the
    // check, as a file would.
    left.removeIf([&](const QString& entry) { return QFileInfo(Path("pack/" + entry)).isDir(); });
    EXPECT_THAT(left, IsEmpty());
    Run();
    // Two trips, the car's folder, two day folders and two day files make seven.
    EXPECT_EQ(Trips_And_Files().size(), 7);
    EXPECT_TRUE(Read_File(Path("pack/000001/240531/240531005678.vkr")) == "240531");
}

class Jet_Migration : public Migration {
protected:
    void SetUp() override
    {
        // The skip ends the test before its body runs, so machines without the sample databases
        // report it as skipped.
        if (Jet_Sample("older-layout.mdb").isEmpty())
            GTEST_SKIP() << "No Jet samples";
    }

    /// Moves a copy of the sample through the window, twice.
    void Move_Sample(const QString& name, const QString& option, QDate first, QDate last)
    {
        // Kept for the comparison at the end: a move may neither change its source nor leave
        // another file beside it.
        const QByteArray bytes = Read_File(Jet_Sample(name));
        source = Put_File("old/db/tavik.mdb", bytes);
        QWidget& window = Open<frm_dbmove>();
        Click(window, option);
        Pick("Cmd2", source);
        Pick("Command2", Path("old/pack"));
        Enter_Date(window, "TDBDate1_0", first);
        Enter_Date(window, "TDBDate1_1", last);
        EXPECT_THAT(Start(), ElementsAre(Plain("DB 이동 완료")));
        const auto moved = All_Rows();
        // The same move once more must end with the same rows, neither doubled nor altered.
        EXPECT_THAT(Start(), ElementsAre(Plain("DB 이동 완료")));
        EXPECT_EQ(All_Rows(), moved);
        EXPECT_EQ(Read_File(source), bytes);
        EXPECT_THAT(List_Files(Path("old/db")), ElementsAre("tavik.mdb"));
    }

    const Trip_Key second{"001234", "000042", "090302"};
    const Trip_Key third{"001234", "000042", "090303"};
    QString source;
};

TEST_F(Jet_Migration, Of_Kind_100_Converts_Keys_Fields_And_Distances)
{
    // These rows exist before the move, to show which fields it overwrites. In the trip, field 12
    // turns from 5 to 0 and field 15 keeps its 7; in the car, field 5 turns from 4.25 to 4.0 and
    // field 9 stays.
    Save_Row(Db(), Table::Trips, second.Text(), {{12, 5}, {15, 7}});
    Save_Row(Db(), Table::Cars, "001234", {{5, "4.25"}, {9, "kept"}});
    Move_Sample("older-layout.mdb", "SSOption1", {2009, 3, 2}, {2009, 3, 3});

    EXPECT_EQ(Rows(Table::Trips).size(), 2);
    EXPECT_EQ(Fields(Table::Trips, second.Text(), 2, 15),
              (Values{"001234", "000042", "090302", "0800", "090302", "0859", 630, 1, 2, 4, 0, 0, 91, 7}));
    EXPECT_EQ(Load_Trip_Text(Db(), Table::Quick_Brakes, second), "0810053C280842104632");
    for (const QString& table : {Table::Speeds, Table::Distances, Table::Engine})
        for (const Trip_Key& key : {second, third})
            EXPECT_EQ(Load_Trip_Text(Db(), table, key).size(), minute_string_length) << table;
    // Two characters a minute, so minute 480, which is 08:00, starts at character 960; twelve
    // characters are six minutes.
    EXPECT_EQ(Load_Trip_Text(Db(), Table::Distances, second).mid(2 * 480, 12), "101011101110");
    ASSERT_EQ(Rows(Table::Long_Overspeeds).size(), 1);
    EXPECT_EQ(Load_Trip_Text(Db(), Table::Long_Overspeeds, third), "082000082400000400");
    EXPECT_THAT(Rows(Table::Quick_Accelerations), IsEmpty());
    EXPECT_EQ(Fields(Table::Cars, "001234", 2, 12), (Values{"M-7", "서울70사1234", "20050301", "4.0", "100",
                                                            "3.2", "FF", "kept", "70", "1500", "7"}));
    // The apostrophe in the name must arrive as part of the text.
    EXPECT_EQ(Fields(Table::Drivers, "000042", 2, 4), (Values{"0042", "김운전", "O'Neil"}));
    EXPECT_EQ(Steps_Of(Move_100, {source}), "1/8 2/8 3/8 4/8 5/8 6/8 7/8 8/8");
}

TEST_F(Jet_Migration, Of_Kind_101_Adds_Accelerations_And_The_Recorder_Model)
{
    Move_Sample("older-layout.mdb", "SSOption2", {2009, 3, 3}, {2009, 3, 3});
    // The car, the driver and seven rows for the one trip inside the period.
    EXPECT_EQ(All_Rows().size(), 2 + 7);
    EXPECT_EQ(Load_Trip_Text(Db(), Table::Quick_Accelerations, third), "0801001E2D");
    EXPECT_EQ(Fields(Table::Cars, "001234", 6, 6), Values{"101"});
    // The value 5 is reported twice, so this kind has one report more than kind 100 with the same
    // maximum.
    EXPECT_EQ(Steps_Of(Move_101, {source}), "1/8 2/8 3/8 4/8 5/8 5/8 6/8 7/8 8/8");
}

TEST_F(Jet_Migration, Of_Kind_210_Copies_Rows_Of_The_Period_And_Day_Files_Of_Every_Date)
{
    const QString key = "005678000077240530";
    // Fields for which the source has nothing, here the text of the brakes and the route of the
    // car, must survive the move.
    Save_Row(Db(), Table::Quick_Brakes, key, {{3, "kept"}});
    Save_Row(Db(), Table::Cars, "005678", {{12, "route"}});
    // Just the file directly in a day folder is taken: not the loose ones above it, nor the one
    // deeper down. Its day lies far outside the period, which limits rows but not day files, and
    // A.VKR replaces a.vkr despite the capitals.
    for (const QString file : {"loose", "005678/loose", "005678/200101/A.VKR", "005678/200101/deeper/b.vkr"})
        Put_File("old/pack/" + file, "theirs");
    Put_File("pack/005678/200101/a.vkr", "ours");
    Put_File("pack/005678/200101/c.vkr", "ours");
    Move_Sample("current-layout.mdb", "SSOption3", {2024, 5, 1}, {2024, 5, 30});

    EXPECT_EQ(All_Rows().size(), 2 + trip_tables.size());
    EXPECT_EQ(Fields(Table::Trips, key, 8, 15), (Values{840, 1, 1, 60, 1, 1, 24, 0}));
    EXPECT_EQ(Fields(Table::Quick_Brakes, key, 2, 3), (Values{"0810055440", "kept"}));
    EXPECT_EQ(Fields(Table::Cars, "005678", 5, 12),
              (Values{"4.25", "210", "3.0", "FF", {}, "80", {}, "route"}));
    EXPECT_THAT(List_Files(Path("pack")) + List_Files(Path("pack/005678")), IsEmpty());
    EXPECT_THAT(List_Folders(Path("pack/005678/200101")), IsEmpty());
    EXPECT_THAT(List_Files(Path("pack/005678/200101")), ElementsAre("a.vkr", "c.vkr"));
    EXPECT_EQ(Read_File(Path("pack/005678/200101/a.vkr")), "theirs");

    // The pack folder is its own source here, and its files must survive that. A folder that is
    // missing is no error and makes one step fewer.
    EXPECT_TRUE(Steps_Of(Move_210, {source, Path("pack")}).endsWith("11/12 12/12"));
    EXPECT_EQ(Read_File(Path("pack/005678/200101/c.vkr")), "ours");
    EXPECT_TRUE(Steps_Of(Move_210, {source, Path("missing")}).endsWith("10/11 11/11"));
}

TEST_F(Migration, Of_The_Older_Kinds_Adds_No_Long_Overspeeds_For_An_Empty_List)
{
    const QString path = Make_Source();
    {
        Database source(path);
        // The older kinds have keys with four digits for car and driver: 12345678 becomes 001234
        // and 005678. The first two days have an empty and a null list.
        for (const auto& [day, overspeeds] :
             {std::pair<QString, Value>{"240320", ""}, {"240321", Value()}, {"240322", "082000082400000400"}})
            source.Execute("INSERT INTO D_D3 (D_F1, D_F2, D_F5) VALUES (?, ?, '01')",
                           {"12345678" + day, overspeeds});
    }
    const Trip_Key kept{"001234", "005678", "240320"};
    for (const char* kind : {"SSOption1", "SSOption2"}) {
        Db().Execute("DELETE FROM D_D6");
        // Has the key of the day with the empty list, so a row written for that list would replace
        // this text.
        Save_Row(Db(), Table::Long_Overspeeds, kept.Text(), {{2, "kept"}});
        QWidget& window = Open<frm_dbmove>();
        Click(window, kind);
        Pick("Cmd2", path);
        Enter_Date(window, "TDBDate1_0", {2024, 3, 1});
        Enter_Date(window, "TDBDate1_1", {2024, 3, 31});
        EXPECT_THAT(Start(), ElementsAre(Plain("DB 이동 완료")));
        EXPECT_EQ(Rows(Table::Speeds).size(), 3) << kind;
        EXPECT_THAT(First_Column(Db().Query("SELECT D_F1 || ' ' || D_F2 FROM D_D6 ORDER BY D_F1")),
                    ElementsAre(kept.Text() + " kept", "001234005678240322 082000082400000400"))
            << kind;
    }
}

TEST_F(Migration, Starts_Only_With_A_Period_A_Kind_And_Its_Paths)
{
    QWidget& window = Open<frm_dbmove>();
    Pick("Cmd2", Make_Source());
    // Without a kind nothing happens, not even a message.
    EXPECT_THAT(Start(), IsEmpty());
    Click(window, "SSOption3");
    Pick("Cmd2", "");
    // With kind 210 and no path from the dialog, the box shows this default and not the source
    // picked before.
    EXPECT_EQ(Text_Of(window, "TDBText_Config"), R"(c:\program files\tavik inc\vkr210\db\tavik.mdb)");
    Pick("Command2", "");
    EXPECT_THAT(Start(), ElementsAre(Plain("Pack 폴더를 지정하여 주십시요")));
    // Kind 100 asks for no pack folder, so the start gets as far as the source, which is an empty
    // file.
    Click(window, "SSOption1");
    Pick("Cmd2", Put_File("empty.mdb", ""));
    EXPECT_THAT(Start(), ElementsAre(Plain(Text::No_Relevant_Data)));
    // Moves the first date alone, which puts it behind the last one.
    Enter_Date(window, "TDBDate1_0", QDate(2024, 3, 21));
    EXPECT_THAT(Start(), ElementsAre(Plain(Text::Period_Reversed)));
    EXPECT_THAT(All_Rows(), IsEmpty());

    Check_Looks("frm_dbmove", [] { Click(Open<frm_dbmove>(), "SSOption3"); });
}

TEST_F(Migration, That_Fails_Says_Why_Stores_No_Row_And_Can_Be_Repeated)
{
    // A source that cannot be read is logged twice, first where it is queried and then by the
    // migration; a failed write is logged by the migration alone. The assertion leaves just this
    // lambda, and the test goes on.
    const auto expect_failure = [&](const QString& cause, std::vector<Site> sites = {Site::Migration}) {
        const std::vector<Message> told = Start();
        ASSERT_EQ(told.size(), 1U);
        EXPECT_TRUE(told[0].text.contains(cause)) << told[0].text.toStdString();
        EXPECT_EQ(told[0].icon, Message::Icon::None);
        EXPECT_EQ(Take_Errors(), sites);
    };
    Click(Open<frm_dbmove>(), "SSOption3");
    expect_failure("tavik.mdb", {Site::DB_RSet_D_D, Site::Migration});

    Pick("Cmd2", Make_Source());
    // The temporary connection closes at the end of the statement, before the move opens the file.
    Database(Path("source.mdb")).Execute("DROP TABLE S_D2");
    expect_failure("S_D2", {Site::DB_RSet_D_D, Site::Migration});

    Pick("Cmd2", Make_Source());
    // The car comes with model 101 and shows at the end that kind 210 stores 210 instead.
    Database(Path("source.mdb")).Execute("INSERT INTO S_D1 (D_F1, D_F6) VALUES ('000002', '101')");
    Refuse_Writes(Table::Drivers);
    expect_failure("refused");
    EXPECT_THAT(All_Rows(), IsEmpty());
    // Refuse_Writes works by these two triggers; while they exist, every later move with a driver
    // would fail as well.
    Db().Execute("DROP TRIGGER Refuse_S_D2_INSERT");
    Db().Execute("DROP TRIGGER Refuse_S_D2_UPDATE");

    Put_File("old/000002/240101/a.vkr", "day");
    // A file with the name of the day folder keeps that folder from being made, so the copying
    // fails.
    Put_File("pack/000002/240101", "in the folder's way");
    Pick("Command2", Path("old"));
    expect_failure("240101");
    Remove_File(Path("pack/000002/240101"));
    EXPECT_THAT(Start(), ElementsAre(Plain("DB 이동 완료")));
    EXPECT_EQ(Fields(Table::Cars, "000002", 6, 6), Values{"210"});
}

} // namespace
} // namespace tavik::migration
