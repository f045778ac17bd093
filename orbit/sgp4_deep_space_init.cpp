// Deep-space initialisation: the lunar and solar perturbation
// coefficients from the geometry of moon, sun and orbit at the epoch, the
// secular rates they cause, and the resonance coefficients of 24-hour and
// 12-hour orbits.
#include <cmath>

#include "orbit/sgp4_constants.h"
#include "orbit/sgp4_deep_space.h"

namespace orbit::sgp4 {

namespace {

// The constants of the solar and lunar terms.
constexpr double kC1ss = 2.9864797e-6;
constexpr double kC1l = 4.7968065e-7;
// Sine and cosine of one angle, so the two change together; DeepSpaceInit has the same figures as
// literals in the moon's node geometry.
constexpr double kZsinis = 0.39785416;
constexpr double kZcosis = 0.91744867;
constexpr double kZcosgs = 0.1945905;
constexpr double kZsings = -0.98088458;
// Days from 1950 January 0 back to 1900 January 0.5, the theory's origin.
constexpr double kDaysFrom1900 = 18261.5;

// The gravity coefficients of the resonance terms.
constexpr double kQ22 = 1.7891679e-6;
constexpr double kQ31 = 2.1460748e-6;
constexpr double kQ33 = 2.2123015e-7;
// The same figure as kQ22, but this one scales the 12-hour terms and kQ22 the 24-hour del2.
constexpr double kRoot22 = 1.7891679e-6;
constexpr double kRoot44 = 7.3636953e-9;
constexpr double kRoot54 = 2.1765803e-9;
constexpr double kRoot32 = 3.7393792e-7;
constexpr double kRoot52 = 1.1428639e-7;
// Mean motion bands of the resonant orbits, radians per minute, and the
// least eccentricity of a resonant 12-hour orbit.
constexpr double kOneDayLow = 0.0034906585;
// As periods (2 pi over the motion) the one-day band runs from about 1200 to 1800 minutes, the
// half-day band from about 680 to 761.
constexpr double kOneDayHigh = 0.0052359877;
constexpr double kHalfDayLow = 8.26e-3;
constexpr double kHalfDayHigh = 9.24e-3;
constexpr double kHalfDayEccentricity = 0.5;
// Below 3 degrees of inclination (or above 177) the node terms are left out.
constexpr double kLowInclination = 5.2359877e-2;

// One body's (sun's or moon's) geometry terms.
struct BodyTerms {
  // s1 to s4 carry the body's strength and the orbit's mean motion; s5 to s7 and the z terms hold
  // geometry, the z terms with the eccentricity worked in.
  double s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, s6 = 0, s7 = 0;
  double z1 = 0, z2 = 0, z3 = 0, z11 = 0, z12 = 0, z13 = 0, z21 = 0, z22 = 0, z23 = 0;
  double z31 = 0, z32 = 0, z33 = 0;
};

// The orbit seen against a body's orbit plane: zcosg.. are the body's
// perigee, inclination and node as the theory gives them.
struct BodyOrbit {
  // zcosh and zsinh belong to the satellite's node counted from the body's node. DeepSpaceInit
  // fills the struct by position, so the field order matters.
  double zcosg, zsing, zcosi, zsini, zcosh, zsinh, cc;
};

struct OrbitAngles {
  // No field has a default: DeepSpaceInit sets them all before the first bodyTerms call. rtemsq is
  // sqrt(1 - e^2) and xnoi is 1 / n.
  double sinim, cosim, sinomm, cosomm, emsq, betasq, rtemsq, em, xnoi;
};

// Works in three stages: the a terms turn the body's axes into the orbit plane, the x terms turn
// them on by the argument of perigee, and the z and s terms are products of these. Sun and moon go
// through the same code with different BodyOrbit values.
BodyTerms bodyTerms(const BodyOrbit& b, const OrbitAngles& o) {
  const double a1 = b.zcosg * b.zcosh + b.zsing * b.zcosi * b.zsinh;
  const double a3 = -b.zsing * b.zcosh + b.zcosg * b.zcosi * b.zsinh;
  const double a7 = -b.zcosg * b.zsinh + b.zsing * b.zcosi * b.zcosh;
  const double a8 = b.zsing * b.zsini;
  const double a9 = b.zsing * b.zsinh + b.zcosg * b.zcosi * b.zcosh;
  const double a10 = b.zcosg * b.zsini;
  const double a2 = o.cosim * a7 + o.sinim * a8;
  const double a4 = o.cosim * a9 + o.sinim * a10;
  const double a5 = -o.sinim * a7 + o.cosim * a8;
  const double a6 = -o.sinim * a9 + o.cosim * a10;

  const double x1 = a1 * o.cosomm + a2 * o.sinomm;
  const double x2 = a3 * o.cosomm + a4 * o.sinomm;
  const double x3 = -a1 * o.sinomm + a2 * o.cosomm;
  const double x4 = -a3 * o.sinomm + a4 * o.cosomm;
  const double x5 = a5 * o.sinomm;
  const double x6 = a6 * o.sinomm;
  const double x7 = a5 * o.cosomm;
  const double x8 = a6 * o.cosomm;

  const double emsq = o.emsq;
  BodyTerms t;
  // z31 to z33 come first because z1 to z3 use them twice, here and in the doubling below.
  t.z31 = 12.0 * x1 * x1 - 3.0 * x3 * x3;
  t.z32 = 24.0 * x1 * x2 - 6.0 * x3 * x4;
  t.z33 = 12.0 * x2 * x2 - 3.0 * x4 * x4;
  t.z1 = 3.0 * (a1 * a1 + a2 * a2) + t.z31 * emsq;
  t.z2 = 6.0 * (a1 * a3 + a2 * a4) + t.z32 * emsq;
  t.z3 = 3.0 * (a3 * a3 + a4 * a4) + t.z33 * emsq;
  t.z11 = -6.0 * a1 * a5 + emsq * (-24.0 * x1 * x7 - 6.0 * x3 * x5);
  t.z12 =
      -6.0 * (a1 * a6 + a3 * a5) + emsq * (-24.0 * (x2 * x7 + x1 * x8) - 6.0 * (x3 * x6 + x4 * x5));
  t.z13 = -6.0 * a3 * a6 + emsq * (-24.0 * x2 * x8 - 6.0 * x4 * x6);
  t.z21 = 6.0 * a2 * a5 + emsq * (24.0 * x1 * x5 - 6.0 * x3 * x7);
  t.z22 =
      6.0 * (a4 * a5 + a2 * a6) + emsq * (24.0 * (x2 * x5 + x1 * x6) - 6.0 * (x4 * x7 + x3 * x8));
  t.z23 = 6.0 * a4 * a6 + emsq * (24.0 * x2 * x6 - 6.0 * x4 * x8);
  // Second stage of z1 to z3, which reads their first values. Written out, z1 ends as 6 (a1^2 +
  // a2^2) + (1 + e^2) z31.
  t.z1 = t.z1 + t.z1 + o.betasq * t.z31;
  t.z2 = t.z2 + t.z2 + o.betasq * t.z32;
  t.z3 = t.z3 + t.z3 + o.betasq * t.z33;
  // The order is s3, then s2 and s4 from it, then s1 from s4. The division needs e below 1; a
  // circular orbit gives s1 = 0 and so no lunar-solar change of e.
  t.s3 = b.cc * o.xnoi;
  t.s2 = -0.5 * t.s3 / o.rtemsq;
  t.s4 = t.s3 * o.rtemsq;
  t.s1 = -15.0 * o.em * t.s4;
  t.s5 = x1 * x3 + x2 * x4;
  t.s6 = x2 * x3 + x1 * x4;
  t.s7 = x2 * x4 - x1 * x3;
  return t;
}

// emsq is the satellite's squared eccentricity, while eccentricity is the body's own.
LongPeriodAmplitudes amplitudes(const BodyTerms& t, double emsq, double eccentricity) {
  // The values follow the declaration order of LongPeriodAmplitudes. In bodyPeriodics those ending
  // in 2 and 3 multiply f2 and f3, and l4 and gh4 multiply the sine of the body's anomaly.
  return {2.0 * t.s1 * t.s6,
          2.0 * t.s1 * t.s7,
          2.0 * t.s2 * t.z12,
          2.0 * t.s2 * (t.z13 - t.z11),
          -2.0 * t.s3 * t.z2,
          -2.0 * t.s3 * (t.z3 - t.z1),
          -2.0 * t.s3 * (-21.0 - 9.0 * emsq) * eccentricity,
          2.0 * t.s4 * t.z32,
          2.0 * t.s4 * (t.z33 - t.z31),
          -18.0 * t.s4 * eccentricity,
          -2.0 * t.s2 * t.z22,
          -2.0 * t.s2 * (t.z23 - t.z21)};
}

// Secular rates one body causes: e, i, M, and the node and perigee terms
// before the division by sin i.
struct BodyRates {
  double e, i, m, gh, h;
};

BodyRates bodyRates(const BodyTerms& t, double rate, double emsq, bool lowInclination) {
  BodyRates r;
  r.e = t.s1 * rate * t.s5;
  r.i = t.s2 * rate * (t.z11 + t.z13);
  r.m = -rate * t.s3 * (t.z1 + t.z3 - 14.0 - 6.0 * emsq);
  r.gh = t.s4 * rate * (t.z31 + t.z33 - 6.0);
  // DeepSpaceInit divides h by sin i, which would blow the term up near the equator: at 1 degree
  // the factor is already about 57.
  r.h = lowInclination ? 0.0 : -rate * t.s2 * (t.z21 + t.z23);
  return r;
}

// Each coefficient is a product of a g polynomial in the eccentricity, an f function of the
// inclination, a gravity constant, n^2 and a power of aonv, the inverse semi-major axis in earth
// radii.
void halfDayResonance(DeepSpaceCoefficients& d, const DeepSpaceEpoch& ep, double sinim,
                      double cosim, double aonv) {
  const double em = ep.elements.eccentricity;
  const double emsq = em * em;
  const double eoc = em * emsq;
  const double cosisq = cosim * cosim;
  const double g201 = -0.306 - (em - 0.64) * 0.440;
  double g211, g310, g322, g410, g422, g520, g521, g532, g533;
  // The fits change at different eccentricities. At e = 0.7, g211 to g422 take the upper branch,
  // g520 the quadratic one since 0.7 is not above 0.715, and g521, g532 and g533 their upper forms
  // since 0.7 is not below 0.7.
  if (em <= 0.65) {
    g211 = 3.616 - 13.2470 * em + 16.2900 * emsq;
    g310 = -19.302 + 117.3900 * em - 228.4190 * emsq + 156.5910 * eoc;
    g322 = -18.9068 + 109.7927 * em - 214.6334 * emsq + 146.5816 * eoc;
    g410 = -41.122 + 242.6940 * em - 471.0940 * emsq + 313.9530 * eoc;
    g422 = -146.407 + 841.8800 * em - 1629.014 * emsq + 1083.4350 * eoc;
    g520 = -532.114 + 3017.977 * em - 5740.032 * emsq + 3708.2760 * eoc;
  } else {
    g211 = -72.099 + 331.819 * em - 508.738 * emsq + 266.724 * eoc;
    g310 = -346.844 + 1582.851 * em - 2415.925 * emsq + 1246.113 * eoc;
    g322 = -342.585 + 1554.908 * em - 2366.899 * emsq + 1215.972 * eoc;
    g410 = -1052.797 + 4758.686 * em - 7193.992 * emsq + 3651.957 * eoc;
    g422 = -3581.690 + 16178.110 * em - 24462.770 * emsq + 12422.520 * eoc;
    if (em > 0.715) {
      g520 = -5149.66 + 29936.92 * em - 54087.36 * emsq + 31324.56 * eoc;
    } else {
      g520 = 1464.74 - 4664.75 * em + 3763.64 * emsq;
    }
  }
  if (em < 0.7) {
    g533 = -919.22770 + 4988.6100 * em - 9064.7700 * emsq + 5542.21 * eoc;
    g521 = -822.71072 + 4568.6173 * em - 8491.4146 * emsq + 5337.524 * eoc;
    g532 = -853.66600 + 4690.2500 * em - 8624.7700 * emsq + 5341.4 * eoc;
  } else {
    g533 = -37995.780 + 161616.52 * em - 229838.20 * emsq + 109377.94 * eoc;
    g521 = -51752.104 + 218913.95 * em - 309468.16 * emsq + 146349.42 * eoc;
    g532 = -40023.880 + 170470.89 * em - 242699.48 * emsq + 115605.82 * eoc;
  }

  const double sini2 = sinim * sinim;
  // At i = 0 f220 is 0.75 * 4 = 3 and the other f terms vanish with sin i, so only d2201 remains.
  const double f220 = 0.75 * (1.0 + 2.0 * cosim + cosisq);
  const double f221 = 1.5 * sini2;
  const double f321 = 1.875 * sinim * (1.0 - 2.0 * cosim - 3.0 * cosisq);
  const double f322 = -1.875 * sinim * (1.0 + 2.0 * cosim - 3.0 * cosisq);
  const double f441 = 35.0 * sini2 * f220;
  const double f442 = 39.3750 * sini2 * sini2;
  const double f522 = 9.84375 * sinim *
                      (sini2 * (1.0 - 2.0 * cosim - 5.0 * cosisq) +
                       0.33333333 * (-2.0 + 4.0 * cosim + 6.0 * cosisq));
  const double f523 = sinim * (4.92187512 * sini2 * (-2.0 - 4.0 * cosim + 10.0 * cosisq) +
                               6.56250012 * (1.0 + 2.0 * cosim - 3.0 * cosisq));
  const double f542 =
      29.53125 * sinim * (2.0 - 8.0 * cosim + cosisq * (-12.0 + 8.0 * cosim + 10.0 * cosisq));
  const double f543 =
      29.53125 * sinim * (-2.0 - 8.0 * cosim + cosisq * (12.0 + 8.0 * cosim - 10.0 * cosisq));

  const double nm = ep.elements.meanMotion;
  const double xno2 = nm * nm;
  const double ainv2 = aonv * aonv;
  // temp1 gains one factor aonv before each group: power 2 for the d22 terms, 3 for d32, 4 for
  // d44, 5 for d52 and d54. The groups therefore cannot be reordered.
  double temp1 = 3.0 * xno2 * ainv2;
  double temp = temp1 * kRoot22;
  d.d2201 = temp * f220 * g201;
  d.d2211 = temp * f221 * g211;
  temp1 = temp1 * aonv;
  temp = temp1 * kRoot32;
  d.d3210 = temp * f321 * g310;
  d.d3222 = temp * f322 * g322;
  temp1 = temp1 * aonv;
  // The factor 2 here and for the d54 terms goes with the angles that hold twice xli in
  // resonanceRates.
  temp = 2.0 * temp1 * kRoot44;
  d.d4410 = temp * f441 * g410;
  d.d4422 = temp * f442 * g422;
  temp1 = temp1 * aonv;
  temp = temp1 * kRoot52;
  d.d5220 = temp * f522 * g520;
  d.d5232 = temp * f523 * g532;
  temp = 2.0 * temp1 * kRoot54;
  d.d5421 = temp * f542 * g521;
  d.d5433 = temp * f543 * g533;
}

void oneDayResonance(DeepSpaceCoefficients& d, const DeepSpaceEpoch& ep, double emsq, double sinim,
                     double cosim, double aonv) {
  const double g200 = 1.0 + emsq * (-2.5 + 0.8125 * emsq);
  const double g310 = 1.0 + 2.0 * emsq;
  const double g300 = 1.0 + emsq * (-6.0 + 6.60937 * emsq);
  const double f220 = 0.75 * (1.0 + cosim) * (1.0 + cosim);
  const double f311 = 0.9375 * sinim * sinim * (1.0 + 3.0 * cosim) - 0.75 * (1.0 + cosim);
  double f330 = 1.0 + cosim;
  f330 = 1.875 * f330 * f330 * f330;
  const double nm = ep.elements.meanMotion;
  // The local del1 is only the common factor 3 n^2 aonv^2; the coefficient is d.del1. The factors
  // 2 and 3 on del2 and del3 match the multiples of xli in resonanceRates.
  const double del1 = 3.0 * nm * nm * aonv * aonv;
  d.del2 = 2.0 * del1 * f220 * g200 * kQ22;
  d.del3 = 3.0 * del1 * f330 * g300 * kQ33 * aonv;
  d.del1 = del1 * f311 * g310 * kQ31 * aonv;
}

}  // namespace

// Needs a mean motion above zero and an eccentricity below 1, since both enter divisions. The
// secular rates must be complete before the resonance part, which adds them into xfact.
DeepSpaceCoefficients DeepSpaceInit(const DeepSpaceEpoch& ep) {
  DeepSpaceCoefficients d;
  d.argpo = ep.elements.argPerigee;
  d.argpdot = ep.argpdot;
  d.gsto = ep.gsto;
  d.no = ep.elements.meanMotion;

  OrbitAngles o;
  o.em = ep.elements.eccentricity;
  o.sinim = std::sin(ep.elements.inclination);
  o.cosim = std::cos(ep.elements.inclination);
  o.sinomm = std::sin(ep.elements.argPerigee);
  o.cosomm = std::cos(ep.elements.argPerigee);
  o.emsq = o.em * o.em;
  o.betasq = 1.0 - o.emsq;
  o.rtemsq = std::sqrt(o.betasq);
  o.xnoi = 1.0 / ep.elements.meanMotion;
  const double snodm = std::sin(ep.elements.raan);
  const double cnodm = std::cos(ep.elements.raan);

  // The moon's orbit at the epoch.
  const double day = ep.epoch + kDaysFrom1900;
  const double xnodce = std::fmod(4.5236020 - 9.2422029e-4 * day, kTwoPi);
  const double stem = std::sin(xnodce);
  const double ctem = std::cos(xnodce);
  // zcosil stays between about 0.878 and 0.949, so zsinil is at least about 0.31. The divisions by
  // it hold, and zsinhl stays small enough for a real root.
  const double zcosil = 0.91375164 - 0.03568096 * ctem;
  const double zsinil = std::sqrt(1.0 - zcosil * zcosil);
  const double zsinhl = 0.089683511 * stem / zsinil;
  const double zcoshl = std::sqrt(1.0 - zsinhl * zsinhl);
  const double gam = 5.8351514 + 0.0019443680 * day;
  // zx serves in turn as the numerator, the angle atan2 puts in the right quadrant, and the moon's
  // perigee angle passed to bodyTerms.
  double zx = 0.39785416 * stem / zsinil;
  const double zy = zcoshl * ctem + 0.91744867 * zsinhl * stem;
  zx = std::atan2(zx, zy);
  zx = gam + zx - xnodce;

  const BodyTerms sun = bodyTerms({kZcosgs, kZsings, kZcosis, kZsinis, cnodm, snodm, kC1ss}, o);
  // The node arguments are the cosine and sine of the satellite's node minus the moon's, by the
  // difference formulas.
  const BodyTerms moon =
      bodyTerms({std::cos(zx), std::sin(zx), zcosil, zsinil, zcoshl * cnodm + zsinhl * snodm,
                 snodm * zcoshl - cnodm * zsinhl, kC1l},
                o);
  // The daily rates must agree with the per-minute ones used in the step: (0.22997150 -
  // 0.0019443680) / 1440 gives kLunarAnomalyRate. fmod keeps the sign, so an angle may be
  // negative.
  d.zmol = std::fmod(4.7199672 + 0.22997150 * day - gam, kTwoPi);
  d.zmos = std::fmod(6.2565837 + 0.017201977 * day, kTwoPi);

  d.solar = amplitudes(sun, o.emsq, kSolarEccentricity);
  d.lunar = amplitudes(moon, o.emsq, kLunarEccentricity);

  // Secular rates.
  const bool lowInclination =
      ep.elements.inclination < kLowInclination || ep.elements.inclination > kPi - kLowInclination;
  const BodyRates rs = bodyRates(sun, kSolarAnomalyRate, o.emsq, lowInclination);
  const BodyRates rl = bodyRates(moon, kLunarAnomalyRate, o.emsq, lowInclination);
  double shs = rs.h;
  // At sin i = 0 the h term is already zero, and the test keeps 0 / 0 from putting a NaN in the
  // rates.
  if (o.sinim != 0.0) shs = shs / o.sinim;
  const double sgs = rs.gh - o.cosim * shs;
  d.dedt = rs.e + rl.e;
  d.didt = rs.i + rl.i;
  d.dmdt = rs.m + rl.m;
  d.domdt = sgs + rl.gh;
  d.dnodt = shs;
  // The moon's share is split as the sun's was: h / sin i goes to the node, and cos i times that
  // comes off the perigee.
  if (o.sinim != 0.0) {
    d.domdt = d.domdt - o.cosim / o.sinim * rl.h;
    d.dnodt = d.dnodt + rl.h / o.sinim;
  }

  // Resonance.
  const double nm = ep.elements.meanMotion;
  // A period of 1436 minutes gives 0.004376 and falls in the one-day band. One of 718 minutes
  // gives 0.00875 and is resonant at e = 0.7 but not at e = 0.3.
  if (nm < kOneDayHigh && nm > kOneDayLow) {
    d.resonance = Resonance::kOneDay;
  } else if (nm >= kHalfDayLow && nm <= kHalfDayHigh &&
             ep.elements.eccentricity >= kHalfDayEccentricity) {
    d.resonance = Resonance::kHalfDay;
  }
  // The resonance coefficients stay zero here; DeepSpaceSecular returns before it would read them.
  if (d.resonance == Resonance::kNone) return d;

  const double theta = std::fmod(ep.gsto, kTwoPi);
  // At 0.004376 radians per minute this is about 0.151, a semi-major axis of some 6.6 earth radii.
  const double aonv = std::pow(nm / kXke, kTwoThirds);
  if (d.resonance == Resonance::kHalfDay) {
    halfDayResonance(d, ep, o.sinim, o.cosim, aonv);
    // M + 2 node - 2 theta, the combination DeepSpaceSecular undoes to get the mean anomaly back;
    // the two must stay inverse.
    d.xlamo = std::fmod(
        ep.elements.meanAnomaly + ep.elements.raan + ep.elements.raan - theta - theta, kTwoPi);
    // nm is taken off because the integrator adds its own varying mean motion xni, which starts at
    // the same value.
    d.xfact = ep.mdot + d.dmdt + 2.0 * (ep.nodedot + d.dnodt - kEarthRotationPerMinute) - nm;
  } else {
    oneDayResonance(d, ep, o.emsq, o.sinim, o.cosim, aonv);
    d.xlamo = std::fmod(ep.elements.meanAnomaly + ep.elements.raan + ep.elements.argPerigee - theta,
                        kTwoPi);
    // Unlike the half-day form, this longitude contains the perigee, so argpdot and domdt enter
    // its rate.
    d.xfact = ep.mdot + (ep.argpdot + ep.nodedot) - kEarthRotationPerMinute + d.dmdt + d.domdt +
              d.dnodt - nm;
  }
  return d;
}

}  // namespace orbit::sgp4
