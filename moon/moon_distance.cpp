#include "moon/moon_distance.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "locator/locator_conversions.h"
#include "platform/clock.h"

namespace moon {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr double kDaysPerJulianCentury = 36525.0;

double radians(double degrees) {
  return degrees * kRadiansPerDegree;
}

// An angle in degrees reduced to 0 .. below 360, before it goes into sin.
double reduced(double degrees) {
  const double r = std::fmod(degrees, 360.0);
  return r < 0 ? r + 360.0 : r;
}

// Leap seconds: from this UTC day on (days since 1970), TAI - UTC is so many
// seconds. No leap second has been announced after the last row; UTC stays
// within 0.9 s of UT1 by them, so TT - UTC only changes with a new row.
struct LeapSecond {
  int year, month, day, taiMinusUtc;
};
constexpr std::array<LeapSecond, 28> kLeapSeconds = {{
    {1972, 1, 1, 10}, {1972, 7, 1, 11}, {1973, 1, 1, 12}, {1974, 1, 1, 13}, {1975, 1, 1, 14},
    {1976, 1, 1, 15}, {1977, 1, 1, 16}, {1978, 1, 1, 17}, {1979, 1, 1, 18}, {1980, 1, 1, 19},
    {1981, 7, 1, 20}, {1982, 7, 1, 21}, {1983, 7, 1, 22}, {1985, 7, 1, 23}, {1988, 1, 1, 24},
    {1990, 1, 1, 25}, {1991, 1, 1, 26}, {1992, 7, 1, 27}, {1993, 7, 1, 28}, {1994, 7, 1, 29},
    {1996, 1, 1, 30}, {1997, 7, 1, 31}, {1999, 1, 1, 32}, {2006, 1, 1, 33}, {2009, 1, 1, 34},
    {2012, 7, 1, 35}, {2015, 7, 1, 36}, {2017, 1, 1, 37},
}};
constexpr double kTtMinusTai = 32.184;

// Before 1972 UTC was no count of SI seconds; there TT - UT comes from the
// polynomials of Espenak and Meeus for the decades of the century.
double deltaTBefore1972(double year) {
  if (year < 1920) {
    const double t = year - 1900;
    return (((-0.000197 * t + 0.0061966) * t - 0.0598939) * t + 1.494119) * t - 2.79;
  }
  if (year < 1941) {
    const double t = year - 1920;
    return ((0.0020936 * t - 0.076100) * t + 0.84493) * t + 21.20;
  }
  if (year < 1961) {
    const double t = year - 1950;
    return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
  }
  const double t = year - 1975;
  return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
}

// A periodic term of the lunar theory: multiples of D, M, M', F and the
// coefficient (1e-6 degree for longitude and latitude, metres for distance).
struct Term {
  int8_t d, m, mPrime, f;
  double coefficient;
};
struct LongitudeDistanceTerm {
  int8_t d, m, mPrime, f;
  double longitude;
  double distance;
};

// Meeus, Astronomical Algorithms, table 47.A, all 60 rows: the terms of
// ELP-2000/82 for longitude and distance down to 0.0003 degree and 1 km.
constexpr std::array<LongitudeDistanceTerm, 60> kLongitudeDistance = {{
    {0, 0, 1, 0, 6288774, -20905355},
    {2, 0, -1, 0, 1274027, -3699111},
    {2, 0, 0, 0, 658314, -2955968},
    {0, 0, 2, 0, 213618, -569925},
    {0, 1, 0, 0, -185116, 48888},
    {0, 0, 0, 2, -114332, -3149},
    {2, 0, -2, 0, 58793, 246158},
    {2, -1, -1, 0, 57066, -152138},
    {2, 0, 1, 0, 53322, -170733},
    {2, -1, 0, 0, 45758, -204586},
    {0, 1, -1, 0, -40923, -129620},
    {1, 0, 0, 0, -34720, 108743},
    {0, 1, 1, 0, -30383, 104755},
    {2, 0, 0, -2, 15327, 10321},
    {0, 0, 1, 2, -12528, 0},
    {0, 0, 1, -2, 10980, 79661},
    {4, 0, -1, 0, 10675, -34782},
    {0, 0, 3, 0, 10034, -23210},
    {4, 0, -2, 0, 8548, -21636},
    {2, 1, -1, 0, -7888, 24208},
    {2, 1, 0, 0, -6766, 30824},
    {1, 0, -1, 0, -5163, -8379},
    {1, 1, 0, 0, 4987, -16675},
    {2, -1, 1, 0, 4036, -12831},
    {2, 0, 2, 0, 3994, -10445},
    {4, 0, 0, 0, 3861, -11650},
    {2, 0, -3, 0, 3665, 14403},
    {0, 1, -2, 0, -2689, -7003},
    {2, 0, -1, 2, -2602, 0},
    {2, -1, -2, 0, 2390, 10056},
    {1, 0, 1, 0, -2348, 6322},
    {2, -2, 0, 0, 2236, -9884},
    {0, 1, 2, 0, -2120, 5751},
    {0, 2, 0, 0, -2069, 0},
    {2, -2, -1, 0, 2048, -4950},
    {2, 0, 1, -2, -1773, 4130},
    {2, 0, 0, 2, -1595, 0},
    {4, -1, -1, 0, 1215, -3958},
    {0, 0, 2, 2, -1110, 0},
    {3, 0, -1, 0, -892, 3258},
    {2, 1, 1, 0, -810, 2616},
    {4, -1, -2, 0, 759, -1897},
    {0, 2, -1, 0, -713, -2117},
    {2, 2, -1, 0, -700, 2354},
    {2, 1, -2, 0, 691, 0},
    {2, -1, 0, -2, 596, 0},
    {4, 0, 1, 0, 549, -1423},
    {0, 0, 4, 0, 537, -1117},
    {4, -1, 0, 0, 520, -1571},
    {1, 0, -2, 0, -487, -1739},
    {2, 1, 0, -2, -399, 0},
    {0, 0, 2, -2, -381, -4421},
    {1, 1, 1, 0, 351, 0},
    {3, 0, -2, 0, -340, 0},
    {4, 0, -3, 0, 330, 0},
    {2, -1, 2, 0, 327, 0},
    {0, 2, 1, 0, -323, 1165},
    {1, 1, -1, 0, 299, 0},
    {2, 0, 3, 0, 294, 0},
    {2, 0, -1, -2, 0, 8752},
}};

// Meeus, table 47.B, all 60 rows: latitude down to 0.0001 degree.
constexpr std::array<Term, 60> kLatitude = {{
    {0, 0, 0, 1, 5128122}, {0, 0, 1, 1, 280602},  {0, 0, 1, -1, 277693}, {2, 0, 0, -1, 173237},
    {2, 0, -1, 1, 55413},  {2, 0, -1, -1, 46271}, {2, 0, 0, 1, 32573},   {0, 0, 2, 1, 17198},
    {2, 0, 1, -1, 9266},   {0, 0, 2, -1, 8822},   {2, -1, 0, -1, 8216},  {2, 0, -2, -1, 4324},
    {2, 0, 1, 1, 4200},    {2, 1, 0, -1, -3359},  {2, -1, -1, 1, 2463},  {2, -1, 0, 1, 2211},
    {2, -1, -1, -1, 2065}, {0, 1, -1, -1, -1870}, {4, 0, -1, -1, 1828},  {0, 1, 0, 1, -1794},
    {0, 0, 0, 3, -1749},   {0, 1, -1, 1, -1565},  {1, 0, 0, 1, -1491},   {0, 1, 1, 1, -1475},
    {0, 1, 1, -1, -1410},  {0, 1, 0, -1, -1344},  {1, 0, 0, -1, -1335},  {0, 0, 3, 1, 1107},
    {4, 0, 0, -1, 1021},   {4, 0, -1, 1, 833},    {0, 0, 1, -3, 777},    {4, 0, -2, 1, 671},
    {2, 0, 0, -3, 607},    {2, 0, 2, -1, 596},    {2, -1, 1, -1, 491},   {2, 0, -2, 1, -451},
    {0, 0, 3, -1, 439},    {2, 0, 2, 1, 422},     {2, 0, -3, -1, 421},   {2, 1, -1, 1, -366},
    {2, 1, 0, 1, -351},    {4, 0, 0, 1, 331},     {2, -1, 1, 1, 315},    {2, -2, 0, -1, 302},
    {0, 0, 1, 3, -283},    {2, 1, 1, -1, -229},   {1, 1, 0, -1, 223},    {1, 1, 0, 1, 223},
    {0, 1, -2, -1, -220},  {2, 1, -1, -1, -220},  {1, 0, 1, 1, -185},    {2, -1, -2, -1, 181},
    {0, 1, 2, 1, -177},    {4, 0, -2, -1, 176},   {4, -1, -1, -1, 166},  {1, 0, 1, -1, -164},
    {4, 0, 1, -1, 132},    {1, 0, -1, -1, -119},  {4, -1, 0, -1, 115},   {2, -2, 0, 1, 107},
}};

// The terms with the sun's anomaly shrink with the earth's orbital
// eccentricity, which decreases over the centuries.
double eccentricityFactor(int m, double e) {
  const int n = m < 0 ? -m : m;
  return n == 0 ? 1.0 : n == 1 ? e : e * e;
}

}  // namespace

