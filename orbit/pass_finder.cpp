#include "orbit/pass_finder.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace orbit {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
constexpr double kGravity = 398600.8;                // km^3/s^2, earth
constexpr double kEarthTurn = 7.292115146706979e-5;  // rad/s
// Near the limit the step stays this long, so a pass of a minute always
// has a sample in it; a shorter one is found by the search for a highest
// point near the limit.
constexpr double kShortestStep = 50.0;  // s
// A highest sample is searched out when the parabola through it and its
// neighbours comes this close to the limit: between samples near the
// horizon the elevation is smooth, the parabola good to hundredths.
constexpr double kSearchBelowLimit = 1.0;  // degrees
// AOS and LOS are bracketed to this, the highest point searched to a
// quarter of it (a long pass of a high orbit is flat at the top).
constexpr double kTimeTolerance = 1.0;  // s
// A look this close to the crossing ends the search for it.
constexpr double kCloseEnough = 0.1;  // s
// Below the limit a step may cover half the orbit; above it a
// twenty-fourth, so that the highest point is bracketed by the samples.
constexpr double kBelowStepsPerOrbit = 2.0;
constexpr double kAboveStepsPerOrbit = 24.0;
// A moment the model cannot give counts as far below the horizon.
constexpr double kNoElevation = -90.0;
// The station as the central-angle bound sees it: on a sphere of a mean
// radius, its vertical the radius. Ellipsoid, geodetic vertical and the
// own model's sphere differ from that by less than this margin.
constexpr double kMeanEarthRadius = 6371.0;  // km
constexpr double kCentralMargin = 0.5 * kDegree;

struct Sample {
  double t = 0;
  PassLook look;
  double clear = 0;  // s before and after t in which it surely stays on its side
};

double elevationOf(const PassLook& look) {
  return look.valid ? look.elevationDeg : kNoElevation;
}

// How long the satellite surely stays on its side of the limit, by its
// direction from the station: that turns at most speed/range radians a
// second while the range shrinks at most at that speed, which integrates
// to range * (1 - exp(-margin)) / speed.
double directionStep(const PassLook& look, double marginDeg, double speed) {
  if (!(look.rangeKm > 0) || !(speed > 0)) return 0;
  return look.rangeKm * (-std::expm1(-marginDeg * kDegree)) / speed;
}

// The central angle between station and satellite (from the earth's
// centre) and the satellite's distance from the centre, from a look.
struct Central {
  double angle = 0;  // rad
  double radius = 0;
};
Central centralOf(const PassLook& look) {
  const double s = std::sin(look.elevationDeg * kDegree);
  const double up = kMeanEarthRadius + look.rangeKm * s;
  const double across = look.rangeKm * std::cos(look.elevationDeg * kDegree);
  return {std::atan2(across, up), std::hypot(across, up)};
}

// The central angle at which a satellite at `radius` stands at the limit.
double limitAngle(double radius, double limitDeg) {
  const double c = kMeanEarthRadius * std::cos(limitDeg * kDegree) / radius;
  if (c >= 1) return 0;  // it never gets above the limit at that height
  return std::acos(c) - limitDeg * kDegree;
}

// The same by its direction from the earth's centre: to rise it must come
// inside the limit's circle at apogee height, to set get outside the one
// at perigee height, turning at most at the angular rate bound.
double centralStep(const PassLook& look, bool above, double limitDeg, const PassOrbit& orbit) {
  if (!(look.rangeKm > 0) || !(orbit.angularRateBound > 0)) return 0;
  const Central c = centralOf(look);
  const double gap = above ? limitAngle(orbit.perigeeKm, limitDeg) - c.angle
                           : c.angle - limitAngle(orbit.apogeeKm, limitDeg);
  const double step = (gap - kCentralMargin) / orbit.angularRateBound;
  return std::isfinite(step) ? step : 0;
}

class Finder {
 public:
  Finder(const PassLookFunction& look, const PassSearch& search)
      : look_(look),
        search_(search),
        period_(search.orbit.periodSeconds > 0 && std::isfinite(search.orbit.periodSeconds)
                    ? search.orbit.periodSeconds
                    : 86400.0) {}

