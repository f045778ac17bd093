// Deep-space terms at a moment: the lunar-solar secular rates, the
// resonance integration, and the lunar-solar long-periodic terms.
#include <cmath>

#include "orbit/sgp4_constants.h"
#include "orbit/sgp4_deep_space.h"

namespace orbit::sgp4 {

namespace {

// The resonance integrator: a fixed step of half a day, and the phases of
// the resonance terms.
constexpr double kStep = 720.0;                // minutes
constexpr double kHalfStepSquared = 259200.0;  // kStep^2 / 2
constexpr double kFasx2 = 0.13130908;
constexpr double kFasx4 = 2.8843198;
constexpr double kFasx6 = 0.37448087;
constexpr double kG22 = 5.7686396;
constexpr double kG32 = 0.95240898;
constexpr double kG44 = 1.8014998;
constexpr double kG52 = 1.0508330;
constexpr double kG54 = 4.4108898;
// Below this inclination the periodics are applied to the node by Lyddane's
// form, which stays finite as sin i goes to zero.
constexpr double kLyddaneInclination = 0.2;

// The integrator's state: mean longitude term xli and mean motion xni at
// atime minutes after the epoch.
struct Integrator {
  double atime = 0;
  double xli = 0;
  double xni = 0;
};

// The rates at an integrator state: xldot, xndt (its derivative) and xnddt.
struct Rates {
  double xldot = 0;
  double xndt = 0;
  double xnddt = 0;
};

Rates resonanceRates(const DeepSpaceCoefficients& d, const Integrator& s) {
  Rates r;
  const double xli = s.xli;
  if (d.resonance == Resonance::kOneDay) {
    r.xndt = d.del1 * std::sin(xli - kFasx2) + d.del2 * std::sin(2.0 * (xli - kFasx4)) +
             d.del3 * std::sin(3.0 * (xli - kFasx6));
    r.xldot = s.xni + d.xfact;
    r.xnddt = d.del1 * std::cos(xli - kFasx2) + 2.0 * d.del2 * std::cos(2.0 * (xli - kFasx4)) +
              3.0 * d.del3 * std::cos(3.0 * (xli - kFasx6));
    r.xnddt = r.xnddt * r.xldot;
    return r;
  }
  const double xomi = d.argpo + d.argpdot * s.atime;
  const double x2omi = xomi + xomi;
  const double x2li = xli + xli;
  r.xndt = d.d2201 * std::sin(x2omi + xli - kG22) + d.d2211 * std::sin(xli - kG22) +
           d.d3210 * std::sin(xomi + xli - kG32) + d.d3222 * std::sin(-xomi + xli - kG32) +
           d.d4410 * std::sin(x2omi + x2li - kG44) + d.d4422 * std::sin(x2li - kG44) +
           d.d5220 * std::sin(xomi + xli - kG52) + d.d5232 * std::sin(-xomi + xli - kG52) +
           d.d5421 * std::sin(xomi + x2li - kG54) + d.d5433 * std::sin(-xomi + x2li - kG54);
  r.xldot = s.xni + d.xfact;
  r.xnddt =
      d.d2201 * std::cos(x2omi + xli - kG22) + d.d2211 * std::cos(xli - kG22) +
      d.d3210 * std::cos(xomi + xli - kG32) + d.d3222 * std::cos(-xomi + xli - kG32) +
      d.d5220 * std::cos(xomi + xli - kG52) + d.d5232 * std::cos(-xomi + xli - kG52) +
      2.0 * (d.d4410 * std::cos(x2omi + x2li - kG44) + d.d4422 * std::cos(x2li - kG44) +
             d.d5421 * std::cos(xomi + x2li - kG54) + d.d5433 * std::cos(-xomi + x2li - kG54));
  r.xnddt = r.xnddt * r.xldot;
  return r;
}

// One body's long-periodic terms t minutes after the epoch.
struct Periodics {
  double e = 0, i = 0, l = 0, gh = 0, h = 0;
};

Periodics bodyPeriodics(const LongPeriodAmplitudes& a, double anomalyAtEpoch, double anomalyRate,
                        double eccentricity, double t) {
  const double zm = anomalyAtEpoch + anomalyRate * t;
  const double zf = zm + 2.0 * eccentricity * std::sin(zm);
  const double sinzf = std::sin(zf);
  const double f2 = 0.5 * sinzf * sinzf - 0.25;
  const double f3 = -0.5 * sinzf * std::cos(zf);
  return {a.e2 * f2 + a.e3 * f3, a.i2 * f2 + a.i3 * f3, a.l2 * f2 + a.l3 * f3 + a.l4 * sinzf,
          a.gh2 * f2 + a.gh3 * f3 + a.gh4 * sinzf, a.h2 * f2 + a.h3 * f3};
}

}  // namespace

Sgp4MeanElements DeepSpaceSecular(const DeepSpaceCoefficients& d, const Sgp4MeanElements& secular,
                                  double t, ResonanceState* kept) {
  Sgp4MeanElements m = secular;
  m.eccentricity += d.dedt * t;
  m.inclination += d.didt * t;
  m.argPerigee += d.domdt * t;
  m.raan += d.dnodt * t;
  m.meanAnomaly += d.dmdt * t;
  if (d.resonance == Resonance::kNone) return m;

  // Integrated from the epoch, or from a kept state on the way there: the
  // steps are the same from any start, so the figures do not depend on the
  // moments asked before.
  const double theta = std::fmod(d.gsto + t * kEarthRotationPerMinute, kTwoPi);
  const double delt = t > 0 ? kStep : -kStep;
  Integrator s{0.0, d.xlamo, d.no};
  if (kept && kept->kept && kept->atime * delt >= 0 && std::fabs(kept->atime) <= std::fabs(t))
    s = {kept->atime, kept->xli, kept->xni};
  Rates r = resonanceRates(d, s);
  while (std::fabs(t - s.atime) >= kStep) {
    s.xli = s.xli + r.xldot * delt + r.xndt * kHalfStepSquared;
    s.xni = s.xni + r.xndt * delt + r.xnddt * kHalfStepSquared;
    s.atime = s.atime + delt;
    r = resonanceRates(d, s);
  }
  if (kept) *kept = {true, s.atime, s.xli, s.xni};
  const double ft = t - s.atime;
  const double nm = s.xni + r.xndt * ft + r.xnddt * ft * ft * 0.5;
  const double xl = s.xli + r.xldot * ft + r.xndt * ft * ft * 0.5;
  if (d.resonance == Resonance::kOneDay) {
    m.meanAnomaly = xl - m.raan - m.argPerigee + theta;
  } else {
    m.meanAnomaly = xl - 2.0 * m.raan + 2.0 * theta;
  }
  const double dndt = nm - d.no;
  m.meanMotion = d.no + dndt;
  return m;
}

Sgp4MeanElements LunarSolarPeriodics(const DeepSpaceCoefficients& d, const Sgp4MeanElements& mean,
                                     double t) {
  const Periodics sun = bodyPeriodics(d.solar, d.zmos, kSolarAnomalyRate, kSolarEccentricity, t);
  const Periodics moon = bodyPeriodics(d.lunar, d.zmol, kLunarAnomalyRate, kLunarEccentricity, t);
  const double pe = sun.e + moon.e;
  const double pinc = sun.i + moon.i;
  const double pl = sun.l + moon.l;
  double pgh = sun.gh + moon.gh;
  double ph = sun.h + moon.h;

  Sgp4MeanElements p = mean;
  p.inclination = mean.inclination + pinc;
  p.eccentricity = mean.eccentricity + pe;
  const double sinip = std::sin(p.inclination);
  const double cosip = std::cos(p.inclination);
  if (p.inclination >= kLyddaneInclination) {
    ph = ph / sinip;
    pgh = pgh - cosip * ph;
    p.argPerigee = mean.argPerigee + pgh;
    p.raan = mean.raan + ph;
    p.meanAnomaly = mean.meanAnomaly + pl;
    return p;
  }
  const double sinop = std::sin(mean.raan);
  const double cosop = std::cos(mean.raan);
  const double alfdp = sinip * sinop + (ph * cosop + pinc * cosip * sinop);
  const double betdp = sinip * cosop + (-ph * sinop + pinc * cosip * cosop);
  const double nodep = std::fmod(mean.raan, kTwoPi);
  const double xls =
      mean.meanAnomaly + mean.argPerigee + cosip * nodep + (pl + pgh - pinc * nodep * sinip);
  double node = std::atan2(alfdp, betdp);
  // The node stays on the side of the turn it came from.
  if (std::fabs(nodep - node) > kPi) node += node < nodep ? kTwoPi : -kTwoPi;
  p.raan = node;
  p.meanAnomaly = mean.meanAnomaly + pl;
  p.argPerigee = xls - p.meanAnomaly - cosip * node;
  return p;
}

}  // namespace orbit::sgp4
