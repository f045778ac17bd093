// Great-circle distance and bearings between two stations on a spherical
// earth of radius 6371 km. Positions in decimal degrees, east and north
// positive.
#pragma once

namespace locator {

struct GreatCircle {
  long double angle;     // central angle, degrees
  long double distance;  // km
};

struct DistanceBearing {
  long double angle;           // central angle, degrees
  long double distance;        // km
  long double bearing;         // from own station to DX, degrees
  long double reverseBearing;  // from DX back to own station, degrees
};

// Equal positions give exactly 0 without going through the arc cosine.
GreatCircle GreatCircleDistance(long double ownLon, long double ownLat, long double dxLon,
                                long double dxLat);

// Bearing from own to DX for the central angle `angle` between them; 0 when
// the angle is 0.
long double InitialBearing(long double ownLon, long double ownLat, long double dxLon,
                           long double dxLat, long double angle);

// Distance and both bearings; the reverse bearing swaps the ends and keeps
// the angle of the forward computation.
DistanceBearing ComputeDistanceAndBearings(long double ownLon, long double ownLat,
                                           long double dxLon, long double dxLat);

}  // namespace locator
