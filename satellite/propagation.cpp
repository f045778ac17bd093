#include "satellite/propagation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "locator/locator_conversions.h"
#include "platform/degree_math.h"

namespace satellite {
namespace {

// Double precision carries every figure the screens show with digits to
// spare, at a fraction of the cost of the long double library.
using D = platform::DegreeMath<double>;

constexpr double kR = kEarthRadius;

// Round: to the nearest whole number, halves to the even neighbour.
double roundEven(double x) {
  return std::nearbyint(x);
}

// A figure as a whole number of an integer type. An element file can hold
// any bits, NaN and numbers far beyond an orbit's among them: those give the
// type's nearest end (0 for NaN) instead of undefined behaviour, and the
// screen shows nonsense figures rather than the program ending.
template <typename Int>
Int wholeNumber(double x) {
  if (std::isnan(x)) return 0;
  if (x <= static_cast<double>(std::numeric_limits<Int>::min()))
    return std::numeric_limits<Int>::min();
  if (x >= static_cast<double>(std::numeric_limits<Int>::max()))
    return std::numeric_limits<Int>::max();
  return static_cast<Int>(x);
}

double frac(double x) {
  return x - std::trunc(x);
}

// Two digits of a whole number below 100 at out; more digits as they come.
char* putTwoDigits(char* out, double value) {
  const long long n = wholeNumber<long long>(value);
  if (n >= 0 && n < 100) {
    *out++ = static_cast<char>('0' + n / 10);
    *out++ = static_cast<char>('0' + n % 10);
    return out;
  }
  const std::string digits = std::to_string(n);
  for (char c : digits) *out++ = c;
  return out;
}

bool isTwoDigits(double x) {
  return x >= 0 && x < 100;
}

// "HH:MM:SS" of parts below 100 as the eight bytes in memory order. The step
// writes two clocks and a copy every minute; one store of a word each does
// not read back characters just written one by one.
std::uint64_t packClock(double hours, double minutes, double seconds) {
  const int parts[3] = {static_cast<int>(hours), static_cast<int>(minutes),
                        static_cast<int>(seconds)};
  const char chars[8] = {
      static_cast<char>('0' + parts[0] / 10), static_cast<char>('0' + parts[0] % 10), ':',
      static_cast<char>('0' + parts[1] / 10), static_cast<char>('0' + parts[1] % 10), ':',
      static_cast<char>('0' + parts[2] / 10), static_cast<char>('0' + parts[2] % 10)};
  std::uint64_t word = 0;
  for (int i = 0; i < 8; ++i) {
    const int shift = std::endian::native == std::endian::little ? 8 * i : 56 - 8 * i;
    word |= static_cast<std::uint64_t>(static_cast<unsigned char>(chars[i])) << shift;
  }
  return word;
}

void storeClock(std::string& text, std::uint64_t word) {
  if (text.size() != 8) text.assign(8, ' ');
  std::memcpy(text.data(), &word, 8);
}

// FormatClock's text into text, reusing its storage (and into copy as well
// when one is given).
void formatClockInto(std::string& text, double h, bool withSeconds, std::string* copy = nullptr) {
  double hours = std::trunc(h);
  const double m = 60.0 * frac(h);
  double seconds = roundEven(60.0 * frac(m));
  double minutes = std::trunc(m);
  if (seconds >= 60) {
    seconds -= 60;
    minutes += 1;
  }
  if (minutes >= 60) {
    minutes -= 60;
    hours += 1;
  }
  if (hours >= 24) hours -= 24;
  if (withSeconds && isTwoDigits(hours) && isTwoDigits(minutes) && isTwoDigits(seconds)) {
    const std::uint64_t word = packClock(hours, minutes, seconds);
    storeClock(text, word);
    if (copy != nullptr) storeClock(*copy, word);
    return;
  }
  // Room for the widest parts a nonsense hour can give.
  char buffer[72];
  char* end = putTwoDigits(buffer, hours);
  *end++ = ':';
  end = putTwoDigits(end, minutes);
  if (withSeconds) {
    *end++ = ':';
    end = putTwoDigits(end, seconds);
  }
  text.assign(buffer, end);
  if (copy != nullptr) copy->assign(text);
}

constexpr std::string_view kWeekdays[] = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                          "Freitag", "Samstag",  "Sonntag"};

// 1 = Monday ... 7 = Sunday; day 0 is a Sunday.
int weekdayNumber(double dayNumber) {
  const int k = wholeNumber<int>(std::trunc(0.5 + 7.0 * frac(std::trunc(dayNumber) / 7.0)));
  int w = k + 7;
  if (w > 7) w -= 7;
  return w;
}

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

}  // namespace

