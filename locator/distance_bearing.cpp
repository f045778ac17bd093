#include "locator/distance_bearing.h"

#include "platform/degree_math.h"

namespace locator {

namespace {

// Degree of arc on the 6371 km sphere, as a decimal constant.
constexpr long double kKmPerDegree = 111.1949266L;

// The degree functions take stored reals; the extended working values are
// rounded to double on the way in, as every caller of them does.
long double sinDeg(long double x) {
  return platform::SinDeg(static_cast<double>(x));
}
long double cosDeg(long double x) {
  return platform::CosDeg(static_cast<double>(x));
}
long double arcCosDeg(long double x) {
  return platform::ArcCosDeg(static_cast<double>(x));
}

}  // namespace

GreatCircle GreatCircleDistance(long double ownLon, long double ownLat, long double dxLon,
                                long double dxLat) {
  if (ownLon == dxLon && ownLat == dxLat) return {0.0L, 0.0L};
  const long double angle = arcCosDeg(sinDeg(dxLat) * sinDeg(ownLat) +
                                      cosDeg(dxLat) * cosDeg(ownLat) * cosDeg(ownLon - dxLon));
  return {angle, angle * kKmPerDegree};
}

long double InitialBearing(long double ownLon, long double ownLat, long double dxLon,
                           long double dxLat, long double angle) {
  if (angle == 0.0L) return 0.0L;
  const long double c = arcCosDeg((sinDeg(dxLat) - cosDeg(angle) * sinDeg(ownLat)) /
                                  (sinDeg(angle) * cosDeg(ownLat)));
  // The DX station lies east when ownLon - dxLon is in -180 ... 0 or beyond +180.
  const long double d = ownLon - dxLon;
  const bool east = (d >= -180.0L && d <= 0.0L) || d > 180.0L;
  return east ? c : 360.0L - c;
}

DistanceBearing ComputeDistanceAndBearings(long double ownLon, long double ownLat,
                                           long double dxLon, long double dxLat) {
  const GreatCircle arc = GreatCircleDistance(ownLon, ownLat, dxLon, dxLat);
  return {arc.angle, arc.distance, InitialBearing(ownLon, ownLat, dxLon, dxLat, arc.angle),
          InitialBearing(dxLon, dxLat, ownLon, ownLat, arc.angle)};
}

}  // namespace locator
