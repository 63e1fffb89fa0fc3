/*
 * Builds the memory of a pack from a recording and gives it back by page, slot and offset. The
 * constructor writes one system page and an identity entry, then three blocks for each day that
 * share a heading: a summary, an almost empty third block and a distance series. Slots come into
 * being at their first write, and Day_File joins a day's three blocks with the running total as
 * hex text.
 */
#include "sample/pack_image.h"

#include "platform/numbers.h"
#include "trip/event_detection.h"

#include <numeric>

namespace tavik {
namespace {

constexpr int block_size = Pack_Image::slot_size - 1;
constexpr int distance_page = 0x0D;
constexpr int identity_page = 0x0E;
constexpr int third_page = 0x0F;
constexpr int identity_offset = 0x7E0;
constexpr int most_brakes = 10;

// Adds up the tenths of the single minutes instead of converting the whole day's metres, so the
// total agrees with the series on the distance page.
int Tenths_Of(const Driven_Day& day)
{
    const Minute_Values tenths = To_Tenths(day.metres);
    return std::accumulate(tenths.begin(), tenths.end(), 0);
}

// Four digits of each code make four bytes: car 001234 and driver 000042 become 12 34 00 42.
QByteArray Codes(const Recording& recording)
{
    return Bcd(recording.car.right(4) + recording.driver.right(4));
}

/// A block with the heading that all three have.
QByteArray Day_Block(const Recording& recording, QDate date, const Driven_Day& day)
{
    // The day must have at least one running minute, since front() and back() are taken below.
    const std::vector<int> minutes = Running_Minutes(day);
    QByteArray block(block_size, '\0');
    Put(block, 0, Bcd("AAAA") + Codes(recording));
    Put(block, 8,
        Bcd(Minute_Of(date, minutes.front()), "yyMMddhhmm") +
            Bcd(Minute_Of(date, minutes.back()), "yyMMddhhmm"));
    return block;
}

void Put_Summary(QByteArray& block, const Driven_Day& day)
{
    const Day_Events events = Detect_Events(day.seconds.Speeds(), day.seconds.Engine(), 80,
                                            {.B_Val9 = 11, .B_Val10 = 11, .B_Val11 = 3, .B_Val12 = 5});
    Put(block, 18, Bcd(Zero_Filled(Tenths_Of(day), 6)));
    Put(block, 30, Bcd(Zero_Filled(events.counts.quick_accelerations, 4)));
    // The count is capped at 10 so that it fits its single byte; the list of brakes is cut
    // separately, to 50 bytes.
    Put(block, 32, Bcd(Zero_Filled(std::min(events.counts.quick_brakes, most_brakes), 2)));
    Put(block, 64, Bcd(events.quick_brakes).left(50));
    Put(block, 354, Bcd(events.long_overspeeds).left(54));
    Put(block, 592, Bcd(Hex_Series_Text(Minute_Maxima(day.seconds.Speeds()))));
}

QByteArray System_Page(const Recording& recording)
{
    int tenths = 0;
    for (const auto& [date, day] : recording.days)
        tenths += Tenths_Of(day);
    QByteArray page(77, '\0');
    Put(page, 0, Bcd("AAAA") + Codes(recording));
    Put(page, 23, Bcd(recording.Start(), "yyMMdd") + Bcd("20240001"));
    Put(page, 32, Bcd(recording.Start(), "yyMMddhhmm") + Bcd(recording.End(), "yyMMddhhmm"));
    // Six digits fit the three bytes, so the total wraps: 1,234,567 is stored as 234567. Day_File
    // reads these same bytes back.
    Put(page, 42, Bcd(Zero_Filled(tenths % 1'000'000, 6)));
    Put(page, 71, Bcd(recording.Start(), "yyMMdd0000"));
    return page;
}

} // namespace

Pack_Image::Pack_Image(const Recording& recording)
{
    // The recording must hold a day, because the system page asks for its start and end.
    Write(0, 0, 0, System_Page(recording));
    Write(identity_page, 1, identity_offset, Codes(recording));
    for (const auto& [date, day] : recording.days) {
        QByteArray summary = Day_Block(recording, date, day);
        // Copied before Put_Summary fills the original, so the distance block starts with the
        // heading alone.
        QByteArray distances = summary;
        Write(third_page, date.day(), 0, summary);
        Put_Summary(summary, day);
        Write(date.month(), date.day(), 0, summary);
        Put(distances, 32, Bcd(Distance_Series_Text(To_Tenths(day.metres))));
        // Summaries have a page per month, but this page and the third are keyed by day of month
        // alone: 1 April replaces 1 March there.
        Write(distance_page, date.day(), 0, distances);
    }
}

QByteArray Pack_Image::Read(int page, int slot, int offset, int count) const
{
    // A slot never written reads as erased bytes. A range that runs past the end of the slot comes
    // back shorter than count.
    const auto found = m_slots.find({page, slot});
    return (found == m_slots.end() ? QByteArray(slot_size, erased) : found->second).mid(offset, count);
}

void Pack_Image::Write(int page, int slot, int offset, QByteArrayView bytes)
{
    Put(m_slots.try_emplace({page, slot}, slot_size, erased).first->second, offset, bytes);
}

QByteArray Pack_Image::Day_File(QDate day) const
{
    const auto line = [&](int page) { return Read(page, day.day(), 0, block_size).toHex().toUpper(); };
    return line(day.month()) + "\r\n" + line(distance_page) + "\r\n" + line(third_page) +
           Read(0, 0, 42, 3).toHex().toUpper() + "\r\n";
}

} // namespace tavik
