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

constexpr double kInverseTwoPi = 1.0 / kTwoPi;

// The remainder of x by 2 pi with the sign of x, as fmod, but without the
// library call: off from fmod's exact remainder by rounding only.
double remainderTwoPi(double x) {
  return x - kTwoPi * std::trunc(x * kInverseTwoPi);
}

// Sine and cosine of an angle, and of that angle turned by a small one
// (by the addition theorem with the series of the small angle's sine and
// cosine, exact in double below kSmallAngle), which spares the library
// call where the step has the first pair already.
struct SinCos {
  double s = 0;
  double c = 1;
};
constexpr double kSmallAngle = 1.0e-2;

SinCos sinCos(double a) {
  return {std::sin(a), std::cos(a)};
}

SinCos turned(const SinCos& a, double d) {
  const double d2 = d * d;
  const double sd = d * (1.0 - d2 / 6.0 * (1.0 - d2 / 20.0));
  const double cd = 1.0 - d2 / 2.0 * (1.0 - d2 / 12.0 * (1.0 - d2 / 30.0));
  return {a.s * cd + a.c * sd, a.c * cd - a.s * sd};
}

// An angle of -2 pi..2 pi brought to 0..2 pi.
double positiveAngle(double reduced) {
  return reduced < 0 ? reduced + kTwoPi : reduced;
}

}  // namespace

