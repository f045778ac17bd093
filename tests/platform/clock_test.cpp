/*
 * Checks the calendar conversion and a settable clock, whose date and time can be moved while the
 * system time beneath runs on unaffected.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include "tests/support/fake_machine.h"

namespace {

// Day 0 is 1 January 1970, a Thursday, and weekdays count from Sunday = 0. The 1900 row has a
// negative day number, where a plain remainder would give a negative weekday.
TEST(Clock, CivilDatesRoundTrip) {
  const struct {
    int y, m, d;
    int64_t days;
    int dow;
  } cases[] = {
      {1970, 1, 1, 0, 4},       {2000, 2, 29, 11016, 2}, {1989, 12, 31, 7304, 0},
      {2026, 12, 22, 20809, 2}, {1900, 3, 1, -25508, 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::DaysFromCivil(c.y, c.m, c.d), c.days);
    platform::DosDate d = platform::CivilFromDays(c.days);
    EXPECT_EQ(d.year, c.y);
    EXPECT_EQ(d.month, c.m);
    EXPECT_EQ(d.day, c.d);
    EXPECT_EQ(d.dayOfWeek, c.dow) << c.y << "-" << c.m << "-" << c.d;
  }
}

TEST(Clock, SettingDateAndTimeMovesOnlyTheOffset) {
  fake::FakeClock clock;  // 2026-12-22 11:00:00 UTC
  EXPECT_EQ(clock.GetDate().day, 22);
  ASSERT_TRUE(clock.SetDate(1999, 12, 31));
  ASSERT_TRUE(clock.SetTime(23, 59, 58, 0));
  clock.Sleep(3000);  // the set clock runs on
  platform::DosDate d = clock.GetDate();
  platform::DosTime t = clock.GetTime();
  EXPECT_EQ(d.year, 2000);
  EXPECT_EQ(d.month, 1);
  EXPECT_EQ(d.day, 1);
  EXPECT_EQ(t.hour, 0);
  EXPECT_EQ(t.minute, 0);
  EXPECT_EQ(t.second, 1);
  // Only the three slept seconds show here; the jump to 1999 does not.
  EXPECT_EQ(clock.SystemMillis(), fake::kDefaultStartMicros / 1000 + 3000);
}

// Years before 1980 are refused, as are days the month lacks; 29 February passes in a leap year.
TEST(Clock, RefusedDatesAndTimesChangeNothing) {
  fake::FakeClock clock;
  EXPECT_FALSE(clock.SetDate(2026, 2, 31));
  EXPECT_FALSE(clock.SetDate(1979, 1, 1));
  EXPECT_FALSE(clock.SetDate(2026, 13, 1));
  EXPECT_FALSE(clock.SetTime(24, 0, 0, 0));
  EXPECT_FALSE(clock.SetTime(0, 60, 0, 0));
  EXPECT_EQ(clock.NowMicros(), fake::kDefaultStartMicros);
  EXPECT_TRUE(clock.SetDate(2024, 2, 29));
}

}  // namespace
