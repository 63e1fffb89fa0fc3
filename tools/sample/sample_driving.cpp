/*
 * Simulates one driver's shift second by second from a seeded generator. Drive_Shift alternates
 * rounds of driving with idling and breaks; the rounds are made of speed changes, cruising and
 * stops. All running seconds end up in Pass_Second, which alone records speed, engine, battery and
 * distance and moves the clock. The order of random draws shapes the result, so an added or moved
 * draw changes the data for a given seed.
 */
#include "sample/sample_fleet.h"

#include <algorithm>
#include <random>

namespace tavik {
namespace {

constexpr int idle_engine = 4;

class Driver {
public:
    // m_random is declared before m_haste, so it is already seeded when Between draws from it
    // here.
    explicit Driver(unsigned seed) : m_random(seed), m_haste(Between(0, 6)) {}

    Driven_Day Drive_Shift()
    {
        m_second = Between(5 * seconds_per_hour, 9 * seconds_per_hour);
        // Starting between 05:00 and 09:00, the shift is due to end between 13:00 and 20:00,
        // though a round under way is finished first.
        const int end = m_second + Between(8 * seconds_per_hour, 11 * seconds_per_hour);
        Idle(Between(120, 480));
        while (m_second < end) {
            Drive_Round();
            Idle(Chance(25) ? Between(320, 700) : Between(20, 90));
            // A break skips the clock ahead without recording, so those seconds keep their initial
            // values, unlike idling, which records a running engine.
            m_second += Between(5 * 60, 50 * 60);
        }
        // Moves the day out, so a Driver serves for one shift.
        return std::move(m_day);
    }

private:
    // The standard distributions differ between libraries.
    int Between(int low, int high) { return low + static_cast<int>(m_random() % (high - low + 1)); }
    bool Chance(int percent) { return Between(1, 100) <= percent; }

    void Drive_Round()
    {
        for (int legs = Between(6, 14); legs > 0; --legs) {
            const bool is_open_road = Chance(22);
            const int cruise = is_open_road
                                   ? Between(62, 78) + (Chance(8 + 4 * m_haste) ? Between(10, 26) : 0)
                                   : Between(28, 58);
            Change_Speed(cruise, Chance(2 + m_haste / 2));
            Cruise(cruise, is_open_road ? Between(200, 560) : Between(50, 200));
            Change_Speed(0, Chance(3 + m_haste / 2));
            Idle(Between(10, 80));
        }
    }

    void Change_Speed(int target, bool is_hard)
    {
        while (m_speed != target) {
            // Just the first second of a hard change is hard. Braking from 50 with a step of 15
            // gives 35, then falls by 1 to 4 a second; the clamp stops it exactly at the target.
            const int step = std::exchange(is_hard, false) ? Between(11, 18) : Between(1, 4);
            Pass_Second(m_speed + std::clamp(target - m_speed, -step, step));
        }
    }

    void Cruise(int speed, int seconds)
    {
        for (; seconds > 0; --seconds)
            Pass_Second(std::clamp(m_speed + (Chance(35) ? Between(-1, 1) : 0), speed - 6, speed + 2));
    }

    void Idle(int seconds)
    {
        for (; seconds > 0; --seconds)
            Pass_Second(0);
    }

    void Pass_Second(int speed)
    {
        // Must be worked out before m_speed is overwritten. Speeding up from 33 to 36 stores
        // engine 4 + 3 + 3 = 10.
        const int load = speed > m_speed + 1 ? 3 : 0;
        m_speed = speed;
        // Seconds past midnight are dropped, but the clock still advances so that the shift can
        // end.
        if (m_second < seconds_per_day) {
            m_day.seconds.Speeds()[m_second] = static_cast<quint8>(speed);
            m_day.seconds.Engine()[m_second] = static_cast<quint8>(idle_engine + speed / 11 + load);
            m_day.seconds.Set_Battery(m_second, static_cast<quint16>(speed == 0 ? 264 : 276));
            // Kilometres an hour over 3.6 are the metres of one second: 72 adds 20.
            m_day.metres[m_second / 60] += static_cast<float>(speed) / 3.6F;
        }
        ++m_second;
    }

    std::mt19937 m_random;
    int m_haste;
    int m_second = 0;
    int m_speed = 0;
    Driven_Day m_day;
};

} // namespace

Driven_Day Drive_Sample_Day(unsigned seed)
{
    return Driver(seed).Drive_Shift();
}

} // namespace tavik
