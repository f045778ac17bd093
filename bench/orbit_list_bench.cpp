// The orbit list as the operator runs it: December 2026 from the 1st 00:00
// UTC to the end of the 31st at a 1-minute step, into a text file, for the
// worked low orbit seen from JO40AA. The dialog is answered by keys; every
// line is also written to the (unseen) screen and every step polls the
// keyboard, as in the program. bench/orbit_list_vs_sgp4.sh sets the figure
// beside SGP4 from satellite.js propagating the same minutes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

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

void BM_OrbitListMonthToFile(benchmark::State& state) {
  Bench b;
  const satellite::SatelliteContext start = workedSatellite();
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
BENCHMARK(BM_OrbitListMonthToFile)->Unit(benchmark::kMillisecond);

}  // namespace
