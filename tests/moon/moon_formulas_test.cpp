/*
 * Pins down the moon formulas with figures computed elsewhere: day count, quadrant choice,
 * position, phase, and the conversion and formatting of hours. The position tests feed a day
 * number for 0h, the hours since then and a station into ComputeMoonPosition, and read back hour
 * angle, declination, azimuth and elevation in degrees. The phase tests start from a calendar date
 * instead and hand the resulting MoonPhase on to IsWaxing. Most tests walk a table of cases, with
 * the input added to the failure message. They share only the station constants, so they can run
 * in any order.
 */
#include "moon/moon_formulas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace moon {
namespace {

// Expected figures were computed with python3 straight from the formulas
// (double precision), the direction of the Earth's vector with atan2.

// The centre of JO40AA.
constexpr double kLongitude = 8.041666666666666;
// A subsquare is 5 minutes of arc wide and 2.5 high, so its centre lies 2.5 minutes east of 8
// degrees and 1.25 minutes north of 50.
constexpr double kLatitude = 50.020833333333336;

// Day zero is noon on 31 December 1899, which is why every midnight ends in .5. For 9 February
// 1990: 32872.5 on 1 January, plus 31 days of January and 8 of February, gives 32911.5.
TEST(DayNumber1900, Dates) {
  struct Case {
    double day, month, year, expected;
  };
  const Case cases[] = {
      {1, 1, 1990, 32872.5}, {9, 2, 1990, 32911.5}, {28, 2, 1990, 32930.5},
      {1, 3, 1990, 32931.5}, {1, 1, 2000, 36524.5}, {31, 12, 1899, -0.5},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(DayNumber1900(c.day, c.month, c.year), c.expected)
        << c.day << "." << c.month << "." << c.year;
}

// The angle a is moved by the sign of x: a negative x adds half a circle, otherwise a negative a
// adds a full one, and x = 0 counts as positive. So -0.5 becomes 2.6415926535 or 5.783185307. The
// ten-digit pi is about 9e-11 short of the true one, far more than the tolerance, so putting a
// more exact pi into the function fails here.
TEST(FullCircleAngle, EachQuadrantWithTheProgramsPi) {
  struct Case {
    double a, x, expected;
  };
  const Case cases[] = {
      {0.0, 1.0, 0.0},
      {0.0, 0.0, 0.0},
      {0.0, -1.0, 3.1415926535},
      {0.5, 1.0, 0.5},
      {0.5, 0.0, 0.5},
      {0.5, -1.0, 3.6415926535},
      {-0.5, -1.0, 2.6415926535},
      {-0.5, 1.0, 5.783185307},
      {-0.5, 0.0, 5.783185307},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(FullCircleAngle(c.a, c.x), c.expected, 1e-12) << c.a << " " << c.x;
}

// The tight tolerance guards the arithmetic against any change; the loose one ties the same
// results to the two-decimal figures.
TEST(ComputeMoonPosition, FullMoonOfFebruary1990) {
  const MoonPosition m = ComputeMoonPosition(32911.5, 19.2, kLatitude, kLongitude);
  EXPECT_NEAR(m.HourAngle, 284.6147567927794, 1e-7);
  EXPECT_NEAR(m.Declination, 14.221128849001715, 1e-7);
  EXPECT_NEAR(m.Azimuth, 98.16104968212228, 1e-7);
  EXPECT_NEAR(m.Elevation, 24.500730294780762, 1e-7);
  // The figures as they are quoted to two decimals.
  EXPECT_NEAR(m.HourAngle, 284.61, 0.005);
  EXPECT_NEAR(m.Declination, 14.22, 0.005);
  EXPECT_NEAR(m.Azimuth, 98.16, 0.005);
  EXPECT_NEAR(m.Elevation, 24.50, 0.005);
}

// Elevation is signed and not cut off at zero, and the azimuth stays meaningful below the horizon:
// 305 degrees is the north-west, where the moon has set.
TEST(ComputeMoonPosition, BelowTheHorizon) {
  const MoonPosition m = ComputeMoonPosition(DayNumber1900(1, 1, 1990), 0.0, kLatitude, kLongitude);
  EXPECT_NEAR(m.HourAngle, 131.93928451317475, 1e-7);
  EXPECT_NEAR(m.Declination, -11.83558448795969, 1e-7);
  EXPECT_NEAR(m.Azimuth, 305.11538441471447, 1e-7);
  EXPECT_NEAR(m.Elevation, -40.410682898288044, 1e-7);
}

// An hour of 24 is accepted and not wrapped. Declination must agree almost to the last bit, since
// 32911.5 plus 24/24 is 32912.5; the other angles also depend on sidereal time and get a wider
// margin. The hour angle counts from Greenwich: 354.34 plus 8.04 degrees of east longitude is
// 362.38, just past the meridian, hence an azimuth slightly beyond 180.
TEST(ComputeMoonPosition, HourTwentyFourIsMidnightOfTheNextDay) {
  const MoonPosition late = ComputeMoonPosition(32911.5, 24.0, kLatitude, kLongitude);
  const MoonPosition next = ComputeMoonPosition(32912.5, 0.0, kLatitude, kLongitude);
  EXPECT_NEAR(late.HourAngle, 354.3423096831786, 1e-7);
  EXPECT_NEAR(late.Azimuth, 183.86588420988886, 1e-7);
  // The sidereal time runs on from both sides with slightly different rates.
  EXPECT_NEAR(late.HourAngle, next.HourAngle, 1e-3);
  EXPECT_DOUBLE_EQ(late.Declination, next.Declination);
  EXPECT_NEAR(late.Azimuth, next.Azimuth, 1e-3);
  EXPECT_NEAR(late.Elevation, next.Elevation, 1e-3);
}

// Thirty days cover more than one full round of the moon through its declinations. An angle of
// exactly 360 has to come out as 0. The two flags prove that the run met the moon on both sides of
// the horizon, so the bounds were not tested on one half only.
TEST(ComputeMoonPosition, AnglesStayBelow360OverAMonth) {
  bool sawBelow = false;
  bool sawAbove = false;
  for (int step = 0; step < 30 * 24 * 6; ++step) {
    const int day = step / 144;  // ten-minute steps, 144 a day
    const double dayNumber = 32872.5 + day;
    const double ut = (step % 144) / 6.0;
    const MoonPosition m = ComputeMoonPosition(dayNumber, ut, kLatitude, kLongitude);
    ASSERT_GE(m.HourAngle, 0.0);
    ASSERT_LT(m.HourAngle, 360.0);
    ASSERT_GE(m.Azimuth, 0.0);
    ASSERT_LT(m.Azimuth, 360.0);
    ASSERT_LE(std::fabs(m.Declination), 30.0);
    sawBelow = sawBelow || m.Elevation < 0;
    sawAbove = sawAbove || m.Elevation > 0;
  }
  EXPECT_TRUE(sawBelow);
  EXPECT_TRUE(sawAbove);
}

// The divisor for the azimuth vanishes at these two points, and rounding can push a sine just past
// 1. The exact comparisons demand 90, -90 and 0, and a NaN would fail them.
TEST(ComputeMoonPosition, ZenithAndNadirPointNowhere) {
  const MoonPosition m = ComputeMoonPosition(32911.5, 19.2, kLatitude, kLongitude);
  // A station under the Moon: its latitude the declination, its west
  // longitude the hour angle.
  const MoonPosition zenith = ComputeMoonPosition(32911.5, 19.2, m.Declination, -m.HourAngle);
  EXPECT_EQ(zenith.Elevation, 90.0);
  EXPECT_EQ(zenith.Azimuth, 0.0);
  EXPECT_DOUBLE_EQ(zenith.HourAngle, m.HourAngle);
  const MoonPosition nadir =
      ComputeMoonPosition(32911.5, 19.2, -m.Declination, 180.0 - m.HourAngle);
  EXPECT_EQ(nadir.Elevation, -90.0);
  EXPECT_EQ(nadir.Azimuth, 0.0);
}

// Elongation is moon minus sun, brought into 0 to 360: 140.74 - 320.79 = -180.05, which becomes
// 179.95. The percentage is a whole number, so it can be compared exactly although neither moment
// is precisely full or new.
TEST(ComputeMoonPhase, WorkedExamples) {
  const MoonPhase full = ComputeMoonPhase(9, 2, 1990, 19.2);
  EXPECT_NEAR(full.SunLongitude, 320.7854098436627, 1e-7);
  EXPECT_NEAR(full.MoonLongitude, 140.74018062578398, 1e-7);
  EXPECT_NEAR(full.Elongation, 179.95477078212127, 1e-7);
  EXPECT_EQ(full.PhasePercent, 100.0);
  EXPECT_TRUE(IsWaxing(full));
  EXPECT_NEAR(full.SunLongitude, 320.79, 0.005);
  EXPECT_NEAR(full.MoonLongitude, 140.74, 0.005);
  EXPECT_NEAR(full.Elongation, 179.95, 0.005);

  const MoonPhase fresh = ComputeMoonPhase(26, 1, 1990, 19.3);
  EXPECT_NEAR(fresh.SunLongitude, 306.5871333958677, 1e-7);
  EXPECT_NEAR(fresh.MoonLongitude, 306.5344896747556, 1e-7);
  EXPECT_NEAR(fresh.Elongation, 359.9473562788879, 1e-7);
  EXPECT_EQ(fresh.PhasePercent, 0.0);
  EXPECT_FALSE(IsWaxing(fresh));
}

// Around a quarter the lit part changes by one percent in roughly two hours, so these hours sit
// close to the rounding steps. The percentages are the same on both sides of full moon; only the
// elongation tells them apart.
TEST(ComputeMoonPhase, QuartersAndTheirNeighbours) {
  struct Case {
    double day, hour, percent;
    bool waxing;
  };
  const Case cases[] = {
      {4, 8, 49, true},    {4, 10, 50, true},   {4, 12, 51, true},
      {18, 23, 49, false}, {18, 21, 50, false}, {18, 18, 51, false},
  };
  for (const Case& c : cases) {
    const MoonPhase ph = ComputeMoonPhase(c.day, 1, 1990, c.hour);
    EXPECT_EQ(ph.PhasePercent, c.percent) << c.day << " " << c.hour;
    EXPECT_EQ(IsWaxing(ph), c.waxing) << c.day << " " << c.hour;
  }
}

TEST(IsWaxing, ExactlyOpposedCountsAsWaning) {
  MoonPhase ph;
  ph.Elongation = 180.0;
  EXPECT_FALSE(IsWaxing(ph));
  ph.Elongation = 179.999;
  EXPECT_TRUE(IsWaxing(ph));
  ph.Elongation = 0.0;
  EXPECT_TRUE(IsWaxing(ph));
}

// 14.29 has no exact binary form, so cutting its minutes to a whole number could yield 28 instead
// of 29.
TEST(HhMmToHours, MinutesAsHundredths) {
  struct Case {
    double hhmm, expected;
  };
  const Case cases[] = {
      {14.30, 14.5}, {14.29, 14 + 29 / 60.0}, {0.59, 59 / 60.0}, {23.0, 23.0}, {19.12, 19.2},
  };
  for (const Case& c : cases) EXPECT_NEAR(HhMmToHours(c.hhmm), c.expected, 1e-12) << c.hhmm;
}

// Seconds are rounded first and carried into minutes and hours; only then do the short modes drop
// them. Thus 10:30:29.6 gives 10.30, not 10.31, and a carry past 23:59 wraps to 00.
TEST(FormatHours, SecondsRoundAndCarry) {
  struct Case {
    double hours;
    int mode;
    const char* expected;
  };
  const Case cases[] = {
      {12.5, 1, "12.30"},
      {12.5, 3, "12:30:00"},
      {9 + 5 / 60.0 + 7 / 3600.0, 3, "09:05:07"},
      {10 + 30 / 60.0 + 29.4 / 3600.0, 3, "10:30:29"},
      {10 + 30 / 60.0 + 29.6 / 3600.0, 3, "10:30:30"},
      {10 + 30 / 60.0 + 29.6 / 3600.0, 2, "10.30"},
      {10 + 30 / 60.0 + 59.6 / 3600.0, 1, "10.31"},  // carried before it is dropped
      {13 + 59 / 60.0 + 59.7 / 3600.0, 3, "14:00:00"},
      {23 + 59 / 60.0 + 59.7 / 3600.0, 4, "00.00"},
      {24.0, 1, "00.00"},
      {23.999999999999996, 1, "00.00"},  // 23:55 plus five steps of 1/60
  };
  for (const Case& c : cases) EXPECT_EQ(FormatHours(c.hours, c.mode), c.expected) << c.hours;
}

// Text is right-aligned in five characters and followed by width - 4 blanks, so a column is width
// + 1 long: 5 + 9 = 14 for width 13. Longer text is kept whole and pushes the column out.
TEST(PadColumn, FiveCharactersThenWidthLessFour) {
  struct Case {
    const char* text;
    int width;
    const char* expected;
  };
  const Case cases[] = {
      {"12.00", 13, "12.00         "},
      {"1.5", 11, "  1.5       "},
      {"284.6", 16, "284.6            "},
      {"-14.2", 11, "-14.2       "},
      {"-5.3", 7, " -5.3   "},
      {"123456", 7, "123456   "},
      {"", 13, "              "},
  };
  for (const Case& c : cases) EXPECT_EQ(PadColumn(c.text, c.width), c.expected) << c.text;
}

}  // namespace
}  // namespace moon
