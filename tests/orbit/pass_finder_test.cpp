// The pass finder on elevation curves made to order (a grazing bump
// shorter than the shortest step, passes cut by the span, a model that
// fails, a satellite that never rises or never sets) and on the own model
// against a scan of every second of the same model.
#include "orbit/pass_finder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "orbit/propagation.h"
#include "orbit/sun_position.h"
#include "tests/orbit/worked_case.h"

namespace orbit {
namespace {

constexpr double kDay = 86400.0;
constexpr double kStart = 1794290400.0;  // 2026-11-10 06:00 UTC

// A low orbit's figures for the step bounds: 8 km/s, 92 minutes.
PassSearch lowOrbit(double from, double to, double minElevation = 0) {
  PassSearch s;
  s.from = from;
  s.to = to;
  s.minElevationDeg = minElevation;
  s.orbit = PassOrbitOf(15.5, 0.0005);
  return s;
}

// A satellite on a circular orbit 420 km high over a sphere that does not
// turn, one pass an orbit: on orbit k it comes within the central angle
// closest[k] of the station at first + k * period (no pass where no angle
// is given). Every figure from the geometry, so the speed bound holds.
constexpr double kPi = 3.14159265358979323846;
constexpr double kRadius = 6798.0;
constexpr double kGround = 6378.0;
constexpr double kPeriod = 5574.0;
constexpr double kTurn = 2 * kPi / kPeriod;  // rad/s

struct Sky {
  double first;
  std::vector<double> closest;  // radians

