#include "satellite/propagation.h"

#include <cmath>

#include "locator/locator_conversions.h"
#include "shell/degree_math.h"

namespace satellite {
namespace {

using shell::ArcCosDeg;
using shell::ArcSinDeg;
using shell::ArcTanDeg;
using shell::CosDeg;
using shell::Normalize360;
using shell::SinDeg;
using shell::TanDeg;

constexpr long double kR = kEarthRadius;

// Round: to the nearest whole number, halves to the even neighbour.
long double roundEven(long double x) {
  return std::nearbyint(x);
}

long double frac(long double x) {
  return x - std::trunc(x);
}

// A whole number as text, with a leading "0" when it has one digit.
std::string twoDigits(long double value) {
  std::string text = std::to_string(static_cast<long long>(value));
  if (text.size() == 1) text.insert(0, 1, '0');
  return text;
}

// A Newton run that has not settled by then never will (no number in the
// elements); the estimate it reached is kept rather than hanging.
constexpr int kKeplerStepLimit = 100000;

}  // namespace

Observer ObserverAt(std::string_view locator) {
  Observer o;
  o.ActiveLocator = std::string(locator);
  o.ObserverLongitude = static_cast<double>(locator::LocatorLongitude(locator));
  o.ObserverLatitude = static_cast<double>(locator::LocatorLatitude(locator));
  o.CosObserverLatitude = static_cast<double>(CosDeg(o.ObserverLatitude));
  o.SinObserverLatitude = static_cast<double>(SinDeg(o.ObserverLatitude));
  o.WestLongitude = 360.0 - o.ObserverLongitude;
  return o;
}

long double ComputeDayNumber(int yearSince1900, int month, long double day) {
  long double y = yearSince1900;
  long double m = month + 1;
  if (m < 4) {
    y -= 1;
    m += 12;
  }
  return std::trunc(365.25L * y) + std::trunc(30.600000001L * m) + day - 28553.0L;
}

std::string WeekdayName(long double dayNumber) {
  static const char* const kNames[] = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                       "Freitag", "Samstag",  "Sonntag"};
  const int k = static_cast<int>(std::trunc(0.5L + 7.0L * frac(std::trunc(dayNumber) / 7.0L)));
  int w = k + 7;
  if (w > 7) w -= 7;
  return kNames[w - 1];
}

long double SolveKepler(long double t, long double period, long double e) {
  const long double dpr = shell::kDegreesPerRadian;
  const long double m = 360.0L * t / period;
  const long double cosM = CosDeg(m);
  long double E = m + dpr * e * cosM * (1.0L + e * cosM);
  for (int step = 0; step < kKeplerStepLimit; ++step) {
    const long double d = (m - (E - dpr * e * SinDeg(E))) / (1.0L - e * CosDeg(E));
    E += d;
    if (std::fabs(d) < kKeplerTolerance) break;
  }
  return std::fabs(E);
}

long double TrueAnomalyOf(long double E, long double factor) {
  long double v = 2.0L * ArcTanDeg(factor * TanDeg(E / 2.0L));
  // True and eccentric anomaly lie in the same half of the orbit: past
  // apogee the arc tangent's result goes up by a turn. Within a hair of
  // apogee the tangent may come out on the wrong side of its pole (the
  // degree constant is not exactly 180/pi); the same rule then keeps the
  // anomaly at 180 rather than -180 or 540, which would throw the squint
  // off by a turn.
  if (v < E - 180.0L) v += 360.0L;
  if (v > E + 180.0L) v -= 360.0L;
  return v;
}

