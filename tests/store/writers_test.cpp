/*
 * Tests the writers of g_Cls_DB, which turn received days, loaded files, recorded events and the
 * trip state into rows and day files. Many tests build a day with Drive, store it with Receive and
 * compare summary, event texts and files with figures worked out by hand. Where receptions
 * overlap, what was stored first stays, and receiving the same run again changes nothing. Speeds
 * in the stored texts are hexadecimal, so 60 there means 96 km/h.
 */
#include "platform/files.h"
#include "platform/transaction.h"
#include "store/day_files.h"
#include "store/fleet.h"
#include "store/rows.h"
#include "store/trips.h"
#include "support/stopped_test.h"
#include "support/store_test.h"

namespace tavik {
namespace {

const Trip_Key trip{"001234", "000077", "240315"};

class Writers : public Store_Test {
protected:
    /// A run at a steady speed, from and to a standstill.
    static In_Box_Day Drive(int first_minute, int minutes, int speed, const Trip_Key& key = trip)
    {
        In_Box_Day day{key};
        // Seconds count from midnight and distances go by minute, so first_minute + minutes must
        // not exceed 1440. At 96 km/h a minute covers 96 x 1000 / 60 = 1600 m.
        std::ranges::fill(day.seconds.Speeds().subspan(first_minute * 60, minutes * 60), speed);
        std::ranges::fill(day.seconds.Engine().subspan(first_minute * 60, minutes * 60), 9);
        std::fill_n(&day.metres[first_minute], minutes, speed * 1000 / 60);
        return day;
    }

    static bool Receive(const In_Box_Day& day)
    {
        // Both writers share this transaction: leaving without Commit drops the rows of the first
        // when the second fails. The summary comes second and gets only the key, so it has to work
        // from what is already stored.
        Transaction transaction(Db());
        if (!g_Cls_DB->DB_Save_D_D2_file(day) || !g_Cls_DB->DB_Save_D_D1_file(day.key))
            return false;
        transaction.Commit();
        return true;
    }

