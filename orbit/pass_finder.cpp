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
// Near the limit the step stays this long; a pass shorter than it is
// found by the search for a highest point just below the limit.
constexpr double kShortestStep = 20.0;  // s
// AOS and LOS are bracketed to this, the highest point searched to half of it.
constexpr double kTimeTolerance = 1.0;  // s
// Below the limit a step may cover a quarter of the orbit; above it a
// twenty-fourth, so that the highest point is bracketed by the samples.
constexpr double kBelowStepsPerOrbit = 4.0;
constexpr double kAboveStepsPerOrbit = 24.0;
// A moment the model cannot give counts as far below the horizon.
constexpr double kNoElevation = -90.0;

struct Sample {
  double t = 0;
  PassLook look;
};

double elevationOf(const PassLook& look) {
  return look.valid ? look.elevationDeg : kNoElevation;
}

// How long the satellite surely stays on its side of the limit: its
// direction turns at most speed/range radians a second while the range
// shrinks at most at that speed, which integrates to
// range * (1 - exp(-margin)) / speed.
double safeStep(const PassLook& look, double marginDeg, double speed) {
  if (!(look.rangeKm > 0) || !(speed > 0)) return 0;
  return look.rangeKm * (-std::expm1(-marginDeg * kDegree)) / speed;
}

// The most the elevation can change within `seconds` of a look.
double largestChange(const PassLook& look, double seconds, double speed) {
  const double closing = speed * seconds;
  if (!(look.rangeKm > closing)) return 180.0;
  return -std::log1p(-closing / look.rangeKm) / kDegree;
}

class Finder {
 public:
  Finder(const PassLookFunction& look, const PassSearch& search)
      : look_(look),
        search_(search),
        period_(search.periodSeconds > 0 && std::isfinite(search.periodSeconds)
                    ? search.periodSeconds
                    : 86400.0) {}

  PassList Run() {
    Sample now = sample(search_.from);
    if (!now.look.valid) return failed(search_.from);
    history_ = {now};
    if (above(now)) startPass(now, now, true);
    while (now.t < search_.to) {
      const double next = std::min(now.t + step(now), search_.to);
      const Sample ahead = sample(next);
      if (!ahead.look.valid) return failed(firstFailure(now.t, next));
      if (inPass_) {
        followPass(now, ahead);
      } else if (above(ahead)) {
        startPass(now, ahead, false);
      } else {
        history_.push_back(ahead);
        if (history_.size() > 3) history_.erase(history_.begin());
        lookBelowLimit();
      }
      now = ahead;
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

  double step(const Sample& s) const {
    const double margin = std::fabs(excess(s));
    const double perOrbit = inPass_ ? kAboveStepsPerOrbit : kBelowStepsPerOrbit;
    const double longest = std::max(kShortestStep, period_ / perOrbit);
    return std::clamp(safeStep(s.look, margin, search_.maxSpeedKmPerS), kShortestStep, longest);
  }

  // The moment between a sample on one side of the limit and one on the
  // other where the elevation crosses it: regula falsi with the Illinois
  // weighting, every third step a bisection, down to kTimeTolerance.
  Sample crossing(Sample a, Sample b) const {
    double fa = excess(a);
    double fb = excess(b);
    int side = 0;
    for (int k = 1; std::fabs(b.t - a.t) > kTimeTolerance; ++k) {
      double t = (a.t + b.t) / 2;
      if (k % 3 != 0 && fb != fa) {
        const double guard = kTimeTolerance / 4;
        t = std::clamp((a.t * fb - b.t * fa) / (fb - fa), std::min(a.t, b.t) + guard,
                       std::max(a.t, b.t) - guard);
      }
      const Sample c = sample(t);
      const double fc = excess(c);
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
  // (golden sections with parabolic steps), the ends included.
  Sample highest(const Sample& left, const Sample& right) const {
    constexpr double kGolden = 0.3819660112501051;
    double a = left.t;
    double b = right.t;
    Sample best = sample(a + kGolden * (b - a));
    double w = best.t;
    double v = best.t;
    double fw = -elevationOf(best.look);
    double fv = fw;
    double d = 0;
    double e = 0;
    const double tol = kTimeTolerance / 2;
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
    const Sample top = highest(bestLeft_, right);
    current_.highest = point(top);
    current_.los = point(end);
    current_.endsAtTo = atTo;
    passes_.push_back(current_);
    inPass_ = false;
  }

  // Below the limit: a highest sample close enough to the limit that the
  // elevation between its neighbours might reach it is searched out.
  void lookBelowLimit() {
    if (history_.size() < 3) return;
    const Sample& s0 = history_[history_.size() - 3];
    const Sample& s1 = history_[history_.size() - 2];
    const Sample& s2 = history_.back();
    const double e1 = elevationOf(s1.look);
    if (!(e1 > elevationOf(s0.look) && e1 >= elevationOf(s2.look))) return;
    const double span = std::max(s1.t - s0.t, s2.t - s1.t);
    if (e1 + largestChange(s1.look, span, search_.maxSpeedKmPerS) < search_.minElevationDeg) return;
    const Sample top = highest(s0, s2);
    if (!above(top)) return;
    Pass p;
    p.aos = point(crossing(s0, top));
    p.highest = point(top);
    p.los = point(crossing(top, s2));
    passes_.push_back(p);
    history_ = {s2};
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

double PassPeriodSeconds(double meanMotionRevPerDay) {
  if (!(meanMotionRevPerDay > 0) || !std::isfinite(meanMotionRevPerDay)) return 0;
  return 86400.0 / meanMotionRevPerDay;
}

double PassSpeedBound(double meanMotionRevPerDay, double eccentricity) {
  // A set no model can fly gets a bound above any orbit's, so the steps
  // stay short rather than wrong.
  constexpr double kFastest = 20.0;  // km/s
  if (!(meanMotionRevPerDay > 0) || !std::isfinite(meanMotionRevPerDay)) return kFastest;
  const double e = std::clamp(eccentricity, 0.0, 0.99);
  const double n = meanMotionRevPerDay * 2 * kPi / 86400.0;
  const double axis = std::cbrt(kGravity / (n * n));
  const double perigeeSpeed = std::sqrt(kGravity / axis * (1 + e) / (1 - e));
  // Ten percent for drag, the perturbations and the models' own figures.
  return std::min(kFastest * 4, 1.1 * (perigeeSpeed + kEarthTurn * axis * (1 + e)) + 0.1);
}

}  // namespace orbit