OrbitState PrepareOrbit(const KeplerElementSet& el, double fileMeanMotion,
                        std::string_view satelliteName, const WorkingDate& date) {
  OrbitState o;
  const long double e = el.Eccentricity;
  o.EccentricityFactor = std::sqrt((1.0L + e) / (1.0L - e));
  o.CosInclination = CosDeg(el.Inclination);
  o.SinInclination = SinDeg(el.Inclination);
  o.ArgPerigeeAtEpoch = el.ArgPerigee;
  o.ArgPerigeeNow = el.ArgPerigee;

  const long double yy = std::trunc(el.Epoch / 1000.0L);
  o.EpochDayOffset = std::trunc(78001.5L + 634.75L * (yy - 78.0L));

  const long double dn0 = ComputeDayNumber(date.YearSince1900, date.Month, date.Day);
  o.WeekdayText = WeekdayName(dn0);

  const long double perigeeDay = static_cast<long double>(el.Epoch) - o.EpochDayOffset -
                                 el.MeanAnomaly / (360.0L * fileMeanMotion);
  o.PerigeeDay = perigeeDay;
  const long double meanMotion = (dn0 - perigeeDay) * el.Decay + fileMeanMotion;
  o.MeanMotion = meanMotion;

  const long double period = 1440.0L / meanMotion;
  o.Period = period;
  const long double axis = shell::Power(2.0 / 3.0, kKeplerConstant * period);
  o.SemiMajorAxis = axis;

  const long double g = std::pow(1.0L - e * e, 2.0L) * std::pow(axis / kR, 3.5L);
  const long double cosI = o.CosInclination;
  o.RaanRate = kNodeDrift * cosI / g;
  o.ArgPerigeeRate = (kPerigeeDrift / g) * (5.0L * cosI * cosI - 1.0L);

  if (satelliteName == "OSCAR13") {
    // The antenna axis stays fixed in space, pointing at the earth in the
    // middle of Mode JL.
    const long double t = period * ((el.MaModeJlStart + el.MaModeJlEnd) / 2.0L) / 256.0L;
    const long double E = SolveKepler(t, period, e);
    o.AttitudeOffset = 180.0L - TrueAnomalyOf(E, o.EccentricityFactor);
  }
  return o;
}

long double SubSatelliteLongitude(const OrbitState& o) {
  const long double u = o.ArgOfLatitude;
  const long double alpha = ArcTanDeg(TanDeg(u) * o.CosInclination);
  long double w = 360.0L - (o.RaanNow + alpha) + o.SiderealTime;
  if (CosDeg(u) < 0) w -= 180.0L;
  w = Normalize360(w);  // west longitude
  return w < 180.0L ? -w : 360.0L - w;
}

long double SatelliteAzimuth(const OrbitState& o, const Observer& obs, long double gamma) {
  const long double across = SinDeg(gamma) * obs.CosObserverLatitude;
  // Straight overhead every direction is the same; north is as good as any.
  if (across == 0) return 0.0L;
  const long double a0 =
      ArcCosDeg((SinDeg(o.SatLatitude) - CosDeg(gamma) * obs.SinObserverLatitude) / across);
  const long double dLon = static_cast<long double>(obs.ObserverLongitude) - o.SatLongitude;
  if ((dLon >= -180.0L && dLon <= 0.0L) || dLon > 180.0L) return a0;
  return 360.0L - a0;
}

