// The orbit list as the operator runs it: December 2026 from the 1st 00:00
// UTC to the end of the 31st at a 1-minute step, into a text file, for the
// worked low orbit seen from JO40AA. The dialog is answered by keys; every
// line is also written to the (unseen) screen and every step polls the
// keyboard, as in the program; once with the own model, once with SGP4 for
// the same elements imported as two lines (bench/sgp4_month.mjs's set).
// bench/orbit_list_vs_sgp4.sh sets the figures beside SGP4 from
// satellite.js propagating the same minutes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "orbit/satellite_model.h"
#include "orbit/two_line_elements.h"
#include "platform/machine.h"
#include "satellite/orbit_lists.h"
#include "satellite/tracking_screen.h"
#include "shell/program.h"
#include "tests/support/fake_machine.h"

namespace {

// The dialog answered from the script; a screen nobody sees, a clock that
// never waits.
struct Bench {
  fake::ScratchDirectory scratch{"wellwerk-orbit-list-bench"};
  fake::QuietMachine quiet;
  shell::Program program{quiet.machine};
};

satellite::SatelliteContext workedSatellite() {
  satellite::SatelliteContext ctx;
  orbit::KeplerElementSet& e = ctx.Elements;
  e.Epoch = 126350.5;
  e.Inclination = 51.64;
  e.Raan = 120.5;
  e.Eccentricity = 0.0005;
  e.ArgPerigee = 90.0;
  e.MeanAnomaly = 270.0;
  e.MeanMotion = 15.5;
  e.EpochRevolution = 50000;
  orbit::ApplyScheduleDefaults(e);
  orbit::DecodeEpochDate(e);
  ctx.FileMeanMotion = e.MeanMotion;
  ctx.SatelliteName = "ISS";
  ctx.Site.ActiveLocator = "JO40AA";
  satellite::SetObserver(ctx);
  return ctx;
}

// The worked set as two lines, as bench/sgp4_month.mjs has it.
constexpr char kWorkedLines[] =
    "1 99999U 26001A   26350.50000000  .00000000  00000-0  00000-0 0  9995\n"
    "2 99999  51.6400 120.5000 0005000  90.0000 270.0000 15.50000000500000\n";

// The worked satellite computed with SGP4, as if wellwerk-tle had imported it.
satellite::SatelliteContext workedSgp4Satellite() {
  satellite::SatelliteContext ctx = workedSatellite();
  ctx.Model = orbit::ChooseSatelliteModel(ctx.Elements, ctx.SatelliteName,
                                          {orbit::TwoLineFileState::kRead, kWorkedLines}, false);
  return ctx;
}

void orbitListMonthToFile(benchmark::State& state, const satellite::SatelliteContext& start) {
  Bench b;
  const std::string_view answers = "1\r31\rNJMONTH.LST\r";
  for (auto _ : state) {
    satellite::SatelliteContext ctx = start;
    b.program.CurrentDay = 1;
    b.program.CurrentMonth = 12;
    b.program.CurrentYearSince1900 = 126;
    ctx.UtcHours = 0;
    b.quiet.console.Keys(answers);
    satellite::PrintOrbitList(b.program, ctx);
  }
  // The lines of moments: those that start with their time.
  std::ifstream list("MONTH.LST", std::ios::binary);
  double lines = 0;
  for (std::string line; std::getline(list, line);)
    if (!line.empty() && line[0] >= '0' && line[0] <= '9') ++lines;
  state.counters["lines"] = lines;
  state.counters["ms_per_list"] =
      benchmark::Counter(static_cast<double>(state.iterations()) / 1000,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  if (b.program.LastIoResult) state.SkipWithError("the list file could not be written");
}

void BM_OrbitListMonthToFile(benchmark::State& state) {
  orbitListMonthToFile(state, workedSatellite());
}
BENCHMARK(BM_OrbitListMonthToFile)->Unit(benchmark::kMillisecond);

void BM_OrbitListMonthToFileSgp4(benchmark::State& state) {
  const satellite::SatelliteContext start = workedSgp4Satellite();
  if (!start.Model.UsesSgp4()) {
    state.SkipWithError("the two lines do not give SGP4");
    return;
  }
  orbitListMonthToFile(state, start);
}
BENCHMARK(BM_OrbitListMonthToFileSgp4)->Unit(benchmark::kMillisecond);

}  // namespace
