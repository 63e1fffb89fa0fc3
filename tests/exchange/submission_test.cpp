/*
 * Clicks the save button of Frm_st and compares the messages and the files under report with
 * expected text and bytes. The fixture puts a company into S_D14; a test then stores trips, cars
 * and per-second files before it calls Output(). Output_File() goes through Output() and reads one
 * result from folder 1, so it suits only runs that succeed. Rows stay in the database between the
 * runs of a test, so a later case builds on what the earlier ones stored.
 */
#include "exchange/frm_st.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/transaction.h"
#include "store/rows.h"
#include "store/schema.h"
#include "support/window_test.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

namespace tavik::exchange {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Trip_Key trip{"001001", "000017", "240320"};
const QString plain_name = "20240320_001001_00_0000017.TXT";

/// The data lines that begin so; blanks only set the fields apart for the reader.
QByteArray Lines(const QByteArrayList& starts)
{
    QByteArray text;
    // Taken by value, since replace() changes the text in place. The usual 32 digits, 36 zeros and
    // the line end make the 70 bytes that other tests multiply by.
    for (QByteArray start : starts)
        text += start.replace(" ", "") + QByteArray(36, '0') + "\r\n";
    return text;
}

class Submission_Window : public Window_Test {
protected:
    Submission_Window() { Db().Execute("UPDATE S_D14 SET D_F22 = '한빛', D_F4 = '123'"); }

    // A table that is not in the map gets no row at all, which is not the same as a row with a
    // null: without a speeds row the export passes over the trip, with a null in it the export
    // fails.
    static void Add_Trip(const Trip_Key& key, const std::map<QString, Value>& strings = {})
    {
        Save_Row(Db(), Table::Trips, key.Text(), {{2, key.car}, {3, key.driver}, {4, key.day}});
        for (const auto& [table, text] : strings)
            Save_Row(Db(), table, key.Text(), {{2, text}});
    }

    // Bytes not given stay 0xFF, which stands for no value. The speed of a second lies at its own
    // index and the engine value seconds_per_day further on.
    void Put_Seconds(const std::map<int, int>& bytes, int size = Second_Data_File::short_size) const
    {
        QByteArray file(size, '\xFF');
        for (const auto& [at, value] : bytes)
            file[at] = static_cast<char>(value);
        Put_File("pack/001001/240320/240320000017.vkr", file);
    }

