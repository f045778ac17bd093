#include "orbit/look_angles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orbit {

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
constexpr double kE2 = kWgs84Flattening * (2.0 - kWgs84Flattening);
constexpr double kPolarRadius = kWgs84EquatorRadius * (1.0 - kWgs84Flattening);
// The second eccentricity squared, (a^2 - b^2) / b^2.
constexpr double kEp2 = kE2 / ((1.0 - kWgs84Flattening) * (1.0 - kWgs84Flattening));
// Closer to the axis than this (km) a point counts as on it.
constexpr double kOnTheAxis = 1.0e-9;

double dot(const Vec3& a, const Vec3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

}  // namespace

GroundStation GeodeticFromEarthFixed(const Vec3& r) {
  const double p = std::sqrt(r.x * r.x + r.y * r.y);
  const double lon = std::atan2(r.y, r.x) * kDegreesPerRadian;
  if (p < kOnTheAxis) {
    return {r.z < 0 ? -90.0 : 90.0, lon, std::fabs(r.z) - kPolarRadius};
  }
  // Bowring's estimate by the parametric latitude u (off by less than
  // 5e-7 degrees at any height), then one round of
  // tan(lat) = (z + e2 N sin(lat)) / p, after which it is off by less than
  // 1e-9 degrees: square roots only, no trigonometry.
  const double tanU = r.z * kWgs84EquatorRadius / (p * kPolarRadius);
  const double cosU = 1.0 / std::sqrt(1.0 + tanU * tanU);
  const double sinU = tanU * cosU;
  const double t0 = (r.z + kEp2 * kPolarRadius * sinU * sinU * sinU) /
                    (p - kE2 * kWgs84EquatorRadius * cosU * cosU * cosU);
  const double cosLat = 1.0 / std::sqrt(1.0 + t0 * t0);
  const double sinLat = t0 * cosLat;
  const double n = kWgs84EquatorRadius / std::sqrt(1.0 - kE2 * sinLat * sinLat);
  const double t = (r.z + kE2 * n * sinLat) / p;
  // Height along the normal, a form that holds near the poles as well; it
  // is stationary in the latitude, so the estimate's sine and cosine serve.
  const double height = p * cosLat + (r.z + kE2 * n * sinLat) * sinLat - n;
  return {std::atan(t) * kDegreesPerRadian, lon, height};
}

namespace {

// The turn about the polar axis by an angle of the given cosine and sine.
Vec3 turned(const Vec3& v, double c, double s) {
  return {c * v.x + s * v.y, -s * v.x + c * v.y, v.z};
}

Vec3 lessRotation(const Vec3& v, const Vec3& earthFixed) {
  return {v.x + kEarthRotationRate * earthFixed.y, v.y - kEarthRotationRate * earthFixed.x, v.z};
}

}  // namespace

Vec3 EarthFixedVelocity(const Vec3& inertialVelocity, const Vec3& earthFixed, double siderealTime) {
  return lessRotation(InertialToEarthFixed(inertialVelocity, siderealTime), earthFixed);
}

Topocentre TopocentreOf(const GroundStation& station) {
  const double lat = station.latitudeDeg / kDegreesPerRadian;
  const double lon = station.longitudeDeg / kDegreesPerRadian;
  return {station,      EarthFixedPosition(station), std::sin(lat), std::cos(lat), std::sin(lon),
          std::cos(lon)};
}

EarthFixedState EarthFixedFromTeme(const Vec3& positionTeme, const Vec3& velocityTeme,
                                   double julianDate) {
  // One sine and cosine of the sidereal time turn both vectors.
  const double gmst = GreenwichMeanSiderealTime(julianDate);
  const double c = std::cos(gmst);
  const double s = std::sin(gmst);
  const Vec3 r = turned(positionTeme, c, s);
  return {r, lessRotation(turned(velocityTeme, c, s), r)};
}

Look LookFrom(const Topocentre& o, const EarthFixedState& target) {
  const Vec3& r = target.position;
  const Vec3 d{r.x - o.position.x, r.y - o.position.y, r.z - o.position.z};
  // The local east-north-up frame, as LookAt has it.
  const double east = -o.sinLon * d.x + o.cosLon * d.y;
  const double north = -o.sinLat * o.cosLon * d.x - o.sinLat * o.sinLon * d.y + o.cosLat * d.z;
  const double up = o.cosLat * o.cosLon * d.x + o.cosLat * o.sinLon * d.y + o.sinLat * d.z;
  const double range = std::sqrt(dot(d, d));
  Look look;
  look.azimuthDeg = std::atan2(east, north) * kDegreesPerRadian;
  if (look.azimuthDeg < 0) look.azimuthDeg += 360.0;
  look.elevationDeg =
      range > 0 ? std::atan2(up, std::sqrt(east * east + north * north)) * kDegreesPerRadian : 90.0;
  look.rangeKm = range;
  look.rangeRateKmPerS = range > 0 ? dot(d, target.velocity) / range : 0.0;
  return look;
}

SatelliteLook LookAtSatellite(const Topocentre& o, const Vec3& positionTeme,
                              const Vec3& velocityTeme, double julianDate) {
  const EarthFixedState fixed = EarthFixedFromTeme(positionTeme, velocityTeme, julianDate);
  SatelliteLook s;
  s.look = LookFrom(o, fixed);
  s.below = GeodeticFromEarthFixed(fixed.position);
  s.speedKmPerS = std::sqrt(dot(velocityTeme, velocityTeme));
  const double radius = kWgs84EquatorRadius + std::max(0.0, s.below.heightKm);
  s.footprintRadiusKm = kWgs84EquatorRadius * std::acos(kWgs84EquatorRadius / radius);
  return s;
}

}  // namespace orbit