  PassList Run() {
    Sample now = sample(search_.from);
    if (!now.look.valid) return failed(search_.from);
    if (above(now)) startPass(now, now, true);
    now.clear = clearance(now);
    history_ = {now};
    while (now.t < search_.to) {
      const double next = std::min(now.t + step(now), search_.to);
      Sample ahead = sample(next);
      if (!ahead.look.valid) return failed(firstFailure(now.t, next));
      if (inPass_) {
        followPass(now, ahead);
      } else if (above(ahead)) {
        startPass(now, ahead, false);
      } else {
        ahead.clear = clearance(ahead);
        history_.push_back(ahead);
        if (history_.size() > 3) history_.erase(history_.begin());
        lookBelowLimit();
      }
      now = ahead;
      now.clear = clearance(now);
    }
    if (inPass_) endPass(now, true);
    PassList list;
    list.passes = passes_;
    if (passes_.empty()) {
      list.outcome = PassOutcome::kNeverRises;
    } else if (passes_.size() == 1 && passes_[0].startsAtFrom && passes_[0].endsAtTo) {
      list.outcome = PassOutcome::kNeverSets;
    } else {
      list.outcome = PassOutcome::kPasses;
    }
    return list;
  }

 private:
  Sample sample(double t) const { return {t, look_(t)}; }

  double excess(const Sample& s) const { return elevationOf(s.look) - search_.minElevationDeg; }
  bool above(const Sample& s) const { return excess(s) >= 0; }

  // Either bound holds; the longer is taken.
  double clearance(const Sample& s) const {
    const PassOrbit& orbit = search_.orbit;
    return std::max(directionStep(s.look, std::fabs(excess(s)), orbit.speedBoundKmPerS),
                    centralStep(s.look, above(s), search_.minElevationDeg, orbit));
  }

  double step(const Sample& s) const {
    const double perOrbit = inPass_ ? kAboveStepsPerOrbit : kBelowStepsPerOrbit;
    const double longest = std::max(kShortestStep, period_ / perOrbit);
    return std::clamp(s.clear, kShortestStep, longest);
  }

  // The moment between a sample on one side of the limit and one on the
  // other where the elevation crosses it: regula falsi with the Illinois
  // weighting, a bisection when two steps have not halved the bracket.
  // Done when a look lies within a tenth of a second of the crossing by
  // the slope across the bracket, or the bracket is kTimeTolerance wide.
  Sample crossing(Sample a, Sample b) const {
    double fa = excess(a);
    double fb = excess(b);
    int side = 0;
    double widthBefore = std::fabs(b.t - a.t);
    for (int k = 1; std::fabs(b.t - a.t) > kTimeTolerance && k < 64; ++k) {
      // Two false-position steps that did not halve the bracket: bisect.
      const double width = std::fabs(b.t - a.t);
      bool bisect = false;
      if (k % 3 == 0) {
        bisect = width > widthBefore / 2;
        widthBefore = width;
      }
      double t = (a.t + b.t) / 2;
      if (!bisect && fb != fa) {
        const double guard = kTimeTolerance / 4;
        t = std::clamp((a.t * fb - b.t * fa) / (fb - fa), std::min(a.t, b.t) + guard,
                       std::max(a.t, b.t) - guard);
      }
      const Sample c = sample(t);
      const double fc = excess(c);
      const double slope = (excess(b) - excess(a)) / (b.t - a.t);
      if (std::fabs(fc) <= std::fabs(slope) * kCloseEnough) return c;
      if ((fc >= 0) == (fb >= 0)) {
        b = c;
        fb = fc;
        if (side == -1) fa /= 2;
        side = -1;
      } else {
        a = c;
        fa = fc;
        if (side == 1) fb /= 2;
        side = 1;
      }
    }
    // The crossing within the last bracket by its straight line.
    const double fA = excess(a);
    const double fB = excess(b);
    const double t = fB != fA ? std::clamp((a.t * fB - b.t * fA) / (fB - fA), std::min(a.t, b.t),
                                           std::max(a.t, b.t))
                              : (a.t + b.t) / 2;
    return sample(t);
  }

  static PassPoint point(const Sample& s) { return {s.t, s.look.azimuthDeg, elevationOf(s.look)}; }

