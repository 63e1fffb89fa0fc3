/*
 * Presses the buttons of the selective reception, saved-file and driver-code windows and checks
 * the boxes they show, the trips in the database and the files on disk. A window reads its image
 * as it opens, so tests write the image, and often set `U_PackDir` to its folder, before they call
 * Open; a box shown at opening then turns up in the first Press_Button. `chosen_path` answers the
 * dialogs for a file or folder. Several tests refuse a write or remove a file to show what is kept
 * after a failure.
 */
#include "pack/frm_drv.h"
#include "pack/frmdb_main1.h"
#include "pack/frmpack_read.h"
#include "pack/frmpack_read1.h"
#include "reception_test.h"

#include <QProgressBar>

namespace tavik::pack {
namespace {

// Shown both when the image is not the one the window has read and when it names no day.
constexpr auto no_records = "메모리 팩 위치 지정이 잘못되었거나, 운행기록이 없읍니다!";
constexpr auto no_stick = "메모리 팩이 없읍니다!";

Message Failure(const QString& text)
{
    return {text, Message::Icon::Critical};
}

class Pack_Windows : public Reception_Test {
protected:
    // Clicks in the front window, so the window under test has to be the one opened last. The
    // boxes are taken away, so the next call gives just the new ones.
    std::vector<Message> Press_Button(const QString& name)
    {
        Click(*Front(), name);
        return Take_Boxes();
    }
    /// An image of car 310442 and driver 000561 that ends at `end`, yymmddhhmm, with a block of each minute
    /// given: speed 50 in its first second, and 100 metres.
    void Write_Selective_Image(const QString& end, const QStringList& minutes)
    {
        QByteArray data;
        for (const QString& minute : minutes)
            data += Block(minute, "000561", "3200000000000000", "0064");
        // The master file holds car, driver, start and end; the start is the first minute given,
        // so `minutes` must not be empty. The folder also becomes U_PackDir, where the window
        // looks when it opens.
        Stick_Image{Memory(512, {{0, "310442 000561 " + minutes.first() + "00 " + end + "00"}}), data}
            .Write_To(g_Cls_Config->U_PackDir = Path("folder"));
    }
};

TEST_F(Pack_Windows, Look_Right)
{
    Stick_Image::Rxn_210(recording).Write_To(Path("stick"));
    Check_Looks("frmPack_Read1", [] {
        Click(Open<frmPack_Read1>(), "SSOption3");
        Click(Open<frmPack_Read1>(), "Cmd_Save");
    });
    Check_Looks("frmPack_Read", Open<frmPack_Read>);
    Check_Looks("frmDB_Main1", Open<frmDB_Main1>);
    Check_Looks("Frm_drv", Open<Frm_drv>);
}

TEST_F(Pack_Windows, Panels_Hold_Their_Own_Controls)
{
    QWidget& selective = Open<frmPack_Read>();
    // Held_By walks into inner panels, so the entry for SSPanel20 names each of its panels
    // followed by that panel's own controls.
    const std::pair<const char*, const char*> reception[] = {
        {"SSPanel2", "Label1_3 TDBText_Config Cmd2"},
        {"SSPanel3", "TDBTxt_Car"},
        {"SSPanel4", "TDBDate1_0"},
        {"SSPanel5", "TDBDate1_1"},
        {"SSPanel20",
         "SSPanel2 Label1_3 TDBText_Config Cmd2 SSPanel3 TDBTxt_Car SSPanel4 TDBDate1_0 SSPanel5 TDBDate1_1"},
        {"SSPanel6", "ProgressBar1 Cmd_Save Command1"}};
    for (const auto& [panel, held] : reception)
        EXPECT_EQ(Held_By(selective, panel), held) << panel;
    EXPECT_THAT(Held_By(selective, "SSPanel1").toStdString(),
                testing::MatchesRegex(".*Label1_0.* SSPanel20 .*"));
    for (const char* input : {"TDBTxt_Car", "TDBDate1_0", "TDBDate1_1"})
        EXPECT_EQ(Place_Of(selective, input).left(), Place_Of(selective, "TDBText_Config").left()) << input;

    QWidget& driver = Open<Frm_drv>();
    EXPECT_EQ(Held_By(driver, "SSPanel2"), "Label1_1 Combo1");
    EXPECT_THAT(Held_By(driver, "SSPanel1").toStdString(),
                testing::MatchesRegex(".*Label1_0.* SSPanel2 Label1_1 Combo1"));
    EXPECT_EQ(Held_By(driver, "SSPanel3"), "SSCommand1 SSCommand2 SSCommand3");
    EXPECT_THAT(Held_By(driver, "SSPanel4").toStdString(), testing::MatchesRegex("SSPanel1 .* SSPanel3 .*"));
    Take_Boxes();
}

TEST_F(Pack_Windows, Selective_Reception_Stores_Each_Driver_From_The_Chosen_Day_On)
{
    Stick_Image image = Stick_Image::Rxn_210(recording);
    // Puts a second driver into day 12, which must give a second trip for that day.
    image.data += Block_210(QDate(2024, 3, 12), 600, "000007", Driven(12));
    image.Write_To(g_Cls_Config->U_PackDir = Path("folder"));
    const QByteArray earlier = Driven(11).seconds.Bytes().toByteArray();
    // Just the first name counts as a filed day: the others lack a driver, have another extension
    // or name a day other than their folder's.
    for (const QString name : {"240313000009.VKR", "240313.vkr", "240313000008.bak", "240312000008.vkr"})
        Put_File("pack/001234/240313/" + name, earlier);

    QWidget& window = Open<frmPack_Read>();
    EXPECT_EQ(Text_Of(window, "TDBTxt_Car") + Text_Of(window, "TDBDate1_0") + Text_Of(window, "TDBDate1_1"),
              "0012342024-03-112024-03-13");
    Enter_Date(window, "TDBDate1_0", QDate(2024, 3, 12));
    EXPECT_THAT(Press_Button("Cmd_Save"), ElementsAre(Plain("수신 완료")));
    EXPECT_THAT(Stored_Keys(), ElementsAre(Key(12, "000007").Text(), Key(12).Text(), Key(13, "000009").Text(),
                                           Key(13).Text()));
    EXPECT_TRUE(Read_File(Day_File_Path(Key(13))) == Driven(13).seconds.Bytes());
    // Metres over 100 give tenths of a kilometre; the allowed 30 is thus 3 km.
    EXPECT_NEAR(Load_Trip_Summary(Db(), Key(13))->distance_tenths,
                std::accumulate(Driven(13).metres.begin(), Driven(13).metres.end(), 0.0) / 100, 30);
    EXPECT_EQ(Find_Car(Db(), "001234")->model, "210");

    const auto stored = Everything_Stored();
    EXPECT_THAT(Press_Button("Cmd_Save"), ElementsAre(Plain("수신 완료")));
    EXPECT_TRUE(Everything_Stored() == stored) << "the same again changes nothing";
    Enter_Date(window, "TDBDate1_0", QDate(2024, 3, 11));
    const std::vector<Row> trips = Rows(Table::Trips);
    // The seconds are stored before the trips, so day 11 gets its day file though no trip row can
    // be written.
    Refuse_Writes(Table::Trips);
    EXPECT_THAT(Press_Button("Cmd_Save"),
                ElementsAre(Failure("분당 데이터 생성 에러"), Plain("분당 데이터 읽기 실패  240313")));
    EXPECT_TRUE(Read_File(Day_File_Path(Key(11))) == Driven(11).seconds.Bytes()) << "the seconds stay";
    EXPECT_TRUE(Rows(Table::Trips) == trips);
    const auto seconds_stored = Everything_Stored();
    Refuse_Writes(Table::Distances);
    // Now the earlier step fails, on the first day, 240311, and neither rows nor files change.
    EXPECT_THAT(Press_Button("Cmd_Save"),
                ElementsAre(Failure("초당 데이터 생성 에러"), Plain("초당 데이터 읽기 실패  240311")));
    EXPECT_EQ(Take_Errors().size(), 2);
    EXPECT_TRUE(Everything_Stored() == seconds_stored);
}

QString Progress_Of(QWidget& window)
{
    const auto& bar = Control<QProgressBar>(window, "ProgressBar1");
    return QString("%1 of %2").arg(bar.value()).arg(bar.maximum());
}

TEST_F(Pack_Windows, Selective_Reception_Stores_The_Seconds_Of_Every_Day_Before_It_Derives_A_Trip)
{
    Write_Selective_Image("2408131200", {"2408120800", "2408131200"});
    // The trip key ends in its day, so the trigger refuses the trip of 240812 and would let 240813
    // pass.
    Db().Execute("CREATE TEMP TRIGGER Refuse_A_Day BEFORE INSERT ON D_D1 WHEN NEW.D_F1 LIKE '%240812' "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    QWidget& window = Open<frmPack_Read>();
    EXPECT_THAT(Press_Button("Cmd_Save"),
                ElementsAre(Failure("분당 데이터 생성 에러"), Plain("분당 데이터 읽기 실패  240813")));
    EXPECT_THAT(Take_Errors(), ElementsAre(Site::DB_Save_D_D2));
    // Two days in two steps make 4; the seconds of both days are counted, then the first trip is
    // refused.
    EXPECT_EQ(Progress_Of(window), "2 of 4");

    EXPECT_THAT(Stored_Keys(), IsEmpty());
    for (const auto& [day, second] : {std::pair("240812", 8 * 3600), std::pair("240813", 12 * 3600)}) {
        const Trip_Key key{"310442", "000561", day};
        EXPECT_EQ(Read_Day_File(Day_File_Path(key)).Speeds()[second], 50) << day;
        // 100 metres are one tenth of a kilometre, "01", in minute 8 * 3600 / 60 = 480 of the
        // first day and 720 of the second.
        EXPECT_EQ(Stored(Table::Distances, key), Minute_String({{second / 60, "01"}})) << day;
    }
}

TEST_F(Pack_Windows, Selective_Reception_Derives_The_Filed_Days_From_A_Start_After_The_Images_End)
{
    Write_Selective_Image("2408121200", {"2408121200"});
    QByteArray filed(Second_Data_File::short_size, '\0');
    // The file has a byte for each second: second 600 falls into minute 10, and 40 is the
    // hexadecimal 28 expected below.
    filed[600] = 40;
    Put_File("pack/310442/240815/240815000561.vkr", filed);
    QWidget& window = Open<frmPack_Read>();
    // The start lies two days after the image's end, yet the day filed as 240815 is still found.
    Enter_Date(window, "TDBDate1_0", QDate(2024, 8, 14));
    EXPECT_THAT(Press_Button("Cmd_Save"), ElementsAre(Plain("수신 완료")));
    EXPECT_EQ(Progress_Of(window), "5 of 5");
    EXPECT_THAT(Stored_Keys(), ElementsAre("310442000561240815"));
    EXPECT_EQ(Stored(Table::Speeds, {"310442", "000561", "240815"}), Minute_String({{10, "28"}}));
    EXPECT_FALSE(Find_Day_File({"310442", "000561", "240812"})) << "no minute lies in the period";
}

TEST_F(Pack_Windows, Selective_Reception_Derives_The_Filed_Days_Of_An_Image_Without_A_Minute)
{
    // A block with a letter in its stamp, one of another marker and an erased one.
    const QByteArray data = Block("24081A1200") + Memory(512, {{0, "FA2408141200"}}) + Memory(512, {});
    const auto master = [](const QString& end) {
        return Memory(512, {{0, "310442 000561 240801000000 " + end}});
    };
    Stick_Image{master("240815120000"), data}.Write_To(g_Cls_Config->U_PackDir = chosen_path =
                                                           Path("folder"));
    QByteArray filed(Second_Data_File::short_size, '\0');
    filed[600] = 40;
    // The third file lies a day after the image's end, 240815, and must get no trip.
    for (const QString file :
         {"240814/240814000561.vkr", "240815/240815000007.vkr", "240816/240816000561.vkr"})
        Put_File("pack/310442/" + file, filed);
    QWidget& window = Open<frmPack_Read>();
    const auto shown = [&] {
        return Text_Of(window, "TDBTxt_Car") + ' ' + Text_Of(window, "TDBDate1_0") + ' ' +
               Text_Of(window, "TDBDate1_1");
    };
    EXPECT_EQ(shown(), "310442 2024-08-15 2024-08-15") << "the one day the image names";
    Enter_Date(window, "TDBDate1_0", QDate(2024, 8, 14));
    EXPECT_THAT(Press_Button("Cmd_Save"), ElementsAre(Plain("수신 완료")));
    EXPECT_EQ(Progress_Of(window), "4 of 4");
    EXPECT_THAT(Stored_Keys(), ElementsAre("310442000561240814", "310442000007240815"));
    EXPECT_EQ(Stored(Table::Speeds, {"310442", "000561", "240814"}), Minute_String({{10, "28"}}));

    Db().Execute("DELETE FROM D_D1");
    Remove_File(Path("folder/SPDR0403.dat"));
    EXPECT_THAT(Press_Button("Cmd2"), IsEmpty());
    // Cmd2 reads the folder again and sets the dates anew, so the start is entered once more.
    Enter_Date(window, "TDBDate1_0", QDate(2024, 8, 14));
    EXPECT_THAT(Press_Button("Cmd_Save"), ElementsAre(Plain("수신 완료"))) << "no data file, no block";
    EXPECT_EQ(Stored_Keys().size(), 2);

    Stick_Image{master("FFFFFFFFFFFF"), data}.Write_To(Path("folder"));
    EXPECT_THAT(Press_Button("Cmd2"), IsEmpty());
    EXPECT_THAT(Press_Button("Cmd_Save"), ElementsAre(Plain(no_records))) << "no day to walk to";
}

TEST_F(Pack_Windows, Selective_Reception_Takes_Only_The_Image_It_Has_Shown)
{
    QWidget& window = Open<frmPack_Read>();
    EXPECT_THAT(Press_Button("Cmd_Save"), ElementsAre(Plain("USB가 없읍니다.!"), Plain(no_records)));

    Stick_Image::Rxn_210(recording).Write_To(chosen_path = Path("first"));
    EXPECT_THAT(Press_Button("Cmd2"), IsEmpty());
    recording.car = "005678";
    Stick_Image other = Stick_Image::Rxn_210(recording);
    other.Write_To(Path("second"));
    // Typing a path does not read the folder; the window still shows the car of the first one, so
    // nothing is received.
    Type(window, "TDBText_Config", Path("second"));
    EXPECT_THAT(Press_Button("Cmd_Save"), ElementsAre(Plain(no_records)));
    Type(window, "TDBText_Config", Path("first"));
    // The path is right again, but the files behind it have changed, which is refused as well.
    other.Write_To(Path("first"));
    EXPECT_THAT(Press_Button("Cmd_Save"), ElementsAre(Plain(no_records)));

    // Without a minute it walks the days that the master file names, and finds no day file of this car.
    other.data.fill(erased);
    other.Write_To(Path("first"));
    Click(window, "Cmd2");
    EXPECT_EQ(Text_Of(window, "TDBTxt_Car"), "005678");
    EXPECT_THAT(Press_Button("Cmd_Save"), ElementsAre(Plain("수신 완료")));
    Remove_File(Path("first/SPDR0403.dat"));
    Click(window, "Cmd2");
    EXPECT_THAT(Press_Button("Cmd_Save"), ElementsAre(Plain("수신 완료")));
    Put_File("first/Master00.dat", "cut");
    EXPECT_THAT(Press_Button("Cmd2"), ElementsAre(Plain("수신 에러")));
    EXPECT_THAT(Take_Errors(), ElementsAre(Site::Reception));
    EXPECT_THAT(All_Rows(), IsEmpty());
}

TEST_F(Pack_Windows, A_Saved_File_Becomes_A_Trip_Of_The_Typed_Car)
{
    QWidget& window = Open<frmDB_Main1>();
    // Five and seven digits: the car needs exactly six.
    for (const QString car : {"01234", "0001234"}) {
        Type(window, "Text1", car);
        EXPECT_THAT(Press_Button("Command1_0"), ElementsAre(Plain("차량번호를 입력하세요")));
    }
    Type(window, "Text1", "001234");
    EXPECT_THAT(Press_Button("Command1_0"), ElementsAre(Plain("파일을 선택하세요")));

    // An erased minute and one at 50, so the trip's speeds hold "32" in minute 1 and nothing for
    // minute 0.
    const QByteArray seconds = QByteArray(60, '\xFF') + QByteArray(60, 50);
    const auto load = [&](const QString& name) {
        chosen_path = Put_File(name, seconds);
        Click(window, "Command2");
        return Press_Button("Command1_0");
    };
    // The driver code is a digit short in one name and the day is 30 February in the other; both
    // are refused before anything is stored.
    for (const QString name : {"240311/00042.vkr", "240230000042.vkr"})
        EXPECT_THAT(load(name), ElementsAre(Plain("파일입력 실패")));
    EXPECT_THAT(All_Rows(), IsEmpty());
    // From elsewhere, from another car's folder and the car's own: the trip has its day file.
    const QString own = Path("pack/001234/240311/240311000042.vkr");
    for (const QString name : {"copy of 240311000042.vkr", "pack/009999/240311/240311000042.vkr",
                               "pack/001234/240311/240311000042.vkr"}) {
        // Removed so that each round must file the day again; in the third round Put_File then
        // writes this very path, so source and target are one file.
        QFile::remove(own);
        EXPECT_THAT(load(name), ElementsAre(Plain("완  료"))) << name;
        EXPECT_EQ(Stored(Table::Speeds, Key(11)), Minute_String({{1, "32"}})) << name;
        QFile filed(own);
        EXPECT_TRUE(filed.open(QIODevice::ReadOnly)) << name;
        // Reads just the length of the source, as the day file may be longer.
        EXPECT_EQ(filed.read(seconds.size()), seconds) << name;
    }

    Remove_File(chosen_path);
    EXPECT_THAT(Press_Button("Command1_0"),
                ElementsAre(Failure("분당 데이터 생성 에러"), Plain("파일입력 실패")));
    EXPECT_THAT(Take_Errors(), ElementsAre(Site::DB_Save_D_D2));
}

TEST_F(Pack_Windows, The_Saved_File_Windows_Second_File_And_Sizes_Only_Show)
{
    QWidget& window = Open<frmDB_Main1>();
    QStringList shown;
    for (const QString name : {"Command3", "Label1", "Label3", "Label2", "Label4"})
        shown << Text_Of(window, name);
    EXPECT_EQ(shown.join('|'), "File Name|Database Before Size|Byte|Database After Size|Byte");

    chosen_path = Put_File("240311000042.vkr", "");
    Click(window, "Command3");
    for (const QString field : {"TDBText3", "TDBText1", "TDBText2"}) {
        EXPECT_TRUE(Control<QLineEdit>(window, field).isReadOnly()) << field;
        EXPECT_EQ(Text_Of(window, field), "") << field;
    }
    EXPECT_EQ(Text_Of(window, "TDBText4"), "");
    EXPECT_THAT(Take_Messages(), IsEmpty());
}

TEST_F(Pack_Windows, A_Driver_Code_Goes_Onto_The_Stick)
{
    Type(Open<Frm_drv>(), "Combo1", "7");
    // One box is from opening the window without a stick, the other from the button.
    EXPECT_THAT(Press_Button("SSCommand1"), ElementsAre(Plain(no_stick), Plain(no_stick)));
    Press_Button("SSCommand3");

    Stick_Image image = Stick_Image::Rxn_101(recording);
    image.Write_To(Path("stick"));
    Register_Driver(Db(), "700001");
    QWidget& window = Open<Frm_drv>();
    EXPECT_EQ(Text_Of(window, "Combo1"), "000042");
    Choose(window, "Combo1", "700001");
    Press_Button("SSCommand2");
    EXPECT_EQ(Text_Of(window, "Combo1"), "");
    // None of these is one to six plain digits; the code is dropped without a box.
    for (const QString code : {"", "1234567", "-12", "1.5", "12AB"}) {
        Type(window, "Combo1", code);
        EXPECT_THAT(Press_Button("SSCommand1"), IsEmpty());
    }
    Type(window, "Combo1", "7");
    EXPECT_THAT(Press_Button("SSCommand1"), ElementsAre(Plain("저장 완료되었읍니다.")));
    // The code is padded to six digits and put at byte 32 of the master file, with AA00 at byte
    // 48; all other bytes must stay.
    Put(image.master, 32, Bcd("000007"));
    Put(image.master, 48, Bcd("AA00"));
    EXPECT_EQ(Read_File(Path("stick/Master00.dat")), image.master);
    EXPECT_EQ(Read_File(Path("stick/Driverid.dat")), Bcd("000007"));

    Press_Button("SSCommand3");
    Put_File("stick/Driverid.dat", Bcd("12345699"));
    // The file now has four bytes, but the first three make the code.
    EXPECT_EQ(Text_Of(Open<Frm_drv>(), "Combo1"), "123456");
    {
        // The limit ends with this scope, so the failure after it comes from the missing master
        // file.
        const Full_Disk write_protected(0);
        EXPECT_THAT(Press_Button("SSCommand1"), ElementsAre(Plain(no_stick)));
    }
    Remove_File(Path("stick/Master00.dat"));
    EXPECT_THAT(Press_Button("SSCommand1"), ElementsAre(Plain(no_stick)));
    // A failed save must not create a new master file.
    EXPECT_THAT(List_Files(Path("stick")), ElementsAre("Driverid.dat", "SPDR0403.dat"));
    EXPECT_EQ(Take_Errors(), std::vector(3, Site::Reception));
}

} // namespace
} // namespace tavik::pack
