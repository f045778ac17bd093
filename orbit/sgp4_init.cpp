// SGP4 initialisation: from a set's fields to the model's coefficients,
// once per set. The mean motion of the set (Kozai's) is turned back into
// the one of Brouwer's theory, then come the secular rates from the earth's
// oblateness and the drag coefficients; orbits of 225 minutes and longer
// add the deep-space terms.
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "orbit/sgp4.h"
#include "orbit/sgp4_constants.h"

namespace orbit {

namespace {

using namespace sgp4;

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
// Minutes per radian of a revolution a day: rev/day to rad/min.
constexpr double kRevPerDayToRadPerMin = kMinutesPerDay / kTwoPi;
// Julian date of 1950 January 0, 0h: the model's epoch scale.
constexpr double kJulianDate1950 = 2433281.5;
// Julian date of 1900 January 1, 0h, and the two-digit year that still
// means the 1900s.
constexpr double kJulianDate1900 = 2415020.5;
constexpr int kFirstYearOf1900s = 57;

bool allFinite(const Sgp4Elements& e) {
  for (double v : {e.epochJulianDate, e.bstar, e.inclinationDeg, e.raanDeg, e.eccentricity,
                   e.argPerigeeDeg, e.meanAnomalyDeg, e.meanMotionRevPerDay}) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

double pow4(double x) {
  return x * x * x * x;
}

// The drag and oblateness coefficients of the near-earth part.
void nearEarthCoefficients(Sgp4Model& m, double ao, double posq, double rp) {
  const double ecco = m.epochMean.eccentricity;
  const double eccsq = ecco * ecco;
  const double omeosq = 1.0 - eccsq;
  const double rteosq = std::sqrt(omeosq);
  const double cosio = std::cos(m.epochMean.inclination);
  const double cosio2 = cosio * cosio;
  const double sinio = std::sin(m.epochMean.inclination);
  const double con42 = 1.0 - 5.0 * cosio2;
  m.con41 = -con42 - cosio2 - cosio2;
  const double no = m.epochMean.meanMotion;

  m.simplified = rp < kSimplifiedPerigeeHeight / kEarthRadius + 1.0;
  // The atmosphere's density parameter s and (q0 - s)^4, lowered for a
  // low perigee.
  double sfour = kDragReferenceHeight / kEarthRadius + 1.0;
  double qzms24 = pow4((kDragUpperHeight - kDragReferenceHeight) / kEarthRadius);
  const double perige = (rp - 1.0) * kEarthRadius;
  if (perige < kLowPerigeeHeight) {
    sfour = perige - kDragReferenceHeight;
    if (perige < kVeryLowPerigeeHeight) sfour = kVeryLowPerigeeS;
    qzms24 = pow4((kDragUpperHeight - sfour) / kEarthRadius);
    sfour = sfour / kEarthRadius + 1.0;
  }
  const double pinvsq = 1.0 / posq;

  const double tsi = 1.0 / (ao - sfour);
  m.eta = ao * ecco * tsi;
  const double etasq = m.eta * m.eta;
  const double eeta = ecco * m.eta;
  const double psisq = std::fabs(1.0 - etasq);
  const double coef = qzms24 * pow4(tsi);
  const double coef1 = coef / std::pow(psisq, 3.5);
  const double cc2 = coef1 * no *
                     (ao * (1.0 + 1.5 * etasq + eeta * (4.0 + etasq)) +
                      0.375 * kJ2 * tsi / psisq * m.con41 * (8.0 + 3.0 * etasq * (8.0 + etasq)));
  m.cc1 = m.bstar * cc2;
  double cc3 = 0.0;
  if (ecco > kSmallEccentricity) cc3 = -2.0 * coef * tsi * kJ3OverJ2 * no * sinio / ecco;
  m.x1mth2 = 1.0 - cosio2;
  m.cc4 = 2.0 * no * coef1 * ao * omeosq *
          (m.eta * (2.0 + 0.5 * etasq) + ecco * (0.5 + 2.0 * etasq) -
           kJ2 * tsi / (ao * psisq) *
               (-3.0 * m.con41 * (1.0 - 2.0 * eeta + etasq * (1.5 - 0.5 * eeta)) +
                0.75 * m.x1mth2 * (2.0 * etasq - eeta * (1.0 + etasq)) *
                    std::cos(2.0 * m.epochMean.argPerigee)));
  m.cc5 = 2.0 * coef1 * ao * omeosq * (1.0 + 2.75 * (etasq + eeta) + eeta * etasq);

  // Secular rates of M, perigee and node from J2 and J4.
  const double cosio4 = cosio2 * cosio2;
  const double temp1 = 1.5 * kJ2 * pinvsq * no;
  const double temp2 = 0.5 * temp1 * kJ2 * pinvsq;
  const double temp3 = -0.46875 * kJ4 * pinvsq * pinvsq * no;
  m.mdot = no + 0.5 * temp1 * rteosq * m.con41 +
           0.0625 * temp2 * rteosq * (13.0 - 78.0 * cosio2 + 137.0 * cosio4);
  m.argpdot = -0.5 * temp1 * con42 + 0.0625 * temp2 * (7.0 - 114.0 * cosio2 + 395.0 * cosio4) +
              temp3 * (3.0 - 36.0 * cosio2 + 49.0 * cosio4);
  const double xhdot1 = -temp1 * cosio;
  m.nodedot =
      xhdot1 + (0.5 * temp2 * (4.0 - 19.0 * cosio2) + 2.0 * temp3 * (3.0 - 7.0 * cosio2)) * cosio;
  m.omgcof = m.bstar * cc3 * std::cos(m.epochMean.argPerigee);
  m.xmcof = 0.0;
  if (ecco > kSmallEccentricity) m.xmcof = -kTwoThirds * coef * m.bstar / eeta;
  m.nodecf = 3.5 * omeosq * xhdot1 * m.cc1;
  m.t2cof = 1.5 * m.cc1;
  // Long-period coefficients; near i = 180 degrees 1 + cos i is replaced.
  const double onePlusCos =
      std::fabs(cosio + 1.0) > kRetrogradeGuard ? 1.0 + cosio : kRetrogradeGuard;
  m.xlcof = -0.25 * kJ3OverJ2 * sinio * (3.0 + 5.0 * cosio) / onePlusCos;
  m.aycof = -0.5 * kJ3OverJ2 * sinio;
  const double delmotemp = 1.0 + m.eta * std::cos(m.epochMean.meanAnomaly);
  m.delmo = delmotemp * delmotemp * delmotemp;
  m.sinmao = std::sin(m.epochMean.meanAnomaly);
  m.x7thm1 = 7.0 * cosio2 - 1.0;

  m.deepSpace = kTwoPi / no >= kDeepSpacePeriod;
  if (m.deepSpace) {
    m.simplified = true;
    sgp4::DeepSpaceEpoch ep;
    ep.epoch = m.epochJulianDate - kJulianDate1950;
    ep.elements = m.epochMean;
    ep.gsto = m.gsto;
    ep.mdot = m.mdot;
    ep.argpdot = m.argpdot;
    ep.nodedot = m.nodedot;
    m.deep = DeepSpaceInit(ep);
  }

  if (!m.simplified) {
    const double cc1sq = m.cc1 * m.cc1;
    m.d2 = 4.0 * ao * tsi * cc1sq;
    const double temp = m.d2 * tsi * m.cc1 / 3.0;
    m.d3 = (17.0 * ao + sfour) * temp;
    m.d4 = 0.5 * temp * ao * tsi * (221.0 * ao + 31.0 * sfour) * m.cc1;
    m.t3cof = m.d2 + 2.0 * cc1sq;
    m.t4cof = 0.25 * (3.0 * m.d3 + m.cc1 * (12.0 * m.d2 + 10.0 * cc1sq));
    m.t5cof = 0.2 * (3.0 * m.d4 + 12.0 * m.cc1 * m.d3 + 6.0 * m.d2 * m.d2 +
                     15.0 * cc1sq * (2.0 * m.d2 + cc1sq));
  }
}

}  // namespace

double TleEpochJulianDate(int year, double dayOfYear) {
  if (year < 100) year += year < kFirstYearOf1900s ? 2000 : 1900;
  // Whole days from 1900 January 1 to January 1 of the year (the
  // Gregorian rule of 1901-2099, which is the range of the field).
  const int years = year - 1900;
  const double days = 365.0 * years + std::floor((years - 1) / 4.0);
  return kJulianDate1900 + days + (dayOfYear - 1.0);
}

Sgp4Model Sgp4Init(const Sgp4Elements& e) {
  Sgp4Model m;
  if (!allFinite(e)) {
    m.error = Sgp4Error::kOutOfModel;
    return m;
  }
  m.epochJulianDate = e.epochJulianDate;
  m.bstar = e.bstar;
  m.epochMean.inclination = e.inclinationDeg * kRadiansPerDegree;
  m.epochMean.raan = e.raanDeg * kRadiansPerDegree;
  m.epochMean.eccentricity = e.eccentricity;
  m.epochMean.argPerigee = e.argPerigeeDeg * kRadiansPerDegree;
  m.epochMean.meanAnomaly = e.meanAnomalyDeg * kRadiansPerDegree;
  const double noKozai = e.meanMotionRevPerDay / kRevPerDayToRadPerMin;
  if (!(e.eccentricity >= 0.0 && e.eccentricity < 1.0)) {
    m.error = Sgp4Error::kEccentricity;
    return m;
  }
  if (!(noKozai > 0.0)) {
    m.error = Sgp4Error::kMeanMotion;
    return m;
  }

  // Brouwer's mean motion and semi-major axis from Kozai's mean motion.
  const double ecco = m.epochMean.eccentricity;
  const double omeosq = 1.0 - ecco * ecco;
  const double rteosq = std::sqrt(omeosq);
  const double cosio = std::cos(m.epochMean.inclination);
  const double cosio2 = cosio * cosio;
  const double ak = std::pow(kXke / noKozai, kTwoThirds);
  const double d1 = 0.75 * kJ2 * (3.0 * cosio2 - 1.0) / (rteosq * omeosq);
  double del = d1 / (ak * ak);
  const double adel = ak * (1.0 - del * del - del * (1.0 / 3.0 + 134.0 * del * del / 81.0));
  del = d1 / (adel * adel);
  m.epochMean.meanMotion = noKozai / (1.0 + del);
  const double ao = std::pow(kXke / m.epochMean.meanMotion, kTwoThirds);
  m.aoBrouwer = ao;
  m.sinio = std::sin(m.epochMean.inclination);
  m.cosio = cosio;
  const double po = ao * omeosq;
  const double rp = ao * (1.0 - ecco);
  m.gsto = GreenwichMeanSiderealTime(m.epochJulianDate);
  if (!(m.epochMean.meanMotion > 0.0) || !std::isfinite(ao)) {
    m.error = Sgp4Error::kMeanMotion;
    return m;
  }

  nearEarthCoefficients(m, ao, po * po, rp);
  // A set the model takes fails at its own epoch already if at all.
  const Sgp4State atEpoch = Sgp4Propagate(m, 0.0);
  m.error = atEpoch.error;
  return m;
}

}  // namespace orbit
