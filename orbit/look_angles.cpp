#include "orbit/look_angles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orbit {

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
// The latitude iteration stops at this change (radians, about 6 um on the
// ground) or after this many rounds; it converges in a few.
constexpr double kLatitudeTolerance = 1.0e-12;
constexpr int kLatitudeRounds = 10;

double dot(const Vec3& a, const Vec3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

double length(const Vec3& v) {
  return std::sqrt(dot(v, v));
}

}  // namespace

GroundStation GeodeticFromEarthFixed(const Vec3& r) {
  const double e2 = kWgs84Flattening * (2.0 - kWgs84Flattening);
  const double p = std::hypot(r.x, r.y);
  double lat = std::atan2(r.z, p * (1.0 - e2));
  double n = kWgs84EquatorRadius;
  // lat = atan2(z + e2 N sin(lat), p): fixed-point iteration.
  for (int round = 0; round < kLatitudeRounds; ++round) {
    const double s = std::sin(lat);
    n = kWgs84EquatorRadius / std::sqrt(1.0 - e2 * s * s);
    const double next = std::atan2(r.z + e2 * n * s, p);
    const bool done = std::fabs(next - lat) < kLatitudeTolerance;
    lat = next;
    if (done) break;
  }
  const double s = std::sin(lat);
  n = kWgs84EquatorRadius / std::sqrt(1.0 - e2 * s * s);
  // Height along the normal, a form that holds at the poles as well.
  const double height = p * std::cos(lat) + (r.z + e2 * n * s) * s - n;
  return {lat * kDegreesPerRadian, std::atan2(r.y, r.x) * kDegreesPerRadian, height};
}

Vec3 EarthFixedVelocity(const Vec3& inertialVelocity, const Vec3& earthFixed, double siderealTime) {
  const Vec3 turned = InertialToEarthFixed(inertialVelocity, siderealTime);
  return {turned.x + kEarthRotationRate * earthFixed.y,
          turned.y - kEarthRotationRate * earthFixed.x, turned.z};
}

SatelliteLook LookAtSatellite(const GroundStation& station, const Vec3& positionTeme,
                              const Vec3& velocityTeme, double julianDate) {
  const double gmst = GreenwichMeanSiderealTime(julianDate);
  const Vec3 r = InertialToEarthFixed(positionTeme, gmst);
  const Vec3 v = EarthFixedVelocity(velocityTeme, r, gmst);
  const LookAngles look = LookAt(station, r);
  const Vec3 here = EarthFixedPosition(station);
  const Vec3 d{r.x - here.x, r.y - here.y, r.z - here.z};
  const GroundStation below = GeodeticFromEarthFixed(r);

  SatelliteLook s;
  s.azimuthDeg = look.azimuthDeg;
  s.elevationDeg = look.elevationDeg;
  s.rangeKm = look.rangeKm;
  s.rangeRateKmPerS = look.rangeKm > 0 ? dot(d, v) / look.rangeKm : 0.0;
  s.subLatitudeDeg = below.latitudeDeg;
  s.subLongitudeDeg = below.longitudeDeg;
  s.heightKm = below.heightKm;
  s.speedKmPerS = length(velocityTeme);
  const double horizon = std::acos(
      std::min(1.0, kWgs84EquatorRadius / (kWgs84EquatorRadius + std::max(0.0, below.heightKm))));
  s.footprintRadiusKm = kWgs84EquatorRadius * horizon;
  return s;
}

}  // namespace orbit