Observer ObserverAt(std::string_view locator) {
  Observer o;
  o.ActiveLocator = std::string(locator);
  o.ObserverLongitude = static_cast<double>(locator::LocatorLongitude(locator));
  o.ObserverLatitude = static_cast<double>(locator::LocatorLatitude(locator));
  o.CosObserverLatitude = D::Cos(o.ObserverLatitude);
  o.SinObserverLatitude = D::Sin(o.ObserverLatitude);
  o.WestLongitude = 360.0 - o.ObserverLongitude;
  return o;
}

double ComputeDayNumber(int yearSince1900, int month, double day) {
  double y = yearSince1900;
  double m = month + 1;
  if (m < 4) {
    y -= 1;
    m += 12;
  }
  return std::trunc(365.25 * y) + std::trunc(30.600000001 * m) + day - 28553.0;
}

std::string WeekdayName(double dayNumber) {
  return std::string(kWeekdays[weekdayNumber(dayNumber) - 1]);
}

// The solver, also giving the sine and cosine of its result: the last step
// is below a thousandth of a degree, so both follow from the last sine and
// cosine by the addition theorem, exactly to double precision.
static double solveKepler(double t, double period, double e, double& sinE, double& cosE) {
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
      cosE = cosOld * cosDelta - sinOld * sinDelta;
      sinE = sinOld * cosDelta + cosOld * sinDelta;
      // The result is the absolute value; so is its sine.
      if (E < 0) sinE = -sinE;
      return std::fabs(E);
    }
  }
  cosE = D::Cos(E);
  sinE = D::Sin(std::fabs(E));
  return std::fabs(E);
}

double SolveKepler(double t, double period, double e) {
  double sinE = 0;
  double cosE = 0;
  return solveKepler(t, period, e, sinE, cosE);
}

