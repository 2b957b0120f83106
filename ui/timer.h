#pragma once
#include <QObject>
#include <QTimer>
#include <cstdint>

// A user-interface timer with the semantics the windows are written for: while enabled it
// fires every interval; a one-shot handler disables it first. All timers go through one
// driver: real QTimers in the program, or a manual clock in tests, where AdvanceTimers()
// runs whatever falls due without waiting.
class Timer : public QObject {
  Q_OBJECT
 public:
  explicit Timer(int intervalMs = 20, QObject* parent = nullptr);
  ~Timer() override;

  void setInterval(int ms);  // restarts the countdown when enabled
  int interval() const { return interval_; }
  void setEnabled(bool on);  // enabling a disabled timer starts a fresh countdown
  // Enables the timer so that its first tick falls one interval after `start` (TimerClockNs),
  // however much of that is gone already, but at least a millisecond from now: an opener
  // that has spent part of the wait, or a chain of timers keeping to its total. Later
  // ticks keep the interval.
  void EnableFrom(std::int64_t start);
  // Inside a tick's handler: when the tick was due (TimerClockNs).
  std::int64_t DueAt() const { return firedDue_; }
  // While enabled: when the next tick falls due (TimerClockNs); 0 while disabled.
  std::int64_t NextDue() const;
  bool isEnabled() const { return enabled_; }

 signals:
  void timeout();

 private:
  friend struct TimerDriver;
  void fire();
  void restart(int firstMs = -1);
  void arm(std::int64_t due);  // real clock only

  int interval_;
  bool enabled_ = false;
  QTimer real_;
  std::int64_t due_ = 0;       // manual clock only, in milliseconds
  std::int64_t realDue_ = 0;   // TimerClockNs when the running countdown ends
  std::int64_t firedDue_ = 0;  // TimerClockNs when the tick being handled was due
  std::uint64_t order_ = 0;
};

// Switches every timer to a manual clock (tests) or back to real time.
void UseManualTimers(bool manual);
bool ManualTimers();
// Moves the manual clock on by ms, firing due timers in time order.
void AdvanceTimers(int ms);
// The timers' own clock in milliseconds: the manual clock in tests, a steady clock otherwise.
std::int64_t TimerClock();
// The same clock in nanoseconds, for moments finer than a millisecond.
std::int64_t TimerClockNs();
constexpr std::int64_t kTimerNsPerMs = 1'000'000;
// Runs timers until none is enabled or maxMs of manual time have passed.
void RunTimersUntilIdle(int maxMs = 600000);
