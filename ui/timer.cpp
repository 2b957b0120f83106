#include "ui/timer.h"

#include <QElapsedTimer>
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
  // A coarse timer may tick up to a millisecond late or early; the windows' 20 ms steps
  // are short enough for that to show.
  real_.setTimerType(Qt::PreciseTimer);
  connect(&real_, &QTimer::timeout, this, &Timer::fire);
  TimerDriver::get().timers.insert(this);
}

Timer::~Timer() { TimerDriver::get().timers.erase(this); }

void Timer::restart(int firstMs) {
  auto& d = TimerDriver::get();
  real_.stop();
  if (!enabled_) return;
  const int first = std::max(1, firstMs >= 0 ? firstMs : interval_);
  if (d.manual) {
    due_ = d.now + first;
    order_ = ++d.counter;
  } else {
    real_.start(first);
    realDue_ = TimerClock() + first;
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

void Timer::EnableWithin(int firstMs) {
  enabled_ = true;
  restart(std::max(1, firstMs));
}

int Timer::Lateness() const {
  return static_cast<int>(std::max<std::int64_t>(0, TimerClock() - firedDue_));
}

void Timer::fire() {
  if (TimerDriver::get().manual) {
    firedDue_ = TimerDriver::get().now;
  } else {
    const int every = std::max(1, interval_);
    firedDue_ = realDue_;
    realDue_ += every;
    // After a shortened first countdown the real timer goes back to the interval.
    if (real_.interval() != every) {
      real_.setInterval(every);
      realDue_ = TimerClock() + every;
    }
  }
  if (enabled_) emit timeout();
}

void UseManualTimers(bool manual) { TimerDriver::get().setManual(manual); }

bool ManualTimers() { return TimerDriver::get().manual; }

std::int64_t TimerClock() {
  if (TimerDriver::get().manual) return TimerDriver::get().now;
  static QElapsedTimer steady = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return steady.elapsed();
}

void AdvanceTimers(int ms) { TimerDriver::get().advance(ms); }

void RunTimersUntilIdle(int maxMs) { TimerDriver::get().runUntilIdle(maxMs); }
