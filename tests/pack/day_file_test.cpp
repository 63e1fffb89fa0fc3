/*
 * Checks how a day file, text with its values at fixed positions, is decoded into a Pack_Day and
 * how the in-box stores it as a trip. Day_Text_File starts as a plausible file, and each case
 * overwrites the positions it is about. The later tests write such bytes into the folder "new",
 * import them and compare the tables and the files left over.
 */
#include "pack/day_file.h"
#include "pack/in_box.h"
#include "pack/word_conversions.h"
#include "platform/archive.h"
#include "reception_test.h"
#include "trip/conversions.h"

namespace tavik::pack {
namespace {

/// A day file of 31 May 2024, 07:00 to 18:00, 123.4 km, in which nothing moves yet. Positions count
/// characters from 1.
struct Day_Text_File {
    // Three records of 4096 characters, each closed by a line break of two.
    QByteArray bytes = (QByteArray(4094, '0') + "\r\n").repeated(3);

    // Position 5 holds the car, 9 the driver, 17 the start date, 23 the start time, 27 the end
    // date, 33 the end time and 37 the distance in six digits of tenths. The second record repeats
    // the date at its position 17.
    Day_Text_File() { First(1, "AAAA12340042000024053107002405311800001234").Second(17, "240531"); }
    // Overwrites as many characters as the text has, so later positions stay put. It changes the
    // object itself and returns it for chaining.
    Day_Text_File& First(int position, const QByteArray& text)
    {
        bytes.replace(position - 1, text.size(), text);
        return *this;
    }
    Day_Text_File& Second(int position, const QByteArray& text) { return First(4096 + position, text); }
    Day_Text_File& Speeds(int minute, const QByteArray& cells) { return First(1185 + 2 * minute, cells); }
    Day_Text_File& Distances(int minute, const QByteArray& cells) { return Second(65 + 2 * minute, cells); }
    // Gives each car the limit 80. The date passed last is the day after the file's own, so a
    // result of 240601 shows that no date in the file was usable.
    Pack_Day Decoded() const
    {
        return Decode_Day_File(
                   bytes, [](const Trip_Key&) { return 80; }, "240601")
            .value();
    }
};
using File = Day_Text_File;

TEST(Pack_Day, Is_Named_By_Its_Own_Date_Unless_That_Cannot_Be)
{
    const QDate asked(2024, 6, 1);
    EXPECT_EQ(Day_File_Name(File().First(3, "00").bytes, asked), "12340042240531.VKR");
    for (const char* date : {"000000", "24AB31", "241301", "240532", "240230", "240031", "FFFFFF"})
        EXPECT_EQ(Day_File_Name(File().First(17, date).bytes, asked), "12340042240601.VKR") << date;
    // This overwrites the car with 0000, for which there is no file name.
    EXPECT_EQ(Day_File_Name(File().First(3, "110000").bytes, asked), std::nullopt);
}

TEST(Pack_Day, Has_Its_Dates_Times_And_Distance_Repaired)
{
    // Drives at 07:50 and 07:51. The distances 10 and 95 count as 10 and 15, together 25; FF and
    // A5 fall on minutes without speed and add nothing.
    const auto driving = [] { return File().Speeds(470, "3C3C").Distances(470, "1095FFA5"); };
    // A start date that cannot be gives way to the date of the second record, then to its end
    // date, then to the date asked for. A start after the first driven minute becomes 0750, and an
    // end before the start or unreadable becomes 0751. A distance above 10000 is replaced by the
    // sum of the minutes, which is 0 if the second record belongs to another day.
    const std::pair<File, QString> cases[] = {
        {driving(), "240531 0700 240531 1800 1234"},
        {driving().First(17, "000000").First(27, "241301"), "240531 0700 240531 1800 1234"},
        {driving().First(17, "FFFFFF").Second(17, "FFFFFF0000240530"), "240530 0700 240531 1800 1234"},
        {driving().First(17, "FFFFFF").Second(17, "FFFFFF0000FFFFFF"), "240601 0700 240531 1800 1234"},
        {driving().First(17, "240230"), "240531 0700 240531 1800 1234"},
        {driving().First(17, "000000").Second(17, "0000000000000000"), "240601 0700 240531 1800 1234"},
        {driving().First(23, "0815"), "240531 0750 240531 1800 1234"},
        {driving().First(33, "0659"), "240531 0700 240531 0751 1234"},
        {driving().First(33, "0F30"), "240531 0700 240531 0751 25"},
        {driving().First(37, "010000"), "240531 0700 240531 1800 10000"},
        {driving().First(37, "010001"), "240531 0700 240531 1800 25"},
        {driving().First(33, "0F30").Second(17, "240731"), "240531 0700 240531 0751 1234"},
        {driving().First(37, "010001").Second(17, "240731"), "240531 0700 240531 1800 0"},
        {File().First(23, "FFFF").First(33, "FFFF"), "240531 0000 240531 2359 0"},
    };
    for (const auto& [file, expected] : cases) {
        const Pack_Day day = file.Decoded();
        EXPECT_EQ(QStringList({day.key.day, day.start_time, day.end_day, day.end_time,
                               QString::number(day.distance_tenths)})
                      .join(' '),
                  expected);
    }
}

TEST(Pack_Day, Has_Its_Speeds_Cleaned_Or_Rebuilt_From_The_Distances)
{
    const auto minutes = [](const File& file) {
        const Pack_Day day = file.Decoded();
        return Hex_Series_Text(day.speeds).left(12) + ' ' + Distance_Series_Text(day.tenths).left(12);
    };
    File file = File().Speeds(0, "A0A0FF5A8024").Distances(0, "154095FF0FFF");
    // With the FF at minute 2 this makes 38 unreadable speeds, which become 00. The calls change
    // the same file, so the next line adds a 39th, and speeds are rebuilt: 15 tenths in a minute
    // are 90 km/h, or 5A.
    EXPECT_EQ(minutes(file.Speeds(100, QByteArray("FF").repeated(37))), "A000005A8024 154015152106");
    EXPECT_EQ(minutes(file.Speeds(200, "FF")), "5A7E5A5A8024 154015152106");
    // A second record of another day provides no distances, so the speeds are cleaned but not
    // rebuilt.
    EXPECT_EQ(minutes(file.Second(17, "240731")), "A000005A8024 000000000000");
}

TEST(Pack_Day, Counts_Only_Events_That_Can_Have_Happened)
{
    // A run of 124 minutes at 81 km/h counts 123, as its first minute does not count. The single
    // 51 after the gap adds nothing, and 50 is exactly the limit of 80.
    EXPECT_EQ(File().Speeds(9, QByteArray("51").repeated(124) + "FFFF5150").Decoded().long_overspeeds, 123);
    for (const auto& [recorded, count] : {std::pair{"0300", 300}, {"0301", 0}, {"00FF", 0}})
        EXPECT_EQ(File().First(61, recorded).Decoded().quick_accelerations, count);

    // Entries of ten characters, spaced for reading. The first and the last are valid and stay.
    File file = File().First(
        129, QByteArray("0800008C8C 0801000000 0802003C8D 08030A3C14 0804003C14").replace(" ", ""));
    EXPECT_EQ(file.First(65, "FF").Decoded().quick_brakes, 0);
    const Pack_Day day = file.First(65, "09").Decoded();
    // The recorded number is 9, but the entries that remain are counted; the list is filled with
    // zeros to 100 characters.
    EXPECT_EQ(day.quick_brakes, 2);
    EXPECT_EQ(day.quick_brake_list, "0800008C8C0804003C14" + QString(80, '0'));
}

TEST(Word_Conversions, Read_Four_Digits)
{
    // 1234 is 4660 in decimal, a hundredth of which rounds to 47. A short text is filled up on the
    // right, so FF is read as FF00, or 65280.
    EXPECT_THAT(QStringList({Dec_Hex2(10), Dec_Hex2(256), Dec_Hex2(-1), calc_dist(u"1234"),
                             calc_dist(u"FFFF"), calc_dec(u"FFFF"), calc_dec(u"FF"), calc_dec(u"0x10")}),
                ElementsAre("0A", "100", "FFFF", "47", "655", "65535", "65280", "16"));
}

using In_Box = Reception_Test;

TEST_F(In_Box, Stores_A_Pack_Day_By_The_Cars_Limit)
{
    g_Cls_Config->B_Val3 = 60;
    // Three minutes at 70 km/h against a limit of 60 give three overspeeds, two of them long. The
    // other texts mark the starts of three lists.
    const File file = File().Speeds(500, "464646").First(229, "11").First(709, "22").First(949, "33");
    const QString path = Put_File("new/a.vkr", file.bytes);
    const Trip_Key key{"001234", "000042", "240531"};
    const auto stored_counts = [&] {
        EXPECT_EQ(Pack_File_Read1(path), Day_File_Result::Stored);
        const Trip_Summary trip = Load_Trip_Summary(Db(), key).value();
        return std::tuple(trip.counts.overspeeds, trip.counts.long_overspeeds, trip.score);
    };
    EXPECT_EQ(stored_counts(), std::tuple(3, 2, 93.0)) << "the limit the car is registered with";
    // Storing the same file again must not add to the counts, and a limit that is no number leaves
    // them as they are. At a limit of 70, a speed of 70 is no longer over it.
    EXPECT_EQ(stored_counts(), std::tuple(3, 2, 93.0));
    Db().Execute("UPDATE S_D1 SET D_F10 = 'x'");
    EXPECT_EQ(stored_counts(), std::tuple(3, 2, 93.0));
    Db().Execute("UPDATE S_D1 SET D_F10 = '70'");
    EXPECT_EQ(stored_counts(), std::tuple(0, 0, 100.0));

    const Row brakes = Rows(Table::Quick_Brakes).at(0);
    EXPECT_EQ(brakes["D_F3"].Text() + Stored(Table::Long_Overspeeds, key) + brakes["D_F4"].Text(),
              QString("11").leftJustified(480, '0') + QString("22").leftJustified(120, '0') +
                  QString("33").leftJustified(40, '0'));
    EXPECT_EQ(Driver_Name_Of(Db(), "000042"), "000042");
}

TEST_F(In_Box, Keeps_The_Distances_That_The_Pack_Has_Overwritten_Since)
{
    // The second record of the second file belongs to another day, so its 07 must not reach the
    // trip, and the 12 stored before must stay.
    for (const File& file : {File().Distances(500, "12"), File().Distances(600, "07").Second(17, "240731")})
        EXPECT_EQ(Pack_File_Read1(Put_File("new/a.vkr", file.bytes)), Day_File_Result::Stored);
    EXPECT_EQ(Stored(Table::Distances, {"001234", "000042", "240531"}), Minute_String({{500, "12"}}));
}

TEST_F(In_Box, Keeps_What_Failed_And_What_Is_Not_Its_Own)
{
    // Two files with days to store, then one from an erased day, one without a car, one cut short
    // and one of a foreign kind.
    Put_File("new/day.Vkr", File().bytes);
    Put_File("new/day.NTD", In_Box_Day{Key(11), Driven(11).seconds, Driven(11).metres}.Bytes());
    Put_File("new/erased.vkr", Pack_Image().Day_File(QDate(2024, 3, 1)));
    Put_File("new/unused.vkr", File().First(3, "110000").First(37, "000000").bytes);
    Put_File("new/cut.vkr", File().bytes.left(5000));
    Put_File("new/export.dat", "text");

    Refuse_Writes(Table::Speeds);
    EXPECT_FALSE(Process_New_Folder());
    // One error for each of the two days. They stay for the next attempt, while the three files
    // without a usable day are already gone.
    EXPECT_EQ(Take_Errors().size(), 2);
    EXPECT_EQ(Everything_Stored(), decltype(Everything_Stored())());
    EXPECT_THAT(List_Files(Path("new")), ElementsAre("day.NTD", "day.Vkr", "export.dat"));

    g_Cls_DB->DB_Connection(); // a connection that refuses nothing
    EXPECT_TRUE(Process_New_Folder());
    EXPECT_THAT(Stored_Keys(), ElementsAre(Key(11).Text(), "001234000042240531"));
    EXPECT_THAT(List_Files(Path("new")), ElementsAre("export.dat"));

    Pack_Archive(Path("a.zip"), {Path("new/export.dat")});
    Unzip_To_Recieve(Path("a.zip"));
    EXPECT_EQ(Read_File(Path("recieve/export.dat")), "text");
}

} // namespace
} // namespace tavik::pack
