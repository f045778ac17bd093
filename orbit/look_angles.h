// What an observer on the ground sees of a satellite whose TEME position
// and velocity SGP4 gives: the direction, distance and its rate, the point
// below the satellite on the WGS-84 ellipsoid, the speed and the footprint.
#pragma once

#include "orbit/earth_frame.h"

namespace orbit {

// A point given in earth-fixed coordinates as geodetic latitude, east
// longitude -180..180 (degrees) and height above the WGS-84 ellipsoid (km).
GroundStation GeodeticFromEarthFixed(const Vec3& earthFixed);

// Earth-fixed velocity of a body moving at inertialVelocity at the
// earth-fixed place earthFixed, the frame turned by siderealTime: the
// inertial velocity turned, less the rotation's share omega x r.
Vec3 EarthFixedVelocity(const Vec3& inertialVelocity, const Vec3& earthFixed, double siderealTime);

struct SatelliteLook {
  double azimuthDeg = 0;         // from north through east, 0..360
  double elevationDeg = 0;       // geometric, above the tangent plane
  double rangeKm = 0;            // slant range
  double rangeRateKmPerS = 0;    // positive while the distance grows
  double subLatitudeDeg = 0;     // geodetic
  double subLongitudeDeg = 0;    // east, -180..180
  double heightKm = 0;           // above the ellipsoid
  double speedKmPerS = 0;        // in the inertial frame
  double footprintRadiusKm = 0;  // ground distance from the sub-point to the horizon circle
};

// The look from station at a moment (Julian date, UT1 taken as UTC) of a
// satellite at a TEME position (km) and velocity (km/s).
SatelliteLook LookAtSatellite(const GroundStation& station, const Vec3& positionTeme,
                              const Vec3& velocityTeme, double julianDate);

}  // namespace orbit
