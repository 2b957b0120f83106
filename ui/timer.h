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
  // Enables the timer with a first countdown of firstMs instead of the interval (an opener
  // that has already spent part of the wait); later ticks keep the interval.
  void EnableWithin(int firstMs);
  // Inside a tick's handler: how many milliseconds the tick runs behind its due time, so
  // that a chain of timers can keep to its total.
  int Lateness() const;
  bool isEnabled() const { return enabled_; }

 signals:
  void timeout();

 private:
  friend struct TimerDriver;
  void fire();
  void restart(int firstMs = -1);

  int interval_;
  bool enabled_ = false;
  QTimer real_;
  std::int64_t due_ = 0;  // manual clock only
  std::int64_t realDue_ = 0;   // TimerClock when the running countdown ends
  std::int64_t firedDue_ = 0;  // when the tick being handled was due
  std::uint64_t order_ = 0;
};

// Switches every timer to a manual clock (tests) or back to real time.
void UseManualTimers(bool manual);
bool ManualTimers();
// Moves the manual clock on by ms, firing due timers in time order.
void AdvanceTimers(int ms);
// The timers' own clock in milliseconds: the manual clock in tests, a steady clock otherwise.
std::int64_t TimerClock();
// Runs timers until none is enabled or maxMs of manual time have passed.
void RunTimersUntilIdle(int maxMs = 600000);
