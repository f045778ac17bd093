// The SGP4 references the orbit tests compare with: Debian's python3-sgp4,
// its verification sets (SGP4-VER.TLE) and reference output (tcppver.out)
// read from the installed package, and scripts run with its Python.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orbit/sgp4.h"

namespace orbit_test {

// Debian's Python, the one python3-sgp4 is installed for.
inline constexpr const char* kReferencePython = "/usr/bin/python3";

// The installed package's folder (WELLWERK_SGP4_DIR overrides), or nothing
// when the package is missing.
std::optional<std::string> Sgp4PackageDirectory();

// Standard output of a command, nothing when it cannot be run or fails.
std::optional<std::string> CommandOutput(const std::string& command);

// The fields of a set's two lines, read by their columns without checking
// checksums (the verification file's made-up sets have wrong ones).
orbit::Sgp4Elements ElementsFromTle(std::string_view line1, std::string_view line2);

// A verification case: the set, and the times the reference runs it at
// (minutes since epoch).
struct VerificationCase {
  int catalogNumber = 0;
  std::string line1;
  std::string line2;
  double start = 0;
  double stop = 0;
  double step = 0;
  std::vector<double> Times() const;
};
std::vector<VerificationCase> ReadVerificationSets(const std::string& text);

// The reference output of one case: time, TEME position (km), velocity (km/s).
struct ReferenceRow {
  double minutes = 0;
  orbit::Vec3 position;
  orbit::Vec3 velocity;
};
struct ReferenceRun {
  int catalogNumber = 0;
  std::vector<ReferenceRow> rows;
};
std::vector<ReferenceRun> ReadReferenceOutput(const std::string& text);

std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace orbit_test
