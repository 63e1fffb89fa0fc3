/*
 * Checks that changing the car and driver of a period's trips moves rows and day files together or
 * leaves both as they were. Change fills in the window and returns its messages; Expect_Refusal
 * compares rows and files from before and after. Three tests stop the first Codes test at a chosen
 * file operation, start again in the folder it left, and check that the start either restored the
 * old state or finished the change. The last two tests cover the window's own behaviour.
 */
#include "maintenance/frmpack_export2.h"
#include "maintenance_test.h"
#include "store/day_files.h"
#include "store/trips.h"
#include "support/stopped_test.h"

#include <QDirIterator>

namespace tavik::maintenance {
namespace {

const QStringList done{"완료"};

class Codes : public Maintenance_Test {
protected:
    Codes() : Maintenance_Test(true) {}

    /// Changes 2 and 3 March. Both pairs are a car and a driver with a blank between.
    QStringList Change(const QString& from, const QString& to)
    {
        QWidget& window = Open<frmPack_export2>();
        Enter_Days_Of_March(window, 2, 3);
        // section(' ', 1) takes what follows the first blank, so a pair like " 000101" stands for
        // an empty car. The new car is typed after the old one because picking an old car can fill
        // Combo4.
        Type(window, "Combo3", from.section(' ', 0, 0));
        Type(window, "Combo1", from.section(' ', 1));
        Type(window, "Combo4", to.section(' ', 0, 0));
        Type(window, "Combo2", to.section(' ', 1));
        Click(window, "Cmd_Save");
        return Take_Plain_Messages();
    }

    static QByteArray Seconds(const QString& key)
    {
        const auto path = Find_Day_File(Trip_Key::From_Text(key));
        return path ? Read_File(*path) : QByteArray();
    }

