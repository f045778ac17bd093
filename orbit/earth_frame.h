// The earth as the orbit and moon computations see it: the WGS-84
// ellipsoid, the earth's rotation by the mean sidereal time of the IAU-82
// formula, and the look from a place on the ground. Value functions only.
#pragma once

namespace orbit {

inline constexpr double kWgs84EquatorRadius = 6378.137;  // km
inline constexpr double kWgs84Flattening = 1.0 / 298.257223563;
inline constexpr double kEarthRotationRate = 7.292115146706979e-5;  // rad/s
inline constexpr double kUnixEpochJulianDate = 2440587.5;
inline constexpr double kJ2000JulianDate = 2451545.0;
inline constexpr double kSecondsPerDay = 86400.0;

struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;
};

// Julian date of a moment given as seconds since 1970-01-01 00:00 UTC.
double JulianDateFromUnix(double unixSeconds);

// Greenwich mean sidereal time in radians, 0..2pi, of a Julian date (UT1).
double GreenwichMeanSiderealTime(double julianDateUt1);

// A place on the ground: geodetic latitude and east longitude in degrees,
// height above the ellipsoid in km.
struct GroundStation {
  double latitudeDeg = 0;
  double longitudeDeg = 0;
  double heightKm = 0;
};

// Earth-fixed position of the place, km.
Vec3 EarthFixedPosition(const GroundStation& station);

// Earth-fixed from the equatorial frame of date (TEME for SGP4) at a
// sidereal time, and back: a turn about the polar axis.
Vec3 InertialToEarthFixed(const Vec3& inertial, double siderealTime);
Vec3 EarthFixedToInertial(const Vec3& earthFixed, double siderealTime);

// What the station sees of a target at an earth-fixed position:
// azimuth from north through east 0..360, elevation above the
// ellipsoid's tangent plane (geometric, no refraction), both in degrees,
// and the slant range in km.
struct LookAngles {
  double azimuthDeg = 0;
  double elevationDeg = 0;
  double rangeKm = 0;
};
LookAngles LookAt(const GroundStation& station, const Vec3& targetEarthFixed);

}  // namespace orbit
