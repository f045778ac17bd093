// Bench driver for bench/tle_accuracy.sh, not a part of wellwerk-tle: the
// first set of a two-line element file, imported as wellwerk-tle imports
// it, propagated by the program's own model, one line per moment:
//   unix-seconds  latitude  east-longitude  elevation  azimuth
// Usage: tle_positions FILE LOCATOR START-UNIX-SECONDS STEP-SECONDS COUNT
//        [--double-decay]  (Decay twice the n-dot/2 field, for comparison)
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "orbit/propagation.h"
#include "orbit/two_line_elements.h"
#include "platform/clock.h"
#include "programs/wellwerk-tle/tle_messages.h"
#include "satellite/satellite_context.h"

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "usage: tle_positions FILE LOCATOR START STEP COUNT [--double-decay]\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const orbit::TleReadResult read = orbit::ReadTwoLineElements(text.str());
  if (read.Sets.empty()) {
    std::fprintf(stderr, "no set in %s\n", argv[1]);
    return 2;
  }
  orbit::KeplerElementSet elements;
  orbit::TleRefusal refusal;
  if (!orbit::ToKeplerElementSet(read.Sets[0], elements, refusal)) {
    std::fprintf(stderr, "%s\n", tle::RefusalText(refusal).c_str());
    return 2;
  }
  if (argc > 6 && std::string(argv[6]) == "--double-decay") elements.Decay *= 2;
  const orbit::Observer observer = satellite::SiteAt(argv[2]);
  const long long start = std::atoll(argv[3]);
  const long long step = std::atoll(argv[4]);
  const long long count = std::atoll(argv[5]);

  const double fileMeanMotion = elements.MeanMotion;
  long long preparedDay = -1;
  orbit::WorkingDate date;
  orbit::OrbitState orbit;
  for (long long k = 0; k < count; ++k) {
    const long long t = start + k * step;
    const long long day = t / 86400;
    // The per-date stage once a date, as the tracking screen runs it.
    if (day != preparedDay) {
      const platform::DosDate civil = platform::CivilFromDays(day);
      date = {civil.day, civil.month, civil.year - 1900};
      elements.MeanMotion = fileMeanMotion;
      orbit = orbit::PrepareOrbit(elements, fileMeanMotion, "", date);
      elements.MeanMotion = orbit.MeanMotion;
      preparedDay = day;
    }
    const double utcHours = static_cast<double>(t - day * 86400) / 3600.0;
    orbit::ComputePosition(elements, observer, date, utcHours, orbit);
    std::printf("%lld %.6f %.6f %.6f %.6f\n", t, orbit.SatLatitude, orbit.SatLongitude,
                orbit.Elevation, orbit.Azimuth);
  }
  return 0;
}