Sgp4State Sgp4Propagate(const Sgp4Model& m, double t, sgp4::ResonanceState* resonance) {
  if (m.error != Sgp4Error::kNone) return failed(m.error);
  if (!(std::fabs(t) <= kSgp4MaxMinutes)) return failed(Sgp4Error::kOutOfModel);

  // Secular gravity and atmospheric drag.
  const double xmdf = m.epochMean.meanAnomaly + m.mdot * t;
  const double argpdf = m.epochMean.argPerigee + m.argpdot * t;
  const double nodedf = m.epochMean.raan + m.nodedot * t;
  const double t2 = t * t;
  Sgp4MeanElements mean;
  mean.argPerigee = argpdf;
  mean.meanAnomaly = xmdf;
  mean.raan = nodedf + m.nodecf * t2;
  double tempa = 1.0 - m.cc1 * t;
  double tempe = m.bstar * m.cc4 * t;
  double templ = m.t2cof * t2;
  if (!m.simplified) {
    const double delomg = m.omgcof * t;
    const SinCos mdf = sinCos(xmdf);
    const double delmtemp = 1.0 + m.eta * mdf.c;
    const double delm = m.xmcof * (delmtemp * delmtemp * delmtemp - m.delmo);
    const double temp = delomg + delm;
    mean.meanAnomaly = xmdf + temp;
    mean.argPerigee = argpdf - temp;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    tempa = tempa - m.d2 * t2 - m.d3 * t3 - m.d4 * t4;
    const double sinmm =
        std::fabs(temp) < kSmallAngle ? turned(mdf, temp).s : std::sin(mean.meanAnomaly);
    tempe = tempe + m.bstar * m.cc5 * (sinmm - m.sinmao);
    templ = templ + m.t3cof * t3 + t4 * (m.t4cof + t * m.t5cof);
  }
  mean.meanMotion = m.epochMean.meanMotion;
  mean.eccentricity = m.epochMean.eccentricity;
  mean.inclination = m.epochMean.inclination;
  if (m.deepSpace) mean = DeepSpaceSecular(m.deep, mean, t, resonance);

  if (!(mean.meanMotion > 0.0)) return failed(Sgp4Error::kMeanMotion);
  const double a = m.deepSpace ? std::pow(kXke / mean.meanMotion, kTwoThirds) : m.aoBrouwer;
  const double am = a * tempa * tempa;
  const double nm = kXke / (am * std::sqrt(am));
  double em = mean.eccentricity - tempe;
  if (!(em < 1.0 && em >= -kEccentricityTolerance)) return failed(Sgp4Error::kEccentricity);
  if (em < kMinimumEccentricity) em = kMinimumEccentricity;
  const double mm = mean.meanAnomaly + m.epochMean.meanMotion * templ;
  double xlm = mm + mean.argPerigee + mean.raan;
  mean.raan = remainderTwoPi(mean.raan);
  mean.argPerigee = remainderTwoPi(mean.argPerigee);
  xlm = remainderTwoPi(xlm);
  mean.meanAnomaly = remainderTwoPi(xlm - mean.argPerigee - mean.raan);
  mean.eccentricity = em;
  mean.meanMotion = nm;

  // Lunar-solar periodics.
  Sgp4MeanElements p = mean;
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
  const double sinip = m.deepSpace ? std::sin(p.inclination) : m.sinio;
  const double cosip = m.deepSpace ? std::cos(p.inclination) : m.cosio;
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

  // Kepler's equation in the mean longitude, by Newton's steps (each at
  // most kKeplerMaxStep); the sine and cosine are those of the estimate
  // before the step that is found small enough.
  const double u = remainderTwoPi(xl - p.raan);
  double eo1 = u;
  SinCos e1 = sinCos(eo1);
  for (int k = 1; k <= kKeplerIterations; ++k) {
    double tem5 = 1.0 - e1.c * axnl - e1.s * aynl;
    tem5 = (u - aynl * e1.c + axnl * e1.s - eo1) / tem5;
    if (std::fabs(tem5) >= kKeplerMaxStep) tem5 = tem5 > 0.0 ? kKeplerMaxStep : -kKeplerMaxStep;
    if (std::fabs(tem5) < kKeplerTolerance || k == kKeplerIterations) break;
    eo1 = eo1 + tem5;
    e1 = std::fabs(tem5) < kSmallAngle ? turned(e1, tem5) : sinCos(eo1);
  }
  const double sineo1 = e1.s;
  const double coseo1 = e1.c;

  // Short-period preliminary quantities.
  const double ecose = axnl * coseo1 + aynl * sineo1;
  const double esine = axnl * sineo1 - aynl * coseo1;
  const double el2 = axnl * axnl + aynl * aynl;
  const double pl = am * (1.0 - el2);
  if (!(pl >= 0.0)) return failed(Sgp4Error::kSemiLatusRectum);
  const double rl = am * (1.0 - ecose);
  const double invRl = 1.0 / rl;
  const double rdotl = std::sqrt(am) * esine * invRl;
  const double rvdotl = std::sqrt(pl) * invRl;
  const double betal = std::sqrt(1.0 - el2);
  temp = esine / (1.0 + betal);
  const double sinu = am * invRl * (sineo1 - aynl - axnl * temp);
  const double cosu = am * invRl * (coseo1 - axnl + aynl * temp);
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
  // The argument of latitude and the inclination get small corrections.
  const double dsu = -0.25 * temp2 * x7thm1 * sin2u;
  const SinCos su = std::fabs(dsu) < kSmallAngle ? turned({sinu, cosu}, dsu)
                                                 : sinCos(std::atan2(sinu, cosu) + dsu);
  const double xnode = p.raan + 1.5 * temp2 * cosip * sin2u;
  const double dinc = 1.5 * temp2 * cosip * sinip * cos2u;
  const SinCos inc =
      std::fabs(dinc) < kSmallAngle ? turned({sinip, cosip}, dinc) : sinCos(p.inclination + dinc);
  const double nmOverXke = nm / kXke;
  const double mvt = rdotl - nmOverXke * temp1 * x1mth2 * sin2u;
  const double rvdot = rvdotl + nmOverXke * temp1 * (x1mth2 * cos2u + 1.5 * con41);

  // Orientation vectors.
  const double sinsu = su.s;
  const double cossu = su.c;
  const double snod = std::sin(xnode);
  const double cnod = std::cos(xnode);
  const double sini = inc.s;
  const double cosi = inc.c;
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
  s.mean = mean;
  s.mean.raan = positiveAngle(mean.raan);
  s.mean.argPerigee = positiveAngle(mean.argPerigee);
  s.mean.meanAnomaly = positiveAngle(mean.meanAnomaly);
  return s;
}

}  // namespace orbit
