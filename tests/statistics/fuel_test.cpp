/*
 * Checks the monthly fuel waste by car and the daily fuel use against fixed figures. Stored texts
 * hold two characters a minute: hexadecimal speeds, and distances in tenths of a kilometre. The
 * daily use divides each minute's distance by its efficiency and adds what idling and quick
 * actions waste.
 */
#include "statistics/fuel_cost.h"
#include "statistics/fuel_use.h"
#include "support/store_test.h"
#include "trips.h"

namespace tavik::statistics {
namespace {

using namespace field;
using Fuel = Store_Test;

TEST_F(Fuel, Overspeed_Distance_Is_That_Of_The_Minutes_Above_The_Reference_Speed)
{
    const Trip_Key key{"000001", "000001", "240301"};
    Put_Trip(key);
    const auto kilometres = [&](const Value& speeds, const Value& distances) {
        Put_Text(Table::Speeds, key, speeds);
        Put_Text(Table::Distances, key, distances);
        return Fuel_Waste_By_Car(Db(), Period::Month("2403"), {80, 5}, [] {}).at(0).overspeed_kilometres;
    };
    // 50, 55 and 5A are 80, 85 and 90 km/h. 80 is not above the reference of 80, so 1.4 and 1.5 km
    // add up to 2.9. The top bit of a distance's first digit is ignored, which makes 95 count as
    // 1.5 and A5 as 2.5; a second digit of A counts as 0.
    const std::tuple<Value, Value, double> cases[] = {
        {"50555A", "131415", 2.9}, {"FF", "15", 0},    {"55", "95", 1.5}, {"55", "A5", 2.5},
        {"55", "1A", 1},           {"55", "9A", 1},    {"55", "FF", 0},   {"555555", "151", 1.5},
        {"55", "1515", 1.5},       {Value(), "15", 0}, {"55", Value(), 0}};
    for (const auto& [speeds, distances, expected] : cases)
        EXPECT_DOUBLE_EQ(kilometres(speeds, distances), expected) << speeds.Text() << ' ' << distances.Text();
}

TEST(Speed_Factor, Follows_The_Bands)
{
    // The speeds lie on both sides of the band edges. The factor falls to 0.8 at 97 but is 0.9
    // again from 110.
    const std::pair<int, double> cases[] = {
        {1, 0.7}, {19, 0.7}, {20, 0.8},  {39, 0.8}, {40, 0.85}, {59, 0.85}, {60, 0.9},  {70, 0.9},
        {71, 1},  {86, 1},   {91, 0.95}, {96, 0.9}, {97, 0.8},  {109, 0.8}, {110, 0.9}, {255, 0.9}};
    for (const auto& [speed, factor] : cases)
        EXPECT_NEAR(Speed_Factor(speed), factor, 1e-12) << speed;
}

TEST_F(Fuel, Use_Comes_From_Each_Minutes_Efficiency_And_The_Idling)
{
    Second_Data_File seconds;
    // The factors are averaged, not the speeds: 1 for 80 km/h and 0.8 for 30 give 0.9, so the 2.7
    // km take one litre at 2.7 km a litre. The mean speed of 55 would give 0.85.
    std::fill_n(&seconds.Speeds()[0], 30, 80);
    std::fill_n(&seconds.Speeds()[30], 30, 30);
    seconds.Speeds()[60] = 50;  // 2.55 km a litre count as 2.6
    seconds.Speeds()[180] = 80; // without a distance
    // The first 61 of these seconds are driven. Of the 600 idle ones 599 count, at 20 cc a minute,
    // and the three quick actions add 5 cc each.
    std::fill_n(&seconds.Engine()[0], 60 + 1 + 600, 20);
    const Minute_Values distances{27, 13, 50}; // the third without a speed

    const Fuel_Use use =
        Estimate_Fuel_Use(seconds, distances, {.quick_accelerations = 1, .quick_brakes = 2}, 3);
    EXPECT_NEAR(use.wasted_litres, 599 / 60.0 * 0.02 + 0.015, 1e-6);
    EXPECT_NEAR(use.litres - use.wasted_litres, 1 + 0.5, 1e-6);
}

TEST_F(Fuel, Use_Takes_Stored_Bytes_As_They_Stand_And_3_Km_A_Litre_Unless_Registered)
{
    const Trip_Key key{"000001", "000001", "240301"};
    Put_Trip(key);
    Put_Text(Table::Distances, key, "A70A");
    // The day has two files with different speeds. One litre fits the 255 km/h of the second: a
    // factor of 0.9 gives 2.7 km a litre for the 2.7 km of cell A7. A registered 6 halves the use,
    // and 0 gives 0 litres instead of a division by zero.
    Put_File("pack/000001/240301/240301000001.vkr", QByteArray(120, '\x0A'));
    Put_File("pack/000001/240301/240301.vkr", QByteArray(120, '\xFF'));
    const std::pair<Value, float> cases[] = {{{}, 1}, {"", 1}, {"n/a", 1}, {"6", 0.5}, {"0", 0}};
    for (const auto& [efficiency, litres] : cases) {
        Save_Row(Db(), Table::Cars, key.car, {{7, efficiency}});
        EXPECT_FLOAT_EQ(Day_Fuel_Use(Db(), key.day).at(0).use.value().litres, litres) << efficiency.Text();
    }
}

} // namespace
} // namespace tavik::statistics
