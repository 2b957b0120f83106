#include "ui/timer.h"

#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <climits>
#include <set>
#include <thread>

namespace {
const QElapsedTimer& Steady() {
  static const QElapsedTimer steady = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return steady;
}
}  // namespace

struct TimerDriver {
  bool manual = false;
  std::int64_t now = 0;
  std::uint64_t counter = 0;
  std::set<Timer*> timers;

  static TimerDriver& get() {
    static TimerDriver d;
    return d;
  }

  Timer* nextDue(std::int64_t limit) const {
    Timer* best = nullptr;
    for (Timer* t : timers) {
      if (!t->enabled_ || t->due_ > limit) continue;
      if (!best || t->due_ < best->due_ || (t->due_ == best->due_ && t->order_ < best->order_)) best = t;
    }
    return best;
  }

  void setManual(bool m) {
    manual = m;
    for (Timer* t : timers) t->restart();
  }

  void runUntilIdle(int maxMs) {
    std::int64_t end = now + maxMs;
    while (now < end) {
      Timer* t = nextDue(end);
      if (!t) break;
      advance(t->due_ - now);
    }
  }

  void advance(std::int64_t ms) {
    std::int64_t target = now + ms;
    while (Timer* t = nextDue(target)) {
      now = std::max(now, t->due_);
      t->due_ = now + std::max(1, t->interval_);
      t->order_ = ++counter;
      t->fire();
    }
    now = target;
  }
};

Timer::Timer(int intervalMs, QObject* parent) : QObject(parent), interval_(intervalMs) {
  real_.setSingleShot(true);  // armed again for each tick, from when the last was due
  // A coarse timer may tick up to a millisecond late or early; the windows' 20 ms steps
  // are short enough for that to show.
  real_.setTimerType(Qt::PreciseTimer);
  connect(&real_, &QTimer::timeout, this, &Timer::fire);
  TimerDriver::get().timers.insert(this);
}

Timer::~Timer() {
  TimerDriver::get().timers.erase(this);
}

void Timer::restart(int firstMs) {
  auto& d = TimerDriver::get();
  real_.stop();
  if (!enabled_) return;
  const int first = std::max(1, firstMs >= 0 ? firstMs : interval_);
  if (d.manual) {
    due_ = d.now + first;
    order_ = ++d.counter;
  } else {
    arm(TimerClockNs() + first * kTimerNsPerMs);
  }
}

void Timer::arm(std::int64_t due) {
  realDue_ = due;
  // The event loop sleeps in whole milliseconds, rounded up, so a timer wakes up to one
  // late: it is armed a millisecond short and the tick waits out the rest.
  const std::int64_t left = due - TimerClockNs();
  real_.start(static_cast<int>(std::clamp<std::int64_t>(left / kTimerNsPerMs - 1, 0, INT_MAX)));
}

void Timer::setInterval(int ms) {
  interval_ = ms;
  restart();
}

void Timer::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  restart();
}

void Timer::EnableFrom(std::int64_t start) {
  enabled_ = true;
  const std::int64_t now = TimerClockNs();
  const std::int64_t due = std::max(start + interval_ * kTimerNsPerMs, now + kTimerNsPerMs);
  if (TimerDriver::get().manual) {
    restart(static_cast<int>((due - now + kTimerNsPerMs - 1) / kTimerNsPerMs));
  } else {
    real_.stop();
    arm(due);
  }
}

void Timer::fire() {
  if (TimerDriver::get().manual) {
    firedDue_ = TimerClockNs();
  } else {
    if (!enabled_) return;
    std::int64_t now = TimerClockNs();
    if (realDue_ - now > 2 * kTimerNsPerMs) {  // woken well before its time: wait on
      arm(realDue_);
      return;
    }
    if (realDue_ > now) {
      std::this_thread::sleep_for(std::chrono::nanoseconds(realDue_ - now));
      now = TimerClockNs();
    }
    firedDue_ = realDue_;
    // The next countdown runs from this one's due time; a tick held up past it is not
    // made up for.
    const std::int64_t every = std::max(1, interval_) * kTimerNsPerMs;
    arm(realDue_ + every >= now ? realDue_ + every : now + every);
  }
  if (enabled_) emit timeout();
}

void UseManualTimers(bool manual) {
  TimerDriver::get().setManual(manual);
}

bool ManualTimers() {
  return TimerDriver::get().manual;
}

std::int64_t TimerClock() {
  if (TimerDriver::get().manual) return TimerDriver::get().now;
  return Steady().elapsed();
}

std::int64_t Timer::NextDue() const {
  if (!enabled_) return 0;
  return TimerDriver::get().manual ? due_ * kTimerNsPerMs : realDue_;
}

std::int64_t TimerClockNs() {
  if (TimerDriver::get().manual) return TimerDriver::get().now * kTimerNsPerMs;
  return Steady().nsecsElapsed();
}

void AdvanceTimers(int ms) {
  TimerDriver::get().advance(ms);
}

void RunTimersUntilIdle(int maxMs) {
  TimerDriver::get().runUntilIdle(maxMs);
}
