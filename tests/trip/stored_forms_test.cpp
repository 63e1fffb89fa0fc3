/*
 * Pins the stored forms of trip data: number texts, two-digit minute series, event strings and the
 * binary day files. Much of it concerns damaged input, such as cut, erased or unreadable cells,
 * which mostly reads as zero instead of failing. The round trips and fixed sizes guard layouts
 * that existing files depend on.
 */
#include "support/store_test.h"
#include "trip/conversions.h"
#include "trip/hex_dump.h"

namespace tavik {
namespace {

using Conversions = Folder_Test;

TEST_F(Conversions, Follow_The_Recorders_Number_Texts)
{
    // Values from 8000 to FFFF read as signed 16-bit numbers, whatever the leading zeros, while
    // 10000 is positive again. Reading stops at the first invalid digit but skips spaces. Hex_Bit
    // writes the lowest bit first (05 gives 10100000), whereas Bit_Dec takes the highest first and
    // does not limit digits to 0 and 1: "21" is 2 * 2 + 1 = 5.
    const std::pair<QString, QString> cases[] = {
        {Hex_Dec(u""), "00"},
        {Hex_Dec(u"0000"), "00"},
        {Hex_Dec(u"ff"), "255"},
        {Hex_Dec(u"7FFF"), "32767"},
        {Hex_Dec(u"8000"), "-32768"},
        {Hex_Dec(u"0FFFF"), "-1"},
        {Hex_Dec(u"10000"), "65536"},
        {Hex_Dec(u"1G2"), "1"},
        {Hex_Dec(u" 1 0"), "16"},
        {Dec_Hex(13), "D"},
        {Dec_Hex(-1), "FFFF"},
        {Dec_Hex1(5), "05"},
        {Dec_4Hex(32), "0020"},
        {Dec_4Hex(-1), "FFFFFFFF"},
        {Hex_Bit(u"05"), "10100000"},
        {Hex_Bit(u"100"), "000000001"},
        {Hex_Bit(u"8000"), QString(15, '0') + '1'},
        {Hex_Bit(u"FFFF"), QString(16, '1')},
        {Dec_Bit(1), "1000"},
        {Dec_Bit(6), "011"},
        {Bit_Dec(u"21"), "5"},
        {Bit_Dec(u""), "0"},
        {Oct_Dec(u"178"), "15"},
        {Dec_Oct(-1), "177777"},
        {Hex_Oct(u"FF"), "377"},
        {Oct_Hex(377), "FF"},
        {Make_Space(u"ABC"), "AB C "},
        {Make_Space(u"A1B2"), "A1 B2  "},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);

    EXPECT_EQ(Bit_Dec(u"1x") + Bit_Dec(QString(16, '1')) + Hex_Oct(u"10000") + Hex_Bit(u"10000"), "");
    // C++ does not fix the order in which the four calls above run, so the errors are compared
    // without order.
    EXPECT_THAT(Take_Errors(),
                testing::UnorderedElementsAre(Site::Bit_Dec, Site::Bit_Dec, Site::Hex_Oct, Site::Hex_Bit));
}

TEST_F(Conversions, A_Work_File_Is_Dumped_In_Lines_Of_32_Bytes)
{
    EXPECT_FALSE(Append_Line("00", Path("missing/Read.Vkr")));
    ASSERT_TRUE(Append_Line(QString("A5").repeated(3000), Path("Read.Vkr")));
    const QStringList lines = Make_32Line(Path("Read.Vkr")).split("\r\n", Qt::SkipEmptyParts);
    // 3000 bytes would need 94 lines, but the dump ends after 64 lines of 32, that is 2048 bytes,
    // so the last line starts at 07E0. The other two lines stand before the data.
    ASSERT_EQ(lines.size(), 2 + 64);
    EXPECT_EQ(lines.last(), "07E0 :  " + QString("A5 ").repeated(32) + ' ');
}

TEST(Minute_Series, Cells_Without_A_Value_Read_Zero)
{
    const Minute_Values speeds = Read_Hex_Series(u"5AFFfe??1");
    EXPECT_THAT(std::span(speeds).first(6), testing::ElementsAre(90, 0, 254, 0, 1, 0));
    EXPECT_EQ(Hex_Series_Text(speeds), Minute_String({{0, "5A"}, {2, "FE"}, {4, "01"}}));
}

TEST(Minute_Series, Distance_Cells_Lose_Their_Mark_And_Tell_When_They_Are_No_Number)
{
    // The mark is the cell's top bit, and the digits left are decimal: 95 becomes 15 and A5
    // becomes 25. FF, G1 and the last cell, shortened by chopped(1), are the three unreadable
    // ones.
    const Minute_Distances distances = Read_Distance_Series(
        Minute_String({{0, "15"}, {1, "95"}, {2, "A5"}, {3, "FF"}, {4, "G1"}}).chopped(1));
    EXPECT_THAT(std::span(distances.tenths).first(5), testing::ElementsAre(15, 15, 25, 0, 0));
    EXPECT_EQ(distances.unreadable_cells, 3);
    EXPECT_EQ(distances.Total_Tenths(), 55);
}

TEST(Minute_Series, Metres_Round_To_Tenths_That_A_Cell_Can_Hold)
{
    // Halves round up, so 50 metres give 1 tenth and 1250 give 13. 7950 would round to 80, whose
    // top bit is the mark, so it is dropped like the negative value and NAN.
    EXPECT_EQ(Distance_Series_Text(To_Tenths({49, 50, 1250, 7949, 7950, 10000, -300, NAN})),
              Minute_String({{1, "01"}, {2, "13"}, {3, "79"}}));
}

TEST(Event_Strings, Only_Speeds_Are_Hexadecimal_And_A_Cut_Entry_Is_Ignored)
{
    const auto changes = Read_Events<Speed_Change_Event_Entry>(u"0830155A3C"
                                                               "0000000000"
                                                               "0901");
    ASSERT_EQ(changes.size(), 2U);
    EXPECT_EQ(std::tuple(changes[0].time, changes[0].speed_before, changes[0].speed_after),
              std::tuple("083015", 90, 60));
    // An entry of zeros is still returned, so callers have to test for padding themselves.
    EXPECT_TRUE(changes[1].Is_Padding());
    EXPECT_EQ(Read_Events<Period_Event_Entry>(u"080000091015011015").at(0).Duration_Seconds(), 4215);
    EXPECT_EQ(Read_Events<Overspeed_Event_Entry>(u"08055A0806").at(0).speed, 90);
}

TEST(Day_File, Short_And_Erased_Bytes_Read_Zero)
{
    // One byte more than the speeds take, so that the first engine byte is present but erased.
    const QByteArray bytes = QByteArray(seconds_per_day + 1, '\xFF').replace(1, 1, "\x32");
    const Second_Data_File file = Second_Data_File::Read(bytes);
    EXPECT_THAT(file.Speeds().first(3), testing::ElementsAre(0, 50, 0));
    EXPECT_EQ(file.Engine()[0], 0);
    EXPECT_EQ(file.Bytes().size(), 172'801);
    EXPECT_EQ(Second_Data_File::Read_As_Stored(bytes).Engine()[0], 255);
}

TEST(Day_File, Merging_Keeps_What_Is_Recorded_And_Never_Shortens)
{
    Second_Data_File stored = Second_Data_File::Read_As_Stored(QByteArray::fromHex("000AFFFF"));
    stored.Set_Battery(0, 0x00F0);
    Second_Data_File received = Second_Data_File::Read_As_Stored(QByteArray::fromHex("01020300"));
    stored.Merge(received);
    // Stored 00 and FF both count as unrecorded and take the received value, but a received 00
    // does not replace the FF.
    EXPECT_THAT(stored.Speeds().first(4), testing::ElementsAre(1, 10, 3, 255));
    // Four bytes for each second (speed, engine and two of battery) plus one: 4 * 86,400 + 1. The
    // received file has no battery part, and merging it does not cut the stored one.
    EXPECT_EQ(stored.Bytes().size(), 345'601);

    received.Set_Battery(0, 0x0104);
    received.Set_Battery(seconds_per_day - 1, 0x0105);
    stored.Merge(received);
    // A battery value is merged as a whole: byte by byte, the zero high byte would have taken 01
    // and given 01F0.
    EXPECT_EQ(stored.Battery(0), 0x00F0);
    EXPECT_EQ(stored.Battery(seconds_per_day - 1), 0x0105);
}

TEST(In_Box_File, Has_Its_Fixed_Layout)
{
    In_Box_Day day{{"AB1234", "000077", "240315"}};
    day.seconds.Speeds()[0] = 1;
    day.seconds.Engine()[0] = 2;
    day.metres[0] = 1023;
    const QByteArray bytes = day.Bytes();
    EXPECT_EQ(bytes.size(), 175'690);
    // The date, car and second number take three bytes each, so speeds start at 9, engine at
    // 86,409 and metres at 172,809. Metres are stored in base 100: 1023 is 10 and 23, or 0A 17.
    EXPECT_EQ(bytes.left(10) + bytes.mid(86'409, 1) + bytes.mid(172'809, 2),
              QByteArray::fromHex("240315AB1234000077 01 02 0A17"));

    const In_Box_Day read = In_Box_Day::Read(bytes);
    // The car's first byte, AB, is not decimal and comes back as 00.
    EXPECT_EQ(read.key.Text(), "001234000077240315");
    EXPECT_EQ(read.metres, day.metres);
    EXPECT_EQ(In_Box_Day::Read(bytes.left(100)).metres[0], 0);

    // G is no hexadecimal digit, so this car number cannot be packed into bytes and writing
    // throws.
    day.key.car = "00G234";
    EXPECT_THROW(day.Bytes(), Error);
}

} // namespace
} // namespace tavik
