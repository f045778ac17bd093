/*
 * Finds the sun's position for a date and how its light meets a satellite's z axis and orbit
 * plane. ComputeSunAngle derives right ascension and declination, then takes dot products of unit
 * vectors in the equatorial frame; ShadowHeightFor turns the sun's tilt to the plane into a
 * height. The orbit's RaanNow and ArgPerigeeNow must be filled beforehand.
 */
#include "orbit/sun.h"

#include <cmath>

#include "platform/degree_math.h"

namespace orbit {
namespace {

// The degree helpers take stored reals; the intermediates here are
// extended and go in rounded, as everywhere else.
long double sinD(long double x) {
  return platform::SinDeg(static_cast<double>(x));
}
long double cosD(long double x) {
  return platform::CosDeg(static_cast<double>(x));
}
long double n360(long double x) {
  return platform::Normalize360(static_cast<double>(x));
}

constexpr long double kEclipticObliquity = 23.45229444L;  // degrees
constexpr long double kJulianDay1977 = 2443200.5L;        // epoch of the sun's mean longitude

}  // namespace

double ShadowHeightFor(long double divisor) {
  // The sun exactly in the orbit plane: the shadow cylinder runs along the
  // plane and meets it nowhere; 0 stands for that.
  if (divisor == 0) return 0;
  // The plane cuts the shadow cylinder in an ellipse that reaches earth radius / |divisor| from
  // the centre: 0.5 gives two radii, a height of one radius.
  return static_cast<double>(std::fabs(kEarthRadius / divisor) - kEarthRadius);
}

SunAngleResult ComputeSunAngle(const WorkingDate& date, double observerLongitude,
                               const KeplerElementSet& elements, const OrbitState& orbit,
                               double zAxisEntry) {
  SunAngleResult r;
  const long double lon = observerLongitude;
  // The multiple of 15 degrees at or west of the longitude: -80 gives trunc(18.67) = 18, so -90,
  // and jdLocal falls 40 minutes after jd.
  const long double zoneMeridian = -15.0L * (24.0L - std::trunc((360.0L + lon) / 15.0L));

  const long double jd = JulianDateAt0h(date);
  const long double jdLocal = jd - ((zoneMeridian - lon) / 15.0L) / 24.0L;
  r.SiderealTimeAt0h = static_cast<double>(n360(155.72835L + 0.9856473L * (jd - kJulianDay1977)));

  const long double d = jdLocal - kJulianDay1977;
  const long double meanLongitude = n360(335.73L + 0.9856473L * d);
  const long double lambda = n360(meanLongitude + 1.92L * sinD(meanLongitude - 282.55L));
  const long double delta =
      platform::ArcSinDeg(static_cast<double>(sinD(lambda) * sinD(kEclipticObliquity)));
  long double alpha = 0.1L + platform::ArcCosDeg(static_cast<double>(cosD(lambda) / cosD(delta)));
  // The arc cosine covers only 0..180; a negative declination means lambda is in 180..360, so
  // alpha is mirrored into that half.
  if (delta < 0) alpha = 360.0L - alpha;
  r.SunDeclination = static_cast<double>(delta);
  r.SunRightAscension = static_cast<double>(alpha);

  r.ZAxisLongitude = zAxisEntry == 0 ? kNormalZAxisLongitude : zAxisEntry;
  r.ZAxisDeviation = kNormalZAxisLongitude - r.ZAxisLongitude;
  long double argPerigee = orbit.ArgPerigeeNow;
  // Keeps the difference below from going negative: 10 with a deviation of 30 is stored as 370,
  // and w becomes 340.
  if (argPerigee < r.ZAxisDeviation) argPerigee += 360.0L;
  r.ArgPerigeeNow = static_cast<double>(argPerigee);
  const long double w = n360(argPerigee - r.ZAxisDeviation);

  const long double raan = orbit.RaanNow;
  const long double cosO = cosD(raan);
  const long double sinO = sinD(raan);
  const long double cosI = cosD(elements.Inclination);
  const long double sinI = sinD(elements.Inclination);
  const long double cosW = cosD(w);
  const long double sinW = sinD(w);
  const long double zx = cosO * cosW - sinO * cosI * sinW;
  const long double zy = cosO * cosI * sinW + sinO * cosW;
  const long double zz = sinI * sinW;
  const long double sx = cosD(delta) * cosD(alpha);
  const long double sy = cosD(delta) * sinD(alpha);
  const long double sz = sinD(delta);

  long double angle = platform::ArcCosDeg(static_cast<double>(zx * sx + zy * sy + zz * sz));
  r.Illumination = static_cast<double>(100.0L * sinD(angle));
  // Both ends of the axis count alike: 120 becomes 60, with the same sine and so the same
  // Illumination.
  if (angle > 90.0L) angle = 180.0L - angle;
  r.SunAngle = static_cast<double>(angle);

  const long double nx = sinO * sinI;
  const long double ny = -cosO * sinI;
  const long double nz = cosI;
  r.SolarElevation =
      static_cast<double>(platform::ArcSinDeg(static_cast<double>(nx * sx + ny * sy + nz * sz)));

  long double alpha2 = alpha;
  if (raan > alpha) alpha2 += 360.0L;
  // The sine of SolarElevation again, written with the angle from the node to the sun; the added
  // 360 leaves it unchanged.
  const long double divisor = sinD(delta) * cosI - sinD(alpha2 - raan) * cosD(delta) * sinI;
  r.ShadowHeight = ShadowHeightFor(divisor);
  return r;
}

}  // namespace orbit