void ComputePosition(const KeplerElementSet& el, const Observer& obs, const WorkingDate& date,
                     double utcHours, OrbitState& o) {
  const long double e = el.Eccentricity;
  const long double period = o.Period;

  const long double dn =
      ComputeDayNumber(date.YearSince1900, date.Month, date.Day + utcHours / 24.0L);
  o.DayNumber = dn;
  o.WeekdayText = WeekdayName(dn);
  const long double tsp = dn - o.PerigeeDay;
  o.TimeSincePerigee = tsp;
  o.SiderealTime = Normalize360(kSiderealAtDayZero + kSiderealRate * dn);

  const long double revs = tsp * o.MeanMotion;
  o.Revolutions = revs;
  long double minutes = (revs - std::trunc(revs)) * period;
  if (minutes < 0) minutes += period;
  o.MinutesSincePerigee = minutes;

  o.RaanNow = Normalize360(tsp * o.RaanRate + el.Raan);
  o.ArgPerigeeNow = Normalize360(tsp * o.ArgPerigeeRate + o.ArgPerigeeAtEpoch);
  o.OrbitNumber = std::trunc(revs) + el.EpochRevolution;

  const long double E = SolveKepler(minutes, period, e);
  o.EccentricAnomaly = E;
  const long double r = o.SemiMajorAxis * (1.0L - e * CosDeg(E));
  o.Radius = r;
  o.Height = r - kR;
  const long double v = TrueAnomalyOf(E, o.EccentricityFactor);
  o.TrueAnomaly = v;
  long double q = std::fabs(v + o.AttitudeOffset - 180.0L);

  o.FootprintRadius = kKilometresPerDegree * ArcCosDeg(kR / r);
  o.Velocity = 3600.0L * kCircularSpeedConstant / std::sqrt(r);

  const long double u = Normalize360(o.ArgPerigeeNow + v);
  o.ArgOfLatitude = u;
  const long double phi = ArcSinDeg(SinDeg(u) * o.SinInclination);
  o.SatLatitude = phi + kLatitudeCorrection * SinDeg(2.0L * phi) / r;
  o.SatLongitude = SubSatelliteLongitude(o);

  o.MaUnits = 256.0L * minutes / period;
  o.MaDegrees = 360.0L * minutes / period;

  const long double dLon = static_cast<long double>(obs.ObserverLongitude) - o.SatLongitude;
  const long double cosDistance = SinDeg(o.SatLatitude) * obs.SinObserverLatitude +
                                  CosDeg(o.SatLatitude) * CosDeg(dLon) * obs.CosObserverLatitude;
  o.GroundRange = kKilometresPerDegree * ArcCosDeg(cosDistance);
  const long double gamma = o.GroundRange / kKilometresPerDegree;
  o.CentralAngle = gamma;

  const long double sinGamma = SinDeg(gamma);
  const long double rise = CosDeg(gamma) - kR / r;
  if (sinGamma == 0) {
    // Straight overhead (or straight beneath, through the earth).
    o.Elevation = rise > 0 ? 90.0L : -90.0L;
  } else {
    o.Elevation = ArcTanDeg(rise / sinGamma);
  }
  o.BridgeDistance = o.Elevation < 0 ? 0.0 : o.GroundRange + o.FootprintRadius;
  o.Azimuth = SatelliteAzimuth(o, obs, gamma);
  o.NadirAngle = 90.0L - (static_cast<long double>(o.Elevation) + gamma);

  o.MaRounded = static_cast<int16_t>(roundEven(o.MaUnits));
  o.JlMiddle = static_cast<int16_t>(roundEven((el.MaModeJlEnd + el.MaModeJlStart) / 2.0L));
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
    const long double c = CosDeg(o.Squint);
    o.LobePowerB = 100.0L * c;
    o.LobePowerJL = 100.0L * c * c * c * c;
  }

  o.UtcText = FormatClock(utcHours);
  o.LastUtcText = o.UtcText;
  long double h0 = 24.0L - roundEven(obs.WestLongitude / 15.0L) + obs.ZoneCorrection;
  if (h0 < 0) h0 += 24.0L;
  o.LocalText = FormatClock(Normalize24(h0 + utcHours));
}

std::string Oscar13Mode(double maUnits, const KeplerElementSet& el) {
  const long double m = roundEven(maUnits);
  const long double on = roundEven(el.MaTransponderOn);
  const long double js = roundEven(el.MaModeJlStart);
  const long double je = roundEven(el.MaModeJlEnd);
  const long double off = roundEven(el.MaTransponderOff);
  if ((on <= m && m < js) || (je <= m && m < off)) return "B   ";
  if (js <= m && m < je) return "L/J ";
  return "Aus ";
}

