#include "platform/clock.h"

#include <thread>

namespace tavik {

Clock System_Clock()
{
    return {.now = [] { return QDateTime::currentDateTime(); },
            .sleep = [](std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }};
}

Clock g_Clock = System_Clock();

QDateTime Now()
{
    return g_Clock.now();
}

QDate Today()
{
    return Now().date();
}

void Sleep(std::chrono::milliseconds duration)
{
    g_Clock.sleep(duration);
}

} // namespace tavik