double TerrestrialMinusUtcSeconds(double unixSecondsUtc) {
  const double day = std::floor(unixSecondsUtc / orbit::kSecondsPerDay);
  const LeapSecond& first = kLeapSeconds.front();
  if (day < static_cast<double>(platform::DaysFromCivil(first.year, first.month, first.day))) {
    const platform::DosDate date = platform::CivilFromDays(static_cast<int64_t>(day));
    const double yearStart = static_cast<double>(platform::DaysFromCivil(date.year, 1, 1));
    return deltaTBefore1972(date.year + (day - yearStart) / 365.25);
  }
  int taiMinusUtc = first.taiMinusUtc;
  for (const LeapSecond& leap : kLeapSeconds) {
    if (day >= static_cast<double>(platform::DaysFromCivil(leap.year, leap.month, leap.day)))
      taiMinusUtc = leap.taiMinusUtc;
  }
  return taiMinusUtc + kTtMinusTai;
}

EclipticMoon GeocentricMoon(double t) {
  // Mean elements of date, degrees (Meeus 47.1 to 47.5).
  const double lPrime = reduced(
      218.3164477 + (481267.88123421 + (-0.0015786 + (1.0 / 538841 - t / 65194000) * t) * t) * t);
  const double d = reduced(
      297.8501921 + (445267.1114034 + (-0.0018819 + (1.0 / 545868 - t / 113065000) * t) * t) * t);
  const double m = reduced(357.5291092 + (35999.0502909 + (-0.0001536 + t / 24490000) * t) * t);
  const double mPrime = reduced(
      134.9633964 + (477198.8675055 + (0.0087414 + (1.0 / 69699 - t / 14712000) * t) * t) * t);
  const double f = reduced(
      93.2720950 + (483202.0175233 + (-0.0036539 + (-1.0 / 3526000 + t / 863310000) * t) * t) * t);
  // Venus, Jupiter and the earth's flattening act through these.
  const double a1 = reduced(119.75 + 131.849 * t);
  const double a2 = reduced(53.09 + 479264.290 * t);
  const double a3 = reduced(313.45 + 481266.484 * t);
  const double e = 1 + (-0.002516 - 0.0000074 * t) * t;

  const auto argument = [&](int kd, int km, int kmp, int kf) {
    return radians(kd * d + km * m + kmp * mPrime + kf * f);
  };
  double sumL = 0;
  double sumR = 0;
  for (const LongitudeDistanceTerm& term : kLongitudeDistance) {
    const double arg = argument(term.d, term.m, term.mPrime, term.f);
    const double factor = eccentricityFactor(term.m, e);
    sumL += factor * term.longitude * std::sin(arg);
    sumR += factor * term.distance * std::cos(arg);
  }
  double sumB = 0;
  for (const Term& term : kLatitude) {
    sumB += eccentricityFactor(term.m, e) * term.coefficient *
            std::sin(argument(term.d, term.m, term.mPrime, term.f));
  }
  sumL += 3958 * std::sin(radians(a1)) + 1962 * std::sin(radians(lPrime - f)) +
          318 * std::sin(radians(a2));
  sumB += -2235 * std::sin(radians(lPrime)) + 382 * std::sin(radians(a3)) +
          175 * std::sin(radians(a1 - f)) + 175 * std::sin(radians(a1 + f)) +
          127 * std::sin(radians(lPrime - mPrime)) - 115 * std::sin(radians(lPrime + mPrime));

  EclipticMoon moon;
  moon.longitudeDeg = reduced(lPrime + sumL / 1e6);
  moon.latitudeDeg = sumB / 1e6;
  moon.distanceKm = 385000.56 + sumR / 1000;
  return moon;
}

