/*
 * Checks how a day's minutes are cut into operation (0) and non-operation (1) segments. Speeds
 * decide where the vehicle moves, the engine values can widen the working range around that, and
 * distances are only summed into the segments found.
 */
#include "trip/segments.h"

#include <gmock/gmock.h>

namespace tavik {
namespace {

// Both ends of a range are included, hence the + 1 for std::fill, whose end is exclusive.
Minute_Values Filled(const std::vector<Minute_Range>& ranges, quint8 value)
{
    Minute_Values values{};
    for (const auto& [first, last] : ranges)
        std::fill(values.begin() + first, values.begin() + last + 1, value);
    return values;
}

TEST(Segments, Follow_Long_Standstills_And_Lasting_Restarts)
{
    // A standstill between drives splits them only when it exceeds 10 minutes: 510-519 is
    // absorbed, 510-520 is not. Driving at 600-603 is too short to end a standstill, while the
    // five minutes 700-704 do. Before the first movement even 10 minutes with the engine on stand
    // alone.
    const struct {
        std::vector<Minute_Range> moving;
        std::vector<Minute_Range> engine;
        std::string segments;
    } cases[] = {
        {{}, {}, ""},
        {{{600, 600}}, {}, "0:600-600"},
        {{{480, 509}, {520, 559}}, {}, "0:480-559"},
        {{{480, 509}, {521, 559}}, {}, "0:480-509 1:510-520 0:521-559"},
        {{{480, 509}, {600, 603}, {700, 704}, {706, 730}}, {}, "0:480-509 1:510-699 0:700-730"},
        {{{480, 509}, {515, 520}}, {}, "0:480-519"},
        {{{480, 509}, {600, 604}}, {}, "0:480-509 1:510-603"},
        {{{370, 1070}}, {{360, 1080}}, "1:360-369 0:370-1080"},
        {{{370, 1069}}, {{360, 1080}}, "1:360-369 0:370-1069 1:1070-1081"},
        {{{1400, 1439}}, {{1400, 1439}}, "0:1400-1440"},
    };
    for (const auto& [moving, engine, expected] : cases) {
        const Minute_Values speeds = Filled(moving, 40);
        QStringList found;
        for (const auto& segment : Day_Segments(speeds, {}, Working_Range(speeds, Filled(engine, 5)), 10))
            found << QString("%1:%2-%3").arg(segment.Extra_Text).arg(segment.Start_Min).arg(segment.End_Min);
        EXPECT_EQ(found.join(' ').toStdString(), expected);
    }
}

TEST(Segments, Carry_Their_Times_And_Distances)
{
    const Minute_Values speeds = Filled({{480, 509}, {1365, 1439}}, 40);
    const auto segments = Day_Segments(speeds, Filled({{480, 510}, {1365, 1439}}, 7), {480, 1440}, 10);
    ASSERT_EQ(segments.size(), 3U);
    QStringList texts;
    for (const auto& segment : segments)
        texts << QStringList{segment.Start_Time, segment.End_Time, segment.Run_Time, segment.Total_Km}.join(
            ' ');
    // Both end minutes count: 480-509 is 30 minutes at 0.7 km, so 21.0 km. The last segment runs
    // to minute 1440, written 00:00, which adds a minute but no distance: 76 minutes, 75 * 0.7 =
    // 52.5 km.
    EXPECT_EQ(texts.join(", ").toStdString(),
              "08:00 08:29 00:30 21.0, 08:30 22:44 14:15 0.7, 22:45 00:00 01:16 52.5");
    EXPECT_EQ(Segment_Minutes(segments, operation_segment), 106);
    EXPECT_EQ(Segment_Minutes(segments, non_operation_segment), 855);
}

} // namespace
} // namespace tavik
