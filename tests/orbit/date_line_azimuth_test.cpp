// The satellite's azimuth when observer and sub-satellite point lie on
// opposite sides of the date line: the satellite two degrees east of the
// observer is in the east, although its longitude number is the smaller.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "orbit/propagation.h"

namespace orbit {
namespace {

constexpr double kRad = std::numbers::pi / 180.0;

// The initial great-circle bearing, 0-360 degrees, as a navigator computes it.
double Bearing(double lat1, double lon1, double lat2, double lon2) {
  const double dLon = (lon2 - lon1) * kRad;
  const double y = std::sin(dLon) * std::cos(lat2 * kRad);
  const double x = std::cos(lat1 * kRad) * std::sin(lat2 * kRad) -
                   std::sin(lat1 * kRad) * std::cos(lat2 * kRad) * std::cos(dLon);
  return std::fmod(std::atan2(y, x) / kRad + 360.0, 360.0);
}

TEST(DateLineAzimuth, AcrossTheDateLineAsOnEitherSideOfIt) {
  struct Case {
    double observerLongitude, observerLatitude, satelliteLongitude, satelliteLatitude;
    double roughly;  // the direction a user expects
  };
  const Case cases[] = {
      {179, 10, -179, 10, 90},     // 179 E to 179 W: east
      {-179, 10, 179, 10, 270},    // 179 W to 179 E: west
      {179, 10, -179, 25, 7},      // north-east, across the line
      {-179, 0, 179, -10, 191},    // south-west, across the line
      {179.5, 45, -178, 40, 160},  // south-east, across the line
      {1, 10, -1, 10, 270},        // at Greenwich: west, as ever
      {-1, 10, 1, 10, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.observerLongitude << " -> " << c.satelliteLongitude);
    Observer obs;
    obs.ObserverLongitude = c.observerLongitude;
    obs.ObserverLatitude = c.observerLatitude;
    obs.SinObserverLatitude = std::sin(c.observerLatitude * kRad);
    obs.CosObserverLatitude = std::cos(c.observerLatitude * kRad);
    obs.WestLongitude = 360.0 - c.observerLongitude;
    OrbitState o;
    o.SatLongitude = c.satelliteLongitude;
    o.SatLatitude = c.satelliteLatitude;
    const double cosGamma = std::sin(c.satelliteLatitude * kRad) * obs.SinObserverLatitude +
                            std::cos(c.satelliteLatitude * kRad) * obs.CosObserverLatitude *
                                std::cos((c.observerLongitude - c.satelliteLongitude) * kRad);
    const double gamma = std::acos(cosGamma) / kRad;
    const double azimuth = SatelliteAzimuth(o, obs, gamma);
    EXPECT_NEAR(
        azimuth,
        Bearing(c.observerLatitude, c.observerLongitude, c.satelliteLatitude, c.satelliteLongitude),
        1e-6);
    EXPECT_NEAR(azimuth, c.roughly, 15);
  }
}

}  // namespace
}  // namespace orbit
