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
  bool isEnabled() const { return enabled_; }

 signals:
  void timeout();

 private:
  friend struct TimerDriver;
  void fire();
  void restart();

  int interval_;
  bool enabled_ = false;
  QTimer real_;
  std::int64_t due_ = 0;  // manual clock only
  std::uint64_t order_ = 0;
};

// Switches every timer to a manual clock (tests) or back to real time.
void UseManualTimers(bool manual);
bool ManualTimers();
// Moves the manual clock on by ms, firing due timers in time order.
void AdvanceTimers(int ms);
// Runs timers until none is enabled or maxMs of manual time have passed.
void RunTimersUntilIdle(int maxMs = 600000);