  PassLook operator()(double t) const {
    const double k = std::round((t - first) / kPeriod);
    const double gammaMin = k >= 0 && k < static_cast<double>(closest.size())
                                ? closest[static_cast<std::size_t>(k)]
                                : kPi / 2;
    const double phase = kTurn * (t - first - k * kPeriod);
    const double gamma = std::acos(std::cos(gammaMin) * std::cos(phase));
    const double el = std::atan((std::cos(gamma) - kGround / kRadius) / std::sin(gamma));
    const double range =
        std::sqrt(kRadius * kRadius + kGround * kGround - 2 * kRadius * kGround * std::cos(gamma));
    return {true, 180 + phase * 180 / kPi, el * 180 / kPi, range};
  }
  // Half the time above elevation 0 of pass k, s.
  double halfPass(std::size_t k) const {
    return std::acos(kGround / kRadius / std::cos(closest[k])) / kTurn;
  }
  double highest(std::size_t k) const {
    const double g = closest[k];
    return std::atan((std::cos(g) - kGround / kRadius) / std::sin(g)) * 180 / kPi;
  }
};

// The central angle at which the pass lasts `seconds` above the horizon.
double closestFor(double seconds) {
  return std::acos(kGround / kRadius / std::cos(kTurn * seconds / 2));
}

TEST(PassFinder, FindsEachPassToTheSecond) {
  // A high pass, a grazing one of 40 s (0.04 degrees high), one of 12 s,
  // shorter than the shortest step, and a low one.
  const Sky sky{kStart + 3000.4, {2 * kPi / 180, closestFor(40), closestFor(12), 15 * kPi / 180}};
  int calls = 0;
  const PassList found = FindPasses(
      [&](double t) {
        ++calls;
        return sky(t);
      },
      lowOrbit(kStart, kStart + 5 * kPeriod));
  ASSERT_EQ(found.outcome, PassOutcome::kPasses);
  ASSERT_EQ(found.passes.size(), 4u);
  for (std::size_t k = 0; k < 4; ++k) {
    const double middle = sky.first + static_cast<double>(k) * kPeriod;
    const Pass& p = found.passes[k];
    SCOPED_TRACE(k);
    EXPECT_NEAR(p.aos.time, middle - sky.halfPass(k), 1.0);
    EXPECT_NEAR(p.los.time, middle + sky.halfPass(k), 1.0);
    EXPECT_NEAR(p.highest.time, middle, 1.0);
    EXPECT_NEAR(p.highest.elevationDeg, sky.highest(k), 0.01);
    EXPECT_NEAR(p.aos.azimuthDeg, 180 - sky.halfPass(k) * kTurn * 180 / kPi, 0.1);
    EXPECT_NEAR(p.aos.elevationDeg, 0, 0.01);
    EXPECT_FALSE(p.startsAtFrom);
    EXPECT_FALSE(p.endsAtTo);
  }
  EXPECT_LT(sky.highest(1), 0.05);
  // Far below the horizon the steps are minutes long: five orbits in far
  // fewer looks than a scan every 20 s would take.
  EXPECT_LT(calls, 5 * kPeriod / 20 / 2);
}

TEST(PassFinder, AHighestPointJustBelowTheLimitIsNoPass) {
  const Sky sky{kStart + 3000, {closestFor(0) + 0.0004}};
  ASSERT_LT(sky.highest(0), 0);
  ASSERT_GT(sky.highest(0), -0.05);
  const PassList found = FindPasses(sky, lowOrbit(kStart, kStart + 7200));
  EXPECT_EQ(found.outcome, PassOutcome::kNeverRises);
  EXPECT_TRUE(found.passes.empty());
  // With the limit below it, it is a pass.
  const PassList lower = FindPasses(sky, lowOrbit(kStart, kStart + 7200, -0.1));
  ASSERT_EQ(lower.passes.size(), 1u);
  EXPECT_NEAR(lower.passes[0].highest.elevationDeg, sky.highest(0), 0.001);
}

TEST(PassFinder, PassesCutByTheSpanStartAndEndThere) {
  // Two passes, the span starting after the first's highest point and
  // ending before the second's.
  const Sky sky{kStart - 100, {5 * kPi / 180, 5 * kPi / 180}};
  const double to = kStart + kPeriod - 150;
  const PassList found = FindPasses(sky, lowOrbit(kStart, to));
  ASSERT_EQ(found.passes.size(), 2u);
  EXPECT_TRUE(found.passes[0].startsAtFrom);
  EXPECT_EQ(found.passes[0].aos.time, kStart);
  EXPECT_FALSE(found.passes[0].endsAtTo);
  EXPECT_NEAR(found.passes[0].highest.time, kStart, 1.0);
  EXPECT_NEAR(found.passes[0].los.time, kStart - 100 + sky.halfPass(0), 1.0);
  EXPECT_TRUE(found.passes[1].endsAtTo);
  EXPECT_EQ(found.passes[1].los.time, to);
  EXPECT_NEAR(found.passes[1].highest.time, to, 1.0);
  EXPECT_NEAR(found.passes[1].aos.time, kStart - 100 + kPeriod - sky.halfPass(1), 1.0);
  EXPECT_EQ(found.outcome, PassOutcome::kPasses);
}

TEST(PassFinder, NeverRisesNeverSetsAndAFailingModelByName) {
  struct Case {
    const char* name;
    double elevation;
    double failsAt;  // 0: never
    PassOutcome outcome;
    std::size_t passes;
  };
  const double days30 = kStart + 30 * kDay;
  for (const Case& c :
       {Case{"never rises", -5, 0, PassOutcome::kNeverRises, 0},
        Case{"never sets", 20, 0, PassOutcome::kNeverSets, 1},
        Case{"fails on the 3rd day", 20, kStart + 2.5 * kDay + 17.3, PassOutcome::kModelFailed, 0},
        Case{"fails at once", 20, kStart, PassOutcome::kModelFailed, 0}}) {
    SCOPED_TRACE(c.name);
    int calls = 0;
    const PassList found = FindPasses(
        [&](double t) {
          ++calls;
          if (c.failsAt != 0 && t >= c.failsAt) return PassLook{false, 0, 0, 0};
          // A geostationary satellite's range, its elevation swinging a little.
          return PassLook{true, 170, c.elevation + 0.01 * std::sin(t / 13713.0), 38000};
        },
        lowOrbit(kStart, days30));
    EXPECT_EQ(found.outcome, c.outcome);
    EXPECT_EQ(found.passes.size(), c.passes);
    if (c.outcome == PassOutcome::kNeverSets) {
      EXPECT_EQ(found.passes[0].aos.time, kStart);
      EXPECT_EQ(found.passes[0].los.time, days30);
      EXPECT_TRUE(found.passes[0].startsAtFrom && found.passes[0].endsAtTo);
    }
    if (c.failsAt != 0) {
      EXPECT_GE(found.failedAt, c.failsAt);
      EXPECT_LE(found.failedAt, c.failsAt + 1.0);
    }
    // 30 days, never a look per 20 s or anything like it.
    EXPECT_LT(calls, 30 * 86400 / 20 / 4);
  }
}

TEST(PassFinder, NothingForAnEmptySpan) {
  int calls = 0;
  const PassList found = FindPasses(
      [&](double) {
        ++calls;
        return PassLook{};
      },
      lowOrbit(kStart, kStart));
  EXPECT_TRUE(found.passes.empty());
  EXPECT_EQ(calls, 0);
}

TEST(PassFinder, OrbitBoundsCoverPerigeeAndTheEarthsTurnAtApogee) {
  // Worked by hand from mu = 398600.8 km^3/s^2: the ISS 7.663 km/s at
  // 6,799 km, the earth's turn 0.496 km/s there; a Molniya orbit 9.602
  // km/s at a perigee of 7,437 km, the turn 3.331 km/s at 45,679 km; a
  // geostationary one 3.075 + 3.075 km/s at 42,164 km. Speed and angular
  // rate a tenth more, perigee and apogee 20 km and 0.2% wider.
  struct Case {
    double n, e, speed, rate, perigee, apogee, period;
  };
  for (const Case& c : {Case{15.5, 0.0005, 9.0746, 1.321365e-3, 6757.88, 6831.86, 5574.19},
                        Case{2.006, 0.72, 14.3263, 1.500634e-3, 7401.13, 45789.64, 43070.79},
                        Case{1.0027, 0.0, 6.8643, 1.604235e-4, 42060.91, 42269.58, 86167.35}}) {
    SCOPED_TRACE(c.n);
    const PassOrbit o = PassOrbitOf(c.n, c.e);
    EXPECT_NEAR(o.speedBoundKmPerS, c.speed, 1e-3);
    EXPECT_NEAR(o.angularRateBound, c.rate, 1e-9);
    EXPECT_NEAR(o.perigeeKm, c.perigee, 0.01);
    EXPECT_NEAR(o.apogeeKm, c.apogee, 0.01);
    EXPECT_NEAR(o.periodSeconds, c.period, 0.01);
  }
  for (double n : {0.0, -3.0, std::nan("")}) {
    const PassOrbit o = PassOrbitOf(n, 0.1);
    EXPECT_EQ(o.speedBoundKmPerS, 20.0);
    EXPECT_EQ(o.periodSeconds, 0);
  }
}

// The own model of the worked case from JO40AA, seen every second for two
// days: every pass the scan sees, the finder finds, to the second.
TEST(PassFinder, OwnModelAgainstAScanOfEverySecond) {
  const KeplerElementSet elements = WorkedElements();
  const Observer observer = Jo40aa();
  const WorkingDate date{17, 12, 126};
  const double dayStart = 1797465600.0;  // 2026-12-17 00:00 UTC
  OrbitState prepared = PrepareOrbit(elements, elements.MeanMotion, "ISS", date);
  const auto look = [&](double t) {
    OrbitState o = prepared;
    ComputePosition(elements, observer, date, (t - dayStart) / 3600.0, o);
    const double g = o.CentralAngle * 3.14159265358979 / 180;
    const double range = std::sqrt(o.Radius * o.Radius + kEarthRadius * kEarthRadius -
                                   2 * o.Radius * kEarthRadius * std::cos(g));
    return PassLook{true, o.Azimuth, o.Elevation, range};
  };
  const double to = dayStart + 2 * kDay;
  PassSearch search = lowOrbit(dayStart, to);
  search.orbit = PassOrbitOf(elements.MeanMotion, elements.Eccentricity);
  const PassList found = FindPasses(look, search);

  std::vector<std::pair<double, double>> scanned;  // first and last second above
  double best = -90;
  std::vector<double> highest;
  bool up = false;
  for (double t = dayStart; t <= to; t += 1) {
    const double el = look(t).elevationDeg;
    if (el >= 0 && !up) scanned.push_back({t, t});
    if (el >= 0) {
      scanned.back().second = t;
      if (!up || el > best) best = el;
    }
    if (el < 0 && up) highest.push_back(best);
    up = el >= 0;
  }
  ASSERT_GE(scanned.size(), 8u);
  ASSERT_EQ(found.passes.size(), scanned.size());
  for (std::size_t k = 0; k < scanned.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(found.passes[k].aos.time, scanned[k].first - 0.5, 1.0);
    EXPECT_NEAR(found.passes[k].los.time, scanned[k].second + 0.5, 1.0);
    if (k < highest.size()) {
      EXPECT_NEAR(found.passes[k].highest.elevationDeg, highest[k], 0.01);
    }
  }
}

// The sun against the Astronomical Almanac's figures: 1992 October 13,
// 0h (Meeus, example 25.a: apparent right ascension 198.380833 degrees,
// declination -7.785069) and the June solstice of 2026 (declination
// +23.436 at 08:25 UTC).
TEST(SunPosition, DirectionAndDistanceToAHundredthOfADegree) {
  struct Case {
    double jd;
    double ra;
    double dec;
    double au;
  };
  for (const Case& c :
       {Case{2448908.5, 198.380833, -7.785069, 0.99766}, Case{2461212.8507, -1, 23.436, 1.0163}}) {
    const SunPlace sun = SunAt(c.jd);
    const Vec3& d = sun.direction;
    EXPECT_NEAR(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), 1.0, 1e-12);
    const double dec = std::asin(d.z) * 180 / 3.14159265358979;
    EXPECT_NEAR(dec, c.dec, 0.01);
    if (c.ra >= 0) {
      const double ra = std::atan2(d.y, d.x) * 180 / 3.14159265358979 + 360;
      EXPECT_NEAR(ra, c.ra, 0.01);
    }
    EXPECT_NEAR(sun.distanceKm / kAstronomicalUnitKm, c.au, 0.0002);
  }
}

TEST(SunPosition, ShadowIsTheCylinderBehindTheEarth) {
  const Vec3 sun{1, 0, 0};
  struct Case {
    Vec3 at;
    bool lit;
  };
  for (const Case& c : {Case{{7000, 0, 0}, true},         // towards the sun
                        Case{{-7000, 0, 0}, false},       // straight behind
                        Case{{-7000, 6370, 0}, false},    // just inside the edge
                        Case{{-7000, 0, 6390}, true},     // just outside
                        Case{{-400000, 6000, 0}, false},  // a cylinder, not a cone
                        Case{{0, 6000, 0}, true}}) {      // beside the earth
    EXPECT_EQ(SunlitAt(c.at, sun), c.lit) << c.at.x << " " << c.at.y << " " << c.at.z;
  }
}

}  // namespace
}  // namespace orbit
