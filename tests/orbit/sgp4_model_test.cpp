// SGP4 at its edges: the epoch field, the sets and times it refuses, and
// that whatever it is given it answers with figures or an error code,
// never with NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "orbit/sgp4.h"

namespace orbit_test {
namespace {

using orbit::Sgp4Error;
using orbit::Sgp4Propagate;

TEST(Sgp4Epoch, JulianDateOfTheEpochField) {
  struct Case {
    int year;
    double day;
    double julianDate;
  };
  const Case cases[] = {
      {57, 1.0, 2435839.5},    // first year of the field
      {99, 365.5, 2451544.0},  // last noon of the 1900s
      {0, 1.0, 2451544.5},     // two digits
      {2000, 1.0, 2451544.5},  // four digits
      {24, 60.5, 2460370.0},   // leap day
      {56, 366.0, 2472363.5},  // last day of the field, a leap year
      {26, 314.17503267, 2461354.67503267},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(orbit::TleEpochJulianDate(c.year, c.day), c.julianDate, 1e-8)
        << c.year << " " << c.day;
  }
}

// The ISS of 2026 November 10.
orbit::Sgp4Elements iss() {
  orbit::Sgp4Elements e;
  e.epochJulianDate = orbit::TleEpochJulianDate(26, 314.17503267);
  e.bstar = 0.17575e-3;
  e.meanMotionDotHalf = 0.00009346;
  e.inclinationDeg = 51.6322;
  e.raanDeg = 297.6644;
  e.eccentricity = 0.0007292;
  e.argPerigeeDeg = 8.9462;
  e.meanAnomalyDeg = 351.1656;
  e.meanMotionRevPerDay = 15.49289712;
  return e;
}

TEST(Sgp4Init, RefusesWhatTheModelCannotCarry) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    void (*change)(orbit::Sgp4Elements&, double, double);
    Sgp4Error error;
  };
  const Case cases[] = {
      {"e = 1", [](orbit::Sgp4Elements& e, double, double) { e.eccentricity = 1.0; },
       Sgp4Error::kEccentricity},
      {"e < 0", [](orbit::Sgp4Elements& e, double, double) { e.eccentricity = -1e-9; },
       Sgp4Error::kEccentricity},
      {"n = 0", [](orbit::Sgp4Elements& e, double, double) { e.meanMotionRevPerDay = 0.0; },
       Sgp4Error::kMeanMotion},
      {"n < 0", [](orbit::Sgp4Elements& e, double, double) { e.meanMotionRevPerDay = -15.0; },
       Sgp4Error::kMeanMotion},
      {"B* NaN", [](orbit::Sgp4Elements& e, double n, double) { e.bstar = n; },
       Sgp4Error::kOutOfModel},
      {"epoch infinite", [](orbit::Sgp4Elements& e, double, double i) { e.epochJulianDate = i; },
       Sgp4Error::kOutOfModel},
      // Perigee 1400 km under the ground: decayed at its epoch.
      {"inside the earth",
       [](orbit::Sgp4Elements& e, double, double) {
         e.eccentricity = 0.5;
         e.meanAnomalyDeg = 0.0;
       },
       Sgp4Error::kDecayed},
  };
  for (const Case& c : cases) {
    orbit::Sgp4Elements e = iss();
    c.change(e, nan, inf);
    const orbit::Sgp4Model model = orbit::Sgp4Init(e);
    EXPECT_EQ(model.error, c.error) << c.what;
    const orbit::Sgp4State s = Sgp4Propagate(model, 10.0);
    EXPECT_EQ(s.error, c.error) << c.what;
    EXPECT_EQ(s.position.x, 0.0) << c.what;
    EXPECT_EQ(s.velocity.z, 0.0) << c.what;
  }
}

TEST(Sgp4Propagate, TimesOutsideTheModel) {
  const orbit::Sgp4Model model = orbit::Sgp4Init(iss());
  ASSERT_EQ(model.error, Sgp4Error::kNone);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double t : {nan, std::numeric_limits<double>::infinity(), -orbit::kSgp4MaxMinutes - 1e-6,
                   orbit::kSgp4MaxMinutes * 1.0000001}) {
    EXPECT_EQ(Sgp4Propagate(model, t).error, Sgp4Error::kOutOfModel) << t;
  }
  // The edge itself is inside; the drag has long brought the ISS down.
  EXPECT_NE(Sgp4Propagate(model, orbit::kSgp4MaxMinutes).error, Sgp4Error::kOutOfModel);
}

