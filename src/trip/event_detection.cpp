#include "trip/event_detection.h"

#include <algorithm>

namespace tavik {
namespace {

constexpr int last_second = seconds_per_day - 1;

/// The first second from `from` on that matches, or `seconds_per_day`. Events are rare, so whole blocks
/// are ruled out first, in a loop that the compiler turns into vector instructions.
template <class Test>
int Next_Second(int from, Test matches)
{
    constexpr int block = 32;
    for (; from + block <= seconds_per_day; from += block) {
        quint8 any = 0;
        for (int i = 0; i < block; ++i)
            any |= static_cast<quint8>(matches(from + i));
        if (any != 0)
            break;
    }
    while (from < seconds_per_day && !matches(from))
        ++from;
    return from;
}

/// Calls `found(start, end)` for each unbroken run of matching seconds; `end` is the second after it.
/// Second 0 starts no run.
template <class Test, class Found>
void For_Each_Run(Test matches, Found found)
{
    for (int start = Next_Second(1, matches); start < seconds_per_day;) {
        const int end = Next_Second(start, [=](int second) { return !matches(second); });
        found(start, end);
        start = Next_Second(end, matches);
    }
}

QString Period_Text(int start, int end)
{
    return Period_Event_Entry{Hhmmss_Text(start), Hhmmss_Text(std::min(end, last_second)),
                              Hhmmss_Text(end - start)}
        .Text();
}

/// A speed threshold as a number that is cheap to compare and means the same for any byte.
qint16 Narrowed(int threshold)
{
    return static_cast<qint16>(std::clamp(threshold, -256, 256));
}

void Detect_Speed_Changes(const quint8* speed, const Standards& standards, Day_Events& events)
{
    const qint16 least_rise = Narrowed(standards.B_Val10);
    const qint16 least_fall = Narrowed(std::max(standards.B_Val9, 1));
    const auto rises = [=](int s) { return static_cast<qint16>(speed[s] - speed[s - 1]) >= least_rise; };
    const auto falls = [=](int s) { return static_cast<qint16>(speed[s - 1] - speed[s]) >= least_fall; };
    const auto collect = [=](auto matches, int& count, QString& list) {
        for (int s = Next_Second(1, matches); s < seconds_per_day; s = Next_Second(s + 1, matches)) {
            ++count;
            list += Speed_Change_Event_Entry{Hhmmss_Text(s), speed[s - 1], speed[s]}.Text();
        }
    };
    collect(rises, events.counts.quick_accelerations, events.quick_accelerations);
    collect(falls, events.counts.quick_brakes, events.quick_brakes);
}

void Detect_Long_Overspeeds(const quint8* speed, qint16 limit, qint64 threshold, Day_Events& events)
{
    For_Each_Run([=](int s) { return speed[s] > limit; },
                 [&](int start, int end) {
                     if (end - start <= threshold || start == last_second)
                         return;
                     ++events.counts.long_overspeeds;
                     events.long_overspeeds += Period_Text(start, end);
                 });
}

void Detect_Idles(const quint8* speed, const quint8* engine, qint64 threshold, Day_Events& events)
{
    For_Each_Run([=](int s) -> bool { return (speed[s] == 0) & (engine[s] != 0); },
                 [&](int start, int end) {
                     if (end - start <= threshold || end == seconds_per_day)
                         return;
                     // An idle of several times the threshold counts as often.
                     events.counts.idles += threshold > 0 ? static_cast<int>((end - start) / threshold) : 1;
                     events.idles += Period_Text(start, end);
                 });
}

} // namespace

Day_Events Detect_Events(Second_Values speeds, Second_Values engine, int limit, const Standards& standards)
{
    Day_Events events;
    Detect_Speed_Changes(speeds.data(), standards, events);
    Detect_Long_Overspeeds(speeds.data(), Narrowed(limit), standards.B_Val11 * 60LL, events);
    Detect_Idles(speeds.data(), engine.data(), standards.B_Val12 * 60LL, events);
    return events;
}

} // namespace tavik
