/*
 * Converts between time, ground positions and directions. A Unix time becomes a Julian date, which
 * gives the sidereal angle that turns vectors between the inertial and the earth-fixed frame.
 * LookAt works wholly in the earth-fixed frame, so an inertial target must be turned with
 * InertialToEarthFixed first. No state is kept between calls.
 */
#include "orbit/earth_frame.h"

#include <cmath>
#include <numbers>

namespace orbit {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr double kDaysPerJulianCentury = 36525.0;

double radians(double degrees) {
  return degrees * kRadiansPerDegree;
}
double degrees(double radians) {
  return radians / kRadiansPerDegree;
}

}  // namespace

// Unix time 946728000 is 10957.5 days and gives 2451545.0, the J2000 date. A double of this size
// resolves about 40 microseconds.
double JulianDateFromUnix(double unixSeconds) {
  return unixSeconds / kSecondsPerDay + kUnixEpochJulianDate;
}

double GreenwichMeanSiderealTime(double julianDateUt1) {
  const double t = (julianDateUt1 - kJ2000JulianDate) / kDaysPerJulianCentury;
  // Seconds of sidereal time; 240 seconds of time make one degree.
  const double seconds =
      ((-6.2e-6 * t + 0.093104) * t + (876600.0 * 3600.0 + 8640184.812866)) * t + 67310.54841;
  // fmod keeps the sign of its argument, so dates before 2000 can come out negative and need the
  // added turn.
  double theta = std::fmod(radians(seconds / 240.0), kTwoPi);
  if (theta < 0) theta += kTwoPi;
  return theta;
}

Vec3 EarthFixedPosition(const GroundStation& station) {
  // The first eccentricity squared, from the flattening.
  const double e2 = kWgs84Flattening * (2.0 - kWgs84Flattening);
  const double lat = radians(station.latitudeDeg);
  const double lon = radians(station.longitudeDeg);
  const double sinLat = std::sin(lat);
  const double cosLat = std::cos(lat);
  // Radius of curvature in the prime vertical. The height adds to it along the ellipsoid's normal;
  // the polar term shrinks it by 1 - e2.
  const double n = kWgs84EquatorRadius / std::sqrt(1.0 - e2 * sinLat * sinLat);
  return {(n + station.heightKm) * cosLat * std::cos(lon),
          (n + station.heightKm) * cosLat * std::sin(lon),
          (n * (1.0 - e2) + station.heightKm) * sinLat};
}

Vec3 InertialToEarthFixed(const Vec3& v, double siderealTime) {
  const double c = std::cos(siderealTime);
  const double s = std::sin(siderealTime);
  return {c * v.x + s * v.y, -s * v.x + c * v.y, v.z};
}

Vec3 EarthFixedToInertial(const Vec3& v, double siderealTime) {
  const double c = std::cos(siderealTime);
  const double s = std::sin(siderealTime);
  // The same turn with the sign of the sine reversed, so it undoes InertialToEarthFixed at an
  // equal angle.
  return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}

LookAngles LookAt(const GroundStation& station, const Vec3& target) {
  const Vec3 here = EarthFixedPosition(station);
  const double dx = target.x - here.x;
  const double dy = target.y - here.y;
  const double dz = target.z - here.z;
  const double lat = radians(station.latitudeDeg);
  const double lon = radians(station.longitudeDeg);
  const double sinLat = std::sin(lat);
  const double cosLat = std::cos(lat);
  const double sinLon = std::sin(lon);
  const double cosLon = std::cos(lon);
  // Projects the difference vector on the station's east, north and up axes.
  const double east = -sinLon * dx + cosLon * dy;
  const double north = -sinLat * cosLon * dx - sinLat * sinLon * dy + cosLat * dz;
  const double up = cosLat * cosLon * dx + cosLat * sinLon * dy + sinLat * dz;
  const double range = std::sqrt(dx * dx + dy * dy + dz * dz);
  double azimuth = degrees(std::atan2(east, north));
  // atan2 gives -180 to 180; due west comes out as -90 and becomes 270.
  if (azimuth < 0) azimuth += 360.0;
  // A target at the station itself has no direction; 90 avoids dividing by zero.
  const double elevation = range > 0 ? degrees(std::asin(up / range)) : 90.0;
  return {azimuth, elevation, range};
}

}  // namespace orbit
