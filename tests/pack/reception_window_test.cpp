/*
 * Takes one reception window through its sources, a pack on the analyzer, an RXN 101 stick and an
 * RXN 210 stick or folder, and compares the stored trips and day files with the recording. One
 * button works in two steps, told by its text: at "정보보기" a press reads the source and shows car
 * and period, at "수신" it stores the days. A failure or another choice of source takes it back to
 * the first step. Several tests receive the same source twice, because what is stored already must
 * not change.
 */
#include "pack/frmpack_read1.h"
#include "pack/image_101.h"
#include "reception_test.h"
#include "store/trip_rows.h"
#include "support/stopped_test.h"
#include "trip/overspeed.h"

#include <random>

namespace tavik::pack {
namespace {

// Also the box of a reception that found no day to store.
constexpr auto done = "수신완료";
constexpr auto failed = "수신 에러";

class Reception_Window : public Reception_Test {
protected:
    void Choose_Pack()
    {
        // A new image undoes any mark of an earlier reception; Command3 then connects to the
        // analyzer.
        analyzer.pack.emplace(recording);
        Click(window, "SSOption1");
        Click(window, "Command3");
    }
    std::vector<Message> Press_Button()
    {
        Click(window, "Cmd_Save");
        return Take_Boxes();
    }
    // Presses once, and again only if the button then offers to store. A source that cannot be
    // read leaves it at the first step, so there is no second press; from the second step one
    // press is enough.
    std::vector<Message> Receive()
    {
        std::vector<Message> boxes = Press_Button();
        if (Step() == u"수신")
            std::ranges::copy(Press_Button(), std::back_inserter(boxes));
        return boxes;
    }
    void Choose_Days(int first, int last)
    {
        // Check1 is a toggle: a second call without a click in between would clear the choice.
        Click(window, "Check1");
        Enter_Date(window, "TDBDate1_0", QDate(2024, 3, first));
        Enter_Date(window, "TDBDate1_1", QDate(2024, 3, last));
    }
    QString Step() { return Text_Of(window, "Cmd_Save"); }
    QString Shown()
    {
        // Text1 is the latest stored day of the car, 00-00-00 when there is none.
        return Text_Of(window, "Text2") + ' ' + Text_Of(window, "Text1") + ' ' +
               Text_Of(window, "TDBDate1_0") + ' ' + Text_Of(window, "TDBDate1_1");
    }
    void Expect_Speeds(int day, const QString& driver)
    {
        // The stored text has two hexadecimal digits for each minute, the highest of its 60
        // seconds.
        EXPECT_EQ(Stored(Table::Speeds, Key(day, driver)),
                  Hex_Series_Text(Minute_Maxima(Driven(day).seconds.Speeds())));
    }
    /// Every stored trip has its overspeed minutes in the bands that the summaries and rankings add up.
    static void Expect_Overspeed_Bands()
    {
        // Added up so that the comparison cannot pass on zeros alone.
        int minutes = 0;
        for (const Trip_Summary& trip : Load_Trip_Summaries(Db(), {})) {
            const Overspeed overspeed = Count_Overspeed(Read_Hex_Series(Stored(Table::Speeds, trip.key)),
                                                        Speed_Limit_Of(Db(), trip.car));
            EXPECT_EQ(trip.bands, overspeed.bands) << trip.key.Text();
            EXPECT_EQ(trip.counts.overspeeds, overspeed.Minutes()) << trip.key.Text();
            minutes += overspeed.Minutes();
        }
        EXPECT_GT(minutes, 0) << "the recording drives too fast now and then";
    }
    // Receives twice more: first without a choice, where nothing is newer than the day in Text1,
    // then with all three days chosen, which are received again. Both have to leave rows and files
    // as they were. Expects the button at its first step and Check1 off.
    void Expect_Nothing_New_The_Second_Time()
    {
        EXPECT_THAT(List_Files(Path("new")), IsEmpty());
        const auto stored = Everything_Stored();
        EXPECT_THAT(Receive(), ElementsAre(Plain(done)));
        EXPECT_EQ(Text_Of(window, "Text1"), "24-03-13");
        EXPECT_THAT(Press_Button(), IsEmpty());
        Choose_Days(11, 13);
        EXPECT_THAT(Press_Button(), ElementsAre(Plain(done)));
        EXPECT_TRUE(Everything_Stored() == stored);
    }