    static QString Stored(const QString& table) { return Load_Trip_Text(Db(), table, trip); }
};

TEST_F(Writers, A_Second_Reception_Adds_To_The_Morning)
{
    ASSERT_TRUE(Receive(Drive(8 * 60, 4, 96)));
    ASSERT_TRUE(Receive(Drive(15 * 60, 60, 60)));

    const Trip_Summary summary = Load_Trip_Summary(Db(), trip).value();
    EXPECT_EQ(summary.start_time + '-' + summary.end_time, "0800-1559");
    // A minute makes 16 tenths of a kilometre at 96 km/h and 10 at 60 km/h: 64 + 600 = 664 tenths,
    // the 66.4 in the score below.
    EXPECT_EQ(summary.distance_tenths, 4 * 16 + 60 * 10);
    EXPECT_EQ(
        summary.counts,
        (Event_Counts{.overspeeds = 4, .quick_accelerations = 2, .quick_brakes = 2, .long_overspeeds = 1}));
    EXPECT_EQ(summary.bands, (Overspeed_Bands{0, 4, 0}));
    EXPECT_EQ(summary.score, 77); // 100 - 15 x 100 / 66.4
    // Each entry is hour and minute, then the speed: 0800 and 60. The afternoon at 60 km/h leaves
    // no entry.
    EXPECT_EQ(Stored(Table::Overspeeds), "080060080160080260080360");
    EXPECT_EQ(Stored(Table::Long_Overspeeds), "080000080400000400");
    // Time to the second, then the speed before and after: from 96 to 0 at 08:04:00 and from 60 to
    // 0 at 16:00:00.
    EXPECT_EQ(Stored(Table::Quick_Brakes), "08040060001600003C00");
    EXPECT_EQ(Cell(Stored(Table::Speeds), 900).toString() + Cell(Stored(Table::Engine), 900).toString(),
              "3C09");
    // Two bytes for each of the 86,400 seconds of a day make 172,800, and the file has one more.
    EXPECT_EQ(Read_File(Path("pack/001234/240315/240315000077.vkr")).size(), 172'801);

    const auto rows = All_Rows();
    ASSERT_TRUE(Receive(Drive(8 * 60, 4, 96)));
    EXPECT_EQ(All_Rows(), rows);
}

TEST_F(Writers, Stopped_Before_A_Day_File_Is_Replaced_Leave_Nothing_Beside_It_Once_Received_Again)
{
    const QString day_file = "pack/001234/240315/240315000077.vkr";
    // The first argument names the test above, so the two have to be renamed together.
    const QString killed =
        Kill_Before_Renaming_Onto("Writers.A_Second_Reception_Adds_To_The_Morning", day_file);
    ASSERT_FALSE(killed.isEmpty());
    // More than one entry proves that the stop left something behind; otherwise the last check
    // would show nothing.
    EXPECT_THAT(All_Entries(killed + "/pack/001234/240315"), testing::SizeIs(testing::Gt(1)));
    Restart_With_Folder_Of(killed);
    const auto rows = All_Rows();
    const QByteArray seconds = Read_File(Path(day_file));

    // The morning is already in the rows, so receiving it again changes neither them nor the
    // seconds, but the leftover has to go.
    ASSERT_TRUE(Receive(Drive(8 * 60, 4, 96)));
    EXPECT_EQ(All_Rows(), rows);
    EXPECT_EQ(Read_File(Path(day_file)), seconds);
    EXPECT_THAT(All_Entries(Path("pack/001234/240315")), testing::ElementsAre("240315000077.vkr"));
}

TEST_F(Writers, One_Cars_Limit_Never_Reaches_Another)
{
    // Both cars drive at 90. The limit of 100 gives the first no overspeed, while the second falls
    // back on 80 and gets 5, one a minute. The car with its own limit goes first, so that a limit
    // carried over would show.
    Save_Row(Db(), Table::Cars, trip.car, {{10, "100"}});
    ASSERT_TRUE(Receive(Drive(60, 5, 90)));
    const Trip_Key other{"005678", "000078", trip.day};
    ASSERT_TRUE(Receive(Drive(60, 5, 90, other)));

    EXPECT_EQ(Load_Trip_Summary(Db(), trip)->counts.overspeeds, 0);
    EXPECT_EQ(Load_Trip_Summary(Db(), other)->counts.overspeeds, 5);
    // Receiving a trip registers an unknown car with these defaults.
    EXPECT_EQ(Db().First("SELECT D_F5, D_F7, D_F8, D_F10 FROM S_D1 WHERE D_F1 = '005678'")->Fields(),
              (Values{"4.25", "3.0", "FF", "80"}));
    EXPECT_EQ(Driver_Name_Of(Db(), "000078"), "000078");
}

TEST_F(Writers, A_Failure_Half_Way_Leaves_Rows_And_Day_File_As_They_Were)
{
    ASSERT_TRUE(Receive(Drive(8 * 60, 4, 96)));
    const auto rows = All_Rows();
    const QByteArray file = Read_File(Day_File_Path(trip));
    {
        // 100,000 bytes are too few for a day file of 172,801. The block ends the shortage before
        // the next cases.
        const Full_Disk full(100'000);
        EXPECT_FALSE(Receive(Drive(15 * 60, 60, 90)));
    }
    Refuse_Writes(Table::Overspeeds);
    EXPECT_FALSE(Receive(Drive(15 * 60, 60, 90)));
    Refuse_Writes(Table::Distances);
    // Called without the transaction of Receive, the writer itself has to undo what it began.
    EXPECT_FALSE(g_Cls_DB->DB_Save_D_D2_file(Drive(15 * 60, 60, 90)));

    EXPECT_EQ(Take_Errors(), std::vector(3, Site::DB_Save_D_D2));
    EXPECT_EQ(All_Rows(), rows);
    EXPECT_EQ(Read_File(Day_File_Path(trip)), file);
}

TEST_F(Writers, A_Bad_Code_Is_Refused)
{
    // The first code has the right length of six, so a check of length alone would not stop it;
    // the others are too short and too long.
    for (const QString car : {"../../", "1234", "0012345"})
        EXPECT_FALSE(Receive(Drive(0, 1, 50, {car, trip.driver, trip.day}))) << car;
    EXPECT_EQ(Take_Errors().size(), 3U);
    EXPECT_THAT(All_Rows(), testing::IsEmpty());
    EXPECT_THAT(List_Folders(Path("pack")), testing::IsEmpty());
}

TEST_F(Writers, A_Loaded_File_Without_Distances_Has_None_And_Its_Gaps_Are_No_Speed)
{
    // Read as a speed, FF would be 255 and count as an overspeed, so it has to mean no reading.
    // The file is also far shorter than a full day.
    ASSERT_TRUE(g_Cls_DB->DB_Save_D_D12_file(trip, Put_File("saved.vkr", QByteArray(1000, '\xFF'))));
    const Trip_Summary summary = Load_Trip_Summary(Db(), trip).value();
    EXPECT_EQ(summary.distance_tenths, 0);
    EXPECT_EQ(summary.counts, Event_Counts());
    EXPECT_THAT(Rows(Table::Quick_Brakes), testing::IsEmpty());
}

TEST_F(Writers, Rescoring_Deletes_Empty_Kinds_But_Not_What_The_Recorder_Found)
{
    ASSERT_TRUE(Receive(Drive(8 * 60, 4, 96)));
    Set_Recorder_Model(Db(), trip.car, "101");
    // For model 101 the passed accelerations are ignored and the stored accelerations and brakes
    // stay. For 210, further down, the passed ones replace them, and the brakes, for which nothing
    // is passed, lose their row.
    ASSERT_TRUE(g_Cls_DB->DB_Save_D_D1_st(trip, "", {.quick_accelerations = "0900000014"}));
    EXPECT_THAT(Rows(Table::Overspeeds), testing::IsEmpty());
    EXPECT_EQ(Stored(Table::Quick_Accelerations) + Stored(Table::Quick_Brakes), "0800000060"
                                                                                "0804006000");

    Set_Recorder_Model(Db(), trip.car, "210");
    ASSERT_TRUE(g_Cls_DB->DB_Save_D_D1_st(trip, "", {.quick_accelerations = "0900000014"}));
    EXPECT_EQ(Stored(Table::Quick_Accelerations), "0900000014");
    EXPECT_THAT(Rows(Table::Quick_Brakes), testing::IsEmpty());
}

TEST_F(Writers, Recorded_Events_Are_Told_Apart_By_Their_Time_Alone)
{
    ASSERT_TRUE(g_Cls_DB->DB_Save_UD_D2(trip, "55", "0810203040"));
    // 08:10:20 is already stored, so that entry is dropped although its speeds differ, while
    // 10:20:30 is added. Code 55 leads to the brakes, AA to the accelerations.
    ASSERT_TRUE(g_Cls_DB->DB_Save_UD_D2(trip, "55",
                                        "0810205050"
                                        "1020304020"));
    ASSERT_TRUE(g_Cls_DB->DB_Save_UD_D2(trip, "AA", "0900000014"));
    EXPECT_EQ(Stored(Table::Quick_Brakes), "0810203040"
                                           "1020304020");
    EXPECT_EQ(Stored(Table::Quick_Accelerations), "0900000014");
}

TEST_F(Writers, Image_Days_Merge_In_The_In_Box_And_In_The_Static_Copy)
{
    // The first two runs overlap in minute 1. The day in month 13 returns true but leaves no file.
    for (const In_Box_Day& day :
         {Drive(1, 1, 3), Drive(1, 2, 60), Drive(0, 1, 9, {trip.car, trip.driver, "241301"})})
        ASSERT_TRUE(g_Cls_DB->DB_Save_D_D_usb(day));
    ASSERT_EQ(List_Files(Path("new")), QStringList{"240315001234000077.ntd"});
    const In_Box_Day merged = In_Box_Day::Read(Read_File(Path("new/240315001234000077.ntd")));
    // Minute 1 keeps the 50 m and 3 km/h of the first run, and minute 2 takes the 1000 m of the
    // second. Second 119 is the last of minute 1.
    EXPECT_THAT(std::span(merged.metres).first(3), testing::ElementsAre(0, 50, 1000));
    EXPECT_THAT(merged.seconds.Speeds().subspan(119, 2), testing::ElementsAre(3, 60));

    ASSERT_TRUE(g_Cls_DB->DB_Save_D_D2_101(trip, Drive(1, 1, 3).seconds));
    ASSERT_TRUE(g_Cls_DB->DB_Save_D_D2_101(trip, Drive(1, 2, 60).seconds));
    EXPECT_EQ(Read_File(Path("static/001234240315000077.vkr")), merged.seconds.Bytes().toByteArray());
}

TEST_F(Writers, A_Pack_Day_Goes_From_The_Trip_State_Into_Its_Rows)
{
    Cls_DB& db = *g_Cls_DB;
    // Assigning the base part sets the whole trip state, as members not named here get their
    // defaults.
    static_cast<Trip_State&>(db) = {.CarCode = trip.car,
                                    .DriveCode = trip.driver,
                                    .StartDay = trip.day,
                                    .StartTime = "0805",
                                    .EndDay = "240316",
                                    .EndTime = "0100",
                                    .Distance = "001000",
                                    .Acceleration = "0003",
                                    .Brack = "02",
                                    .LKEngin = "05",
                                    .Brack_Data = "brakes",
                                    .Brack_Buffer_Data = "samples",
                                    .Brack_Time_Data = "times",
                                    .LkEngin_Data = "long",
                                    .Sec_Data = Minute_String({{0, "55"}, {1, "5F"}, {2, "69"}, {3, "FF"}}),
                                    .Sec_Distance_Data = Minute_String({{0, "94"}, {1, "FF"}})};
    // The speeds are 85, 95 and 105, and FF is no reading. Over 80 that makes 3, over 90 it makes
    // 2. A 0 in field 23 leaves field 10 in force, while 100 there takes over and leaves just the
    // 105.
    EXPECT_EQ(db.CAL_OVERSPEED_CNT(), 3);
    Save_Row(Db(), Table::Cars, trip.car, {{10, "90"}, {23, "0"}});
    EXPECT_EQ(db.CAL_OVERSPEED_CNT(), 2);
    Save_Row(Db(), Table::Cars, trip.car, {{23, "100"}});
    db.OverSpeed_Count = db.CAL_OVERSPEED_CNT();

    ASSERT_TRUE(db.DB_Save_D_D1_pack() && db.DB_Save_D_D2_pack() && db.DB_Save_D_D3_pack() &&
                db.DB_Save_D_D5_pack());
    EXPECT_THAT(std::span(Rows(Table::Trips).at(0).Fields()).subspan(3, 14),
                testing::ElementsAreArray(
                    Values{"240315", "0805", "240316", "0100", 1000, 3, 2, 1, 0, 0, 89, 1, 0, 0}));
    EXPECT_EQ(Rows(Table::Quick_Brakes).at(0).Fields(), (Values{trip.Text(), "brakes", "samples", "times"}));
    EXPECT_EQ(Stored(Table::Speeds) + Stored(Table::Long_Overspeeds), db.Sec_Data + "long");
    // 94 is stored without its top bit, 148 - 128 = 20 or hex 14, and FF like a minute that was
    // not given.
    EXPECT_EQ(Stored(Table::Distances), Minute_String({{0, "14"}}));
}

} // namespace
} // namespace tavik
