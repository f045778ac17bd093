// The passes of a satellite over a station: when it rises above a chosen
// elevation (AOS), when it stands highest and when it sinks below again
// (LOS), each to the second, for any orbit model that can say where the
// station sees the satellite at a moment.
//
// The coarse step comes from the orbit itself: the satellite cannot move
// faster over the station's sky than its speed over the ground allows, so
// from the elevation and range of one look the finder knows how long the
// satellite surely stays below (or above) the limit and steps that far.
// Far below the horizon that is many minutes; near it the step is short,
// and a highest point just below the limit is searched out, so that a
// pass grazing the limit for a few seconds is still found.
#pragma once

#include <functional>
#include <vector>

namespace orbit {

// What a model gives for a moment: the look from the station, or nothing
// (SGP4 errors, a decayed satellite, figures that are not numbers).
struct PassLook {
  bool valid = true;
  double azimuthDeg = 0;    // from north through east
  double elevationDeg = 0;  // geometric
  double rangeKm = 0;       // slant range
};

// Seconds since 1970-01-01 00:00 UTC -> the look then.
using PassLookFunction = std::function<PassLook(double)>;

struct PassSearch {
  double from = 0;  // seconds since 1970, UTC
  double to = 0;
  double minElevationDeg = 0;
  // Bound of the satellite's speed relative to the station's ground
  // (PassSpeedBound) and the orbit's period, which limits the coarse step.
  double maxSpeedKmPerS = 0;
  double periodSeconds = 0;
};

struct PassPoint {
  double time = 0;  // seconds since 1970
  double azimuthDeg = 0;
  double elevationDeg = 0;
};

struct Pass {
  PassPoint aos;
  PassPoint highest;
  PassPoint los;
  bool startsAtFrom = false;  // already above the limit at `from`: aos is `from`
  bool endsAtTo = false;      // still above the limit at `to`: los is `to`
};

enum class PassOutcome {
  kPasses,       // at least one pass, the model good throughout
  kNeverRises,   // below the limit for the whole span
  kNeverSets,    // above it for the whole span: one pass from `from` to `to`
  kModelFailed,  // the model gave no position from failedAt on; the passes before it
};

struct PassList {
  PassOutcome outcome = PassOutcome::kNeverRises;
  std::vector<Pass> passes;
  double failedAt = 0;  // first second without a position (kModelFailed)
};

// The passes in [from, to], sorted by time. Every call of `look` is for a
// moment inside the span; the number of calls is bounded by the span, the
// period and the speed bound, never by the model's figures.
PassList FindPasses(const PassLookFunction& look, const PassSearch& search);

// An upper bound of the speed, relative to the turning earth, of a
// satellite on an orbit of this mean motion (revolutions per day) and
// eccentricity: the speed at perigee plus the earth's turn at apogee,
// with room for the models' perturbations.
double PassSpeedBound(double meanMotionRevPerDay, double eccentricity);

// The orbit's period in seconds.
double PassPeriodSeconds(double meanMotionRevPerDay);

}  // namespace orbit
