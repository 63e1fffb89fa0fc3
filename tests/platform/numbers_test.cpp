/*
 * Fixes the rounding, formatting and parsing rules for numbers, and the conversion of Korean text
 * to and from code page 949. Whole numbers and formatted patterns round halves differently, so one
 * function cannot stand in for the other.
 */
#include "platform/numbers.h"

#include "platform/korean_text.h"
#include "support/folder_test.h"

namespace tavik {
namespace {

TEST(Numbers, Whole_Numbers_Take_Halves_To_Even)
{
    // Halves go to the even neighbour: 1.5 and 2.5 both give 2, while 2.51 is past the half and
    // gives 3.
    for (const auto& [value, whole] : {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.51, 3}})
        EXPECT_EQ(To_Whole(value), whole) << value;
    // 3e9 is beyond the range of a signed 32-bit integer and must throw instead of wrapping.
    EXPECT_THROW(To_Whole(3e9), Error);
    EXPECT_THROW(To_Whole(qQNaN()), Error);
}

TEST(Numbers, Patterns_Take_Halves_Away_From_Zero)
{
    EXPECT_EQ(Format_Fixed(86.5), "87");
    EXPECT_EQ(Format_Fixed(-2.5), "-3");
    EXPECT_EQ(Format_Fixed(1.005, 2), "1.01"); // just below the half in binary
    // As a double this single is about 0.34999999, which would round to 0.3; its short decimal
    // form has to decide.
    EXPECT_EQ(Format_Fixed(0.35F, 1), "0.4");
    // A result that rounds to zero loses its minus sign.
    EXPECT_EQ(Format_Fixed(-0.04, 1), "0.0");
    EXPECT_EQ(Format_Grouped(1234567.5), "1,234,568");
}

TEST(Numbers, Texts_Show_No_Binary_Noise)
{
    EXPECT_EQ(Number_Text(123.4F), "123.4");
    EXPECT_EQ(Number_Text(1.0F / 3), "0.3333333");
    // The sum is 0.30000000000000004 in binary, so the last digits must be dropped.
    EXPECT_EQ(Number_Text(0.1 + 0.2), "0.3");
    EXPECT_EQ(Number_Text(1e7), "10000000");
    // A single shows a power of ten where its seven digits do not reach.
    const std::pair<float, QString> singles[]{{1234567.0F, "1234567"}, {12345678.0F, "1.234568E+07"},
                                              {1e7F, "1E+07"},         {0.0001F, "0.0001"},
                                              {0.00001F, "1E-05"},     {-0.0F, "0"}};
    for (const auto& [single, text] : singles)
        EXPECT_EQ(Number_Text(single), text) << text.toStdString();
}

TEST(Numbers, Only_Finite_Numbers_Are_Read)
{
    EXPECT_EQ(Parse_Number(u" 4.25 "), 4.25);
    // A comma is not taken as a decimal or grouping sign, and trailing letters spoil the whole
    // text, unlike in Leading_Number.
    for (const QString text : {"", "nan", "inf", "4x", "1,5"})
        EXPECT_EQ(Parse_Number(text), std::nullopt) << text;
    EXPECT_EQ(Leading_Number(u" -12.5 km"), -12.5);
    EXPECT_EQ(Leading_Number(u"km"), 0);
}

TEST(Korean_Text, Includes_The_Extended_Syllables)
{
    // The second syllable, 8C63, has a lead byte below A1 and so lies outside plain EUC-KR.
    EXPECT_EQ(To_Cp949(u"한똠A"), QByteArray::fromHex("C7D18C6341"));
    EXPECT_EQ(From_Cp949(QByteArray::fromHex("C7D18C6341")), "한똠A");
}

} // namespace
} // namespace tavik
