// SGP4 steps with look angles from JO40AA over the month of one-minute
// steps of bench/sgp4_month.mjs: the same set, moments and observer as
// satellite.js runs there. Two kinds of step: the look as satellite.js
// computes it (azimuth, elevation, range; here with the range rate), and
// everything a screen shows (also the sub-satellite point, height, speed
// and footprint). bench/sgp4_vs_satellite_js.sh sets them side by side.
#include <benchmark/benchmark.h>

#include "orbit/look_angles.h"
#include "orbit/sgp4.h"

namespace {

// The low orbit of bench/sgp4_month.mjs (epoch 2026 day 350.5, no drag).
orbit::Sgp4Model lowOrbit() {
  orbit::Sgp4Elements e;
  e.epochJulianDate = orbit::TleEpochJulianDate(26, 350.5);
  e.inclinationDeg = 51.64;
  e.raanDeg = 120.5;
  e.eccentricity = 0.0005;
  e.argPerigeeDeg = 90.0;
  e.meanAnomalyDeg = 270.0;
  e.meanMotionRevPerDay = 15.5;
  return orbit::Sgp4Init(e);
}

// JO40AA, the centre of the subsquare.
const orbit::GroundStation kJo40aa{50.0 + 1.0 / 48.0, 8.0 + 1.0 / 24.0, 0.0};
constexpr double kMonthStart = 1796083200;   // 2026-12-01 00:00 UTC, Unix seconds
constexpr double kCheckMoment = 1797484680;  // 2026-12-17 05:18 UTC
constexpr int kSteps = 31 * 1440;            // December 2026 in minutes

struct Moment {
  double julianDate;
  orbit::Sgp4State state;
};

Moment propagated(const orbit::Sgp4Model& model, double unixSeconds) {
  const double jd = orbit::JulianDateFromUnix(unixSeconds);
  return {jd, orbit::Sgp4Propagate(model, (jd - model.epochJulianDate) * 1440.0)};
}

// The look as satellite.js's step has it.
orbit::Look look(const orbit::Sgp4Model& model, const orbit::Topocentre& observer,
                 double unixSeconds) {
  const Moment m = propagated(model, unixSeconds);
  return orbit::LookFrom(
      observer, orbit::EarthFixedFromTeme(m.state.position, m.state.velocity, m.julianDate));
}

// Everything a screen shows.
orbit::Look screenFigures(const orbit::Sgp4Model& model, const orbit::Topocentre& observer,
                          double unixSeconds) {
  const Moment m = propagated(model, unixSeconds);
  const orbit::SatelliteLook s =
      orbit::LookAtSatellite(observer, m.state.position, m.state.velocity, m.julianDate);
  benchmark::DoNotOptimize(s.below.latitudeDeg);
  benchmark::DoNotOptimize(s.footprintRadiusKm);
  return s.look;
}

template <orbit::Look (*Step)(const orbit::Sgp4Model&, const orbit::Topocentre&, double)>
void BM_Step(benchmark::State& state) {
  const orbit::Sgp4Model model = lowOrbit();
  const orbit::Topocentre observer = orbit::TopocentreOf(kJo40aa);
  int minute = 0;
  for (auto _ : state) {
    const orbit::Look l = Step(model, observer, kMonthStart + 60.0 * minute);
    benchmark::DoNotOptimize(l.elevationDeg);
    benchmark::DoNotOptimize(l.azimuthDeg);
    minute = (minute + 1) % kSteps;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Step<look>)->Name("BM_Sgp4StepLook");
BENCHMARK(BM_Step<screenFigures>)->Name("BM_Sgp4StepScreen");

template <orbit::Look (*Step)(const orbit::Sgp4Model&, const orbit::Topocentre&, double)>
void BM_Month(benchmark::State& state) {
  const orbit::Sgp4Model model = lowOrbit();
  const orbit::Topocentre observer = orbit::TopocentreOf(kJo40aa);
  double visible = 0;
  for (auto _ : state) {
    for (int k = 0; k < kSteps; ++k) {
      const orbit::Look l = Step(model, observer, kMonthStart + 60.0 * k);
      if (l.elevationDeg > 0) visible += l.azimuthDeg;
    }
    benchmark::DoNotOptimize(visible);
  }
  state.SetItemsProcessed(state.iterations() * kSteps);
  state.counters["ns_per_step"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kSteps,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // Where both programs see the satellite at one moment: the check that
  // they follow the same one.
  const orbit::Look check = Step(model, observer, kCheckMoment);
  state.counters["elevation"] = check.elevationDeg;
  state.counters["azimuth"] = check.azimuthDeg;
}
BENCHMARK(BM_Month<look>)->Name("BM_Sgp4MonthLook")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Month<screenFigures>)->Name("BM_Sgp4MonthScreen")->Unit(benchmark::kMillisecond);

// The propagation alone.
void BM_Sgp4Propagate(benchmark::State& state) {
  const orbit::Sgp4Model model = lowOrbit();
  int minute = 0;
  for (auto _ : state) {
    const orbit::Sgp4State s = orbit::Sgp4Propagate(model, minute - 22320.0);
    benchmark::DoNotOptimize(s.position.x);
    minute = (minute + 1) % kSteps;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Sgp4Propagate);

}  // namespace