// True anomaly from tan(E/2); the same turn rule whichever way that came.
static double trueAnomalyFromTangent(double E, double factor, double tanHalfE) {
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

double TrueAnomalyOf(double E, double factor) {
  return trueAnomalyFromTangent(E, factor, D::Tan(E / 2.0));
}

// The same with the solver's sine and cosine of E: tan(E/2) by the half-angle
// forms, each on the side where it does not cancel. The exact pole keeps
// Tan's guard value.
static double trueAnomalyOf(double E, double factor, double sinE, double cosE) {
  const double half = E / 2.0;
  if (half == 90.0 || half == 270.0) return TrueAnomalyOf(E, factor);
  const double tanHalfE = cosE >= 0 ? sinE / (1.0 + cosE) : (1.0 - cosE) / sinE;
  return trueAnomalyFromTangent(E, factor, tanHalfE);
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
  o.WeekdayText = WeekdayName(dn0);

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

// The two with the sines and cosines the per-moment stage has at hand.
static double subSatelliteLongitude(const OrbitState& o, double tanU, double cosU) {
  const double alpha = D::ArcTan(tanU * o.CosInclination);
  double w = 360.0 - (o.RaanNow + alpha) + o.SiderealTime;
  if (cosU < 0) w -= 180.0;
  w = D::Normalize360(w);  // west longitude
  return w < 180.0 ? -w : 360.0 - w;
}

static double satelliteAzimuth(const OrbitState& o, const Observer& obs, double sinGamma,
                               double cosGamma, double sinSatLatitude) {
  const double across = sinGamma * obs.CosObserverLatitude;
  // Straight overhead every direction is the same; north is as good as any.
  if (across == 0) return 0.0;
  const double a0 = D::ArcCos((sinSatLatitude - cosGamma * obs.SinObserverLatitude) / across);
  const double dLon = obs.ObserverLongitude - o.SatLongitude;
  if ((dLon >= -180.0 && dLon <= 0.0) || dLon > 180.0) return a0;
  return 360.0 - a0;
}

double SubSatelliteLongitude(const OrbitState& o) {
  return subSatelliteLongitude(o, D::Tan(o.ArgOfLatitude), D::Cos(o.ArgOfLatitude));
}

double SatelliteAzimuth(const OrbitState& o, const Observer& obs, double gamma) {
  return satelliteAzimuth(o, obs, D::Sin(gamma), D::Cos(gamma), D::Sin(o.SatLatitude));
}

void ComputePosition(const KeplerElementSet& el, const Observer& obs, const WorkingDate& date,
                     double utcHours, OrbitState& o) {
  const double e = el.Eccentricity;
  const double period = o.Period;

  const double dn = ComputeDayNumber(date.YearSince1900, date.Month, date.Day + utcHours / 24.0);
  o.DayNumber = dn;
  // The day changes once in 1440 steps; the text is written only then.
  const std::string_view weekday = kWeekdays[weekdayNumber(dn) - 1];
  if (o.WeekdayText != weekday) o.WeekdayText.assign(weekday);
  const double tsp = dn - o.PerigeeDay;
  o.TimeSincePerigee = tsp;
  o.SiderealTime = D::Normalize360(kSiderealAtDayZero + kSiderealRate * dn);

  const double revs = tsp * o.MeanMotion;
  o.Revolutions = revs;
  double minutes = (revs - std::trunc(revs)) * period;
  if (minutes < 0) minutes += period;
  o.MinutesSincePerigee = minutes;

  o.RaanNow = D::Normalize360(tsp * o.RaanRate + el.Raan);
  o.ArgPerigeeNow = D::Normalize360(tsp * o.ArgPerigeeRate + o.ArgPerigeeAtEpoch);
  o.OrbitNumber = std::trunc(revs) + el.EpochRevolution;

  double sinE = 0;
  double cosE = 0;
  const double E = solveKepler(minutes, period, e, sinE, cosE);
  o.EccentricAnomaly = E;
  const double r = o.SemiMajorAxis * (1.0 - e * cosE);
  o.Radius = r;
  o.Height = r - kR;
  const double v = trueAnomalyOf(E, o.EccentricityFactor, sinE, cosE);
  o.TrueAnomaly = v;
  double q = std::fabs(v + o.AttitudeOffset - 180.0);

  o.FootprintRadius = kKilometresPerDegree * D::ArcCos(kR / r);
  o.Velocity = 3600.0 * kCircularSpeedConstant / std::sqrt(r);

  const double u = D::Normalize360(o.ArgPerigeeNow + v);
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
  double sinLat = 0;
  double cosLat = 0;
  const double cRad = correction / D::kPerRadian;
  if (std::fabs(cRad) < kSmallAngleLimit) {
    double sinC = 0;
    double cosC = 1;
    smallAngleSinCos(cRad, sinC, cosC);
    sinLat = sinPhi * cosC + cosPhi * sinC;
    cosLat = cosPhi * cosC - sinPhi * sinC;
  } else {
    sinLat = D::Sin(o.SatLatitude);
    cosLat = D::Cos(o.SatLatitude);
  }

  o.MaUnits = 256.0 * minutes / period;
  o.MaDegrees = 360.0 * minutes / period;

  const double dLon = obs.ObserverLongitude - o.SatLongitude;
  const double cosArc =
      sinLat * obs.SinObserverLatitude + cosLat * D::Cos(dLon) * obs.CosObserverLatitude;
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
  o.Azimuth = satelliteAzimuth(o, obs, sinGamma, cosGamma, sinLat);
  o.NadirAngle = 90.0 - (o.Elevation + gamma);

  o.MaRounded = wholeNumber<int16_t>(roundEven(o.MaUnits));
  o.JlMiddle = wholeNumber<int16_t>(roundEven((el.MaModeJlEnd + el.MaModeJlStart) / 2.0));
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

  formatClockInto(o.UtcText, utcHours, true, &o.LastUtcText);
  double h0 = 24.0 - roundEven(obs.WestLongitude / 15.0) + obs.ZoneCorrection;
  if (h0 < 0) h0 += 24.0;
  formatClockInto(o.LocalText, Normalize24(h0 + utcHours), true);
}

std::string Oscar13Mode(double maUnits, const KeplerElementSet& el) {
  const double m = roundEven(maUnits);
  const double on = roundEven(el.MaTransponderOn);
  const double js = roundEven(el.MaModeJlStart);
  const double je = roundEven(el.MaModeJlEnd);
  const double off = roundEven(el.MaTransponderOff);
  if ((on <= m && m < js) || (je <= m && m < off)) return "B   ";
  if (js <= m && m < je) return "L/J ";
  return "Aus ";
}

std::string MaToClock(double ma, double dayNumber, double meanMotion) {
  const double d = dayNumber - kReferenceDayNumber;
  const double n = std::trunc(kReferenceOrbit + d * meanMotion);
  const double x = kReferencePeriod * (n + ma / 256.0) - kReferenceOrigin;
  // Before the reference orbit x is negative; the time of day still counts
  // forward from midnight.
  return FormatClock(24.0 * (x - std::floor(x)));
}

DopplerAndLoss DopplerAndPathLoss(const OrbitState& o, const Observer& obs) {
  DopplerAndLoss result;
  const double v = o.Velocity / 3600.0;
  const double r = o.Radius;
  const double rho = std::sqrt(kR * kR + r * r - 2.0 * kR * r * D::Cos(o.CentralAngle));
  result.SlantRange = rho;
  const double eta = D::ArcCos((r * r + rho * rho - kR * kR) / (2.0 * rho * r));
  const double w = v * D::Sin(eta);
  const double a = w * o.CosInclination - kEquatorSpeed * obs.CosObserverLatitude;
  const double b = w * o.SinInclination;
  const double s = std::sqrt(a * a + b * b);
  result.DopplerHz2m = std::trunc(1000.0 * kFrequency2m * s / kSpeedOfLight);
  result.DopplerHz70cm = std::trunc(1000.0 * kFrequency70cm * s / kSpeedOfLight);
  result.LossDb2m = std::trunc(20.0 * std::log10(1000.0 * kFourPi * rho / kWavelength2m));
  result.LossDb70cm = std::trunc(20.0 * std::log10(1000.0 * kFourPi * rho / kWavelength70cm));
  result.Doppler2m = FormatPadded(result.DopplerHz2m, 4, true, o.Elevation);
  result.Doppler70cm = FormatPadded(result.DopplerHz70cm, 4, true, o.Elevation);
  result.Loss2m = FormatPadded(result.LossDb2m, 3, true, o.Elevation);
  result.Loss70cm = FormatPadded(result.LossDb70cm, 3, true, o.Elevation);
  return result;
}

double Normalize24(double x) {
  return x - 24.0 * std::trunc(x / 24.0);
}

std::string FormatClock(double h, bool withSeconds) {
  std::string text;
  formatClockInto(text, h, withSeconds);
  return text;
}

std::string FormatSignedDms(double x) {
  double degrees = std::fabs(std::trunc(x));
  const double m = 60.0 * frac(x);
  double minutes = std::fabs(std::trunc(m));
  double seconds = std::fabs(roundEven(60.0 * frac(m)));
  if (seconds >= 60) {
    seconds -= 60;
    minutes += 1;
  }
  if (minutes >= 60) {
    minutes -= 60;
    degrees += 1;
  }
  char buffer[72];
  char* end = buffer;
  if (x < 0) *end++ = '-';
  end = putTwoDigits(end, degrees);
  *end++ = ':';
  end = putTwoDigits(end, minutes);
  *end++ = ':';
  end = putTwoDigits(end, seconds);
  *end++ = ' ';
  *end++ = ' ';
  return std::string(buffer, end);
}

std::string FormatPadded(double x, int width, bool zeroBelowHorizon, double elevation) {
  const bool hidden = zeroBelowHorizon && elevation < -1.0;
  std::string text =
      hidden ? std::string(1, '0') : std::to_string(wholeNumber<long long>(roundEven(x)));
  const int missing = width - static_cast<int>(text.size());
  if (missing <= 0) return text;
  return std::string(static_cast<std::size_t>(missing), '0') + text;
}

}  // namespace satellite
