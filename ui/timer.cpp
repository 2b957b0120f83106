#include "ui/timer.h"

#include <algorithm>
#include <set>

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
      if (!best || t->due_ < best->due_ || (t->due_ == best->due_ && t->order_ < best->order_))
        best = t;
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
  real_.setSingleShot(false);
  connect(&real_, &QTimer::timeout, this, &Timer::fire);
  TimerDriver::get().timers.insert(this);
}

Timer::~Timer() { TimerDriver::get().timers.erase(this); }

void Timer::restart() {
  auto& d = TimerDriver::get();
  real_.stop();
  if (!enabled_) return;
  if (d.manual) {
    due_ = d.now + std::max(1, interval_);
    order_ = ++d.counter;
  } else {
    real_.start(std::max(1, interval_));
  }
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

void Timer::fire() {
  if (enabled_) emit timeout();
}

void UseManualTimers(bool manual) { TimerDriver::get().setManual(manual); }

bool ManualTimers() { return TimerDriver::get().manual; }

void AdvanceTimers(int ms) { TimerDriver::get().advance(ms); }

void RunTimersUntilIdle(int maxMs) { TimerDriver::get().runUntilIdle(maxMs); }
