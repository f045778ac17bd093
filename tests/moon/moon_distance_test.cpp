#include "moon/moon_distance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/clock.h"

namespace moon {
namespace {

double unixUtc(int year, int month, int day, int hour, int minute, int second) {
  return static_cast<double>(platform::DaysFromCivil(year, month, day)) * 86400.0 + hour * 3600.0 +
         minute * 60.0 + second;
}

// Meeus' worked example 47.a, 1992 April 12 at 0h TT: the sums of both
// tables and the additive terms.
TEST(GeocentricMoon, WorkedExampleOfTheTables) {
  const double t = (2448724.5 - 2451545.0) / 36525.0;
  const EclipticMoon m = GeocentricMoon(t);
  EXPECT_NEAR(m.longitudeDeg, 133.162655, 2e-6);
  EXPECT_NEAR(m.latitudeDeg, -3.229126, 2e-6);
  EXPECT_NEAR(m.distanceKm, 368409.7, 0.05);
}

TEST(TerrestrialMinusUtc, LeapSecondsAndTheYearsBefore) {
  struct Case {
    double unix;
    double expected;
    double tolerance;
  };
  const Case cases[] = {
      {unixUtc(1972, 1, 1, 0, 0, 0), 42.184, 1e-9},       // the first row
      {unixUtc(1989, 12, 31, 23, 59, 59), 56.184, 1e-9},  // the last second before a leap
      {unixUtc(1990, 1, 1, 0, 0, 0), 57.184, 1e-9},
      {unixUtc(2016, 12, 31, 12, 0, 0), 68.184, 1e-9},
      {unixUtc(2017, 1, 1, 0, 0, 1), 69.184, 1e-9},
      {unixUtc(2040, 6, 30, 18, 30, 0), 69.184, 1e-9},  // no leap second announced since
      // Before 1972 the polynomials: published yearly values 1955.0 31.1 s,
      // 1971.0 41.7 s, 1930.0 24.0 s, 1910.0 10.5 s.
      {unixUtc(1955, 1, 1, 0, 0, 0), 31.1, 0.5},
      {unixUtc(1971, 1, 1, 0, 0, 0), 41.7, 0.5},
      {unixUtc(1930, 1, 1, 0, 0, 0), 24.0, 0.5},
      {unixUtc(1910, 1, 1, 0, 0, 0), 10.5, 0.5},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(TerrestrialMinusUtcSeconds(c.unix), c.expected, c.tolerance) << c.unix;
}

TEST(LocatorStation, CentreOfTheSubsquareAtHeightZero) {
  const orbit::GroundStation berlin = LocatorStation("JO62QM");
  EXPECT_NEAR(berlin.latitudeDeg, 52.0 + 12.5 / 24, 1e-9);
  EXPECT_NEAR(berlin.longitudeDeg, 12.0 + 16.5 / 12, 1e-9);
  EXPECT_EQ(berlin.heightKm, 0.0);
  const orbit::GroundStation south = LocatorStation("QF56OD");
  EXPECT_NEAR(south.latitudeDeg, -34.0 + 3.5 / 24, 1e-9);
  EXPECT_NEAR(south.longitudeDeg, 150.0 + 14.5 / 12, 1e-9);
}

// The range rate is the slope of the distance: over ten minutes around a
// moment with seconds, the mean slope agrees within a few mm/s; the sign
// follows the distance.
TEST(TopocentricMoonRange, RateIsTheSlopeOfTheDistance) {
  const orbit::GroundStation station = LocatorStation("FN42KL");
  for (const double t : {unixUtc(1993, 8, 17, 3, 41, 27), unixUtc(2027, 5, 3, 14, 18, 45),
                         unixUtc(2039, 12, 31, 23, 59, 59)}) {
    const MoonRange now = TopocentricMoonRange(station, t);
    const double before = TopocentricMoonRange(station, t - 300).distanceKm;
    const double after = TopocentricMoonRange(station, t + 300).distanceKm;
    EXPECT_NEAR(now.rangeRateMs, (after - before) / 600 * 1000, 0.05) << t;
    EXPECT_GT(now.distanceKm, 350000);
    EXPECT_LT(now.distanceKm, 410000);
  }
}

// Seen from the station the moon is nearer while it stands high: the
// distance falls by about the earth's radius from horizon to zenith.
TEST(TopocentricMoonRange, NearerAboveThanBelowTheHorizon) {
  const orbit::GroundStation station = LocatorStation("JO62QM");
  const double t = unixUtc(2027, 5, 3, 9, 0, 0);
  const orbit::LookAngles look = TopocentricMoonLook(station, t);
  const double geocentric = std::hypot(GeocentricMoonEquatorial(t).x, GeocentricMoonEquatorial(t).y,
                                       GeocentricMoonEquatorial(t).z);
  const double topocentric = TopocentricMoonRange(station, t).distanceKm;
  ASSERT_GT(look.elevationDeg, 30);
  EXPECT_LT(topocentric,
            geocentric - 6378 * std::sin(look.elevationDeg * std::numbers::pi / 180) + 100);
  EXPECT_GT(topocentric, geocentric - 6378);
}

TEST(MoonDoppler, SumOfBothRangeRates) {
  EXPECT_NEAR(MoonDopplerHz(100, 100, 1296), -864.5981347536101, 1e-9);  // receding: lower
  EXPECT_NEAR(MoonDopplerHz(-150.5, -150.5, 144), 2 * 150.5 * 144e6 / kSpeedOfLight, 1e-9);
  EXPECT_EQ(MoonDopplerHz(200, -200, 432), 0.0);
  EXPECT_NEAR(MoonDopplerHz(120, 30, 10368), -150 * 10368e6 / kSpeedOfLight, 1e-9);
}

TEST(MoonPathLoss, RadarEquation) {
  // Computed with python3 from 10 log10((4 pi)^3 d^4 / (0.065 pi R^2 lambda^2)).
  EXPECT_NEAR(MoonPathLossDb(384400, 144), 252.099838, 1e-6);
  // Twice the frequency: lambda^2 a quarter; twice the distance: d^4 sixteen times.
  EXPECT_NEAR(MoonPathLossDb(384400, 288) - MoonPathLossDb(384400, 144), 20 * std::log10(2.0),
              1e-9);
  EXPECT_NEAR(MoonPathLossDb(768800, 144) - MoonPathLossDb(384400, 144), 40 * std::log10(2.0),
              1e-9);
}

}  // namespace
}  // namespace moon
