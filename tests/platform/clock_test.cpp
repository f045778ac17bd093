/*
 * Checks the calendar arithmetic behind the clock and then the setting of a clock's date and time.
 * DaysFromCivil and CivilFromDays are tested as inverses through a day count that is 0 on 1
 * January 1970, with the weekday derived from the same count. The clock tests run on a fake clock,
 * so the expected times are exact.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include "tests/support/fake_machine.h"

namespace {

// Each row is checked in both directions: date to day count, then day count back to date and
// weekday.
TEST(Clock, CivilDatesRoundTrip) {
  const struct {
    int y, m, d;
    // Days since 1 January 1970, negative before it.
    int64_t days;
    // 0 is Sunday and 6 is Saturday; 1 January 1970 was a Thursday, hence 4.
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

// Leap years, the century years 1900 (none), 2000 (one) and 2100 (none),
// the DOS range 1980-2099 and the ends of the calendar's 400-year cycle.
TEST(Clock, CivilDaysOverCenturiesAndLeapYears) {
  // Years are numbered through zero, so 31 December of year -1 is the day right before 1 January
  // of year 0. The Gregorian rules are carried back past their introduction.
  const struct {
    int y, m, d;
    int64_t days;
    int dow;
  } cases[] = {
      {0, 1, 1, -719528, 6},     {-1, 12, 31, -719529, 5},   {1, 1, 1, -719162, 1},
      {1600, 2, 29, -135081, 2}, {1899, 12, 31, -25568, 0},  {1900, 2, 28, -25509, 3},
      {1900, 12, 31, -25203, 1}, {1904, 2, 29, -24048, 1},   {1969, 12, 31, -1, 3},
      {1980, 1, 1, 3652, 2},     {1999, 12, 31, 10956, 5},   {2000, 1, 1, 10957, 6},
      {2000, 3, 1, 11017, 3},    {2000, 12, 31, 11322, 0},   {2023, 3, 1, 19417, 3},
      {2024, 2, 29, 19782, 4},   {2099, 12, 31, 47481, 4},   {2100, 2, 28, 47540, 0},
      {2100, 3, 1, 47541, 1},    {9999, 12, 31, 2932896, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
    EXPECT_EQ(platform::DaysFromCivil(c.y, c.m, c.d), c.days);
    const platform::DosDate d = platform::CivilFromDays(c.days);
    EXPECT_EQ(d.year, c.y);
    EXPECT_EQ(d.month, c.m);
    EXPECT_EQ(d.day, c.d);
    EXPECT_EQ(d.dayOfWeek, c.dow);
    EXPECT_TRUE(platform::IsValidDate(c.y, c.m, c.d));
    // 400 years on, the day is 146097 days later and the same weekday,
    // far beyond the years a calendar library usually takes.
    for (const int cycles : {-20000, -100, 1, 100, 20000}) {
      // 400 years hold 400 * 365 + 97 leap days = 146097 days, which is 20871 whole weeks, so the
      // weekday comes round again. The product is taken in 64 bits because 20000 * 146097 is about
      // 2.9 billion, more than a 32-bit int holds.
      const int64_t later = c.days + int64_t{cycles} * 146'097;
      EXPECT_EQ(platform::DaysFromCivil(c.y + 400 * cycles, c.m, c.d), later) << cycles;
      const platform::DosDate far = platform::CivilFromDays(later);
      EXPECT_EQ(far.year, c.y + 400 * cycles);
      EXPECT_EQ(far.month, c.m);
      EXPECT_EQ(far.day, c.d);
      EXPECT_EQ(far.dayOfWeek, c.dow);
    }
  }
}

TEST(Clock, MonthEndsRollOver) {
  const int lengths[2][12] = {{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                              {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};
  for (const int year : {1900, 1999, 2000, 2023, 2024, 2100}) {
    const bool leap = year == 2000 || year == 2024;
    for (int month = 1; month <= 12; ++month) {
      SCOPED_TRACE(testing::Message() << year << "-" << month);
      // The leap flag picks the row of the table: false is row 0, true is row 1.
      const int last = lengths[leap][month - 1];
      EXPECT_TRUE(platform::IsValidDate(year, month, last));
      EXPECT_FALSE(platform::IsValidDate(year, month, last + 1));
      const platform::DosDate next =
          platform::CivilFromDays(platform::DaysFromCivil(year, month, last) + 1);
      EXPECT_EQ(next.day, 1);
      // Month 12 gives 12 % 12 + 1 = 1, and the other months simply move on by one.
      EXPECT_EQ(next.month, month % 12 + 1);
      EXPECT_EQ(next.year, month == 12 ? year + 1 : year);
      // A day past the end counts on into the next month.
      EXPECT_EQ(platform::DaysFromCivil(year, month, last + 1),
                platform::DaysFromCivil(next.year, next.month, 1));
    }
  }
}

TEST(Clock, InvalidDates) {
  // The 257s would pass as 1 if a month or day were cut to a byte before the check, and the
  // negative values guard against unsigned conversion.
  const struct {
    int y, m, d;
  } cases[] = {
      {1900, 2, 29}, {2100, 2, 29}, {2023, 2, 29}, {2024, 4, 31}, {2024, 0, 1},   {2024, 13, 1},
      {2024, 1, 0},  {2024, 1, 32}, {2024, 1, -1}, {2024, -1, 1}, {2024, 257, 1}, {2024, 1, 257},
  };
  for (const auto& c : cases)
    EXPECT_FALSE(platform::IsValidDate(c.y, c.m, c.d)) << c.y << "-" << c.m << "-" << c.d;
}

// Date and time are set in separate calls and together give 31 December 1999, 23:59:58. Three
// seconds later the clock must have carried through minute, hour, day, month and year.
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
  // The system time advances by the sleep alone; setting the clock has not moved it.
  EXPECT_EQ(clock.SystemMillis(), fake::kDefaultStartMicros / 1000 + 3000);
}

TEST(Clock, RefusedDatesAndTimesChangeNothing) {
  fake::FakeClock clock;
  EXPECT_FALSE(clock.SetDate(2026, 2, 31));
  // A real calendar date, but before 1980, where the clock's range begins.
  EXPECT_FALSE(clock.SetDate(1979, 1, 1));
  EXPECT_FALSE(clock.SetDate(2026, 13, 1));
  EXPECT_FALSE(clock.SetTime(24, 0, 0, 0));
  EXPECT_FALSE(clock.SetTime(0, 60, 0, 0));
  // Both a refused date and a refused time must leave the offset as it was.
  EXPECT_EQ(clock.NowMicros(), fake::kDefaultStartMicros);
  // The earlier refusals do not block a valid date, here a leap day.
  EXPECT_TRUE(clock.SetDate(2024, 2, 29));
}

}  // namespace
