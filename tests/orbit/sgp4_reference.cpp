/*
 * Runs commands, reads files and turns set and reference text into the values the orbit tests
 * compare with; it propagates nothing itself. A caller gets the package folder, loads a file from
 * it and hands the text to one of the two parsers, which keep the order of the text because the
 * verification test pairs cases and runs by index. What cannot be run or opened comes back as
 * nullopt, while lines the parsers cannot use are passed over.
 */
#include "tests/orbit/sgp4_reference.h"

#include <stdio.h>
#include <stdlib.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace orbit_test {

namespace {

// Columns count from 1, so column 9 with width 8 takes the characters at 8 to 15. A short line or
// a blank field gives 0.
double number(std::string_view line, std::size_t column, std::size_t width) {
  if (line.size() < column) return 0.0;
  return std::strtod(std::string(line.substr(column - 1, width)).c_str(), nullptr);
}

// " 12345-6" meaning 0.12345e-6, as the drag fields are written.
double assumedDecimal(std::string_view line, std::size_t column, std::size_t width) {
  std::string field(line.substr(column - 1, width));
  while (!field.empty() && field.front() == ' ') field.erase(0, 1);
  if (field.size() < 3) return 0.0;
  const int exponent = std::atoi(field.substr(field.size() - 2).c_str());
  std::string mantissa = field.substr(0, field.size() - 2);
  double sign = 1.0;
  // The sign has to come off before "0." is put in front, since strtod would stop at it in
  // 0.-17575 and give 0. Without a sign, 17575-3 splits into 17575 and -3 and gives 0.17575e-3.
  if (mantissa[0] == '-' || mantissa[0] == '+') {
    sign = mantissa[0] == '-' ? -1.0 : 1.0;
    mantissa.erase(0, 1);
  }
  return sign * std::strtod(("0." + mantissa).c_str(), nullptr) * std::pow(10.0, exponent);
}

}  // namespace

std::optional<std::string> CommandOutput(const std::string& command) {
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string out;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  // The pipe is read to its end before closing; a non-zero exit status discards the output already
  // collected.
  if (::pclose(pipe) != 0) return std::nullopt;
  return out;
}

std::optional<std::string> Sgp4PackageDirectory() {
  if (const char* dir = std::getenv("WELLWERK_SGP4_DIR")) return std::string(dir);
  auto out = CommandOutput(std::string(kReferencePython) +
                           " -c 'import os, sgp4; print(os.path.dirname(sgp4.__file__))'"
                           " 2>/dev/null");
  if (!out) return std::nullopt;
  while (!out->empty() && (out->back() == '\n' || out->back() == ' ')) out->pop_back();
  if (out->empty()) return std::nullopt;
  return out;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

orbit::Sgp4Elements ElementsFromTle(std::string_view line1, std::string_view line2) {
  orbit::Sgp4Elements e;
  e.epochJulianDate =
      orbit::TleEpochJulianDate(static_cast<int>(number(line1, 19, 2)), number(line1, 21, 12));
  e.meanMotionDotHalf = number(line1, 34, 10);
  e.meanMotionDdotSixth = assumedDecimal(line1, 45, 8);
  e.bstar = assumedDecimal(line1, 54, 8);
  e.inclinationDeg = number(line2, 9, 8);
  e.raanDeg = number(line2, 18, 8);
  // The field has no decimal point: 0007292 means 0.0007292. Index 26 is column 27.
  e.eccentricity = std::strtod(("0." + std::string(line2.substr(26, 7))).c_str(), nullptr);
  e.argPerigeeDeg = number(line2, 35, 8);
  e.meanAnomalyDeg = number(line2, 44, 8);
  e.meanMotionRevPerDay = number(line2, 53, 11);
  return e;
}

std::vector<double> VerificationCase::Times() const {
  // As the reference driver steps: the epoch first, then from start (not
  // twice when it is the epoch) by step, the last step cut to stop.
  std::vector<double> times{0.0};
  double t = start;
  // One step back, so that the first addition lands on start. Start 100, stop 250, step 100 gives
  // 0, 100, 200, 250. The loop needs a positive step to end.
  if (std::fabs(t) > 1e-8) t -= step;
  while (t < stop) {
    t += step;
    if (t > stop) t = stop;
    times.push_back(t);
  }
  return times;
}

std::vector<VerificationCase> ReadVerificationSets(const std::string& text) {
  std::vector<VerificationCase> cases;
  std::istringstream in(text);
  std::string line, line1;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("1 ", 0) == 0) line1 = line;
    if (line.rfind("2 ", 0) != 0 || line.size() < 69) continue;
    VerificationCase c;
    c.line1 = line1;
    c.line2 = line.substr(0, 69);
    c.catalogNumber = static_cast<int>(number(line, 3, 5));
    std::istringstream times(line.substr(69));
    times >> c.start >> c.stop >> c.step;
    cases.push_back(c);
  }
  return cases;
}

std::vector<ReferenceRun> ReadReferenceOutput(const std::string& text) {
  std::vector<ReferenceRun> runs;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string first, second;
    if (!(fields >> first >> second)) continue;
    if (second == "xx") {
      runs.push_back({std::atoi(first.c_str()), {}});
      continue;
    }
    if (runs.empty()) continue;
    // Read again from the start, as the first two words were taken as strings. A row counts only
    // with all seven numbers; further columns are ignored.
    std::istringstream values(line);
    ReferenceRow row;
    values >> row.minutes >> row.position.x >> row.position.y >> row.position.z >> row.velocity.x >>
        row.velocity.y >> row.velocity.z;
    if (values) runs.back().rows.push_back(row);
  }
  return runs;
}

}  // namespace orbit_test
