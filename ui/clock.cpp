#include "ui/clock.h"

namespace {
std::function<QDateTime()>& clockOverride() {
  static std::function<QDateTime()> c;
  return c;
}
}  // namespace

QDateTime Now() {
  return clockOverride() ? clockOverride()() : QDateTime::currentDateTime();
}
// Without the local time zone, which costs a look at the zone file on every call.
std::int64_t NowMilliseconds() {
  return clockOverride() ? clockOverride()().toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
}
void SetClock(std::function<QDateTime()> c) {
  clockOverride() = std::move(c);
}
