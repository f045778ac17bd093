#include "orbit/time.h"

#include <gtest/gtest.h>

namespace orbit {
namespace {

// The Julian date of 0h UT is the day number's moment on the Julian scale:
// 1978 January 1, 0h UT is JD 2443509.5, also across the months that count
// as 13 and 14 of the year before and the century's leap day.
TEST(Time, JulianDateAt0hAndTheDayNumberAgree) {
  struct Case {
    WorkingDate date;
    long double julianDate;
  };
  const Case cases[] = {
      {{1, 1, 78}, 2443509.5L},  {{28, 2, 100}, 2451602.5L},  {{29, 2, 100}, 2451603.5L},
      {{1, 3, 100}, 2451604.5L}, {{17, 12, 126}, 2461391.5L}, {{31, 12, 199}, 2488068.5L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.date.Day << "." << c.date.Month << "." << c.date.YearSince1900);
    EXPECT_EQ(JulianDateAt0h(c.date), c.julianDate);
    EXPECT_EQ(ComputeDayNumber(c.date.YearSince1900, c.date.Month, c.date.Day) + 2443509.5L,
              c.julianDate);
  }
}

// Greenwich sidereal time of the own model: 100.293 degrees at day 0 and
// 360.985647 a day, reduced to a turn.
TEST(Time, SiderealTimeOfTheDayNumber) {
  EXPECT_DOUBLE_EQ(SiderealTime(0), 100.293);
  EXPECT_NEAR(SiderealTime(1), 100.293 + 0.985647, 1e-9);
  EXPECT_NEAR(SiderealTime(17882.220833333), 165.350317711, 1e-6);
  EXPECT_GE(SiderealTime(-0.5), 0);
  EXPECT_LT(SiderealTime(-0.5), 360);
}

}  // namespace
}  // namespace orbit
