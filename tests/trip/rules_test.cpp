/*
 * Pins the scoring and event rules with small inputs whose results can be worked out by hand.
 * Scores come straight from event counts and a distance, overspeed minutes from a short list of
 * speeds. The detection tests write stretches of driving into one day of seconds, where later
 * stretches overwrite earlier ones, and run the detector over the whole day again at each check.
 */
#include "support/store_test.h"
#include "trip/overspeed.h"
#include "trip/score.h"

namespace tavik {
namespace {

using Score = Folder_Test;

TEST_F(Score, Weighs_The_Deductions_By_The_Distance)
{
    Standards standards{
        .B_Val1 = "100", .B_Val2 = 100, .B_Val4 = 2, .B_Val5 = 3, .B_Val6 = 4, .B_Val7 = 5, .B_Val8 = 1};
    const Event_Counts counts{
        .overspeeds = 4, .quick_accelerations = 2, .quick_brakes = 1, .idles = 3, .long_overspeeds = 1};
    // The deductions add up to 27, taken whole at distance 0 (100 - 27 = 73) and otherwise scaled
    // to B_Val2: at 270.0 km they shrink to 27 * 100 / 270 = 10. At 5.0 km they would be 540, so
    // the score stops at 0.
    for (const auto& [tenths, score] : {std::pair{2700, "90"}, {2000, "87"}, {0, "73"}, {50, "0"}})
        EXPECT_EQ(CAL_AVG(standards, counts, tenths), score) << tenths;

    // 30,000 * 99,999 = 2,999,970,000 does not fit in a signed 32-bit integer, so this needs wider
    // arithmetic.
    standards.B_Val1 = "3000000000";
    standards.B_Val4 = 99'999;
    EXPECT_EQ(CAL_AVG(standards, {.overspeeds = 30'000}, 0), "30000");
    standards.B_Val1 = "";
    EXPECT_EQ(CAL_AVG(standards, counts, 100), "");
    EXPECT_EQ(Take_Errors(), std::vector{Site::CAL_AVG});
    // B_Val1 is still empty here, so a zero B_Val2 decides the result first.
    standards.B_Val2 = 0;
    EXPECT_EQ(CAL_AVG(standards, counts, 100), "0");
}

TEST(Overspeed_Minutes, Fall_Into_Three_Bands)
{
    const Overspeed overspeed = Count_Overspeed({80, 81, 90, 91, 99, 100}, 80);
    // 81 and 90 are up to 10 over the limit, 91 and 99 are 11 to 19 over, 100 is 20 over; 80
    // itself is no overspeed.
    EXPECT_EQ(overspeed.bands, (Overspeed_Bands{2, 2, 1}));
    EXPECT_EQ(overspeed.list, "000151"
                              "00025A"
                              "00035B"
                              "000463"
                              "000564");
}

class Detection : public testing::Test {
protected:
    void Drive(int from, int length, int speed)
    {
        std::ranges::fill(day.Speeds().subspan(from, length), speed);
        std::ranges::fill(day.Engine().subspan(from, length), 5);
    }
    Day_Events Detect() const { return Detect_Events(day.Speeds(), day.Engine(), 80, standards); }

    Second_Data_File day;
    Standards standards{.B_Val9 = 12, .B_Val10 = 10, .B_Val11 = 1, .B_Val12 = 5};
};

TEST_F(Detection, Speed_Changes_Count_From_Their_Threshold_On)
{
    Drive(0, seconds_per_day, 50);
    Drive(100, 1, 59);
    Drive(200, 1, 61);
    Drive(3661, 1, 62);
    Drive(seconds_per_day - 1, 1, 5);
    // The fall from 61 to 50 is 11, short of B_Val9 = 12, and is no brake; the rise of 11 passes
    // B_Val10 = 10.
    const Day_Events events = Detect();
    EXPECT_EQ(events.quick_accelerations, "000320323D"
                                          "010101323E");
    EXPECT_EQ(events.quick_brakes, "0101023E32"
                                   "2359593205");
    EXPECT_EQ(events.counts, (Event_Counts{.quick_accelerations = 2, .quick_brakes = 2}));
}

TEST_F(Detection, An_Overspeed_Is_Long_Beyond_Its_Threshold_And_Closes_At_Midnight)
{
    Drive(0, 61, 81); // second 0 starts no run
    Drive(1000, 500, 80);
    Drive(3600, 61, 81);
    Drive(seconds_per_day - 61, 61, 255);
    // The last run includes second 86,399: its end is written as 23:59:59, yet its length is the
    // full 61 seconds.
    EXPECT_EQ(Detect().long_overspeeds, "010000010101000101"
                                        "235859235959000101");
    EXPECT_EQ(Detect().counts.long_overspeeds, 2);
}

TEST_F(Detection, An_Idle_Counts_Once_For_Each_Threshold_It_Lasts)
{
    // Exactly 300 seconds do not count yet; beyond that the count is the length divided by 300,
    // rounded down.
    for (const auto& [length, count] :
         {std::pair{300, 0}, {301, 1}, {600, 2}, {899, 2}, {900, 3}, {40'000, 133}}) {
        Drive(3600, length, 0);
        EXPECT_EQ(Detect().counts.idles, count) << length;
    }
    Drive(seconds_per_day - 1000, 1000, 0); // still running at midnight
    EXPECT_EQ(Detect().idles, "010000120640110640");
    standards.B_Val12 = 0;
    EXPECT_EQ(Detect().counts.idles, 1);
}

} // namespace
} // namespace tavik
