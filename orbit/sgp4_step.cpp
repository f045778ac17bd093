// One SGP4 step: the secular effects of gravity and drag on the mean
// elements (with the deep-space terms for long periods), the long-periodic
// terms, Kepler's equation, and the short-periodic terms that give the
// osculating position and velocity in TEME.
#include <cmath>

#include "orbit/sgp4.h"
#include "orbit/sgp4_constants.h"

namespace orbit {

namespace {

using namespace sgp4;

Sgp4State failed(Sgp4Error error) {
  Sgp4State s;
  s.error = error;
  return s;
}

bool finite(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

double positiveAngle(double radians) {
  const double a = std::fmod(radians, kTwoPi);
  return a < 0 ? a + kTwoPi : a;
}

}  // namespace

Sgp4State Sgp4Propagate(const Sgp4Model& m, double t) {
  if (m.error != Sgp4Error::kNone) return failed(m.error);
  if (!(std::fabs(t) <= kSgp4MaxMinutes)) return failed(Sgp4Error::kOutOfModel);

  // Secular gravity and atmospheric drag.
  const double xmdf = m.meanAnomaly + m.mdot * t;
  const double argpdf = m.argPerigee + m.argpdot * t;
  const double nodedf = m.raan + m.nodedot * t;
  const double t2 = t * t;
  MeanState mean;
  mean.argPerigee = argpdf;
  mean.meanAnomaly = xmdf;
  mean.raan = nodedf + m.nodecf * t2;
  double tempa = 1.0 - m.cc1 * t;
  double tempe = m.bstar * m.cc4 * t;
  double templ = m.t2cof * t2;
  if (!m.simplified) {
    const double delomg = m.omgcof * t;
    const double delmtemp = 1.0 + m.eta * std::cos(xmdf);
    const double delm = m.xmcof * (delmtemp * delmtemp * delmtemp - m.delmo);
    const double temp = delomg + delm;
    mean.meanAnomaly = xmdf + temp;
    mean.argPerigee = argpdf - temp;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    tempa = tempa - m.d2 * t2 - m.d3 * t3 - m.d4 * t4;
    tempe = tempe + m.bstar * m.cc5 * (std::sin(mean.meanAnomaly) - m.sinmao);
    templ = templ + m.t3cof * t3 + t4 * (m.t4cof + t * m.t5cof);
  }
  mean.meanMotion = m.meanMotion;
  mean.eccentricity = m.eccentricity;
  mean.inclination = m.inclination;
  if (m.deepSpace) mean = DeepSpaceSecular(m.deep, mean, t);

  if (!(mean.meanMotion > 0.0)) return failed(Sgp4Error::kMeanMotion);
  const double am = std::pow(kXke / mean.meanMotion, kTwoThirds) * tempa * tempa;
  const double nm = kXke / std::pow(am, 1.5);
  double em = mean.eccentricity - tempe;
  if (!(em < 1.0 && em >= -kEccentricityTolerance)) return failed(Sgp4Error::kEccentricity);
  if (em < kMinimumEccentricity) em = kMinimumEccentricity;
  const double mm = mean.meanAnomaly + m.meanMotion * templ;
  double xlm = mm + mean.argPerigee + mean.raan;
  mean.raan = std::fmod(mean.raan, kTwoPi);
  mean.argPerigee = std::fmod(mean.argPerigee, kTwoPi);
  xlm = std::fmod(xlm, kTwoPi);
  mean.meanAnomaly = std::fmod(xlm - mean.argPerigee - mean.raan, kTwoPi);
  mean.eccentricity = em;
  mean.meanMotion = nm;

  // Lunar-solar periodics.
  MeanState p = mean;
  if (m.deepSpace) {
    p = LunarSolarPeriodics(m.deep, mean, t);
    if (p.inclination < 0.0) {
      p.inclination = -p.inclination;
      p.raan = p.raan + kPi;
      p.argPerigee = p.argPerigee - kPi;
    }
    if (p.eccentricity < 0.0 || p.eccentricity > 1.0) {
      return failed(Sgp4Error::kPerturbedEccentricity);
    }
  }

  // Long-period periodics.
  const double sinip = std::sin(p.inclination);
  const double cosip = std::cos(p.inclination);
  double aycof = m.aycof;
  double xlcof = m.xlcof;
  if (m.deepSpace) {
    aycof = -0.5 * kJ3OverJ2 * sinip;
    const double onePlusCos =
        std::fabs(cosip + 1.0) > kRetrogradeGuard ? 1.0 + cosip : kRetrogradeGuard;
    xlcof = -0.25 * kJ3OverJ2 * sinip * (3.0 + 5.0 * cosip) / onePlusCos;
  }
  const double ep = p.eccentricity;
  const double axnl = ep * std::cos(p.argPerigee);
  double temp = 1.0 / (am * (1.0 - ep * ep));
  const double aynl = ep * std::sin(p.argPerigee) + temp * aycof;
  const double xl = p.meanAnomaly + p.argPerigee + p.raan + temp * xlcof * axnl;

  // Kepler's equation in the mean longitude.
  const double u = std::fmod(xl - p.raan, kTwoPi);
  double eo1 = u;
  double tem5 = 9999.9;
  double sineo1 = 0.0;
  double coseo1 = 0.0;
  for (int k = 1; std::fabs(tem5) >= kKeplerTolerance && k <= kKeplerIterations; ++k) {
    sineo1 = std::sin(eo1);
    coseo1 = std::cos(eo1);
    tem5 = 1.0 - coseo1 * axnl - sineo1 * aynl;
    tem5 = (u - aynl * coseo1 + axnl * sineo1 - eo1) / tem5;
    if (std::fabs(tem5) >= kKeplerMaxStep) tem5 = tem5 > 0.0 ? kKeplerMaxStep : -kKeplerMaxStep;
    eo1 = eo1 + tem5;
  }

  // Short-period preliminary quantities.
  const double ecose = axnl * coseo1 + aynl * sineo1;
  const double esine = axnl * sineo1 - aynl * coseo1;
  const double el2 = axnl * axnl + aynl * aynl;
  const double pl = am * (1.0 - el2);
  if (!(pl >= 0.0)) return failed(Sgp4Error::kSemiLatusRectum);
  const double rl = am * (1.0 - ecose);
  const double rdotl = std::sqrt(am) * esine / rl;
  const double rvdotl = std::sqrt(pl) / rl;
  const double betal = std::sqrt(1.0 - el2);
  temp = esine / (1.0 + betal);
  const double sinu = am / rl * (sineo1 - aynl - axnl * temp);
  const double cosu = am / rl * (coseo1 - axnl + aynl * temp);
  double su = std::atan2(sinu, cosu);
  const double sin2u = (cosu + cosu) * sinu;
  const double cos2u = 1.0 - 2.0 * sinu * sinu;
  temp = 1.0 / pl;
  const double temp1 = 0.5 * kJ2 * temp;
  const double temp2 = temp1 * temp;

  // Short-period periodics.
  double con41 = m.con41;
  double x1mth2 = m.x1mth2;
  double x7thm1 = m.x7thm1;
  if (m.deepSpace) {
    const double cosisq = cosip * cosip;
    con41 = 3.0 * cosisq - 1.0;
    x1mth2 = 1.0 - cosisq;
    x7thm1 = 7.0 * cosisq - 1.0;
  }
  const double mrt = rl * (1.0 - 1.5 * temp2 * betal * con41) + 0.5 * temp1 * x1mth2 * cos2u;
  su = su - 0.25 * temp2 * x7thm1 * sin2u;
  const double xnode = p.raan + 1.5 * temp2 * cosip * sin2u;
  const double xinc = p.inclination + 1.5 * temp2 * cosip * sinip * cos2u;
  const double mvt = rdotl - nm * temp1 * x1mth2 * sin2u / kXke;
  const double rvdot = rvdotl + nm * temp1 * (x1mth2 * cos2u + 1.5 * con41) / kXke;

  // Orientation vectors.
  const double sinsu = std::sin(su);
  const double cossu = std::cos(su);
  const double snod = std::sin(xnode);
  const double cnod = std::cos(xnode);
  const double sini = std::sin(xinc);
  const double cosi = std::cos(xinc);
  const double xmx = -snod * cosi;
  const double xmy = cnod * cosi;
  const Vec3 uv{xmx * sinsu + cnod * cossu, xmy * sinsu + snod * cossu, sini * sinsu};
  const Vec3 vv{xmx * cossu - cnod * sinsu, xmy * cossu - snod * sinsu, sini * cossu};

  if (mrt < 1.0) return failed(Sgp4Error::kDecayed);
  Sgp4State s;
  s.position = {mrt * uv.x * kEarthRadius, mrt * uv.y * kEarthRadius, mrt * uv.z * kEarthRadius};
  s.velocity = {(mvt * uv.x + rvdot * vv.x) * kVelocityUnit,
                (mvt * uv.y + rvdot * vv.y) * kVelocityUnit,
                (mvt * uv.z + rvdot * vv.z) * kVelocityUnit};
  if (!finite(s.position) || !finite(s.velocity)) return failed(Sgp4Error::kOutOfModel);
  s.mean = {nm,
            em,
            positiveAngle(mean.inclination),
            positiveAngle(mean.raan),
            positiveAngle(mean.argPerigee),
            positiveAngle(mean.meanAnomaly)};
  return s;
}

}  // namespace orbit
