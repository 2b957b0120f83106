#pragma once
#include <QDateTime>
#include <cstdint>
#include <functional>

// Wall-clock time for seeding, dates on print-outs and elapsed-time rules. Tests set a
// fixed clock. Timers do not use this: they go through the timer driver (ui/timer.h).
QDateTime Now();
std::int64_t NowMilliseconds();
void SetClock(std::function<QDateTime()> clock);  // empty function: back to the real clock
