// The deep-space part of the model (SDP4) for orbits of 225 minutes and
// longer: the secular and long-periodic effects of the moon and the sun,
// and the resonance of 24-hour and 12-hour orbits with the earth's
// gravity field. Names as in the published equations.
#pragma once

#include "orbit/sgp4_mean_elements.h"

namespace orbit::sgp4 {

enum class Resonance { kNone, kOneDay, kHalfDay };

// The sun's and the moon's orbit eccentricities and mean anomaly rates
// (radians per minute) in the lunar-solar terms.
inline constexpr double kSolarEccentricity = 0.01675;
inline constexpr double kLunarEccentricity = 0.05490;
inline constexpr double kSolarAnomalyRate = 1.19459e-5;
inline constexpr double kLunarAnomalyRate = 1.5835218e-4;
// The earth's rotation in radians per minute, as the resonance terms have it.
inline constexpr double kEarthRotationPerMinute = 4.37526908801129966e-3;

// The amplitudes of one body's long-periodic terms in e, i, M, the
// perigee plus node (gh) and the node (h).
struct LongPeriodAmplitudes {
  double e2 = 0, e3 = 0, i2 = 0, i3 = 0, l2 = 0, l3 = 0, l4 = 0;
  double gh2 = 0, gh3 = 0, gh4 = 0, h2 = 0, h3 = 0;
};

struct DeepSpaceCoefficients {
  // Lunar-solar periodics, and the mean anomalies of the moon and the sun
  // at the epoch.
  LongPeriodAmplitudes solar;
  LongPeriodAmplitudes lunar;
  double zmol = 0, zmos = 0;
  // Lunar-solar secular rates per minute.
  double dedt = 0, didt = 0, dmdt = 0, dnodt = 0, domdt = 0;
  // Resonance terms.
  Resonance resonance = Resonance::kNone;
  double d2201 = 0, d2211 = 0, d3210 = 0, d3222 = 0, d4410 = 0, d4422 = 0;
  double d5220 = 0, d5232 = 0, d5421 = 0, d5433 = 0;
  double del1 = 0, del2 = 0, del3 = 0, xfact = 0, xlamo = 0;
  // What the resonance integration starts from.
  double argpo = 0, argpdot = 0, gsto = 0, no = 0;
};

// What the deep-space initialisation needs of the set and of the
// near-earth initialisation: epoch as days since 1950 January 0, 0h;
// elements in radians and radians per minute; secular rates per minute.
struct DeepSpaceEpoch {
  double epoch = 0;
  Sgp4MeanElements elements;
  double gsto = 0;
  double mdot = 0;
  double argpdot = 0;
  double nodedot = 0;
};

DeepSpaceCoefficients DeepSpaceInit(const DeepSpaceEpoch& epoch);

// Where the resonance integration stood after its last whole step, kept
// by a caller that asks for many moments in a row (a pass search), so that
// each goes on from there instead of from the epoch. The steps are the
// same from either start: the figures are those of a run from the epoch.
struct ResonanceState {
  bool kept = false;
  double atime = 0;  // minutes after the epoch, a whole number of steps
  double xli = 0;
  double xni = 0;
};

// Lunar-solar secular terms and the resonance integration t minutes after
// the epoch, applied to the near-earth secular state; with `kept`, the
// integration goes on from there when t lies beyond it and keeps its end.
Sgp4MeanElements DeepSpaceSecular(const DeepSpaceCoefficients& deep,
                                  const Sgp4MeanElements& secular, double t,
                                  ResonanceState* kept = nullptr);

// Lunar-solar long-periodic terms t minutes after the epoch.
Sgp4MeanElements LunarSolarPeriodics(const DeepSpaceCoefficients& deep,
                                     const Sgp4MeanElements& mean, double t);

}  // namespace orbit::sgp4
