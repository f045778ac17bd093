// The passes of a satellite over a station: when it rises above a chosen
// elevation (AOS), when it stands highest and when it sinks below again
// (LOS), each to the second, for any orbit model that can say where the
// station sees the satellite at a moment.
//
// The coarse step comes from the orbit itself. The satellite's direction
// from the station cannot turn faster than its speed over the range
// allows, and its direction from the earth's centre not faster than its
// angular speed at perigee; and it rises only inside the circle round the
// station that the limit cuts at its highest, sets only outside the one at
// its lowest. So from the elevation and range of one look the finder knows
// how long the satellite surely stays below (or above) the limit and steps
// that far: far below the horizon many minutes, near it less, and a
// highest point just below the limit is searched out, so that a pass
// grazing the limit for a few seconds is still found.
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

// What the steps are bounded by: figures of the orbit with room for the
// models' perturbations (PassOrbitOf).
struct PassOrbit {
  double periodSeconds = 0;
  double speedBoundKmPerS = 0;  // relative to the turning earth
  double angularRateBound = 0;  // rad/s, of the direction from the earth's centre, earth-fixed
  double perigeeKm = 0;         // from the earth's centre
  double apogeeKm = 0;
};

struct PassSearch {
  double from = 0;  // seconds since 1970, UTC
  double to = 0;
  double minElevationDeg = 0;
  PassOrbit orbit;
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

// The bounds of an orbit of this mean motion (revolutions per day) and
// eccentricity: the speed at perigee plus the earth's turn at apogee, the
// angular speed at perigee plus the earth's turn, each with a tenth more;
// perigee and apogee 20 km and a fifth of a percent wider. A set no model can fly gets bounds above
// any orbit's, so the steps stay short rather than wrong.
PassOrbit PassOrbitOf(double meanMotionRevPerDay, double eccentricity);

}  // namespace orbit