orbit::Vec3 GeocentricMoonEquatorial(double unixSecondsUtc) {
  const double ttSeconds = unixSecondsUtc + TerrestrialMinusUtcSeconds(unixSecondsUtc);
  const double t =
      (orbit::JulianDateFromUnix(ttSeconds) - orbit::kJ2000JulianDate) / kDaysPerJulianCentury;
  const EclipticMoon moon = GeocentricMoon(t);
  // Mean obliquity of date (Meeus 22.2): with it and without nutation the
  // result stays in the mean equator and equinox of date, the frame that
  // the mean sidereal time turns into the earth-fixed one. The nutation
  // left out turns the whole frame by some 10", which moves the station
  // against the moon by less than a metre.
  const double epsilon =
      radians(23.4392911111 + ((0.001813 * t - 0.00059) * t - 46.8150) * t / 3600);
  const double lambda = radians(moon.longitudeDeg);
  const double beta = radians(moon.latitudeDeg);
  const double r = moon.distanceKm;
  const double cosBeta = std::cos(beta);
  return {
      r * cosBeta * std::cos(lambda),
      r * (cosBeta * std::sin(lambda) * std::cos(epsilon) - std::sin(beta) * std::sin(epsilon)),
      r * (cosBeta * std::sin(lambda) * std::sin(epsilon) + std::sin(beta) * std::cos(epsilon))};
}