TEST(Sgp4Propagate, MeanElementsAtTheEpochAreTheSet) {
  const orbit::Sgp4Model model = orbit::Sgp4Init(iss());
  const orbit::Sgp4State s = Sgp4Propagate(model, 0.0);
  ASSERT_EQ(s.error, Sgp4Error::kNone);
  const double rad = M_PI / 180.0;
  EXPECT_NEAR(s.mean.meanAnomaly, 351.1656 * rad, 1e-12);
  EXPECT_NEAR(s.mean.argPerigee, 8.9462 * rad, 1e-12);
  EXPECT_NEAR(s.mean.raan, 297.6644 * rad, 1e-12);
  EXPECT_NEAR(s.mean.eccentricity, 0.0007292, 1e-12);
  EXPECT_NEAR(s.mean.meanMotion, model.epochMean.meanMotion, 1e-15);
  // Half a revolution later (the mean motion in rad/min), half a turn on.
  const double half = M_PI / model.epochMean.meanMotion;
  const orbit::Sgp4State later = Sgp4Propagate(model, half);
  double advanced = later.mean.meanAnomaly - s.mean.meanAnomaly;
  if (advanced < 0) advanced += 2.0 * M_PI;
  EXPECT_NEAR(advanced, M_PI, 1e-3);
}

// Sets at the model's limits, over times far from their epochs: each
// answer is finite figures outside the earth, or an error code.
TEST(Sgp4Propagate, NeverNaN) {
  int answers = 0, failures = 0;
  for (double e : {0.0, 1e-7, 0.3, 0.75, 0.999999}) {
    for (double n : {0.00001, 0.3, 1.0027, 2.006, 6.0, 16.5, 17.5}) {
      for (double i : {0.0, 63.4, 179.9999999, 180.0}) {
        for (double bstar : {0.0, 0.5, -0.5}) {
          orbit::Sgp4Elements el = iss();
          el.eccentricity = e;
          el.meanMotionRevPerDay = n;
          el.inclinationDeg = i;
          el.bstar = bstar;
          const orbit::Sgp4Model model = orbit::Sgp4Init(el);
          for (double t : {-1e5, -100.0, 0.0, 1.0, 1440.0, 1e5, 1e6}) {
            const orbit::Sgp4State s = Sgp4Propagate(model, t);
            ++answers;
            if (s.error != Sgp4Error::kNone) {
              ++failures;
              continue;
            }
            const double r = std::hypot(s.position.x, s.position.y, s.position.z);
            const double v = std::hypot(s.velocity.x, s.velocity.y, s.velocity.z);
            ASSERT_TRUE(std::isfinite(r) && std::isfinite(v))
                << e << " " << n << " " << i << " " << bstar << " at " << t;
            EXPECT_GE(r, 6378.135) << e << " " << n << " " << i << " " << bstar << " at " << t;
          }
        }
      }
    }
  }
  // Both kinds of answer occur.
  EXPECT_GT(failures, 0);
  EXPECT_LT(failures, answers);
}

// A kept resonance state changes no figure: the same positions to the bit,
// asked forward, backward across whole steps and before the epoch, for a
// 12-hour and a 24-hour resonant orbit.
TEST(Sgp4Propagate, KeptResonanceStateGivesTheSameFigures) {
  orbit::Sgp4Elements molniya = iss();
  molniya.eccentricity = 0.72;
  molniya.inclinationDeg = 63.4;
  molniya.argPerigeeDeg = 270;
  molniya.meanMotionRevPerDay = 2.006;
  orbit::Sgp4Elements geostationary = iss();
  geostationary.eccentricity = 0.0002;
  geostationary.inclinationDeg = 0.05;
  geostationary.meanMotionRevPerDay = 1.0027;
  for (const orbit::Sgp4Elements& e : {molniya, geostationary}) {
    const orbit::Sgp4Model model = orbit::Sgp4Init(e);
    ASSERT_EQ(model.error, Sgp4Error::kNone);
    ASSERT_NE(model.deep.resonance, orbit::sgp4::Resonance::kNone);
    orbit::sgp4::ResonanceState kept;
    for (double t : {10.0, 700.0, 725.5, 3000.0, 2900.0, 719.0, 43200.0, 43199.5, -30.0, -1500.0,
                     -800.0, 5.0}) {
      const orbit::Sgp4State fresh = Sgp4Propagate(model, t);
      const orbit::Sgp4State onward = Sgp4Propagate(model, t, &kept);
      EXPECT_EQ(onward.position.x, fresh.position.x) << t;
      EXPECT_EQ(onward.position.y, fresh.position.y) << t;
      EXPECT_EQ(onward.velocity.z, fresh.velocity.z) << t;
      EXPECT_EQ(onward.mean.meanAnomaly, fresh.mean.meanAnomaly) << t;
    }
    EXPECT_TRUE(kept.kept);
  }
}

}  // namespace
}  // namespace orbit_test
