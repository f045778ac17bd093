/*
 * Turns a calendar date and UT hours into the Moon's direction for a station or into its lit
 * share, and formats times for display. ComputeMoonPosition expects the day number of
 * DayNumber1900; it goes from ecliptic to equatorial coordinates, then through the Greenwich hour
 * angle to the station's horizon. ComputeMoonPhase takes the date itself and runs its own Sun and
 * Moon series, so the two paths share the calendar count but no series. Nothing is kept between
 * calls.
 */
#include "moon/moon_formulas.h"

#include <cmath>
#include <numbers>

#include "platform/degree_math.h"
#include "shell/number_format.h"

namespace moon {
namespace {

using Ext = long double;

// The constants of the position theory, as it was fitted with them.
constexpr Ext kPi = 3.1415926535L;
constexpr Ext kTwoPi = 6.283185307L;
constexpr Ext kRadiansPerDegree = 0.01745329252L;
constexpr Ext kDegreesPerRadian = 57.29577951L;
constexpr Ext kCosObliquity = 0.917463L;
constexpr Ext kSinObliquity = 0.397821L;
// One fixed distance serves for the parallax, so the correction does not follow the Moon's
// changing distance.
constexpr Ext kMoonDistanceEarthRadii = 61.33L;

// The phase computation works with the full pi.
constexpr Ext kPhasePi = std::numbers::pi_v<long double>;

Ext frac(Ext x) {
  return x - std::trunc(x);
}

// 2pi times the fractional revolutions of a + b t.
double revolutions(Ext a, Ext b, Ext t) {
  // Whole turns are dropped before the multiplication; otherwise the error of the ten-digit kTwoPi
  // would grow with each turn counted since the epoch. A negative sum gives a negative angle.
  return static_cast<double>(kTwoPi * frac(a + b * t));
}

// Days of the calendar count shared by both theories; January and February
// count as months 13 and 14 of the year before.
Ext calendarDays(double day, double month, double year) {
  Ext m = month;
  Ext y = year;
  if (m <= 2) {
    y -= 1;
    m += 12;
  }
  // 30.6001 instead of 30.6 keeps a product like 5 * 30.6 = 153 from being truncated to 152. The
  // count is 0 on 1 January 1950: month 13 of 1949 gives 711872 + 428 + 4 - 19 - 712286 + 1 = 0.
  return std::trunc(365.25L * y) + std::trunc(30.6001L * (m + 1)) + std::trunc(y / 400) -
         std::trunc(y / 100) - 712286 + static_cast<Ext>(day);
}

Ext sinDeg(Ext x) {
  return platform::SinDeg(static_cast<double>(x));
}

}  // namespace

double DayNumber1900(double day, double month, double year) {
  // The offset moves the zero point from 1950 to 1900, so 1 January 1950 becomes 18262.5. The
  // phase theory uses the count without it; the two day numbers must not be exchanged.
  return static_cast<double>(calendarDays(day, month, year) + 18262.5L);
}

double FullCircleAngle(double a, double x) {
  // The arctangent alone cannot tell opposite quadrants apart; the sign of x decides. For a = -0.5
  // the result is 2.64 with x below 0 and 5.78 otherwise.
  const Ext v = a;
  if (a == 0) return x < 0 ? static_cast<double>(kPi) : 0.0;
  if (a > 0) return static_cast<double>(x >= 0 ? v : v + kPi);
  return static_cast<double>(x < 0 ? v + kPi : v + kTwoPi);
}

namespace {

// The Moon's ecliptic longitude and latitude in radians, stored reals.
struct Ecliptic {
  double lambda = 0;
  double beta = 0;
};

// The series of the position theory at t days.
Ecliptic eclipticPosition(double t) {
  // Each element is a starting value in revolutions plus a daily rate, so t must count days from
  // the 1900 epoch, with the time of day as its fraction.
  const double l0 = revolutions(0.751213L, 0.036601102L, t);
  const double l = revolutions(0.822513L, 0.0362916457L, t);
  const double ls = revolutions(0.995766L, 0.00273777852L, t);
  const double d = revolutions(0.974271L, 0.0338631922L, t);
  const double f = revolutions(0.0312525L, 0.0367481957L, t);

  const Ext L = l;
  const Ext D = d;
  const Ext F = f;
  const Ext Ls = ls;
  Ecliptic result;
  // The sum is in radians and is not reduced to one turn; that suffices because toEquatorial uses
  // it only inside sine and cosine.
  result.lambda = static_cast<double>(
      l0 + 0.10976375665828L * std::sin(L) + 0.01148426647816L * std::sin(2 * D) -
      0.02223549467048L * std::sin(L - 2 * D) - 0.00324631240872L * std::sin(Ls) +
      0.00373500459928L * std::sin(2 * L) - 0.00198967534728L * std::sin(2 * F) -
      0.00102974425868L * std::sin(2 * L - 2 * D) - 0.00099483767364L * std::sin(L + Ls - 2 * D));
  const double s = static_cast<double>(F + 0.011506955758436L * std::sin(2 * D) +
                                       0.108739248387356L * std::sin(L) -
                                       0.02220058808544L * std::sin(L - 2 * D));
  result.beta = static_cast<double>(0.08977973672288L * std::sin(static_cast<Ext>(s)) -
                                    0.00254818070792L * std::sin(F - 2 * D));
  return result;
}

// Right ascension and declination in radians; the sine of the declination
// as it was computed, for the horizon step.
struct Equatorial {
  double alpha = 0;
  double delta = 0;
  double sinDelta = 0;
};

Equatorial toEquatorial(const Ecliptic& ecliptic) {
  const Ext lam = ecliptic.lambda;
  const Ext bet = ecliptic.beta;
  Equatorial result;
  result.sinDelta = static_cast<double>(kCosObliquity * std::sin(bet) +
                                        kSinObliquity * std::cos(bet) * std::sin(lam));
  const Ext sd = result.sinDelta;
  // This is the arcsine written with atan. The latitude series stays below 5.3 degrees, so the
  // declination stays below about 29 degrees and neither the root nor cosDelta comes near zero.
  result.delta = static_cast<double>(std::atan(sd / std::sqrt(1 - sd * sd)));
  const Ext cosDelta = std::cos(static_cast<Ext>(result.delta));
  const double cosAlpha = static_cast<double>(std::cos(bet) * std::cos(lam) / cosDelta);
  const double sinAlpha = static_cast<double>(
      (kCosObliquity * std::cos(bet) * std::sin(lam) - kSinObliquity * std::sin(bet)) / cosDelta);
  result.alpha = FullCircleAngle(
      static_cast<double>(std::atan(static_cast<Ext>(sinAlpha) / cosAlpha)), cosAlpha);
  return result;
}

// The Greenwich hour angle in radians, 0 to below 2pi, from the sidereal
// time of the day number and the hours of the day.
double greenwichHourAngle(double dayNumber, double utHours, double alpha) {
  // dayNumber must be that of 0h UT, since the hours enter separately below at the sidereal rate.
  // For 18262.5 the product is 1200.0256, which leaves 0.0256 h, and the sidereal time at 0h is
  // 6.6717 h.
  double g = static_cast<double>(0.065709822L * dayNumber);
  g = static_cast<double>(g - 24 * std::trunc(static_cast<Ext>(g) / 24));
  double gst = static_cast<double>(g + 6.646055L + 1.002738L * utHours);
  gst = static_cast<double>(gst - 24 * std::trunc(static_cast<Ext>(gst) / 24));

  // From 1900 on both angles lie within one turn, so a single correction is enough: 2 h of
  // sidereal time is 0.524, less an alpha of 1.5 gives -0.976, which becomes 5.307.
  double gha = static_cast<double>(kTwoPi * gst / 24 - alpha);
  if (gha >= kTwoPi) {
    gha = static_cast<double>(gha - kTwoPi);
  } else if (gha < 0) {
    gha = static_cast<double>(gha + kTwoPi);
  }
  return gha;
}

// Azimuth and parallax-corrected elevation for the station into result.
void toHorizon(const Equatorial& eq, double gha, double latitude, double eastLongitude,
               MoonPosition& result) {
  const Ext phi = static_cast<double>(latitude * kRadiansPerDegree);
  const Ext westLongitude = static_cast<double>(-eastLongitude * kRadiansPerDegree);
  // This is the local hour angle with its sign reversed: positive while the Moon is east of the
  // meridian, which makes sinA positive and the azimuth easterly.
  const Ext hPrime = static_cast<double>(westLongitude - gha);
  const Ext dl = eq.delta;
  const Ext sd = eq.sinDelta;

  const double sinH = static_cast<double>(std::sin(phi) * std::sin(dl) +
                                          std::cos(dl) * std::cos(hPrime) * std::cos(phi));
  const Ext sh = sinH;
  // Rounding can carry sinH slightly past 1, so the test below also catches negative values before
  // the square root and the divisions by ch.
  const Ext cosSquared = 1 - sh * sh;
  if (cosSquared <= 0) {
    // Exactly overhead or underfoot: no direction to point at.
    result.Elevation = sinH > 0 ? 90.0 : -90.0;
    result.Azimuth = 0.0;
    return;
  }
  const Ext ch = static_cast<double>(std::sqrt(cosSquared));
  // The second term lowers the Moon because the station stands on the surface, not at the earth's
  // centre. At geocentric elevation 0 it gives atan(-1/61.33), about -0.93 degrees.
  const double topocentric =
      static_cast<double>(std::atan(sh / ch - 1 / (kMoonDistanceEarthRadii * ch)));
  const double geocentric = static_cast<double>(std::atan(sh / ch));

  // The azimuth needs the geocentric elevation, which belongs to the same declination and hour
  // angle; the parallax-corrected one would not fit this triangle.
  const double cosA = static_cast<double>(sd / (ch * std::cos(phi)) -
                                          std::tan(static_cast<Ext>(geocentric)) * std::tan(phi));
  const double sinA = static_cast<double>(std::sin(hPrime) * std::cos(dl) / ch);
  double azimuth = 0.0;
  if (cosA != 0) {
    azimuth = FullCircleAngle(static_cast<double>(std::atan(static_cast<Ext>(sinA) / cosA)), cosA);
  }
  result.Azimuth = static_cast<double>(azimuth * kDegreesPerRadian);
  result.Elevation = static_cast<double>(topocentric * kDegreesPerRadian);
}

}  // namespace

MoonPosition ComputeMoonPosition(double dayNumber, double utHours, double latitude,
                                 double eastLongitude) {
  // The series needs the moment including the hours, while greenwichHourAngle below gets the bare
  // day number and the hours apart.
  const double t = static_cast<double>(dayNumber + static_cast<Ext>(utHours) / 24);
  const Equatorial eq = toEquatorial(eclipticPosition(t));
  const double gha = greenwichHourAngle(dayNumber, utHours, eq.alpha);

  MoonPosition result;
  result.HourAngle = static_cast<double>(gha * kDegreesPerRadian);
  result.Declination = static_cast<double>(static_cast<Ext>(eq.delta) * kDegreesPerRadian);
  toHorizon(eq, gha, latitude, eastLongitude, result);
  return result;
}

MoonPhase ComputeMoonPhase(double day, double month, double year, double utHours) {
  const double d =
      static_cast<double>(calendarDays(day, month, year) + static_cast<Ext>(utHours) / 24);
  const Ext T = static_cast<double>(static_cast<Ext>(d) / 36525);

  // The Sun: Earth's orbit from Kepler's equation, five passes.
  const Ext e = static_cast<double>(0.01673L - 0.000042L * T);
  const Ext omega = static_cast<double>(
      platform::Normalize360(static_cast<double>(102.0804L + 1.7192L * T)) * kPhasePi / 180);
  const Ext M = static_cast<double>(
      platform::Normalize360(static_cast<double>(358.0007L + 35999.0498L * T)) * kPhasePi / 180);
  // Starting from M the error is at most e, and each pass shrinks it by about that factor, so five
  // passes leave some 2e-11 radians.
  Ext E = M;
  for (int pass = 0; pass < 5; ++pass) E = static_cast<double>(M + e * std::sin(E));
  const Ext x = static_cast<double>(std::cos(E) - e);
  const Ext y = static_cast<double>(std::sin(E) * std::sqrt(1 - e * e));
  const Ext X = static_cast<double>(x * std::cos(omega) - y * std::sin(omega));
  const Ext Y = static_cast<double>(x * std::sin(omega) + y * std::cos(omega));
  Ext L = 0;
  if (X != 0 || Y != 0) {
    const Ext rho = static_cast<double>(std::sqrt(X * X + Y * Y));
    // The half-angle form gives the angle for |X|, and the branches below restore the quadrant. X
    // = -0.6, Y = 0.8 gives 53.13 degrees here and 126.87 after the mirroring.
    L = static_cast<double>(2 * std::atan(Y / (std::fabs(X) + rho)));
    if (X < 0) {
      L = static_cast<double>(kPhasePi - L);
    } else if (Y < 0) {
      L = static_cast<double>(L + 2 * kPhasePi);
    }
  }

  MoonPhase result;
  // L is the earth's direction from the Sun; half a turn more gives the Sun's direction from the
  // earth.
  result.SunLongitude = static_cast<double>(
      platform::Normalize360(static_cast<double>((L + kPhasePi) * 180 / kPhasePi)));

  // The Moon: a 13-term series in degrees.
  const Ext T2 = static_cast<double>(T * T);
  const Ext Lm = static_cast<double>(64.3755L + 481267.882L * T - 0.0011L * T2);
  const Ext Mm = static_cast<double>(215.5315L + 477198.859L * T + 0.0092L * T2);
  const Ext N = static_cast<double>(12.1128L - 1934.14L * T + 0.0021L * T2);
  const Ext Ls = static_cast<double>(280.6976L + 36000.7692L * T + 0.0003L * T2);
  const Ext Ms = static_cast<double>(358.0007L + 35999.0496L * T - 0.0002L * T2);
  const Ext D2 = static_cast<double>(2 * (Lm - Ls));
  const double lambda = static_cast<double>(
      Lm + 6.2889L * sinDeg(Mm) + 1.275L * sinDeg(D2 - Mm) + 0.6583L * sinDeg(D2) +
      0.2136L * sinDeg(2 * Mm) - 0.1144L * sinDeg(2 * (Lm - N)) - 0.1872L * sinDeg(Ms) +
      0.0575L * sinDeg(D2 - Mm - Ms) + 0.0533L * sinDeg(D2 + Mm) - 0.0339L * sinDeg(D2 / 2) +
      0.0411L * sinDeg(Mm - Ms) + 0.0461L * sinDeg(D2 - Ms) + 0.0589L * sinDeg(D2 - 2 * Mm) -
      0.0303L * sinDeg(Mm + Ms));

  result.MoonLongitude = static_cast<double>(platform::Normalize360(lambda));
  // The difference can be negative and must be brought back into the circle: Moon at 10 and Sun at
  // 350 degrees give -340, hence 20.
  result.Elongation = static_cast<double>(platform::Normalize360(
      static_cast<double>(static_cast<Ext>(result.MoonLongitude) - result.SunLongitude)));
  const Ext half = sinDeg(static_cast<Ext>(result.Elongation) / 2);
  // The lit share is the squared sine of half the elongation, rounded to a whole percent: 100
  // degrees gives 58.68, shown as 59.
  result.PhasePercent = static_cast<double>(std::trunc(100 * half * half + 0.5L));
  return result;
}

bool IsWaxing(const MoonPhase& phase) {
  // PhasePercent cannot decide this, as 100 and 260 degrees both give 59. Exactly 180 counts as
  // waning.
  return phase.Elongation < 180;
}

double HhMmToHours(double hhmm) {
  const Ext x = hhmm;
  // The minutes are rounded because a fraction like .29 may be stored as slightly less and would
  // truncate to 28. 14.30 gives 14.5; minutes above 59 are not rejected, so 14.75 gives 15.25.
  return static_cast<double>(std::trunc(x) + std::trunc(0.5L + 100 * frac(x)) / 60);
}

std::string FormatHours(double hours, int mode) {
  const Ext x = hours;
  Ext h = std::trunc(x);
  double m = static_cast<double>(60 * frac(x));
  // Rounding can yield 60 seconds: 19.99999 minutes splits into 19 and 60. The carry must
  // therefore come before either text is built, or "hh.mm" would show a minute too few.
  Ext s = std::nearbyint(60 * frac(static_cast<Ext>(m)));
  Ext mm = std::trunc(static_cast<Ext>(m));
  shell::CarrySixties(h, mm, s);
  // The carry can reach midnight: 23.9999 hours becomes 24:00:00 and is shown as 00:00:00. Only
  // one day is taken off, so hours must stay below 48.
  if (h >= 24) h -= 24;
  auto twoDigits = [](Ext v) {
    std::string text = std::to_string(static_cast<long long>(v));
    if (text.size() < 2) text.insert(text.begin(), '0');
    return text;
  };
  if (mode == 3) return twoDigits(h) + ":" + twoDigits(mm) + ":" + twoDigits(s);
  return twoDigits(h) + "." + twoDigits(mm);
}

std::string PadColumn(std::string_view text, int width) {
  std::string out(text);
  // Longer texts are never cut. "14.30" with width 10 gets 6 blanks behind and is 11 characters
  // long, one more than width.
  if (out.size() < 5) out.insert(0, 5 - out.size(), ' ');
  if (width > 4) out.append(static_cast<std::size_t>(width - 4), ' ');
  return out;
}

}  // namespace moon
