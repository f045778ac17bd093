// One propagation step (alone, and with the clock and weekday texts the
// screens make of it), and a month of one-minute steps with look angles and
// those texts as the orbit lists run them (the per-date stage once a day). The month is
// what bench/satellite_vs_sgp4.sh sets beside SGP4 from satellite.js.
#include <benchmark/benchmark.h>

#include "orbit/propagation.h"
#include "satellite/satellite_context.h"

namespace {

using orbit::ComputePosition;
using orbit::KeplerElementSet;
using orbit::Observer;
using orbit::OrbitState;
using orbit::PrepareOrbit;
using orbit::WorkingDate;

// The low orbit of the propagation tests; its TLE form is in the script.
KeplerElementSet lowOrbit() {
  KeplerElementSet e;
  e.Epoch = 126350.5;
  e.Inclination = 51.64;
  e.Raan = 120.5;
  e.Eccentricity = 0.0005;
  e.ArgPerigee = 90.0;
  e.MeanAnomaly = 270.0;
  e.MeanMotion = 15.5;
  e.Decay = 0;
  e.EpochRevolution = 50000;
  e.MaTransponderOn = 1;
  e.MaModeJlStart = 110;
  e.MaModeJlEnd = 145;
  e.MaTransponderOff = 256;
  return e;
}

constexpr int kDays = 31;  // December 2026
constexpr int kMinutesPerDay = 1440;
constexpr int kSteps = kDays * kMinutesPerDay;  // 44,640

void BM_ComputePosition(benchmark::State& state) {
  const KeplerElementSet e = lowOrbit();
  const Observer observer = satellite::SiteAt("JO40AA");
  const WorkingDate date{17, 12, 126};
  OrbitState orbit = PrepareOrbit(e, e.MeanMotion, "ISS", date);
  int minute = 0;
  for (auto _ : state) {
    ComputePosition(e, observer, date, minute / 60.0, orbit);
    benchmark::DoNotOptimize(orbit.Elevation);
    benchmark::DoNotOptimize(orbit.Azimuth);
    minute = (minute + 1) % kMinutesPerDay;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComputePosition);

// The step as the tracking screen and the lists run it: the figures and
// the clock and weekday texts made of them.
void BM_StepWithTexts(benchmark::State& state) {
  const KeplerElementSet e = lowOrbit();
  const satellite::TrackingSite site = satellite::SiteAt("JO40AA");
  const WorkingDate date{17, 12, 126};
  OrbitState orbit = PrepareOrbit(e, e.MeanMotion, "ISS", date);
  satellite::OrbitTexts texts;
  satellite::SetDateTexts(date, texts);
  int minute = 0;
  for (auto _ : state) {
    const double hours = minute / 60.0;
    ComputePosition(e, site, date, hours, orbit);
    satellite::SetStepTexts(orbit, hours, site.WestLongitude, site.ZoneCorrection, texts);
    benchmark::DoNotOptimize(orbit.Elevation);
    benchmark::DoNotOptimize(texts.UtcText.data());
    minute = (minute + 1) % kMinutesPerDay;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StepWithTexts);

void BM_MonthOfMinuteSteps(benchmark::State& state) {
  const KeplerElementSet e = lowOrbit();
  const satellite::TrackingSite site = satellite::SiteAt("JO40AA");
  satellite::OrbitTexts texts;
  double visible = 0;
  for (auto _ : state) {
    for (int day = 1; day <= kDays; ++day) {
      const WorkingDate date{day, 12, 126};
      OrbitState orbit = PrepareOrbit(e, e.MeanMotion, "ISS", date);
      satellite::SetDateTexts(date, texts);
      for (int minute = 0; minute < kMinutesPerDay; ++minute) {
        const double hours = minute / 60.0;
        ComputePosition(e, site, date, hours, orbit);
        satellite::SetStepTexts(orbit, hours, site.WestLongitude, site.ZoneCorrection, texts);
        if (orbit.Elevation > 0) visible += orbit.Azimuth;
      }
    }
    benchmark::DoNotOptimize(visible);
    benchmark::DoNotOptimize(texts.UtcText.data());
  }
  state.SetItemsProcessed(state.iterations() * kSteps);
  state.counters["ns_per_step"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kSteps,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MonthOfMinuteSteps)->Unit(benchmark::kMillisecond);

}  // namespace
