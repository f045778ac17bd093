// Where the sun stands for the visibility of a satellite: its direction at
// a moment, in the equator of date, and whether a satellite is in the
// earth's shadow, taken as a cylinder of the earth's radius behind it.
#pragma once

#include "orbit/earth_frame.h"

namespace orbit {

inline constexpr double kAstronomicalUnitKm = 149597870.7;

// The sun from the earth's centre at a Julian date (UT): the unit vector in
// the equator and equinox of date and the distance in km. The almanac's
// low-precision series, good to about 0.01 degrees from 1950 to 2050.
struct SunPlace {
  Vec3 direction;
  double distanceKm = 0;
};
SunPlace SunAt(double julianDate);

// Whether a body at a position in the same frame (km from the earth's
// centre) is lit by the sun: outside the cylindrical shadow of radius
// kWgs84EquatorRadius behind the earth.
bool SunlitAt(const Vec3& position, const Vec3& sunDirection);

}  // namespace orbit
