/*
 * Evaluates a short trigonometric series in the days since J2000 for the sun's direction and
 * distance, and tests by plain vector geometry whether a position lies in the earth's shadow. The
 * functions share no state.
 */
#include "orbit/sun_position.h"

#include <cmath>

namespace orbit {
namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

}  // namespace

SunPlace SunAt(double julianDate) {
  const double n = julianDate - kJ2000JulianDate;
  const double meanLongitude = 280.460 + 0.9856474 * n;
  const double g = (357.528 + 0.9856003 * n) * kDegree;  // mean anomaly
  const double lambda = (meanLongitude + 1.915 * std::sin(g) + 0.020 * std::sin(2 * g)) * kDegree;
  const double obliquity = (23.439 - 0.0000004 * n) * kDegree;
  SunPlace sun;
  sun.direction = {std::cos(lambda), std::cos(obliquity) * std::sin(lambda),
                   std::sin(obliquity) * std::sin(lambda)};
  sun.distanceKm =
      (1.00014 - 0.01671 * std::cos(g) - 0.00014 * std::cos(2 * g)) * kAstronomicalUnitKm;
  return sun;
}

bool SunlitAt(const Vec3& r, const Vec3& sun) {
  const double along = r.x * sun.x + r.y * sun.y + r.z * sun.z;
  if (along >= 0) return true;  // on the day side of the earth's centre
  // By Pythagoras the squared distance from the shadow axis, which holds only while sun has length
  // 1, as SunAt's direction has.
  const double across2 = r.x * r.x + r.y * r.y + r.z * r.z - along * along;
  return across2 > kWgs84EquatorRadius * kWgs84EquatorRadius;
}

}  // namespace orbit
