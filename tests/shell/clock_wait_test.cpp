// The displays of the seconds wait for the next clock second instead of
// polling: a big clock left alone wakes about once a second.
#include <gtest/gtest.h>

#include "shell/system_services.h"
#include "tests/support/fake_machine.h"

namespace shell {
namespace {

TEST(ClockWait, MillisecondsToTheNextSecond) {
  struct Case {
    int64_t micros;
    int expected;
  };
  // Just on a second, within its first millisecond, in the middle, at its
  // last microsecond, and the same before 1970, where division cuts the
  // other way.
  const Case cases[] = {
      {1'797'937'200'000'000, 1000},
      {1'797'937'200'000'999, 1000},
      {1'797'937'200'001'000, 999},
      {1'797'937'200'500'400, 500},
      {1'797'937'200'999'999, 1},
      {-1, 1},
      {-999'000, 999},
      {-1'000'000, 1000},
  };
  for (const Case& c : cases) {
    fake::FakeClock clock(c.micros);
    EXPECT_EQ(clock.MillisecondsToNextSecond(), c.expected) << c.micros;
  }
}

TEST(ClockWait, BigClockWakesOnceASecond) {
  fake::FakeMachine m;
  // From 0.3 s into a second, 10 s without a key, then ESC.
  m.clock.SetSystemMicros(fake::kDefaultStartMicros + 300'000);
  m.console.Pause(10'000);
  m.console.Keys("\x1b");
  const int before = m.console.Presents();
  BigClock(m.program);
  EXPECT_TRUE(m.console.ScriptDone());
  // Each wait sends the screen once: the ten turns of the second and the
  // key; a poll every few milliseconds would send it hundreds of times.
  EXPECT_LE(m.console.Presents() - before, 13);
  EXPECT_GE(m.console.Presents() - before, 10);
}

}  // namespace
}  // namespace shell
