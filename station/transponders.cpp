/*
 * Reads the list of transponders and finds a target's entry in it. LoadTransponders checks the
 * file's size, reads it whole and passes it to ParseTransponders, which takes it line by line. A
 * bad line is recorded by number and skipped, so one mistake does not cost the other entries.
 */
#include "station/transponders.h"

#include <cctype>

#include "station/protocol.h"

namespace station {
namespace {

// The fields are views into the line and hold only as long as its text does. Runs of blanks and
// tabs count as one separator.
std::vector<std::string_view> fieldsOf(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

// A frequency between 1 kHz and 1000 GHz.
std::optional<double> megahertz(std::string_view text) {
  const std::optional<double> value = ParseNumber(text);
  if (!value || *value < 0.001 || *value > 1e6) return std::nullopt;
  return value;
}

// Ignores case for names. The casts are needed because toupper is undefined for negative char
// values.
bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// One line, its comment cut off; false when it is not a line of the file.
bool parseLine(std::string_view line, std::optional<Transponder>& entry) {
  // There are three outcomes: false for a bad line, true with an entry, and true without one for a
  // line that is blank or all comment.
  entry.reset();
  if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
    line = line.substr(0, hash);
  // Left in place, the carriage return of a DOS line would stick to the last field and spoil an
  // uplink such as "145.99".
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::vector<std::string_view> f = fieldsOf(line);
  if (f.empty()) return true;
  if (f.size() < 3 || f.size() > 4) return false;
  Transponder t;
  t.name = std::string(f[0]);
  const std::optional<double> down = megahertz(f[1]);
  if (!down) return false;
  t.downlinkMhz = *down;
  // A "-" leaves the uplink empty, and the radio is then sent no split frequency.
  if (f[2] != "-") {
    t.uplinkMhz = megahertz(f[2]);
    if (!t.uplinkMhz) return false;
  }
  if (f.size() == 4) t.mode = std::string(f[3]);
  entry = t;
  return true;
}

}  // namespace

TransponderList ParseTransponders(std::string_view text) {
  TransponderList list;
  int number = 0;
  while (!text.empty() && number < kMostTransponderLines) {
    // Blank and comment lines count too, so the numbers match those of a text editor. Lines beyond
    // the limit are passed over without a report.
    ++number;
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // The last line needs no newline, and a newline at the end adds no empty line.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    std::optional<Transponder> entry;
    // The length is tested first and includes any comment, so an overlong line is bad whatever it
    // holds.
    if (line.size() > kLongestTransponderLine || !parseLine(line, entry)) {
      list.badLines.push_back(number);
    } else if (entry) {
      list.entries.push_back(*entry);
    }
  }
  return list;
}

// The first of several entries with the same name wins. The pointer leads into the list and must
// not outlive it.
const Transponder* FindTransponder(const TransponderList& list, std::string_view name) {
  for (const Transponder& t : list.entries)
    if (sameName(t.name, name)) return &t;
  return nullptr;
}

TransponderList LoadTransponders(platform::Files& files, int& result) {
  // The size first: a file far larger than any station's list is not read.
  platform::RecordFile bytes(files, kTransponderFile, 1);
  result = bytes.Reset(platform::Access::Read);
  if (result != 0) return {};
  int64_t size = 0;
  result = bytes.Size(size);
  bytes.Close();
  if (result != 0) return {};
  if (size > kLargestTransponderFile) {
    TransponderList tooLarge;
    tooLarge.badLines.push_back(1);
    return tooLarge;
  }
  std::string text;
  result = platform::ReadWholeFile(files, kTransponderFile, text);
  if (result != 0) return {};
  return ParseTransponders(text);
}

}  // namespace station
