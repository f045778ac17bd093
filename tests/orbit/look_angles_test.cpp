// Look angles of SGP4 satellites against look_reference.py (python3-sgp4
// with a topocentric step of its own), and the geodetic conversions on
// points with known answers.
#include "orbit/look_angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "orbit/sgp4.h"
#include "tests/orbit/sgp4_reference.h"

namespace orbit_test {
namespace {

using orbit::GroundStation;
using orbit::Vec3;

// A look good to 0.01 degrees and 0.1 km would do; the same model with the same
// sidereal time agrees far closer, so a slip in the step shows.
constexpr double kAngleTolerance = 1.0e-6;      // degrees
constexpr double kRangeTolerance = 1.0e-5;      // km
constexpr double kRangeRateTolerance = 1.0e-9;  // km/s
// SGP4's velocity is not quite the derivative of its position.
constexpr double kQuotientTolerance = 1.0e-3;  // km/s
constexpr double kHeightTolerance = 1.0e-5;    // km

// Azimuth difference across north.
double azimuthDifference(double a, double b) {
  const double d = std::fabs(a - b);
  return std::min(d, 360.0 - d);
}

TEST(LookAngles, AgainstTheIndependentComputation) {
  if (!Sgp4PackageDirectory()) GTEST_SKIP() << "python3-sgp4 is not installed (./test installs it)";
  const auto out = CommandOutput(std::string(kReferencePython) + " " WELLWERK_SOURCE_DIR
                                                                 "/tests/orbit/look_reference.py");
  ASSERT_TRUE(out) << "look_reference.py failed";

  std::istringstream lines(*out);
  std::string line;
  orbit::Sgp4Model model;
  int sets = 0, moments = 0, visible = 0;
  while (std::getline(lines, line)) {
    if (line.rfind("S|", 0) == 0) {
      const std::size_t bar = line.find('|', 2);
      model = orbit::Sgp4Init(ElementsFromTle(line.substr(2, bar - 2), line.substr(bar + 1)));
      ASSERT_EQ(model.error, orbit::Sgp4Error::kNone) << line;
      ++sets;
      continue;
    }
    std::istringstream f(line.substr(2));
    double minutes, jd, lat, lon, az, el, range, rate, quotient, sublat, sublon, height, speed,
        footprint;
    f >> minutes >> jd >> lat >> lon >> az >> el >> range >> rate >> quotient >> sublat >> sublon >>
        height >> speed >> footprint;
    ASSERT_TRUE(f) << line;
    SCOPED_TRACE(line);
    const orbit::Sgp4State s = orbit::Sgp4Propagate(model, minutes);
    ASSERT_EQ(s.error, orbit::Sgp4Error::kNone);
    const orbit::SatelliteLook full =
        orbit::LookAtSatellite(orbit::TopocentreOf({lat, lon, 0.0}), s.position, s.velocity, jd);
    const orbit::Look& look = full.look;
    EXPECT_LE(azimuthDifference(look.azimuthDeg, az), kAngleTolerance);
    EXPECT_NEAR(look.elevationDeg, el, kAngleTolerance);
    EXPECT_NEAR(look.rangeKm, range, kRangeTolerance);
    EXPECT_NEAR(look.rangeRateKmPerS, rate, kRangeRateTolerance);
    EXPECT_NEAR(look.rangeRateKmPerS, quotient, kQuotientTolerance);
    EXPECT_NEAR(full.below.latitudeDeg, sublat, kAngleTolerance);
    EXPECT_NEAR(full.below.longitudeDeg, sublon, kAngleTolerance);
    EXPECT_NEAR(full.below.heightKm, height, kHeightTolerance);
    EXPECT_NEAR(full.speedKmPerS, speed, 1e-9);
    EXPECT_NEAR(full.footprintRadiusKm, footprint, kRangeTolerance);
    ++moments;
    if (el > 0) ++visible;
  }
  EXPECT_EQ(sets, 3);
  EXPECT_GE(moments, 36);
  EXPECT_GE(visible, 20);
}

// Points on, above and below the ellipsoid at the equator, in between and
// at both poles come back as they were placed.
TEST(LookAngles, GeodeticPointRoundTrip) {
  const GroundStation points[] = {
      {0.0, 0.0, 0.0},       {0.0, 180.0, 35786.0},   {50.0208333, 8.0416667, 0.25},
      {-33.5, 151.0, 420.0}, {89.9999, -45.0, 800.0}, {90.0, 0.0, 500.0},
      {-90.0, 0.0, 0.0},     {45.0, -120.0, -5.0},    {-0.5, -179.5, 39000.0},
  };
  for (const GroundStation& p : points) {
    SCOPED_TRACE(std::to_string(p.latitudeDeg) + " " + std::to_string(p.longitudeDeg));
    const GroundStation back = orbit::GeodeticFromEarthFixed(orbit::EarthFixedPosition(p));
    EXPECT_NEAR(back.latitudeDeg, p.latitudeDeg, 1e-9);
    if (std::fabs(p.latitudeDeg) < 90.0) {
      EXPECT_NEAR(back.longitudeDeg, p.longitudeDeg, 1e-9);
    }
    EXPECT_NEAR(back.heightKm, p.heightKm, 1e-8);
  }
}

// A point that turns with the earth stands still in the earth-fixed
// frame; one at rest in the inertial frame moves west at omega r.
TEST(LookAngles, EarthFixedVelocityTakesOutTheRotation) {
  const double gmst = 1.234;
  const Vec3 fixed = orbit::EarthFixedPosition({30.0, 40.0, 0.0});
  const Vec3 inertial = orbit::EarthFixedToInertial(fixed, gmst);
  const double w = orbit::kEarthRotationRate;
  const Vec3 turning{-w * inertial.y, w * inertial.x, 0.0};
  const Vec3 still = orbit::EarthFixedVelocity(turning, fixed, gmst);
  EXPECT_NEAR(still.x, 0.0, 1e-15);
  EXPECT_NEAR(still.y, 0.0, 1e-15);
  EXPECT_EQ(still.z, 0.0);
  const Vec3 atRest = orbit::EarthFixedVelocity({0.0, 0.0, 0.0}, fixed, gmst);
  EXPECT_NEAR(std::hypot(atRest.x, atRest.y), w * std::hypot(fixed.x, fixed.y), 1e-15);
  EXPECT_NEAR(atRest.x * fixed.x + atRest.y * fixed.y, 0.0, 1e-9);  // along the parallel
}

// The footprint of a satellite 35786 km up reaches 81.3 degrees of arc;
// one at or below the ground has none.
TEST(LookAngles, Footprint) {
  const double jd = 2461354.5;
  const double gmst = orbit::GreenwichMeanSiderealTime(jd);
  const auto at = [&](double height) {
    const Vec3 fixed = orbit::EarthFixedPosition({0.0, 10.0, height});
    return orbit::LookAtSatellite(orbit::TopocentreOf({0.0, 0.0, 0.0}),
                                  orbit::EarthFixedToInertial(fixed, gmst), {}, jd);
  };
  const double r = orbit::kWgs84EquatorRadius;
  EXPECT_NEAR(at(35786.0).footprintRadiusKm, r * std::acos(r / (r + 35786.0)), 1e-6);
  EXPECT_NEAR(at(35786.0).footprintRadiusKm / r * 180.0 / M_PI, 81.3, 0.05);
  EXPECT_NEAR(at(35786.0).below.longitudeDeg, 10.0, 1e-9);
  EXPECT_NEAR(at(0.0).footprintRadiusKm, 0.0, 1e-3);  // acos near 1 magnifies rounding
  EXPECT_EQ(at(-1.0).footprintRadiusKm, 0.0);
  EXPECT_EQ(at(-1.0).speedKmPerS, 0.0);
}

}  // namespace
}  // namespace orbit_test