  // The highest elevation in [left, right]: Brent's search for an extreme
  // (golden sections with parabolic steps), the ends included. It starts
  // from `inner`, the highest sample between them, and its neighbours, so
  // that the first step is already the parabola's.
  Sample highest(const Sample& left, const Sample& inner, const Sample& right) const {
    constexpr double kGolden = 0.3819660112501051;
    double a = left.t;
    double b = right.t;
    const bool inside = inner.t > a && inner.t < b;
    Sample best = inside ? inner : sample(a + kGolden * (b - a));
    const bool leftHigher = elevationOf(left.look) >= elevationOf(right.look);
    const Sample& second = leftHigher ? left : right;
    const Sample& third = leftHigher ? right : left;
    double w = inside ? second.t : best.t;
    double v = inside ? third.t : best.t;
    double fw = inside ? -elevationOf(second.look) : -elevationOf(best.look);
    double fv = inside ? -elevationOf(third.look) : fw;
    double d = 0;
    double e = inside ? b - a : 0;
    const double tol = kTimeTolerance / 4;
    for (int k = 0; k < 100; ++k) {
      const double x = best.t;
      const double fx = -elevationOf(best.look);
      const double m = (a + b) / 2;
      if (std::fabs(x - m) <= 2 * tol - (b - a) / 2) break;
      bool golden = true;
      if (std::fabs(e) > tol) {
        double r = (x - w) * (fx - fv);
        double q = (x - v) * (fx - fw);
        double p = (x - v) * q - (x - w) * r;
        q = 2 * (q - r);
        if (q > 0) p = -p;
        q = std::fabs(q);
        const double last = e;
        if (std::fabs(p) < std::fabs(q * last / 2) && p > q * (a - x) && p < q * (b - x)) {
          e = d;
          d = p / q;
          const double u = x + d;
          if (u - a < 2 * tol || b - u < 2 * tol) d = x < m ? tol : -tol;
          golden = false;
        }
      }
      if (golden) {
        e = (x < m ? b : a) - x;
        d = kGolden * e;
      }
      const double u = std::fabs(d) >= tol ? x + d : x + (d > 0 ? tol : -tol);
      const Sample at = sample(u);
      const double fu = -elevationOf(at.look);
      if (fu <= fx) {
        (u < x ? b : a) = x;
        v = w;
        fv = fw;
        w = x;
        fw = fx;
        best = at;
      } else {
        (u < x ? a : b) = u;
        if (fu <= fw || w == x) {
          v = w;
          fv = fw;
          w = u;
          fw = fu;
        } else if (fu <= fv || v == x || v == w) {
          v = u;
          fv = fu;
        }
      }
    }
    for (const Sample* end : {&left, &right})
      if (elevationOf(end->look) > elevationOf(best.look)) best = *end;
    return best;
  }

  // Enters a pass between `before` (below, or the start itself) and `at`.
  void startPass(const Sample& before, const Sample& at, bool atFrom) {
    inPass_ = true;
    current_ = Pass{};
    current_.startsAtFrom = atFrom;
    const Sample aos = atFrom ? at : crossing(before, at);
    current_.aos = point(aos);
    bestLeft_ = aos;
    best_ = aos;
    bestRight_.reset();
    lastInPass_ = aos;
    if (at.t != aos.t) noteInPass(at);
  }

  void noteInPass(const Sample& s) {
    if (!bestRight_) bestRight_ = s;
    if (elevationOf(s.look) > elevationOf(best_.look)) {
      bestLeft_ = lastInPass_;
      best_ = s;
      bestRight_.reset();
    }
    lastInPass_ = s;
  }

  void followPass(const Sample& now, const Sample& ahead) {
    if (above(ahead)) {
      noteInPass(ahead);
      return;
    }
    endPass(crossing(now, ahead), false);
    history_ = {ahead};
  }

  // Closes the pass at `end`: the highest point within the samples around
  // the best one.
  void endPass(const Sample& end, bool atTo) {
    const Sample right = bestRight_ ? *bestRight_ : end;
    const Sample top = highest(bestLeft_, best_, right);
    current_.highest = point(top);
    current_.los = point(end);
    current_.endsAtTo = atTo;
    passes_.push_back(current_);
    inPass_ = false;
  }

