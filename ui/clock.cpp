#include "ui/clock.h"

namespace {
std::function<QDateTime()>& clockOverride() {
  static std::function<QDateTime()> c;
  return c;
}
}  // namespace

QDateTime Now() { return clockOverride() ? clockOverride()() : QDateTime::currentDateTime(); }
std::int64_t NowMilliseconds() { return Now().toMSecsSinceEpoch(); }
void SetClock(std::function<QDateTime()> c) { clockOverride() = std::move(c); }