orbit::GroundStation LocatorStation(std::string_view locator) {
  return {static_cast<double>(locator::LocatorLatitude(locator)),
          static_cast<double>(locator::LocatorLongitude(locator)), 0.0};
}

namespace {

// The moon seen from the station, earth-fixed and km. UT1 is taken as UTC
// (they differ by less than 0.9 s).
orbit::Vec3 moonEarthFixed(double unixSecondsUtc) {
  const double gmst = orbit::GreenwichMeanSiderealTime(orbit::JulianDateFromUnix(unixSecondsUtc));
  return orbit::InertialToEarthFixed(GeocentricMoonEquatorial(unixSecondsUtc), gmst);
}

double distanceKm(const orbit::GroundStation& station, double unixSecondsUtc) {
  const orbit::Vec3 here = orbit::EarthFixedPosition(station);
  const orbit::Vec3 there = moonEarthFixed(unixSecondsUtc);
  return std::hypot(there.x - here.x, there.y - here.y, there.z - here.z);
}

}  // namespace

MoonRange TopocentricMoonRange(const orbit::GroundStation& station, double unixSecondsUtc) {
  // A central difference over two seconds: the distance's third derivative
  // makes its error far below a millimetre per second.
  const double before = distanceKm(station, unixSecondsUtc - 1);
  const double after = distanceKm(station, unixSecondsUtc + 1);
  return {distanceKm(station, unixSecondsUtc), (after - before) / 2 * 1000};
}

orbit::LookAngles TopocentricMoonLook(const orbit::GroundStation& station, double unixSecondsUtc) {
  return orbit::LookAt(station, moonEarthFixed(unixSecondsUtc));
}

double MoonDopplerHz(double rangeRateSenderMs, double rangeRateReceiverMs, double frequencyMhz) {
  return -(rangeRateSenderMs + rangeRateReceiverMs) * frequencyMhz * 1e6 / kSpeedOfLight;
}

double MoonPathLossDb(double distanceKm, double frequencyMhz) {
  const double radius = kMoonRadiusKm * 1000;
  const double sigma = 0.065 * std::numbers::pi * radius * radius;
  const double lambda = kSpeedOfLight / (frequencyMhz * 1e6);
  const double d = distanceKm * 1000;
  const double fourPi = 4 * std::numbers::pi;
  return 10 * std::log10(fourPi * fourPi * fourPi * d * d * d * d / (sigma * lambda * lambda));
}

}  // namespace moon
