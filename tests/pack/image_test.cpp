/*
 * Checks how memory images of the recorder models 101 and 210 are recognised, dated and read. The
 * images are built from hexadecimal texts, placed at chosen offsets or joined block by block. For
 * model 101 a whole import runs into the tables; for model 210 the blocks are first cut into runs,
 * which are then decoded into the seconds and metres of a day.
 */
#include "pack/image_101.h"
#include "pack/image_210.h"
#include "pack/import_101.h"
#include "pack/recorded_bytes.h"
#include "reception_test.h"

namespace tavik::pack {
namespace {

TEST(Image, Model_Shows_In_The_Distance_Of_The_Markers)
{
    // The default size lies one byte above 3,000,000, up to which two markers 512 bytes apart
    // still mean model 101.
    const auto model = [](const std::map<qsizetype, QString>& markers, int size = 3'000'001) {
        const auto found = Model_Of(Memory(size, markers));
        return found ? Model_Name(*found) : "none";
    };
    EXPECT_EQ(model({{0, "FA"}, {512, "FA"}}, 3'000'000), "101");
    EXPECT_EQ(model({{0, "FA"}, {512, "FA"}}), "210");
    EXPECT_EQ(model({{0, "FA"}, {256, "F0"}, {512, "FA"}}), "101");
    // Away from the start of the image, two markers 512 bytes apart are not enough; a third one
    // decides.
    EXPECT_EQ(model({{0, "F0"}, {100, "FA"}, {612, "FA"}}), "none");
    EXPECT_EQ(model({{0, "F0"}, {100, "FA"}, {612, "FA"}, {1124, "FA"}}), "210");
}

TEST(Image_101, Period_Comes_From_The_Blocks_When_The_Master_Has_None)
{
    // Of these dates 240305 and 240312 limit the period. 040101 is too old, 250101 lies after the
    // day passed in, and the last block has the other marker.
    const QByteArray data = Memory(
        2000, {{0, "F0240312"}, {256, "F0040101"}, {512, "F0240305"}, {768, "F0250101"}, {1024, "FA240319"}});
    const auto period = [&](const QString& start, const QString& end) {
        const Period found = Recorded_Period_101({.start = start, .end = end}, data, QDate(2024, 3, 20));
        return found.first + ' ' + found.last;
    };
    // The master's end is cut to the full hour, 1845 to 1800. If it starts and ends on the same
    // day, or has no end, the blocks decide.
    EXPECT_EQ(period("240301071530", "240310184512"), "2403010715 2403101800");
    EXPECT_EQ(period("240310071530", "240310184512"), "2403050000 2403120000");
    EXPECT_EQ(period("240301071530", "FFFFFFFFFFFF"), "2403050000 2403120000");
}

using Import_101 = Reception_Test;

TEST_F(Import_101, Skips_Impossible_Records_And_Fills_Only_What_Is_Empty)
{
    const auto import = [&](const std::map<qsizetype, QString>& contents) {
        return usb_File_Read(Put_File("image.dat", Memory(image_101_size, contents)), {"001234", "000042"},
                             {"240311", "240312"});
    };
    g_Cls_Config->B_Val3 = 70;
    // Hour 24 and minute 60 cannot be and are skipped. In a minute's four bytes the first is the
    // speed, the second the engine and the third the distance; FF, 0A and 95 leave their cells
    // empty.
    ASSERT_TRUE(import({{0, "F024031124 50050999"},
                        {256, "F024031108 3C051234 FF060099 50FF0A12 00009500"},
                        {512, "F024031208"},
                        {768, "F024031308 50050999"},
                        {0x150000, "240311080001 0055 0040"},
                        {0x150010, "240311080002 0055 0041"},
                        {0x150020, "240311080003 0000 000B"},
                        {0x150030, "240311080004 0000 000A"},
                        {0x150040, "240311080005 8000 0000"},
                        {0x150050, "240311086006 0055 0000"},
                        {0x150060, "240313080007 0200 0000"},
                        {0x170000, "2403112400 5000"},
                        {0x180000 + 524 * 125, "2403132359 1E77FF77 2077"}}));

    EXPECT_THAT(Stored_Keys(), ElementsAre(Key(11).Text(), Key(12).Text()));
    EXPECT_EQ(Stored(Table::Speeds, Key(11)), Minute_String({{480, "3C"}, {482, "50"}}));
    EXPECT_EQ(Stored(Table::Engine, Key(11)), Minute_String({{480, "05"}, {481, "06"}}));
    EXPECT_EQ(Stored(Table::Distances, Key(11)), Minute_String({{480, "12"}}));
    // The recorded 55 and 40 are stored as 3C and 2D, a fall from 60 to 45; with 41 instead of 40
    // the fall is too small. In the same way a rise to 0B counts and one to 0A does not.
    EXPECT_EQ(Stored(Table::Quick_Brakes, Key(11)), "0800013C2D");
    EXPECT_EQ(Stored(Table::Quick_Accelerations, Key(11)), "0800030008");
    const Trip_Summary trip = Load_Trip_Summary(Db(), Key(11)).value();
    EXPECT_EQ(trip.start_time + trip.end_time + QString::number(trip.distance_tenths), "0800080212");
    EXPECT_EQ(trip.counts, (Event_Counts{1, 1, 1}));
    EXPECT_EQ(Load_Trip_Summary(Db(), Key(12))->end_time, "2359");

    // Events and seconds know no period.
    EXPECT_EQ(Stored(Table::Quick_Brakes, Key(13)), "080007FF00");
    // 23:59 begins at second 86340. The first byte of each pair is the speed, and FF becomes 00.
    EXPECT_EQ(Read_File(Day_File_Path(Key(13))).mid(86340, 4).toHex(), "1e002000");
    EXPECT_THAT(List_Folders(Path("pack/001234")), ElementsAre("240313"));

    Db().Execute("UPDATE S_D1 SET D_F10 = NULL");
    // Minute 480 is filled, 481 and 490 are unreadable. The import must leave the first alone,
    // fill 481 with its 48 and clear 490.
    Db().Execute("UPDATE D_D3 SET D_F2 = ?", {Minute_String({{480, "3C"}, {481, "FF"}, {490, "FF"}})});
    ASSERT_TRUE(import({{0, "F024031108 50090500 48090500"}, {0x150000, "240311090000 0055 0000"}}));
    EXPECT_EQ(Stored(Table::Speeds, Key(11)), Minute_String({{480, "3C"}, {481, "48"}, {490, "00"}}));
    // The braking at 09:00:00 joins the earlier one. Without a limit of the car's own, the
    // configured 70 applies, and 72 at minute 481 is over it.
    EXPECT_EQ(Load_Trip_Summary(Db(), Key(11))->counts, (Event_Counts{1, 1, 2}));
    // The 12 of minute 480 stays and the 5 of minute 481 is added.
    EXPECT_EQ(Load_Trip_Summary(Db(), Key(11))->distance_tenths, 17);
}

TEST(Image_210, Is_Cut_Into_Runs_Of_One_Day_And_Driver)
{
    // Blocks before or after the period, with an impossible month, day, hour or minute, or short
    // of a byte are passed over without ending a run.
    const QByteArray data = Block("0504112359") + Block("0504120000") + Block("0504122500") +
                            Block("0504120060") + Block("0504120001") + Block("0504120002", "000007") +
                            Block("0504131530") + Block("0504131531") + Block("0504120003", "000007") +
                            Block("0513010000") + Block("05040A0000") + Block("0504140000").left(511);
    const auto describe = [&](const std::optional<QString>& one_driver) {
        QStringList texts;
        for (const auto& [day, runs] : Find_Runs(data, {"0504120000", "0504131530"}, one_driver))
            for (const Block_Run& run : runs)
                texts << QString("%1 %2 %3").arg(day, run.driver).arg(run.blocks.size());
        return texts;
    };
    EXPECT_THAT(describe({}),
                ElementsAre("050412 000042 2", "050412 000007 1", "050412 000007 1", "050413 000042 1"));
    // With one driver given for the whole image, the change of driver no longer splits a run, so 2
    // and 1 become 3. The new day still does.
    EXPECT_THAT(describe("000000"), ElementsAre("050412 000000 3", "050412 000000 1", "050413 000000 1"));
    const Period recorded = Recorded_Period_210(data).value();
    EXPECT_EQ(recorded.first + ' ' + recorded.last, "0504112359 0504131531");
}

TEST(Image_210, Two_Blocks_Of_A_Minute_Complete_Each_Other)
{
    // FF gives way to the other block's value; otherwise the later block wins, so the speed 33
    // becomes 00. The two battery bytes are completed separately, 01 and 10 to 110. Metres are
    // added: 256 and 32 make 288.
    const QByteArray data = Block("0504120000", "000042", "3205010800000000 3306010900000000", "0100") +
                            Block("0504120000", "000042", "FF07FF1000000000 00FF02FF00000000", "0020") +
                            Block("0504120001", "000042", {}, "03FF") + Block("0504120002");
    // These limits enclose any time of ten digits, so no block is left out.
    const Block_Run run = Find_Runs(data, {"0", "9999999999"}).at("050412").at(0);
    In_Box_Day day = Decode_Run(run, "001234", "050412");
    Add_Battery(run, day.seconds);
    EXPECT_EQ(Hex_Text(day.seconds.Bytes().first(3)), "320000");
    EXPECT_EQ(Hex_Text(day.seconds.Bytes().sliced(seconds_per_day, 3)), "070600");
    EXPECT_EQ(std::pair(day.seconds.Battery(0), day.seconds.Battery(1)), std::pair(0x110, 0x209));
    EXPECT_THAT(std::vector(day.metres.begin(), day.metres.begin() + 3), ElementsAre(288, 1023, 0));
}

} // namespace
} // namespace tavik::pack
