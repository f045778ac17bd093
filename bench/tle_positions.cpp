// Bench driver for bench/tle_accuracy.sh, not a part of wellwerk-tle: the
// first set of a two-line element file, imported as wellwerk-tle imports
// it, propagated by the program's own model, one line per moment:
//   unix-seconds  latitude  east-longitude  elevation  azimuth
// Usage: tle_positions FILE LOCATOR START-UNIX-SECONDS STEP-SECONDS COUNT
//        [--half-decay]  (Decay from the n-dot/2 field as written)
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "satellite/propagation.h"
#include "satellite/two_line_elements.h"

namespace {

// Civil date of a day count since 1970-01-01.
void civilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "usage: tle_positions FILE LOCATOR START STEP COUNT [--half-decay]\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const satellite::TleReadResult read = satellite::ReadTwoLineElements(text.str());
  if (read.Sets.empty()) {
    std::fprintf(stderr, "no set in %s\n", argv[1]);
    return 2;
  }
  satellite::KeplerElementSet elements;
  std::string why;
  if (!satellite::ToKeplerElementSet(read.Sets[0], elements, why)) {
    std::fprintf(stderr, "%s\n", why.c_str());
    return 2;
  }
  if (argc > 6 && std::string(argv[6]) == "--half-decay") elements.Decay /= 2;
  const satellite::Observer observer = satellite::ObserverAt(argv[2]);
  const long long start = std::atoll(argv[3]);
  const long long step = std::atoll(argv[4]);
  const long long count = std::atoll(argv[5]);

  const double fileMeanMotion = elements.MeanMotion;
  long long preparedDay = -1;
  satellite::WorkingDate date;
  satellite::OrbitState orbit;
  for (long long k = 0; k < count; ++k) {
    const long long t = start + k * step;
    const long long day = t / 86400;
    // The per-date stage once a date, as the tracking screen runs it.
    if (day != preparedDay) {
      int y = 0, m = 0, d = 0;
      civilFromDays(day, y, m, d);
      date = {d, m, y - 1900};
      elements.MeanMotion = fileMeanMotion;
      orbit = satellite::PrepareOrbit(elements, fileMeanMotion, "", date);
      elements.MeanMotion = orbit.MeanMotion;
      preparedDay = day;
    }
    const double utcHours = static_cast<double>(t - day * 86400) / 3600.0;
    satellite::ComputePosition(elements, observer, date, utcHours, orbit);
    std::printf("%lld %.6f %.6f %.6f %.6f\n", t, orbit.SatLatitude, orbit.SatLongitude,
                orbit.Elevation, orbit.Azimuth);
  }
  return 0;
}