  // Below the limit: a highest sample whose neighbours are too far for the
  // bounds to clear the time between them (the steps there were the
  // shortest) is searched out; near the horizon a satellite has one
  // highest point within so short a time.
  void lookBelowLimit() {
    if (history_.size() < 3) return;
    const Sample& s0 = history_[history_.size() - 3];
    const Sample& s1 = history_[history_.size() - 2];
    const Sample& s2 = history_.back();
    const double e1 = elevationOf(s1.look);
    if (!(e1 > elevationOf(s0.look) && e1 >= elevationOf(s2.look))) return;
    if (s1.t - s0.t <= s0.clear + s1.clear && s2.t - s1.t <= s1.clear + s2.clear) return;
    if (parabolaTop(s0, s1, s2) < search_.minElevationDeg - kSearchBelowLimit) return;
    const Sample top = highest(s0, s1, s2);
    if (!above(top)) return;
    Pass p;
    p.aos = point(crossing(s0, top));
    p.highest = point(top);
    p.los = point(crossing(top, s2));
    passes_.push_back(p);
    history_ = {s2};
  }

  // The top of the parabola through three samples (the highest sample when
  // they do not bend down).
  static double parabolaTop(const Sample& s0, const Sample& s1, const Sample& s2) {
    const double e0 = elevationOf(s0.look);
    const double e1 = elevationOf(s1.look);
    const double e2 = elevationOf(s2.look);
    const double slope01 = (e1 - e0) / (s1.t - s0.t);
    const double slope12 = (e2 - e1) / (s2.t - s1.t);
    const double bend = (slope12 - slope01) / (s2.t - s0.t);
    if (!(bend < 0)) return std::max({e0, e1, e2});
    // p(t) = e0 + slope01 (t - t0) + bend (t - t0)(t - t1), at p'(t) = 0.
    const double t = (s0.t + s1.t) / 2 - slope01 / (2 * bend);
    return e0 + slope01 * (t - s0.t) + bend * (t - s0.t) * (t - s1.t);
  }

  // The first second at which the model gives nothing, between a good
  // moment and a failed one.
  double firstFailure(double good, double bad) const {
    while (bad - good > kTimeTolerance) {
      const double middle = (good + bad) / 2;
      (look_(middle).valid ? good : bad) = middle;
    }
    return bad;
  }

  PassList failed(double at) const {
    PassList list;
    list.outcome = PassOutcome::kModelFailed;
    list.passes = passes_;
    list.failedAt = at;
    return list;
  }

  const PassLookFunction& look_;
  const PassSearch& search_;
  const double period_;
  std::vector<Pass> passes_;
  std::vector<Sample> history_;  // the last three samples below the limit, none before a pass
  bool inPass_ = false;
  Pass current_;
  Sample best_;
  Sample bestLeft_;
  std::optional<Sample> bestRight_;
  Sample lastInPass_;
};

}  // namespace

PassList FindPasses(const PassLookFunction& look, const PassSearch& search) {
  if (!(search.to > search.from)) return {};
  return Finder(look, search).Run();
}

PassOrbit PassOrbitOf(double meanMotionRevPerDay, double eccentricity) {
  constexpr double kFastest = 20.0;  // km/s
  PassOrbit o;
  if (!(meanMotionRevPerDay > 0) || !std::isfinite(meanMotionRevPerDay)) {
    o.periodSeconds = 0;
    o.speedBoundKmPerS = kFastest;
    o.angularRateBound = kFastest / kMeanEarthRadius;
    o.perigeeKm = kMeanEarthRadius;
    o.apogeeKm = 1e7;
    return o;
  }
  const double e = std::clamp(eccentricity, 0.0, 0.99);
  const double n = meanMotionRevPerDay * 2 * kPi / 86400.0;
  const double axis = std::cbrt(kGravity / (n * n));
  const double perigee = axis * (1 - e);
  const double apogee = axis * (1 + e);
  const double perigeeSpeed = std::sqrt(kGravity / axis * (1 + e) / (1 - e));
  // A tenth more for drag, the perturbations and the models' own figures.
  o.periodSeconds = 86400.0 / meanMotionRevPerDay;
  o.speedBoundKmPerS = std::min(4 * kFastest, 1.1 * (perigeeSpeed + kEarthTurn * apogee) + 0.1);
  o.angularRateBound = 1.1 * (perigeeSpeed / perigee + kEarthTurn);
  // SGP4's short-period terms move a low orbit's radius by some kilometres.
  o.perigeeKm = 0.998 * perigee - 20;
  o.apogeeKm = 1.002 * apogee + 20;
  return o;
}

}  // namespace orbit