std::string MaToClock(double ma, double dayNumber, double meanMotion) {
  const long double d = static_cast<long double>(dayNumber) - kReferenceDayNumber;
  const long double n = std::trunc(kReferenceOrbit + d * meanMotion);
  const long double x = kReferencePeriod * (n + ma / 256.0L) - kReferenceOrigin;
  // Before the reference orbit x is negative; the time of day still counts
  // forward from midnight.
  return FormatClock(24.0L * (x - std::floor(x)));
}

DopplerAndLoss DopplerAndPathLoss(const OrbitState& o, const Observer& obs) {
  DopplerAndLoss result;
  const long double v = o.Velocity / 3600.0L;
  const long double r = o.Radius;
  const long double rho = std::sqrt(kR * kR + r * r - 2.0L * kR * r * CosDeg(o.CentralAngle));
  result.SlantRange = rho;
  const long double eta = ArcCosDeg((r * r + rho * rho - kR * kR) / (2.0L * rho * r));
  const long double w = v * SinDeg(eta);
  const long double a = w * o.CosInclination - kEquatorSpeed * obs.CosObserverLatitude;
  const long double b = w * o.SinInclination;
  const long double s = std::sqrt(a * a + b * b);
  result.DopplerHz2m = std::trunc(1000.0L * kFrequency2m * s / kSpeedOfLight);
  result.DopplerHz70cm = std::trunc(1000.0L * kFrequency70cm * s / kSpeedOfLight);
  result.LossDb2m = std::trunc(20.0L * shell::Log10(1000.0L * kFourPi * rho / kWavelength2m));
  result.LossDb70cm = std::trunc(20.0L * shell::Log10(1000.0L * kFourPi * rho / kWavelength70cm));
  result.Doppler2m = FormatPadded(result.DopplerHz2m, 4, true, o.Elevation);
  result.Doppler70cm = FormatPadded(result.DopplerHz70cm, 4, true, o.Elevation);
  result.Loss2m = FormatPadded(result.LossDb2m, 3, true, o.Elevation);
  result.Loss70cm = FormatPadded(result.LossDb70cm, 3, true, o.Elevation);
  return result;
}

long double Normalize24(long double x) {
  return x - 24.0L * std::trunc(x / 24.0L);
}

std::string FormatClock(long double h, bool withSeconds) {
  long double hours = std::trunc(h);
  const long double m = 60.0L * frac(h);
  long double seconds = roundEven(60.0L * frac(m));
  long double minutes = std::trunc(m);
  if (seconds >= 60) {
    seconds -= 60;
    minutes += 1;
  }
  if (minutes >= 60) {
    minutes -= 60;
    hours += 1;
  }
  if (hours >= 24) hours -= 24;
  std::string text = twoDigits(hours) + ":" + twoDigits(minutes);
  if (withSeconds) text += ":" + twoDigits(seconds);
  return text;
}

std::string FormatSignedDms(long double x) {
  long double degrees = std::fabs(std::trunc(x));
  const long double m = 60.0L * frac(x);
  long double minutes = std::fabs(std::trunc(m));
  long double seconds = std::fabs(roundEven(60.0L * frac(m)));
  if (seconds >= 60) {
    seconds -= 60;
    minutes += 1;
  }
  if (minutes >= 60) {
    minutes -= 60;
    degrees += 1;
  }
  std::string text = twoDigits(degrees);
  if (x < 0) text.insert(0, 1, '-');
  return text + ":" + twoDigits(minutes) + ":" + twoDigits(seconds) + "  ";
}

std::string FormatPadded(long double x, int width, bool zeroBelowHorizon, double elevation) {
  std::string text = std::to_string(static_cast<long long>(roundEven(x)));
  if (zeroBelowHorizon && elevation < -1.0) text = "0";
  while (static_cast<int>(text.size()) < width) text.insert(0, 1, '0');
  return text;
}

}  // namespace satellite
