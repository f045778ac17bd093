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

// An observer with what every look from there needs: the earth-fixed
// position and the turn into the local east-north-up frame.
struct Topocentre {
  GroundStation station;
  Vec3 position;
  double sinLat = 0, cosLat = 1, sinLon = 0, cosLon = 1;
};
Topocentre TopocentreOf(const GroundStation& station);

// TEME position and velocity in the earth-fixed frame at a moment (Julian
// date, UT1 taken as UTC): velocity relative to the turning earth.
struct EarthFixedState {
  Vec3 position;
  Vec3 velocity;
};
EarthFixedState EarthFixedFromTeme(const Vec3& positionTeme, const Vec3& velocityTeme,
                                   double julianDate);

// Where the observer sees a target, and how fast its distance changes.
struct Look {
  double azimuthDeg = 0;       // from north through east, 0..360
  double elevationDeg = 0;     // geometric, above the tangent plane
  double rangeKm = 0;          // slant range
  double rangeRateKmPerS = 0;  // positive while the distance grows
};
Look LookFrom(const Topocentre& observer, const EarthFixedState& target);

// Everything a screen shows of a satellite at a moment.
struct SatelliteLook {
  Look look;
  GroundStation below;           // the sub-satellite point, geodetic, and the height
  double speedKmPerS = 0;        // in the inertial frame
  double footprintRadiusKm = 0;  // ground distance from the sub-point to the horizon circle
};

// The look from an observer at a moment (Julian date, UT1 taken as UTC)
// of a satellite at a TEME position (km) and velocity (km/s).
SatelliteLook LookAtSatellite(const Topocentre& observer, const Vec3& positionTeme,
                              const Vec3& velocityTeme, double julianDate);

}  // namespace orbit
