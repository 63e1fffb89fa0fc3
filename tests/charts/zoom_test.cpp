#include "charts/zoom.h"

#include <gtest/gtest.h>

namespace tavik::charts {
namespace {

TEST(Zoom, Follows_Right_Clicks_And_Options_Within_The_Chart)
{
    using enum Zoom_Request::Source;
    const struct {
        int whole;
        Zoom shown;
        Zoom_Request request;
        int first;
    } cases[] = {
        {24, {0, 24}, {6, 14, Right_Half}, 12}, {24, {0, 24}, {6, 21, Option}, 18},
        {24, {0, 24}, {12, 14, Right_Half}, 9}, {24, {0, 24}, {12, 2, Left_Half}, 0},
        {24, {0, 24}, {1, 10, Left_Half}, 9},   {24, {0, 24}, {1, 16, Right_Half}, 17},
        {24, {0, 24}, {1, 10, Option}, 10},     {24, {0, 24}, {1, 24, Right_Half}, 23},
        {24, {8, 2}, {2, 8, Left_Half}, 7},     {24, {8, 2}, {2, 9, Right_Half}, 9},
        {24, {0, 24}, {2, 10, Option}, 10},     {24, {8, 2}, {24, 9, Option}, 0},
        {60, {0, 1}, {1, 0, Left_Half}, 0},     {60, {0, 60}, {1, 60, Option}, 59},
        {60, {0, 60}, {2, 10, Option}, 9},      {60, {0, 60}, {2, 60, Option}, 58},
        {60, {0, 60}, {15, 30, Option}, 23},    {60, {0, 60}, {15, 55, Option}, 45},
        {60, {0, 60}, {30, 20, Option}, 6},     {60, {0, 60}, {30, 10, Option}, 0},
    };
    for (const auto& [whole, shown, request, first] : cases)
        EXPECT_EQ(Next_Zoom(shown, request, whole), (Zoom{first, request.length}))
            << request.length << " of " << whole << " at " << request.at;
}

} // namespace
} // namespace tavik::charts