    // Opened after the base constructor has written the device settings; a stick put in later is
    // read when the button is pressed.
    QWidget& window = Open<frmPack_Read1>();
};

TEST_F(Reception_Window, Receives_A_Pack_In_Two_Clicks)
{
    QStringList status;
    QObject::connect(&frame, &Window_Registry::Status_Changed, &window,
                     [&](int panel, const QString& text) { status << QString::number(panel) + text; });
    Choose_Pack();
    EXPECT_THAT(status, ElementsAre("4SIO", "1분석기 연결 완료"));
    EXPECT_THAT(Press_Button(), IsEmpty());
    // The pack gives a car of four digits; its trips are stored with two zeros in front, as Key()
    // writes them.
    EXPECT_EQ(Shown(), "1234 00-00-00 2024-03-11 2024-03-13");
    EXPECT_THAT(Stored_Keys(), IsEmpty());

    EXPECT_THAT(Press_Button(), ElementsAre(Plain(done)));
    EXPECT_THAT(Stored_Keys(), ElementsAre(Key(11).Text(), Key(12).Text(), Key(13).Text()));
    Expect_Speeds(12, "000042");
    const QString distances = Distance_Series_Text(To_Tenths(Driven(12).metres));
    EXPECT_EQ(Stored(Table::Distances, Key(12)), distances);
    EXPECT_EQ(Load_Trip_Summary(Db(), Key(12))->distance_tenths,
              Read_Distance_Series(distances).Total_Tenths());
    Expect_Overspeed_Bands();
    Expect_Nothing_New_The_Second_Time();
    analyzer.Pass();
    EXPECT_EQ(analyzer.pack->Read(0, 0, 71, 5).toHex(), "2403132359");
}

TEST_F(Reception_Window, Loses_No_Day_To_A_Pulled_Pack_Or_Cable)
{
    Choose_Pack();
    // A copy, because the hook below takes the pack out of the analyzer.
    const Pack_Image pack = *analyzer.pack;
    analyzer.tamper = [&](const QByteArray& asked, auto&) {
        // 0D0C is asked for in the middle of day 12, so day 11 is complete and day 12 half read.
        if (asked.startsWith("START0D0C"))
            analyzer.pack.reset();
    };
    EXPECT_THAT(Receive(), ElementsAre(Plain(failed)));
    EXPECT_THAT(Stored_Keys(), ElementsAre(Key(11).Text()));
    EXPECT_THAT(Receive(), ElementsAre(Plain("팩이 없거나 분석기 작동에 문제가 없습니다 ")));

    analyzer.pack = pack;
    analyzer.tamper = [&](const QByteArray& asked, auto&) {
        // 030D, month and day, is the first request for 13 March; day 12 is whole by then.
        if (asked.startsWith("START030D"))
            analyzer.Unplug();
    };
    EXPECT_THAT(Receive(), ElementsAre(Plain(failed)));
    EXPECT_THAT(Stored_Keys(), ElementsAre(Key(11).Text(), Key(12).Text()));
    // Unmarked, the pack still offers its days at the next reception.
    EXPECT_EQ(analyzer.pack->Read(0, 0, 71, 5).toHex(), "2403110000");
    Click(window, "Command3");
    EXPECT_THAT(Receive(), ElementsAre(Plain("분석기 연결버튼을 누르세요")));
}

TEST_F(Reception_Window, Keeps_A_Marked_Packs_Days_Until_They_Are_Stored)
{
    Choose_Pack();
    Refuse_Writes(Table::Distances);
    EXPECT_THAT(Receive(), ElementsAre(Plain(failed)));
    EXPECT_THAT(Take_Errors(), testing::Each(Site::DB_Save_D_D5));
    EXPECT_THAT(All_Rows(), IsEmpty());

    // A new connection ends the refusal. The pack has been read and marked by now, so the three
    // days come from the files kept when their rows were refused.
    g_Cls_DB->DB_Connection();
    EXPECT_THAT(Receive(), ElementsAre(Plain(done)));
    EXPECT_EQ(Stored_Keys().size(), 3);
}

TEST_F(Reception_Window, Receives_A_101_Stick)
{
    Stick_Image::Rxn_101(recording).Write_To(Path("stick"));
    // The master file must be found under a name in capitals too.
    Rename_File(Path("stick/Master00.dat"), Path("stick/MASTER00.DAT"));
    Click(window, "SSOption2");
    EXPECT_THAT(Receive(), ElementsAre(Plain(done)));
    EXPECT_EQ(Shown(), "001234 00-00-00 2024-03-11 2024-03-13");
    EXPECT_EQ(Text_Of(window, "TDBText_Config"), Path("stick"));
    EXPECT_THAT(Stored_Keys(), ElementsAre(Key(11).Text(), Key(12).Text(), Key(13).Text()));
    Expect_Speeds(11, "000042");
    EXPECT_TRUE(
        std::ranges::equal(Read_Day_File(Day_File_Path(Key(13))).Speeds(), Driven(13).seconds.Speeds()));
    EXPECT_EQ(Find_Car(Db(), "001234")->model, "101");
    Expect_Overspeed_Bands();
    Expect_Nothing_New_The_Second_Time();
}

TEST_F(Reception_Window, Leaves_No_Copy_Of_A_101_Stick_From_A_Reception_That_Was_Stopped)
{
    // Stops a run of the test above right after the stick's copy has got its name, made of car and
    // date, and gives back the folder it leaves.
    const QString killed =
        Kill_After_Renaming_Onto("Reception_Window.Receives_A_101_Stick", "new/001234240320.dat");
    ASSERT_FALSE(killed.isEmpty());
    Restart_With_Folder_Of(killed);
    Put_File("new/001234.dat", "not a copy of ours");
    // A day later the next copy gets another name, so the old one is not simply overwritten; the
    // file without a date in its name must survive.
    now = now.addDays(1);
    Click(window, "SSOption2");
    EXPECT_THAT(Receive(), ElementsAre(Plain(done)));
    EXPECT_THAT(List_Files(Path("new")), ElementsAre("001234.dat"));
    EXPECT_THAT(Stored_Keys(), ElementsAre(Key(11).Text(), Key(12).Text(), Key(13).Text()));
}

TEST_F(Reception_Window, Receives_Events_And_Seconds_Of_A_101_Stick_Whose_Period_Is_Reversed)
{
    Stick_Image image = Stick_Image::Rxn_101(recording);
    const QByteArray recorded_period = image.master.mid(6, 12);
    // Bytes 6 to 17 hold start and end, six bytes each; the start now lies a day after the end.
    Put(image.master, 6, Bcd("240313000000") + Bcd("240312000000"));
    image.Write_To(Path("stick"));
    // Speeds stored earlier give the summaries something to work on, though no hour is received.
    for (const int day : {12, 13})
        Save_Trip_Text(Db(), Table::Speeds, Key(day), Minute_String({{600, "32"}}));
    Click(window, "SSOption2");
    EXPECT_THAT(Receive(), ElementsAre(Plain(done)));
    EXPECT_EQ(Shown(), "001234 00-00-00 2024-03-13 2024-03-12");

    EXPECT_THAT(Stored_Keys(), ElementsAre(Key(13).Text())) << "the summaries start on the first day";
    EXPECT_EQ(Stored(Table::Speeds, Key(13)), Minute_String({{600, "32"}})) << "no hour lies in the period";
    EXPECT_THAT(Rows(Table::Distances), IsEmpty());
    EXPECT_TRUE(
        std::ranges::equal(Read_Day_File(Day_File_Path(Key(13))).Speeds(), Driven(13).seconds.Speeds()));
    const auto events = [] { return std::pair(Rows(Table::Quick_Brakes), Rows(Table::Quick_Accelerations)); };
    const auto received = events();
    EXPECT_EQ(received.first.size() + received.second.size(), 6);

    // The reversed period held back neither events nor seconds, so receiving again with the true
    // period must add none of either.
    const auto files = Everything_Stored().second;
    Put(image.master, 6, recorded_period);
    image.Write_To(Path("stick"));
    EXPECT_THAT(Receive(), ElementsAre(Plain(done)));
    EXPECT_EQ(events(), received) << "every event was there already";
    EXPECT_EQ(Everything_Stored().second, files) << "and every second";
}

TEST_F(Reception_Window, Stores_Each_Event_Of_A_101_Stick_Once_And_Each_Second_As_Its_Runs_Give_It)
{
    // One minute of seconds: 60 pairs of a speed and an unused byte.
    const auto seconds = [](const std::function<QString(int)>& speed) {
        QString pairs;
        for (int second = 0; second < 60; ++second)
            pairs += speed(second) + "00";
        return pairs;
    };
    const auto hex = [](int speed) { return QString("%1").arg(speed, 2, 16, QChar('0')); };
    // 80 km/h and 64 km/h as the recorder counts them.
    constexpr auto brake = " 0071 005B";
    // The brake's counts swapped: 0x5B = 91 comes out as 64 km/h, hexadecimal 40, and 0x71 = 113
    // as 80, hexadecimal 50.
    constexpr auto acceleration = " 005B 0071";
    // The image has hour blocks 256 bytes apart at its start, events of 16 bytes from 0x150000,
    // and two runs of second records from 0x170000 and 0x180000. A record is 5 bytes of minute and
    // 60 pairs, so the next one starts 125 bytes on.
    Stick_Image{Memory(512, {{0, "001234 000042 231105000000 231106235900"}}),
                Memory(image_101_size,
                       {{0, "F023110508 3C000000"},
                        {256, "F023110608 3C000000"},
                        {0x150000, QString("231106081230") + brake},
                        {0x150010, QString("231106081500") + acceleration},
                        {0x150020, QString("231105090000") + brake},
                        {0x150030, QString("231105091500") + acceleration},
                        {0x150040, QString("231106081230") + brake},
                        {0x150050, QString("231106081500") + acceleration},
                        {0x170000, "2311060812" + seconds([&](int second) { return hex(20 + second); })},
                        {0x170000 + 125,
                         "2311060812" + seconds([](int second) { return second < 30 ? "50" : "FF"; })},
                        {0x170000 + 250, "2311050812" + seconds([](int) { return "10"; })},
                        {0x180000, "2311060812" + seconds([](int) { return "70"; })}})}
        .Write_To(Path("stick"));
    Click(window, "SSOption2");
    EXPECT_THAT(Receive(), ElementsAre(Plain(done)));

    const Trip_Key first{"001234", "000042", "231105"};
    const Trip_Key second{"001234", "000042", "231106"};
    EXPECT_THAT(Stored_Keys(), ElementsAre(first.Text(), second.Text()));
    // The text is hhmmss, then the speeds before and after: 0900005040 is a brake at 09:00:00 from
    // 80 to 64 km/h.
    EXPECT_EQ(Stored(Table::Quick_Brakes, first) + ' ' + Stored(Table::Quick_Accelerations, first),
              "0900005040 0915004050");
    EXPECT_EQ(Stored(Table::Quick_Brakes, second) + ' ' + Stored(Table::Quick_Accelerations, second),
              "0812305040 0815004050");
    const Trip_Summary trip = Load_Trip_Summary(Db(), second).value();
    EXPECT_EQ(std::pair(trip.counts.quick_brakes, trip.counts.quick_accelerations), std::pair(1, 1));

    // Within a run the later record of a minute holds, an erased byte as 0; a later run fills only
    // what the earlier ones left at 0.
    const Second_Data_File day = Read_Day_File(Day_File_Path(second));
    QStringList speeds;
    // Looks at seconds 0, 15, 30 and 45 of 08:12. At 15 the later record's 80 holds. At 45 the
    // first record has 20 + 45 = 65 and the later one FF, which counts as 0, so the second run's
    // 0x70 = 112 holds.
    for (int at = 8 * 3600 + 12 * 60; at < 8 * 3600 + 13 * 60; at += 15)
        speeds << QString::number(day.Speeds()[at]);
    EXPECT_EQ(speeds.join(' '), "80 80 112 112");
    EXPECT_EQ(Read_Day_File(Day_File_Path(first)).Speeds()[8 * 3600 + 12 * 60], 0x10);
}

TEST_F(Reception_Window, Stores_An_Hour_Of_A_101_Stick_In_That_Hours_Cells_Only)
{
    // Hour 08 of 231106: 60 km/h and 20 revolutions in its first minute, its other minutes erased.
    Stick_Image{Memory(512, {{0, "001234 000042 231106000000 231106235900"}}),
                Memory(image_101_size, {{0, "F023110608 3C140000"}})}
        .Write_To(Path("stick"));
    const Trip_Key key{"001234", "000042", "231106"};
    // Minutes 480 to 539 are hour 08; 479 and 540 lie right beside it, and an FF there must
    // survive.
    const std::map<int, QString> unused{{479, "FF"}, {540, "FF"}, {1000, "FF"}, {1439, "FF"}};
    auto speeds = unused;
    // Within the hour the FF at 481 becomes 00, while the 28 at 482 stays, as an erased minute
    // brings no speed to replace it.
    speeds.insert({{480, "FF"}, {481, "FF"}, {482, "28"}});
    Save_Trip_Text(Db(), Table::Speeds, key, Minute_String(speeds));
    Save_Trip_Text(Db(), Table::Distances, key, Minute_String(unused));
    Save_Trip_Text(Db(), Table::Engine, key, Minute_String(unused));
    Click(window, "SSOption2");
    EXPECT_THAT(Receive(), ElementsAre(Plain(done)));

    auto received = unused;
    received.insert({{480, "3C"}, {482, "28"}});
    EXPECT_EQ(Stored(Table::Speeds, key), Minute_String(received)) << "an erased minute of the hour is 00";
    EXPECT_EQ(Stored(Table::Distances, key), Minute_String(unused));
    received.at(480) = "14";
    received.erase(482);
    EXPECT_EQ(Stored(Table::Engine, key), Minute_String(received));
    const Trip_Summary trip = Load_Trip_Summary(Db(), key).value();
    // Minute 482 is 08:02, so the kept speed sets the end of the trip.
    EXPECT_EQ(trip.start_time + ' ' + trip.end_time, "0800 0802");
}

TEST_F(Reception_Window, Receives_A_210_Folder_For_Chosen_Days_And_Then_The_Rest)
{
    Stick_Image::Rxn_210(recording).Write_To(chosen_path = Path("folder"));
    Click(window, "SSOption3");
    Click(window, "Cmd2");
    Press_Button();
    EXPECT_EQ(Shown(), "001234 00-00-00 2024-03-11 2024-03-13");
    Choose_Days(12, 11);
    EXPECT_THAT(Press_Button(), ElementsAre(Plain(Text::Start_After_End)));
    Enter_Date(window, "TDBDate1_0", QDate(2024, 3, 11));
    EXPECT_THAT(Press_Button(), ElementsAre(Plain(done)));
    // This window files the trips of a 210 image under driver 000000, although the recording's
    // driver is 000042.
    EXPECT_THAT(Stored_Keys(), ElementsAre(Key(11, "000000").Text()));
    Expect_Speeds(11, "000000");

    // Clears the choice, so the days after the latest stored one are received.
    Click(window, "Check1");
    EXPECT_THAT(Receive(), ElementsAre(Plain(done)));
    for (const int day : {11, 12, 13}) {
        Expect_Speeds(day, "000000");
        // The day file has two bytes for each of the 86400 seconds and one more at the end, which
        // is left out of the comparison.
        EXPECT_TRUE(Read_File(Day_File_Path(Key(day, "000000"))).chopped(1) ==
                    Driven(day).seconds.Bytes().first(2 * qsizetype{seconds_per_day}));
    }
    EXPECT_EQ(Find_Car(Db(), "001234")->model, "210");
    Expect_Overspeed_Bands();
    Expect_Nothing_New_The_Second_Time();
}

TEST_F(Reception_Window, Receives_Nothing_From_A_210_Image_Without_A_Minute)
{
    const Stick_Image good = Stick_Image::Rxn_210(recording);
    // The first 1024 bytes stay so that the image still counts as an RXN 210; a wholly erased one
    // is not received at all.
    Stick_Image{good.master, good.data.left(1024).leftJustified(good.data.size(), erased)}.Write_To(
        Path("stick"));
    Click(window, "SSOption3");
    for (const bool chosen : {false, true}) {
        if (chosen)
            Choose_Days(11, 13);
        EXPECT_THAT(Press_Button(), IsEmpty()) << chosen;
        EXPECT_EQ(Step() + ' ' + Text_Of(window, "Text2"), "수신 001234") << chosen;
        EXPECT_THAT(Press_Button(), ElementsAre(Plain(done))) << chosen;
        EXPECT_EQ(Step(), "정보보기") << chosen;
        EXPECT_THAT(All_Rows(), IsEmpty()) << chosen;
        EXPECT_THAT(List_Files(Path("new")), IsEmpty()) << chosen;
        EXPECT_EQ(Everything_Stored().second.size(), 0) << chosen;
    }
}

TEST_F(Reception_Window, Refuses_A_Reversed_Period_Picked_By_Hand_Before_Reading_Anything)
{
    // The pack comes last: `analyzer.pack` is empty until Choose_Pack fills it, and the checks
    // below use that to tell the pack from the sticks.
    const std::pair<const char*, std::function<void()>> sources[] = {
        {"SSOption3", [&] { Stick_Image::Rxn_210(recording).Write_To(Path("stick")); }},
        {"SSOption2", [&] { Stick_Image::Rxn_101(recording).Write_To(Path("stick")); }},
        {"SSOption1", [&] { Choose_Pack(); }},
    };
    for (const auto& [kind, put_in] : sources) {
        QFile::remove(Path("temp.dat"));
        put_in();
        Click(window, kind);
        EXPECT_THAT(Press_Button(), IsEmpty()) << kind;
        analyzer.Pass();
        const auto stored = Everything_Stored();
        const QByteArray stick =
            Read_File(Path("stick/SPDR0403.dat")) + Read_File(Path("stick/Master00.dat"));
        const QByteArray pack = analyzer.pack ? analyzer.pack->Read(0, 0, 0, 128) : QByteArray();

        Choose_Days(13, 11);
        EXPECT_THAT(Press_Button(), ElementsAre(Plain(Text::Start_After_End))) << kind;
        EXPECT_EQ(Step(), "수신") << kind;
        EXPECT_TRUE(Everything_Stored() == stored) << kind;
        EXPECT_THAT(List_Files(Path("new")), IsEmpty()) << kind;
        EXPECT_FALSE(QFileInfo::exists(Path("temp.dat"))) << kind;
        EXPECT_TRUE(Read_File(Path("stick/SPDR0403.dat")) + Read_File(Path("stick/Master00.dat")) == stick);
        analyzer.Pass();
        if (analyzer.pack) {
            EXPECT_TRUE(analyzer.pack->Read(0, 0, 0, 128) == pack) << "the pack is not marked";
        }

        const qsizetype trips = Stored_Keys().size();
        Enter_Date(window, "TDBDate1_0", QDate(2024, 3, 11));
        Enter_Date(window, "TDBDate1_1", QDate(2024, 3, 13));
        EXPECT_THAT(Press_Button(), ElementsAre(Plain(done))) << kind;
        // Off again, so that Choose_Days turns it on in the next round.
        Click(window, "Check1");
        if (analyzer.pack) {
            // The pack's days have the same keys as those of the 101 stick, so no trip is added;
            // the changed mark shows that it was received.
            EXPECT_FALSE(analyzer.pack->Read(0, 0, 0, 128) == pack) << "now it is marked";
        } else {
            EXPECT_EQ(Stored_Keys().size(), trips + 3) << kind;
        }
    }
}

TEST_F(Reception_Window, Is_Not_Misled_By_Trips_With_Wrong_Dates)
{
    // Two impossible dates, one far ahead and one real day within the recording.
    for (const QString day : {"FFFFFF", "991399", "300101", "240312"})
        Db().Execute("INSERT INTO D_D1 (D_F1, D_F4, D_F7) VALUES (?, ?, '0000')",
                     {"001234000007" + day, day});
    Stick_Image::Rxn_210(recording).Write_To(Path("stick"));
    Click(window, "SSOption3");
    EXPECT_THAT(Receive(), ElementsAre(Plain(done)));
    // The year 2030 is the latest readable date and is shown, but it does not hold back the days
    // of the stick.
    EXPECT_EQ(Text_Of(window, "Text1"), "30-01-01");
    Expect_Speeds(11, "000000");

    // Leaves 240312 as the latest day, so day 11 is no longer newer.
    Db().Execute("DELETE FROM D_D1 WHERE D_F4 = '300101' OR D_F3 = '000000'");
    EXPECT_THAT(Receive(), ElementsAre(Plain(done)));
    EXPECT_EQ(Text_Of(window, "Text1"), "24-03-12");
    EXPECT_FALSE(Load_Trip_Summary(Db(), Key(11, "000000"))) << "only what is newer is received";
}

TEST_F(Reception_Window, Never_Takes_One_Source_For_Another)
{
    EXPECT_THAT(Receive(), IsEmpty());
    Click(window, "SSOption2");
    EXPECT_THAT(Receive(), ElementsAre(Plain("USB가 없읍니다!")));
    Stick_Image::Rxn_210(recording).Write_To(Path("stick"));
    EXPECT_THAT(Receive(), ElementsAre(Plain("RXN 101 데이터가 아닙니다 ! RXN 210을 선택하여 주십시요 ")));
    Stick_Image::Rxn_101(recording).Write_To(Path("stick"));
    EXPECT_THAT(Press_Button(), IsEmpty());
    Click(window, "SSOption3");
    EXPECT_EQ(Step(), "정보보기");
    EXPECT_THAT(Receive(), ElementsAre(Plain("RXN 210 데이터가 아닙니다 ! RXN 101을 선택하여 주십시요 ")));

    Click(window, "SSOption2");
    // An empty path is what a cancelled dialog gives; the other folder holds no image.
    for (const auto& [folder, message] :
         {std::pair{QString(), "잘못되었읍니다"}, {Path("db"), "운행기록이"}}) {
        Press_Button();
        chosen_path = folder;
        Click(window, "Cmd2");
        const std::vector<Message> boxes = Take_Boxes();
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0], Plain(boxes[0].text));
        EXPECT_TRUE(boxes[0].text.contains(message));
        EXPECT_EQ(Step(), "정보보기");
    }

