#include "orbit/propagation.h"

#include <algorithm>
#include <cmath>

#include "orbit/whole_number.h"
#include "platform/degree_math.h"

namespace orbit {
namespace {

// Double precision carries every figure the screens show with digits to
// spare, at a fraction of the cost of the long double library.
using D = platform::DegreeMath<double>;

constexpr double kR = kEarthRadius;

// Up to this angle in radians the series below give sine and cosine; the
// first terms left out stay below 1e-17 of the result.
constexpr double kSmallAngleLimit = 0.01;

void smallAngleSinCos(double x, double& sinX, double& cosX) {
  const double x2 = x * x;
  sinX = x * (1.0 - x2 / 6.0 * (1.0 - x2 / 20.0));
  cosX = 1.0 - x2 / 2.0 * (1.0 - x2 / 12.0 * (1.0 - x2 / 30.0));
}

// A Newton run that has not settled by then never will (no number in the
// elements); the estimate it reached is kept rather than hanging.
constexpr int kKeplerStepLimit = 100000;

// An angle with its sine and cosine.
struct Angle {
  double degrees = 0;
  double sin = 0;
  double cos = 1;
};

// The solver, also giving the sine and cosine of its result: the last step
// is below a thousandth of a degree, so both follow from the last sine and
// cosine by the addition theorem, exactly to double precision.
Angle solveKepler(double t, double period, double e) {
  const double dpr = D::kPerRadian;
  const double m = 360.0 * t / period;
  const double sinM = D::Sin(m);
  const double cosM = D::Cos(m);
  const double lead = dpr * e * cosM * (1.0 + e * cosM);
  double E = m + lead;
  // For a nearly circular orbit the first estimate lies within a fraction of
  // a degree of m: its sine and cosine follow from m's.
  const bool nearM = std::fabs(lead) < kSmallAngleLimit * dpr;
  double sinLead = 0;
  double cosLead = 1;
  if (nearM) smallAngleSinCos(lead / dpr, sinLead, cosLead);
  for (int step = 0; step < kKeplerStepLimit; ++step) {
    const bool first = step == 0 && nearM;
    const double sinOld = first ? sinM * cosLead + cosM * sinLead : D::Sin(E);
    const double cosOld = first ? cosM * cosLead - sinM * sinLead : D::Cos(E);
    const double d = (m - (E - dpr * e * sinOld)) / (1.0 - e * cosOld);
    E += d;
    if (std::fabs(d) < kKeplerTolerance) {
      const double delta = d / dpr;
      const double cosDelta = 1.0 - delta * delta / 2.0;
      const double sinDelta = delta - delta * delta * delta / 6.0;
      Angle result;
      result.cos = cosOld * cosDelta - sinOld * sinDelta;
      result.sin = sinOld * cosDelta + cosOld * sinDelta;
      // The result is the absolute value; so is its sine.
      if (E < 0) result.sin = -result.sin;
      result.degrees = std::fabs(E);
      return result;
    }
  }
  return {std::fabs(E), D::Sin(std::fabs(E)), D::Cos(E)};
}

// True anomaly from tan(E/2); the same turn rule whichever way that came.
double trueAnomalyFromTangent(double E, double factor, double tanHalfE) {
  double v = 2.0 * D::ArcTan(factor * tanHalfE);
  // True and eccentric anomaly lie in the same half of the orbit: past
  // apogee the arc tangent's result goes up by a turn. Within a hair of
  // apogee the tangent may come out on the wrong side of its pole (the
  // degree constant is not exactly 180/pi); the same rule then keeps the
  // anomaly at 180 rather than -180 or 540, which would throw the squint
  // off by a turn.
  if (v < E - 180.0) v += 360.0;
  if (v > E + 180.0) v -= 360.0;
  return v;
}

// The same with the solver's sine and cosine of E: tan(E/2) by the half-angle
// forms, each on the side where it does not cancel. The exact pole keeps
// Tan's guard value.
double trueAnomalyOf(const Angle& E, double factor) {
  const double half = E.degrees / 2.0;
  if (half == 90.0 || half == 270.0) return TrueAnomalyOf(E.degrees, factor);
  const double tanHalfE = E.cos >= 0 ? E.sin / (1.0 + E.cos) : (1.0 - E.cos) / E.sin;
  return trueAnomalyFromTangent(E.degrees, factor, tanHalfE);
}

// East longitude of the sub-satellite point, with the sines and cosines the
// per-moment stage has at hand.
double subSatelliteLongitude(const OrbitState& o, double tanU, double cosU) {
  const double alpha = D::ArcTan(tanU * o.CosInclination);
  double w = 360.0 - (o.RaanNow + alpha) + o.SiderealTime;
  if (cosU < 0) w -= 180.0;
  w = D::Normalize360(w);  // west longitude
  return w < 180.0 ? -w : 360.0 - w;
}

double satelliteAzimuth(const OrbitState& o, const Observer& obs, double sinGamma, double cosGamma,
                        double sinSatLatitude) {
  const double across = sinGamma * obs.CosObserverLatitude;
  // Straight overhead every direction is the same; north is as good as any.
  if (across == 0) return 0.0;
  const double a0 = D::ArcCos((sinSatLatitude - cosGamma * obs.SinObserverLatitude) / across);
  const double dLon = obs.ObserverLongitude - o.SatLongitude;
  if ((dLon >= -180.0 && dLon <= 0.0) || dLon > 180.0) return a0;
  return 360.0 - a0;
}

// The clock of the moment: day number, sidereal time, time since perigee,
// the drifted node and perigee and the orbit number.
void advanceToMoment(const KeplerElementSet& el, const WorkingDate& date, double utcHours,
                     OrbitState& o) {
  const double period = o.Period;
  const double dn = ComputeDayNumber(date.YearSince1900, date.Month, date.Day + utcHours / 24.0);
  o.DayNumber = dn;
  const double tsp = dn - o.PerigeeDay;
  o.TimeSincePerigee = tsp;
  o.SiderealTime = SiderealTime(dn);

  const double revs = tsp * o.MeanMotion;
  o.Revolutions = revs;
  double minutes = (revs - std::trunc(revs)) * period;
  if (minutes < 0) minutes += period;
  o.MinutesSincePerigee = minutes;

  o.RaanNow = D::Normalize360(tsp * o.RaanRate + el.Raan);
  o.ArgPerigeeNow = D::Normalize360(tsp * o.ArgPerigeeRate + o.ArgPerigeeAtEpoch);
  o.OrbitNumber = std::trunc(revs) + el.EpochRevolution;
}

// Where on its ellipse the satellite stands: anomalies, radius, height,
// footprint and speed.
void placeOnOrbit(double e, OrbitState& o) {
  const Angle E = solveKepler(o.MinutesSincePerigee, o.Period, e);
  o.EccentricAnomaly = E.degrees;
  const double r = o.SemiMajorAxis * (1.0 - e * E.cos);
  o.Radius = r;
  o.Height = r - kR;
  o.TrueAnomaly = trueAnomalyOf(E, o.EccentricityFactor);
  o.FootprintRadius = kKilometresPerDegree * D::ArcCos(kR / r);
  o.Velocity = 3600.0 * kCircularSpeedConstant / std::sqrt(r);
  o.MaUnits = 256.0 * o.MinutesSincePerigee / o.Period;
  o.MaDegrees = 360.0 * o.MinutesSincePerigee / o.Period;
}

// The sub-satellite point; gives the sine and cosine of its latitude.
Angle subSatellitePoint(OrbitState& o) {
  const double r = o.Radius;
  const double u = D::Normalize360(o.ArgPerigeeNow + o.TrueAnomaly);
  o.ArgOfLatitude = u;
  const double sinU = D::Sin(u);
  const double cosU = D::Cos(u);
  // Tan's guard, for the same two exact angles.
  const double tanU = (u == 90.0 || u == 270.0) ? D::Tan(u) : sinU / cosU;
  // The arc sine's own argument and root give the sine and cosine of the
  // latitude without another call: sin 2phi = 2 sin phi cos phi.
  const double sinPhi = std::clamp(sinU * o.SinInclination, -1.0, 1.0);
  const double cosPhi = std::sqrt(1.0 - sinPhi * sinPhi);
  const double phi = D::ArcSin(sinPhi);
  const double correction = kLatitudeCorrection * (2.0 * sinPhi * cosPhi) / r;
  o.SatLatitude = phi + correction;
  o.SatLongitude = subSatelliteLongitude(o, tanU, cosU);
  // Above the earth the correction stays below a fifth of a degree: its sine
  // and cosine by their series, the latitude's by the addition theorem. An
  // orbit dipping deep into the earth takes the direct way.
  Angle latitude{o.SatLatitude, 0, 0};
  const double cRad = correction / D::kPerRadian;
  if (std::fabs(cRad) < kSmallAngleLimit) {
    double sinC = 0;
    double cosC = 1;
    smallAngleSinCos(cRad, sinC, cosC);
    latitude.sin = sinPhi * cosC + cosPhi * sinC;
    latitude.cos = cosPhi * cosC - sinPhi * sinC;
  } else {
    latitude.sin = D::Sin(o.SatLatitude);
    latitude.cos = D::Cos(o.SatLatitude);
  }
  return latitude;
}

// Ground range, elevation, azimuth and the angle at the satellite, seen
// from the observer.
void lookAngles(const Observer& obs, const Angle& latitude, OrbitState& o) {
  const double r = o.Radius;
  const double dLon = obs.ObserverLongitude - o.SatLongitude;
  const double cosArc = latitude.sin * obs.SinObserverLatitude +
                        latitude.cos * D::Cos(dLon) * obs.CosObserverLatitude;
  o.GroundRange = kKilometresPerDegree * D::ArcCos(cosArc);
  const double gamma = o.GroundRange / kKilometresPerDegree;
  o.CentralAngle = gamma;

  // Inside the arc cosine's range its argument and root are the cosine and
  // sine of the central angle; at the clamped ends the angle itself is used.
  const bool inRange = cosArc > -1.0 && cosArc < 1.0;
  const double sinGamma = inRange ? std::sqrt(1.0 - cosArc * cosArc) : D::Sin(gamma);
  const double cosGamma = inRange ? cosArc : D::Cos(gamma);
  const double rise = cosGamma - kR / r;
  if (sinGamma == 0) {
    // Straight overhead (or straight beneath, through the earth).
    o.Elevation = rise > 0 ? 90.0 : -90.0;
  } else {
    o.Elevation = D::ArcTan(rise / sinGamma);
  }
  o.BridgeDistance = o.Elevation < 0 ? 0.0 : o.GroundRange + o.FootprintRadius;
  o.Azimuth = satelliteAzimuth(o, obs, sinGamma, cosGamma, latitude.sin);
  o.NadirAngle = 90.0 - (o.Elevation + gamma);
}

}  // namespace

// The axis follows the line of apsides, turned by the attitude offset.
void ComputeAttitude(const KeplerElementSet& el, const Observer& obs, OrbitState& o) {
  double q = std::fabs(o.TrueAnomaly + o.AttitudeOffset - 180.0);
  o.MaRounded = WholeNumber<int16_t>(RoundEven(o.MaUnits));
  o.JlMiddle = WholeNumber<int16_t>(RoundEven((el.MaModeJlEnd + el.MaModeJlStart) / 2.0));
  const bool observerEast = obs.ObserverLongitude > o.SatLongitude;
  if (o.MaRounded >= 0 && o.MaRounded <= o.JlMiddle) {
    q += observerEast ? o.NadirAngle : -o.NadirAngle;
  } else if (o.MaRounded > o.JlMiddle && o.MaRounded <= 256) {
    q += observerEast ? -o.NadirAngle : o.NadirAngle;
  }
  o.Squint = std::fabs(q);
  if (o.Squint >= 90.0) {
    o.LobePowerB = 0;
    o.LobePowerJL = 0;
  } else {
    const double c = D::Cos(o.Squint);
    o.LobePowerB = 100.0 * c;
    o.LobePowerJL = 100.0 * c * c * c * c;
  }
}

double SolveKepler(double t, double period, double e) {
  return solveKepler(t, period, e).degrees;
}

double TrueAnomalyOf(double E, double factor) {
  return trueAnomalyFromTangent(E, factor, D::Tan(E / 2.0));
}

OrbitState PrepareOrbit(const KeplerElementSet& el, double fileMeanMotion,
                        std::string_view satelliteName, const WorkingDate& date) {
  OrbitState o;
  const double e = el.Eccentricity;
  o.EccentricityFactor = std::sqrt((1.0 + e) / (1.0 - e));
  o.CosInclination = D::Cos(el.Inclination);
  o.SinInclination = D::Sin(el.Inclination);
  o.ArgPerigeeAtEpoch = el.ArgPerigee;
  o.ArgPerigeeNow = el.ArgPerigee;

  const double yy = std::trunc(el.Epoch / 1000.0);
  o.EpochDayOffset = std::trunc(78001.5 + 634.75 * (yy - 78.0));

  const double dn0 = ComputeDayNumber(date.YearSince1900, date.Month, date.Day);
  o.PerigeeDay = el.Epoch - o.EpochDayOffset - el.MeanAnomaly / (360.0 * fileMeanMotion);
  o.MeanMotion = (dn0 - o.PerigeeDay) * el.Decay + fileMeanMotion;

  o.Period = 1440.0 / o.MeanMotion;
  o.SemiMajorAxis = static_cast<double>(platform::Power(2.0 / 3.0, kKeplerConstant * o.Period));

  const double g = (1.0 - e * e) * (1.0 - e * e) * std::pow(o.SemiMajorAxis / kR, 3.5);
  const double cosI = o.CosInclination;
  o.RaanRate = kNodeDrift * cosI / g;
  o.ArgPerigeeRate = (kPerigeeDrift / g) * (5.0 * cosI * cosI - 1.0);

  if (satelliteName == "OSCAR13") {
    // The antenna axis stays fixed in space, pointing at the earth in the
    // middle of Mode JL.
    const double t = o.Period * ((el.MaModeJlStart + el.MaModeJlEnd) / 2.0) / 256.0;
    const double E = SolveKepler(t, o.Period, e);
    o.AttitudeOffset = 180.0 - TrueAnomalyOf(E, o.EccentricityFactor);
  }
  return o;
}

void ComputePosition(const KeplerElementSet& el, const Observer& obs, const WorkingDate& date,
                     double utcHours, OrbitState& o) {
  advanceToMoment(el, date, utcHours, o);
  placeOnOrbit(el.Eccentricity, o);
  const Angle latitude = subSatellitePoint(o);
  lookAngles(obs, latitude, o);
  ComputeAttitude(el, obs, o);
}

double SatelliteAzimuth(const OrbitState& o, const Observer& obs, double gamma) {
  return satelliteAzimuth(o, obs, D::Sin(gamma), D::Cos(gamma), D::Sin(o.SatLatitude));
}

double MaToHours(double ma, double dayNumber, double meanMotion) {
  const double d = dayNumber - kReferenceDayNumber;
  const double n = std::trunc(kReferenceOrbit + d * meanMotion);
  const double x = kReferencePeriod * (n + ma / 256.0) - kReferenceOrigin;
  // Before the reference orbit x is negative; the time of day still counts
  // forward from midnight.
  return 24.0 * (x - std::floor(x));
}

}  // namespace orbit
