#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdint>
#include <vector>

#include "ui/random.h"
#include "ui/timer.h"

namespace {

TEST(Timers, ManualClockFiresInTimeOrderAndRepeatsWhileEnabled) {
  UseManualTimers(true);
  std::vector<QString> fired;
  Timer oneShot(50), repeating(20);
  QObject::connect(&oneShot, &Timer::timeout, [&] {
    oneShot.setEnabled(false);  // one-shot handlers disable themselves first
    fired.push_back("once");
  });
  QObject::connect(&repeating, &Timer::timeout, [&] { fired.push_back("tick"); });
  oneShot.setEnabled(true);
  repeating.setEnabled(true);
  AdvanceTimers(19);
  EXPECT_TRUE(fired.empty());
  AdvanceTimers(41);  // now at 60 ms
  EXPECT_EQ(fired, (std::vector<QString>{"tick", "tick", "once", "tick"}));
  repeating.setEnabled(false);
  AdvanceTimers(1000);
  EXPECT_EQ(fired.size(), 4u);
}

TEST(Timers, EnablingAgainStartsAFreshCountdownAndIdleRunStops) {
  UseManualTimers(true);
  int n = 0;
  Timer t(100);
  QObject::connect(&t, &Timer::timeout, [&] {
    t.setEnabled(false);
    if (++n < 3) t.setEnabled(true);  // a chain of one-shots, as the windows build them
  });
  t.setEnabled(true);
  AdvanceTimers(60);
  t.setEnabled(false);
  t.setEnabled(true);
  AdvanceTimers(60);
  EXPECT_EQ(n, 0) << "the restart put the tick at 160 ms";
  RunTimersUntilIdle();
  EXPECT_EQ(n, 3);
}

// An opener that has already spent part of the wait shortens only the first countdown,
// and a tick knows when it was due, for the next timer of a chain to count from.
TEST(Timers, FirstCountdownFromAnEarlierStartThenTheInterval) {
  UseManualTimers(true);
  struct Case {
    int spent, firstTick;
  } cases[] = {{13, 7}, {0, 20}, {20, 1}, {25, 1}};
  for (const Case& c : cases) {
    std::vector<std::int64_t> at;
    Timer t(20);
    QObject::connect(&t, &Timer::timeout, [&] {
      at.push_back(TimerClock());
      EXPECT_EQ(t.DueAt(), TimerClockNs());
    });
    const std::int64_t start = TimerClock();
    t.EnableFrom(TimerClockNs() - c.spent * kTimerNsPerMs);
    AdvanceTimers(c.firstTick + 40);
    t.setEnabled(false);
    ASSERT_EQ(at.size(), 3u) << "spent " << c.spent;
    EXPECT_EQ(at[0] - start, c.firstTick);
    EXPECT_EQ(at[1] - at[0], 20);
    EXPECT_EQ(at[2] - at[1], 20);
  }
}

TEST(Random, PinnedSeedsRepeatAndStayInRange) {
  SeedRandom(7);
  std::vector<int> first;
  for (int i = 0; i < 200; ++i) first.push_back(RandomInt(6));
  SeedRandom(7);
  Randomize();  // ignored while a seed is pinned
  for (int i = 0; i < 200; ++i) EXPECT_EQ(RandomInt(6), first[i]);
  for (int v : first) EXPECT_TRUE(v >= 0 && v < 6);
  for (int i = 0; i < 1000; ++i) {
    double r = Rnd();
    EXPECT_TRUE(r >= 0.0 && r < 1.0);
  }
  EXPECT_EQ(RandomInt(0), 0);
}

}  // namespace
