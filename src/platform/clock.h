#pragma once

#include <QDateTime>
#include <chrono>
#include <functional>

namespace tavik {

/// The program's only source of time, so that tests can replace it.
struct Clock {
    std::function<QDateTime()> now;
    std::function<void(std::chrono::milliseconds)> sleep;
};

Clock System_Clock();
extern Clock g_Clock;

QDateTime Now();
QDate Today();
void Sleep(std::chrono::milliseconds duration);

} // namespace tavik