    // This press shows car 001234, then the stick is changed for another car's; the second press
    // must not store the new one in place of what was shown.
    Press_Button();
    recording.car = "005678";
    Stick_Image other = Stick_Image::Rxn_101(recording);
    // With SSOption4 the car comes from byte 51, and Text2 shows it as 00654321.
    Put(other.master, 51, Bcd("654321"));
    other.Write_To(Path("stick"));
    EXPECT_THAT(Press_Button(), ElementsAre(Plain(failed)));
    EXPECT_THAT(Take_Errors(), ElementsAre(Site::Reception));

    Click(window, "SSOption4");
    EXPECT_THAT(Receive(), IsEmpty());
    EXPECT_EQ(Step() + Text_Of(window, "Text2"), "수신00654321");
    EXPECT_THAT(All_Rows(), IsEmpty());
}

TEST_F(Reception_Window, Fails_On_A_Damaged_Image_And_Changes_Nothing)
{
    const Stick_Image good_101 = Stick_Image::Rxn_101(recording);
    const Stick_Image good_210 = Stick_Image::Rxn_210(recording);
    good_101.Write_To(Path("stick"));
    Click(window, "SSOption2");
    // A good stick is stored first, so that a damaged image has something it could spoil.
    Receive();
    const auto stored = Everything_Stored();

    QByteArray noise(good_210.data.size(), 0);
    std::ranges::generate(noise,
                          [random = std::mt19937(1)]() mutable { return static_cast<char>(random()); });
    const QByteArray blank(good_210.data.size(), erased);
    // Car and driver stay good, and 12 erased bytes take the place of start and end.
    const QByteArray no_period = good_101.master.left(6) + blank.left(12);
    // In the first case the cut at 0x160000 lies after the events and before the seconds: hours
    // and events are whole, yet none of them may be stored.
    const std::pair<const char*, Stick_Image> cases[] = {
        {"SSOption2", {good_101.master, good_101.data.left(0x160000)}},
        {"SSOption2", {good_101.master, good_210.data.left(100'000)}},
        {"SSOption2", {good_101.master, {}}},
        {"SSOption2", {good_101.master.left(10), good_101.data}},
        {"SSOption2", {blank.left(512), good_101.data}},
        {"SSOption2", {no_period, blank.left(good_101.data.size())}},
        {"SSOption2", {noise.left(512), noise.left(good_101.data.size())}},
        {"SSOption3", {blank.left(512), good_210.data}},
    };
    for (const auto& [kind, image] : cases) {
        image.Write_To(Path("stick"));
        Click(window, kind);
        EXPECT_THAT(Receive(), ElementsAre(Plain(failed)));
        EXPECT_THAT(Take_Errors(), ElementsAre(Site::Reception));
        EXPECT_EQ(Step(), "정보보기");
    }
    Stick_Image{good_210.master, blank}.Write_To(Path("stick"));
    EXPECT_THAT(Receive(), IsEmpty()) << "an image of no model";
    EXPECT_TRUE(Everything_Stored() == stored);
    EXPECT_THAT(List_Files(Path("new")), IsEmpty());
}

} // namespace
} // namespace tavik::pack
