// The sun as the satellite sees it: for a date at 0h UT, the sun's
// position, its angle to the antenna's Z axis, the illumination of the solar
// cells, its elevation above the orbit plane and the height at which the
// earth's shadow meets the orbit.
#pragma once

#include "orbit/kepler_elements.h"
#include "orbit/propagation.h"
#include "orbit/time.h"

namespace orbit {

inline constexpr double kNormalZAxisLongitude = 180.0;

struct SunAngleResult {
  double ZAxisLongitude = 0;  // as taken: an entry of 0 counts as 180
  double ZAxisDeviation = 0;  // 180 - ZAxisLongitude
  double SiderealTimeAt0h = 0;
  double SunRightAscension = 0;
  double SunDeclination = 0;
  double ArgPerigeeNow = 0;  // raised by 360 when below the deviation
  double SunAngle = 0;       // to either end of the axis, 0-90
  double Illumination = 0;   // percent, from the angle before folding
  double SolarElevation = 0;
  double ShadowHeight = 0;  // km; 0 with the sun exactly in the orbit plane
};

// For the working date at 0h UT: orbit is the state of ComputePosition at
// that moment, observerLongitude the own station's (east positive).
SunAngleResult ComputeSunAngle(const WorkingDate& date, double observerLongitude,
                               const KeplerElementSet& elements, const OrbitState& orbit,
                               double zAxisEntry);

// The height above the surface at which the shadow cylinder meets the orbit
// plane for the divisor sin(delta)cos(i) - sin(alpha - raan)cos(delta)sin(i).
double ShadowHeightFor(long double divisor);

}  // namespace orbit