    QStringList Output()
    {
        // What a test typed or chose in the window must still stand here, so this counts on Open
        // giving back a window that is already open.
        Click(Open<Frm_st>(), "Cmd_Save");
        return Take_Plain_Messages();
    }
    QByteArray Output_File(const QString& name)
    {
        EXPECT_THAT(Output(), ElementsAre("완료"));
        return Read_File(Path("report/1/" + name));
    }
};

TEST_F(Submission_Window, Writes_A_Line_For_Each_Minute_Of_Driving)
{
    Save_Row(Db(), Table::Cars, trip.car, {{3, "서울12가3456"}, {6, "101"}});
    // Minutes 478 (07:58) and 482 (08:02) have the first and the last speed and bound the lines;
    // 0xFF starts no file and is written as 000 in between. Distances are decimal digits in tenths
    // of a km once the 0x80 bit is dropped: 85 is 0.5, B0 is 3.0. The running sums 0.5, 1.0, 1.5,
    // 1.5 and 4.5 come out as 0, 1, 2, 2 and 4, a half going to the even number.
    Add_Trip(trip,
             {{Table::Speeds, Minute_String({{0, "FF"}, {478, "0A"}, {479, "FF"}, {480, "FE"}, {482, "01"}})},
              {Table::Distances,
               Minute_String({{478, "05"}, {479, "85"}, {480, "05"}, {481, "80"}, {482, "B0"}})}});
    // The car name is filled up to 12 characters, not bytes: its 9 characters already take 12
    // bytes in CP949 and still get three #.
    EXPECT_EQ(Output_File("20240320_서울12가3456_00_0000017.TXT"),
              "rxn100###############################11\xBC\xAD\xBF\xEF"
              "12\xB0\xA1"
              "3456###0000000123000000000000000017\r\n" +
                  Lines({"0000 0000000 240320 07580000 010 0000", "0001 0000000 240320 07590000 000 0000",
                         "0002 0000000 240320 08000000 254 0000", "0002 0000000 240320 08010000 000 0000",
                         "0004 0000000 240320 08020000 001 0000"}));
    EXPECT_EQ(Text_Of(*Front(), "Text2"), "0000000123");
}

TEST_F(Submission_Window, Writes_A_Line_For_Each_Second_Of_A_210_Recorder)
{
    Save_Row(Db(), Table::Cars, trip.car, {{3, ""}, {5, "4.33"}, {6, "210"}});
    Add_Trip(trip, {{Table::Distances, Minute_String({{599, "85"}, {600, "A5"}})}});
    const int engine = seconds_per_day;
    Put_Seconds(
        {{35'999, 7}, {36'001, 120}, {engine + 35'998, 1}, {engine + 35'999, 20}, {engine + 36'000, 254}});
    EXPECT_EQ(Output_File(plain_name),
              "rxn210###############################11001001######0000000123000000000000000017\r\n" +
                  Lines({"0000 0000000 240320 09595800 000 0173", "0000 0000000 240320 09595900 007 3464",
                         "0003 0000000 240320 10000000 000 43993", "0003 0000000 240320 10000100 120 0000"}));

    // An empty factor counts as 4: 20 * 40 * 4 = 3200.
    Save_Row(Db(), Table::Cars, trip.car, {{5, ""}});
    EXPECT_TRUE(Output_File(plain_name).contains(Lines({"09595900 007 3200"})));
}

TEST_F(Submission_Window, Writes_The_Whole_Day_When_Values_Are_Missing)
{
    // The header takes 81 bytes when the car goes by its six-digit code.
    const auto body = [&] { return Output_File(plain_name).mid(81); };
    Add_Trip(trip, {{Table::Speeds, "FFFF"}});
    EXPECT_EQ(body().size(), minutes_per_day * 70);

    Save_Row(Db(), Table::Cars, trip.car, {{6, "210"}});
    // Ten bytes hold the speeds of the first ten seconds only; the rest of the day has to come out
    // as zeros.
    Put_Seconds({{1, 50}}, 10);
    const QByteArray seconds = body();
    EXPECT_EQ(seconds.size(), seconds_per_day * 70);
    EXPECT_EQ(seconds.mid(70, 70) + seconds.right(70),
              Lines({"0000 0000000 240320 00000100 050 0000", "0000 0000000 240320 23595900 000 0000"}));
}

TEST_F(Submission_Window, Fills_Folders_Of_200_And_Counts_No_Trip_That_It_Passes_Over)
{
    Transaction transaction(Db());
    Add_Trip({"nospee", "000017", "240320"});
    Save_Row(Db(), Table::Cars, "nofile", {{6, "210"}});
    Add_Trip({"nofile", "000017", "240320"}, {{Table::Speeds, "01"}});
    Add_Trip({"before", "000017", "240319"}, {{Table::Speeds, "01"}});
    // Counting down makes the stored order differ from the order of the codes: 000001 is stored
    // last, becomes the 201st file and so lands in folder 2.
    for (int car = 201; car > 0; --car)
        Add_Trip({Zero_Filled(car, 6), "000017", "240320"}, {{Table::Speeds, "01"}});
    transaction.Commit();
    // A folder is emptied, subfolders included, only when files go into it, so the one in folder 3
    // stays.
    for (const QString stale : {"1/sub/old", "2/old", "3/old"})
        Put_File("report/" + stale, "x");

    EXPECT_THAT(Output(), ElementsAre("완료"));
    EXPECT_EQ(List_Files(Path("report/1")).size(), 200);
    EXPECT_THAT(List_Folders(Path("report/1")), IsEmpty());
    EXPECT_THAT(List_Files(Path("report/2")), ElementsAre("20240320_000001_00_0000017.TXT"));
    EXPECT_THAT(List_Files(Path("report/3")), ElementsAre("old"));
    // The 201 written trips and the two passed over, for want of speeds or of a second file; the
    // day before the period does not count.
    EXPECT_EQ(Control<QProgressBar>(*Front(), "ProgressBar1").value(), 203);
}

TEST_F(Submission_Window, Touches_Nothing_Without_Company_Period_Or_Trips)
{
    // The first run could still delete this file, so finding it at the end shows that nothing is
    // cleared before trips are found.
    const QString earlier = Put_File("report/1/old", "x");
    EXPECT_THAT(Output(), ElementsAre("데이터가 없습니다"));
    Add_Trip(trip, {{Table::Speeds, "01"}});
    // Clearing the folder now fails before a trip is taken up, hence a message without a key.
    QFile::setPermissions(earlier, QFile::ReadOwner);
    EXPECT_THAT(Output(), ElementsAre("데이터생성실패  0"));
    EXPECT_EQ(Take_Errors(), std::vector{Site::Exchange});
    Enter_Date(*Front(), "TDBDate1_0", QDate(2024, 3, 21));
    EXPECT_EQ(Output(), QStringList{Text::Period_Reversed});
    // The period is still reversed, so this also requires the company to be checked first.
    Type(*Front(), "Text1", "");
    EXPECT_THAT(Output(), ElementsAre("회사명과 사업자번호를 입력하신 후 저장 버튼을 누르세요 !"));
    EXPECT_THAT(List_Files(Path("report/1")), ElementsAre("old"));
}

TEST_F(Submission_Window, Names_The_Trip_That_Failed_And_Leaves_No_Part_Of_Its_File)
{
    const auto expect_failure = [&](const QString& position) {
        EXPECT_THAT(Output(), ElementsAre("데이터생성실패001001000017240320  " + position));
        EXPECT_EQ(Take_Errors(), std::vector{Site::Exchange});
        EXPECT_THAT(List_Files(Path("report/1")), IsEmpty());
    };
    Add_Trip(trip, {{Table::Speeds, Value()}});
    expect_failure("0");
    Put_Seconds({});
    Save_Row(Db(), Table::Cars, trip.car, {{3, "/../x"}, {6, "210"}});
    expect_failure("0");
    Save_Row(Db(), Table::Cars, trip.car, {{3, ""}, {5, "4,25"}});
    expect_failure("0");
    Save_Row(Db(), Table::Cars, trip.car, {{5, "4.25"}});
    // The header and 3600 lines take 81 + 3600 * 70 = 252,081 bytes and fit; the next 3600 lines
    // do not. The position is the second at which the failing block starts.
    const Full_Disk full(300'000);
    expect_failure("3600");
}

TEST_F(Submission_Window, Stops_At_A_Distance_That_Was_Never_Recorded_And_Keeps_The_Files_Before)
{
    const Trip_Key next{"001002", "000017", "240320"};
    Add_Trip(trip, {{Table::Speeds, "01"}, {Table::Distances, Minute_String({{0, "95"}, {1, "A5"}})}});
    // Positions count characters from 1: minute 7 starts at 7 * 2 + 1 = 15, the missing minute
    // 1439 at 2879. The only speed is in minute 0, yet later distances are checked too.
    const std::pair<QString, QString> cases[] = {
        {Minute_String({}).chopped(2), "2879"},
        {Minute_String({{7, "FF"}}), "15"},
        {Minute_String({{7, "-1"}}), "15"},
        {Minute_String({{7, "5 "}}), "15"},
        {"", "1"},
    };
    for (const auto& [distances, position] : cases) {
        Add_Trip(next, {{Table::Speeds, "01"}, {Table::Distances, distances}});
        EXPECT_THAT(Output(), ElementsAre("데이터생성실패001002000017240320  " + position));
        EXPECT_EQ(Take_Errors(), std::vector{Site::Exchange});
        EXPECT_THAT(List_Files(Path("report/1")), ElementsAre(plain_name));
    }
    // A missing row counts as no distance, while the empty text above fails.
    Delete_Row(Db(), Table::Distances, next.Text());
    EXPECT_EQ(Output_File("20240320_001002_00_0000017.TXT").mid(81, 4), "0000") << "no distances recorded";
}

TEST_F(Submission_Window, Keeps_The_Company_In_The_Configuration_Record)
{
    Db().Execute("UPDATE S_D14 SET D_F22 = 'office@example.com', D_F4 = '123456789012'");
    QWidget& window = Open<Frm_st>();
    EXPECT_EQ(Text_Of(window, "Text1") + '|' + Text_Of(window, "Text2"), "|1234567890");
    Click(window, "Command2");
    Type(window, "Text1", "O'Bus.COM");
    Type(window, "Text2", "1234567");
    Click(window, "Command2");
    Refuse_Writes("S_D14");
    Type(window, "Text2", "9");
    Click(window, "Command2");
    EXPECT_THAT(Take_Boxes(), ElementsAre(Plain("회사명과 사업자번호를 입력하세요"), Plain("저장되었습니다"),
                                          Plain(Text::Save_Failed)));
    EXPECT_EQ(Take_Errors(), std::vector{Site::Exchange});

    Click(window, "Command1");
    Check_Looks("Frm_st", Open<Frm_st>);
    // The name comes back with its apostrophe, and the refused 9 has left the saved number alone.
    EXPECT_EQ(Text_Of(*Front(), "Text1") + '|' + Text_Of(*Front(), "Text2"), "O'Bus.COM|1234567");
    EXPECT_TRUE(Text_Of(*Front(), "Label11").contains(Path("")));
}

TEST_F(Submission_Window, Has_Its_Buttons_On_Top_And_Each_Example_Just_Above_Its_Box)
{
    QWidget& window = Open<Frm_st>();
    // Lets the layout settle before places are measured.
    QApplication::processEvents();
    const QRect output = Place_Of(window, "Cmd_Save");
    const QRect close = Place_Of(window, "Command1");
    EXPECT_EQ(output.top(), close.top());
    // QRect::right() and bottom() name the last pixel inside, so the strict comparison still lets
    // neighbours touch.
    EXPECT_LT(output.right(), close.left());
    for (const QString name : {"Label1_0", "SSPanel1", "SSPanel2", "SSPanel3", "Label4", "Label3"})
        EXPECT_LT(output.bottom(), Place_Of(window, name).top()) << name;

    const QRect company = Place_Of(window, "Text1");
    const QRect business_number = Place_Of(window, "Text2");
    EXPECT_EQ(company.top(), business_number.top());
    EXPECT_LT(company.right(), business_number.left());
    for (const auto& [example, box] : {std::pair{"Label4", company}, {"Label3", business_number}}) {
        const QRect above = Place_Of(window, example);
        EXPECT_LE(above.bottom(), box.top()) << example;
        EXPECT_GE(above.bottom(), box.top() - 8) << example;
        EXPECT_TRUE(above.left() < box.right() && box.left() < above.right()) << example;
    }
}

TEST_F(Submission_Window, Names_The_Title_And_Every_Caption_By_Its_Place_In_The_Labels)
{
    QWidget& window = Open<Frm_st>();
    const QStringList captions{"국가표준배열출력", "회사명", "사업자번호", "시  작  일", "종  료  일"};
    for (int index = 0; index < captions.size(); ++index) {
        const QString name = "Label1_" + QString::number(index);
        const auto* label = window.findChild<QLabel*>(name);
        // Ends the test on null, since the next line goes through the pointer.
        ASSERT_NE(label, nullptr) << name.toStdString();
        EXPECT_EQ(label->text(), captions[index]) << name.toStdString();
    }
}

} // namespace
} // namespace tavik::exchange