    std::map<QString, size_t> Files() const
    {
        // Hidden files are included so that a work file left behind counts too. A hash stands for
        // the content.
        std::map<QString, size_t> files;
        for (QDirIterator all(Path("pack"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             all.hasNext();) {
            const QString path = all.next();
            files[path] = qHash(Read_File(path));
        }
        return files;
    }

    void Expect_Refusal(const QString& from, const QString& to, const QString& text)
    {
        const auto before = std::pair(All_Rows(), Files());
        EXPECT_EQ(Change(from, to), QStringList{text}) << to;
        EXPECT_TRUE(std::pair(All_Rows(), Files()) == before) << to;
        // Of the refusals tested here, "query" comes with a recorded error, while the one about
        // existing data records none.
        EXPECT_EQ(Take_Errors().empty(), text != "query") << to;
    }

    /// Starts the program again in the folder that a stopped change left, which must then hold the rows
    /// and day files of before the change, and makes the change to the end.
    void Expect_As_Before_And_Changed_Again(const QString& stopped,
                                            const std::map<QString, size_t>& files_before)
    {
        ASSERT_FALSE(stopped.isEmpty());
        Restart_With_Folder_Of(stopped);
        EXPECT_TRUE(Keys().filter("O'").isEmpty());
        EXPECT_TRUE(Files() == files_before) << All_Entries(Path("pack")).join(' ').toStdString();
        EXPECT_EQ(Change("001001 000101", "O'1234 000102"), done);
        EXPECT_EQ(Keys().filter("O'").size(), 2);
    }

    static void Add_Trip(const QString& key)
    {
        for (const QString& table : trip_tables)
            Db().Execute("INSERT INTO " + table + " (D_F1) VALUES (?)", {key});
    }
};

TEST_F(Codes, Change_In_Rows_And_Day_Files_Of_The_Period)
{
    const QByteArray seconds = Seconds("001001000101240302");
    const QString speeds = Load_Trip_Text(Db(), Table::Speeds, fleet.Key(0, 1));
    // The apostrophe would end a text in SQL if the code were put into a statement unescaped.
    EXPECT_EQ(Change("001001 000101", "O'1234 000102"), done);
    EXPECT_EQ(Keys().filter("001001"), QStringList{"001001000101240301"});
    EXPECT_EQ(Keys().filter("O'"), (QStringList{"O'1234000102240302", "O'1234000102240303"}));

    const Trip_Key key{"O'1234", "000102", "240302"};
    EXPECT_EQ(Load_Trip_Text(Db(), Table::Speeds, key), speeds);
    EXPECT_EQ(Load_Trip_Summary(Db(), key)->car + Load_Trip_Summary(Db(), key)->driver, "O'1234000102");
    EXPECT_TRUE(Seconds(key.Text()) == seconds);
    EXPECT_TRUE(Find_Day_File(fleet.Key(0, 0)));
    // As many files as before, so the old ones were removed and not just copied.
    EXPECT_EQ(Files().size(), 9U);
    EXPECT_EQ(Rows(Table::Cars).size(), 3U);
    // The only trip left to the old pair is on 1 March, outside the period; a change that finds
    // nothing to do still reports success.
    EXPECT_EQ(Change("001001 000101", "009999 000102"), done);
}

TEST_F(Codes, A_File_Without_A_Driver_Goes_With_The_Last_Trip_That_Needs_It)
{
    Add_Trip("007000000001240302");
    Add_Trip("007000000002240302");
    const QString shared = Put_File("pack/007000/240302/240302.VKR", "both drivers");
    const QString unrelated = Put_File("pack/007000/240303/240303.vkr", "no trip of the pair");

    EXPECT_EQ(Change("007000 000001", "007000 000003"), done);
    // Driver 000002 still needs the shared file, so the leaving trip gets a copy under its own
    // name. Once driver 000002 leaves as well, the shared file goes.
    EXPECT_EQ(Change("007000 000003", "008000 000003"), done);
    EXPECT_EQ(Seconds("008000000003240302"), "both drivers");
    EXPECT_TRUE(QFileInfo::exists(shared));
    EXPECT_EQ(Change("007000 000002", "008000 000002"), done);
    EXPECT_FALSE(QFileInfo::exists(shared));
    EXPECT_EQ(Seconds("008000000002240302"), "both drivers");
    EXPECT_TRUE(QFileInfo::exists(unrelated));
}

TEST_F(Codes, Stay_When_Other_Data_Is_In_The_Way)
{
    const QString exists = "동일한 차량번호 데이터가 존재합니다";
    // The key stands in a single table and differs in case from the car asked for below; one such
    // row must be enough for a refusal.
    Db().Execute("INSERT INTO D_D9 (D_F1) VALUES ('00400A000101240303')");
    Put_File("pack/005000/240303/240303000101.vkr", "another trip");
    Put_File("pack/006000/240303/240303.vkr", "would hide the arriving file");
    for (const QString car : {"00400a", "005000", "006000", "001001"})
        Expect_Refusal("001001 000101", car + " 000101", exists);

    Put_File("pack/001001/240303/240303.vkr", "would hide the file of the other car's trip");
    Expect_Refusal("001001 000101", "001002 000101", exists);
}

TEST_F(Codes, Stay_When_One_Is_Unfit_Or_The_Change_Fails)
{
    for (const QString to : {" 000101", "12345 000101", "001002 1234567", "../../ 000101", "001002 /../.."})
        Expect_Refusal("001001 000101", to, "query");
    Put_File("pack/009000/240303", "no folder");
    Expect_Refusal("001001 000101", "009000 000101", "query");
    Refuse_Writes(Table::Idles);
    Expect_Refusal("001001 000101", "001002 000101", "query");
}

TEST_F(Codes, An_Interrupted_Change_Can_Be_Repeated)
{
    // The target file already has the content that is to arrive, as if an earlier run had got this
    // far. Unlike the differing files in Stay_When_Other_Data_Is_In_The_Way, it must not block the
    // change.
    Put_File("pack/009000/240302/240302000101.vkr", Seconds("001001000101240302"));
    EXPECT_EQ(Change("001001 000101", "009000 000101"), done);
    // Now the rows have moved and one old file is back, which makes ten files. Repeating the
    // change finds no rows of the old pair in the period but still removes that file, so nine
    // remain.
    Put_File("pack/001001/240303/240303000101.vkr", Seconds("009000000101240303"));
    EXPECT_EQ(Change("001001 000101", "009000 000101"), done);
    EXPECT_EQ(Keys().filter("009000").size(), 2);
    EXPECT_EQ(Files().size(), 9U);
}

TEST_F(Codes, Stopped_Before_The_Last_Day_File_Is_In_Place_Leave_The_Folder_As_Before_Once_Started_Again)
{
    // The stopped test starts from the same sample, so the files seen here are also what its
    // folder must hold once it is restored.
    const auto files_before = Files();
    // Neither the copy already in place nor the work file of the next one may stay without its trip.
    Expect_As_Before_And_Changed_Again(
        Kill_Before_Renaming_Onto("Codes.Change_In_Rows_And_Day_Files_Of_The_Period",
                                  "pack/O'1234/240303/240303000102.vkr"),
        files_before);
}

TEST_F(Codes, Stopped_Once_The_Rows_Have_Changed_Leave_No_Old_Day_File_Once_Started_Again)
{
    const QString killed = Kill_Before_Removing("Codes.Change_In_Rows_And_Day_Files_Of_The_Period",
                                                "pack/001001/240302/240302000101.vkr");
    // The rows already bear the new codes at this stop, so the start must finish the removal of
    // old files instead of going back.
    ASSERT_FALSE(killed.isEmpty());
    Restart_With_Folder_Of(killed);
    EXPECT_EQ(Keys().filter("O'").size(), 2);
    for (const QString day : {"240302", "240303"})
        EXPECT_FALSE(QFileInfo::exists(Path("pack/001001/" + day + '/' + day + "000101.vkr"))) << day;
    EXPECT_EQ(Files().size(), 9U) << All_Entries(Path("pack")).join(' ').toStdString();
}

TEST_F(Codes,
       Cut_Off_By_A_Power_Cut_Once_Its_Commit_Is_Announced_Leave_The_Folder_As_Before_Once_Started_Again)
{
    // The announcement is on the disk but the commit is not, so the new start must go by the rows,
    // which are still the old ones, and remove the copied files.
    const auto files_before = Files();
    // The announcement is the last line that the change writes to its file log.
    Expect_As_Before_And_Changed_Again(
        Cut_Power_Just_After("Codes.Change_In_Rows_And_Day_Files_Of_The_Period", "fdatasync",
                             "db/.Tavik.mdb.files"),
        files_before);
}

TEST_F(Codes, Picking_The_Old_Car_Proposes_It_As_The_New)
{
    QWidget& window = Open<frmPack_export2>();
    // Typing a car proposes nothing; choosing one from the list does.
    Type(window, "Combo3", "001001");
    Type(window, "Combo1", "000101");
    EXPECT_EQ(Text_Of(window, "Combo4"), "");
    Choose(window, "Combo3", "001002");
    EXPECT_EQ(Text_Of(window, "Combo4"), "001002");
}

TEST(Code_Change_Window, Writes_A_Number_In_At_Least_Two_Hexadecimal_Digits)
{
    // Short results are filled up with a zero, longer ones are not cut, and a negative number
    // shows its 16 bits: -1 gives FFFF.
    const std::pair<qint16, const char*> cases[] = {
        {0, "00"}, {10, "0A"}, {255, "FF"}, {256, "100"}, {-1, "FFFF"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(frmPack_export2::Dec_Hex2(number), text) << number;
}

} // namespace
} // namespace tavik::maintenance
