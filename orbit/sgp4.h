// SGP4/SDP4, the model the two-line element sets are made for, as revised
// in 2006 ("improved" operation mode): Sgp4Init turns a set's fields into
// the model's coefficients once, Sgp4Propagate gives the position and
// velocity in TEME at a time since the epoch. Value functions: a set the
// model cannot carry comes back as an error code, never as NaN.
#pragma once

#include "orbit/earth_frame.h"
#include "orbit/sgp4_deep_space.h"
#include "orbit/sgp4_mean_elements.h"

namespace orbit {

// The model's own error codes (5 is not used by the 2006 revision);
// kOutOfModel is ours: a time the model is not meant for (not finite or
// more than kSgp4MaxMinutes from the epoch) or a result that is not a
// finite number.
enum class Sgp4Error {
  kNone = 0,
  kEccentricity = 1,           // mean eccentricity out of range
  kMeanMotion = 2,             // mean motion not positive
  kPerturbedEccentricity = 3,  // eccentricity after the lunar-solar terms out of range
  kSemiLatusRectum = 4,        // semi-latus rectum negative
  kDecayed = 6,                // the satellite is below the earth's surface
  kOutOfModel = 7,
};

// About 38 years: farther from its epoch no set means anything, and the
// resonance integration stays bounded.
inline constexpr double kSgp4MaxMinutes = 2.0e7;

// A two-line set's fields as written in it: the epoch as a Julian date
// (TleEpochJulianDate), B* in inverse earth radii, the first and second
// derivative terms of the mean motion (n-dot/2 in rev/day^2, n-dot-dot/6
// in rev/day^3; the model does not use them), angles in degrees, the mean
// motion in revolutions per day.
struct Sgp4Elements {
  double epochJulianDate = 0;
  double bstar = 0;
  double meanMotionDotHalf = 0;
  double meanMotionDdotSixth = 0;
  double inclinationDeg = 0;
  double raanDeg = 0;
  double eccentricity = 0;
  double argPerigeeDeg = 0;
  double meanAnomalyDeg = 0;
  double meanMotionRevPerDay = 0;
};

// Julian date of a set's epoch field: the year (two digits as in the set,
// 57-99 meaning 1957-1999, or four) and the day of the year with fraction,
// 1.0 being January 1, 0h UTC.
double TleEpochJulianDate(int year, double dayOfYear);

// The coefficients Sgp4Init derives from a set; names as in the published
// equations.
struct Sgp4Model {
  Sgp4Error error = Sgp4Error::kNone;  // the set cannot be propagated at all
  double epochJulianDate = 0;
  double bstar = 0;
  // Mean elements at the epoch; the mean motion is the one recovered from
  // the set's (Kozai's) mean motion.
  Sgp4MeanElements epochMean;
  double gsto = 0;  // Greenwich sidereal time at the epoch

  bool deepSpace = false;   // period of 225 minutes or more
  bool simplified = false;  // perigee below 220 km, or deep space
  double aycof = 0, con41 = 0, cc1 = 0, cc4 = 0, cc5 = 0, d2 = 0, d3 = 0, d4 = 0;
  double delmo = 0, eta = 0, argpdot = 0, omgcof = 0, sinmao = 0, t2cof = 0, t3cof = 0;
  double t4cof = 0, t5cof = 0, x1mth2 = 0, x7thm1 = 0, mdot = 0, nodedot = 0;
  double xlcof = 0, xmcof = 0, nodecf = 0;
  // Near earth, what the step would otherwise work out anew each time:
  // (xke / n)^(2/3) and sin, cos of the inclination.
  double aoBrouwer = 0, sinio = 0, cosio = 1;
  sgp4::DeepSpaceCoefficients deep;
};

// What the model gives at a moment: TEME position (km) and velocity
// (km/s), and the mean elements then (angles 0..2pi). With an error the
// figures are zero.
struct Sgp4State {
  Sgp4Error error = Sgp4Error::kNone;
  Vec3 position;
  Vec3 velocity;
  Sgp4MeanElements mean;
};

Sgp4Model Sgp4Init(const Sgp4Elements& elements);
// With `resonance` (kept by the caller between calls for one model), a
// resonant deep-space orbit is integrated on from the last call's state;
// the figures are the same as without.
Sgp4State Sgp4Propagate(const Sgp4Model& model, double minutesSinceEpoch,
                        sgp4::ResonanceState* resonance = nullptr);

}  // namespace orbit
