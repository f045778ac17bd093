// Driver of bench/passes_vs_satellite_js.sh: the passes of every set of a
// TLE file over JO31NF with SGP4, as wellwerk-passes computes them (its
// model adapter and the orbit library's pass finder), for a span of days
// from 2026-11-10 06:00 UTC. Prints, as JSON, the median time of the whole
// run over the repetitions and the passes (catalogue number, AOS, LOS).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "orbit/pass_finder.h"
#include "orbit/two_line_elements.h"
#include "programs/wellwerk-passes/pass_models.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: pass_timing SETS.tle DAYS REPEATS\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  std::stringstream text;
  text << in.rdbuf();
  const orbit::TleReadResult read = orbit::ReadTwoLineElements(text.str());
  const double days = std::stod(argv[2]);
  const int repeats = std::stoi(argv[3]);
  constexpr double kStart = 1794290400.0;  // 2026-11-10 06:00 UTC
  std::vector<double> millis;
  std::vector<std::string> found;
  for (int run = 0; run < repeats; ++run) {
    found.clear();
    const auto t0 = std::chrono::steady_clock::now();
    for (const orbit::TwoLineElementSet& set : read.Sets) {
      passes::ModelChoice choice;
      choice.kind = passes::ModelKind::kSgp4;
      choice.set = passes::Sgp4ElementsOf(set);
      passes::PassModel model(choice, orbit::KeplerElementSet{}, set.CatalogNumber, "JO31NF");
      orbit::PassSearch search;
      search.from = kStart;
      search.to = kStart + days * 86400.0;
      search.orbit = model.Bounds();
      const orbit::PassList list =
          orbit::FindPasses([&model](double t) { return model.LookAt(t); }, search);
      for (const orbit::Pass& p : list.passes) {
        char line[96];
        std::snprintf(line, sizeof line, "[\"%s\", %.1f, %.1f, %.3f]", set.CatalogNumber.c_str(),
                      p.aos.time, p.los.time, p.highest.elevationDeg);
        found.push_back(line);
      }
    }
    const auto t1 = std::chrono::steady_clock::now();
    millis.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  std::sort(millis.begin(), millis.end());
  std::cout << "{\"sets\": " << read.Sets.size() << ", \"medianMs\": " << millis[millis.size() / 2]
            << ", \"passes\": [";
  for (std::size_t k = 0; k < found.size(); ++k) std::cout << (k ? ", " : "") << found[k];
  std::cout << "]}\n";
  return 0;
}
