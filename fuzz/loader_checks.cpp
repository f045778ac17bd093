#include "fuzz/loader_checks.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <vector>

#include "cardfile/card_files.h"
#include "logbook/adif.h"
#include "logbook/adif_qso.h"
#include "logbook/adif_transfer.h"
#include "logbook/call_index.h"
#include "logbook/kept_values.h"
#include "logbook/qso_files.h"
#include "logbook/qso_record.h"
#include "logbook/station_data.h"
#include "orbit/kepler_elements.h"
#include "orbit/propagation.h"
#include "orbit/two_line_elements.h"
#include "platform/dos_result.h"
#include "platform/files.h"
#include "satellite/element_files.h"
#include "satellite/orbit_model.h"
#include "satellite/own_satellite_register.h"
#include "satellite/satellite_context.h"
#include "shell/color_file.h"
#include "shell/own_qth_file.h"
#include "shell/program.h"

namespace fuzz {
namespace {

#define HOLDS(condition)                                                             \
  do {                                                                               \
    if (!(condition))                                                                \
      return std::string(__FILE__ ":") + std::to_string(__LINE__) + ": " #condition; \
  } while (0)

// Plain system calls: the checks run a million times a minute.
void writeFile(const char* name, std::string_view bytes) {
  const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

std::string readFile(const char* name) {
  std::string bytes;
  const int fd = ::open(name, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "(missing)";
  char buffer[65536];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
    bytes.append(buffer, static_cast<std::size_t>(n));
  ::close(fd);
  return bytes;
}

// The lowest free descriptor: a loader that leaves a file open, also when
// it fails half-way, moves it.
int lowestFreeDescriptor() {
  const int fd = ::dup(STDERR_FILENO);
  if (fd >= 0) ::close(fd);
  return fd;
}

// A length-byte string as the bytes hold it, read here on its own: the
// length counts up to the capacity, and the end of the bytes cuts the text.
std::string shortText(std::string_view bytes, std::size_t offset, std::size_t capacity) {
  if (offset >= bytes.size()) return {};
  const std::size_t length = std::min<std::size_t>(static_cast<uint8_t>(bytes[offset]), capacity);
  return std::string(bytes.substr(offset + 1, length));
}

// The same string as the program writes it: length, text, zeros.
std::string shortField(std::string_view text, std::size_t capacity) {
  std::string out(1, static_cast<char>(text.size()));
  out += text;
  out.append(capacity - text.size(), '\0');
  return out;
}

bool sameAsciiName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

uint64_t littleEndian64(std::string_view bytes, std::size_t offset) {
  uint64_t value = 0;
  for (std::size_t i = 8; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[offset + i]);
  return value;
}

// The fields of a QSO in file order, with where they lie in the 73 bytes.
std::array<std::string, 11> qsoFields(const logbook::QsoRecord& q) {
  return {q.call, q.utcTime, q.date,      q.rstGiven,    q.rstReceived, q.opName,
          q.qth,  q.mode,    q.frequency, q.qslReceived, q.qslSent};
}
constexpr std::array<std::pair<std::size_t, std::size_t>, 11> kQsoLayout{{{0, 8},
                                                                          {9, 8},
                                                                          {18, 8},
                                                                          {27, 3},
                                                                          {31, 3},
                                                                          {35, 8},
                                                                          {44, 8},
                                                                          {53, 4},
                                                                          {58, 4},
                                                                          {63, 4},
                                                                          {68, 4}}};
constexpr std::size_t kQsoBytes = 73;
constexpr std::size_t kCallKeyBytes = 9;

constexpr std::size_t kCardBytes = 636;
constexpr std::size_t kCardKeyBytes = 17;
constexpr std::size_t kCardFieldBytes = 53;
constexpr std::size_t kMaskBytes = 324;
constexpr std::size_t kMaskLabelBytes = 27;

}  // namespace

QuietMachine& QuietMachine::Shared() {
  static QuietMachine machine;
  return machine;
}

std::pair<std::string_view, std::string_view> SplitPair(std::string_view input) {
  if (input.size() < 2) return {{}, input};
  const std::size_t length = static_cast<uint8_t>(input[0]) |
                             static_cast<std::size_t>(static_cast<uint8_t>(input[1])) << 8;
  const std::string_view rest = input.substr(2);
  const std::size_t first = std::min(length, rest.size());
  return {rest.substr(0, first), rest.substr(first)};
}

std::string JoinPair(std::string_view first, std::string_view second) {
  std::string input;
  input += static_cast<char>(first.size() & 0xFF);
  input += static_cast<char>(first.size() >> 8 & 0xFF);
  input += first;
  input += second;
  return input;
}

std::string CheckColorFile(std::string_view bytes) {
  writeFile(shell::kColorFile, bytes);
  const int descriptors = lowestFreeDescriptor();
  platform::Files files;
  const shell::ColorSettings defaults;
  shell::ColorSettings s;
  const int code = shell::LoadColorFile(files, s);
  // A short file gives what it holds, and code 100.
  HOLDS(code == (bytes.size() >= 3 ? 0 : platform::kDiskReadError));
  const uint8_t fields[3] = {s.background, s.foreground, s.displayType};
  const uint8_t unset[3] = {defaults.background, defaults.foreground, defaults.displayType};
  for (std::size_t i = 0; i < 3; ++i)
    HOLDS(fields[i] == (i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : unset[i]));
  HOLDS(readFile(shell::kColorFile) == bytes);
  HOLDS(lowestFreeDescriptor() == descriptors);
  return {};
}

std::string CheckOwnQthFile(std::string_view bytes) {
  writeFile(shell::kOwnQthFile, bytes);
  const int descriptors = lowestFreeDescriptor();
  platform::Files files;
  std::string locator = "unset";
  const int code = shell::LoadOwnQthFile(files, locator);
  if (bytes.size() < 7) {
    HOLDS(code == platform::kDiskReadError);
    HOLDS(locator == "unset");
  } else {
    HOLDS(code == 0);
    HOLDS(locator == shortText(bytes, 0, 6));
    // A locator read stores back as the record it came from, when whole.
    const std::string record = shell::PackOwnQth(locator);
    HOLDS(record == shortField(locator, 6));
    HOLDS(shell::UnpackOwnQth(record) == locator);
  }
  HOLDS(readFile(shell::kOwnQthFile) == bytes);
  HOLDS(lowestFreeDescriptor() == descriptors);
  return {};
}

std::string CheckElementFile(std::string_view bytes) {
  writeFile(kElementFileName, bytes);
  const int descriptors = lowestFreeDescriptor();
  QuietMachine& m = QuietMachine::Shared();
  m.CountKeysAgain();
  shell::Program p(m.Machine());
  satellite::SatelliteContext ctx;
  ctx.DataFileName = kElementFileName;
  const orbit::KeplerElementSet& e = ctx.Elements;
  const std::string before = orbit::PackElementSet(e);
  const bool loaded = satellite::LoadElementSet(p, ctx);
  if (bytes.size() < 128) {
    // Too short: the error window, once, and the set as it was.
    HOLDS(!loaded);
    HOLDS(ctx.ElementStatus == satellite::kUnreadableElementFile);
    HOLDS(p.LastIoResult == platform::kDiskReadError);
    HOLDS(m.KeysRead() == 1);
    HOLDS(orbit::PackElementSet(e) == before);
  } else {
    HOLDS(loaded);
    HOLDS(ctx.ElementStatus == satellite::kStatusNormal);
    HOLDS(m.KeysRead() == 0);
    // Sixteen doubles in file order, bit for bit (NaNs included).
    const double values[16] = {
        e.Epoch,           e.Inclination,   e.Raan,        e.Eccentricity,
        e.ArgPerigee,      e.MeanAnomaly,   e.MeanMotion,  e.Decay,
        e.EpochRevolution, e.EpochDay,      e.EpochMonth,  e.EpochYear,
        e.MaTransponderOn, e.MaModeJlStart, e.MaModeJlEnd, e.MaTransponderOff};
    for (std::size_t i = 0; i < 16; ++i)
      HOLDS(std::bit_cast<uint64_t>(values[i]) == littleEndian64(bytes, 8 * i));
    HOLDS(std::bit_cast<uint64_t>(ctx.FileMeanMotion) == littleEndian64(bytes, 48));
  }
  HOLDS(readFile(kElementFileName) == bytes);
  HOLDS(lowestFreeDescriptor() == descriptors);
  return {};
}

std::string CheckElementOrbit(std::string_view bytes) {
  writeFile(kElementFileName, bytes);
  QuietMachine& m = QuietMachine::Shared();
  m.CountKeysAgain();
  shell::Program p(m.Machine());
  satellite::SatelliteContext ctx;
  ctx.DataFileName = kElementFileName;
  HOLDS(satellite::LoadElementSet(p, ctx) == (bytes.size() >= 128));
  if (bytes.size() < 128) return {};
  // Whatever numbers the file holds, the satellite screens can compute
  // with them: the orbit for a date and a position at a moment, without
  // undefined behaviour (the sanitizers end the run) and without hanging.
  p.CurrentDay = 22;
  p.CurrentMonth = 12;
  p.CurrentYearSince1900 = 126;
  ctx.Site = satellite::SiteAt("JO62QM");
  satellite::PrepareOrbit(p, ctx);
  ctx.UtcHours = 11.75;
  satellite::ComputePosition(p, ctx);
  return {};
}

std::string CheckSatelliteNames(std::string_view bytes) {
  writeFile(satellite::kSatelliteNameFile, bytes);
  const int descriptors = lowestFreeDescriptor();
  platform::Files files;
  std::vector<std::string> names;
  HOLDS(satellite::ReadSatelliteNames(files, names) == 0);
  // Whole records only; a torn last one is not a name.
  const std::size_t whole = bytes.size() / 256;
  HOLDS(names.size() == whole);
  for (std::size_t i = 0; i < whole; ++i) HOLDS(names[i] == shortText(bytes, 256 * i, 255));
  HOLDS(readFile(satellite::kSatelliteNameFile) == bytes);

  // A new name goes after the last whole record, over a torn end.
  const std::string added = "FUZZ-SAT 1";
  HOLDS(satellite::AppendSatelliteName(files, added) == 0);
  HOLDS(readFile(satellite::kSatelliteNameFile) ==
        std::string(bytes.substr(0, 256 * whole)) + shortField(added, 255));
  std::vector<std::string> again;
  HOLDS(satellite::ReadSatelliteNames(files, again) == 0);
  names.push_back(added);
  HOLDS(again == names);

  // Registering a known name again, in another case, rewrites the first
  // record that holds it (without regard to ASCII case) and adds none.
  const std::string lower = "fuzz-sat 1";
  std::size_t first = 0;
  while (!sameAsciiName(names[first], lower)) ++first;
  std::string expected = readFile(satellite::kSatelliteNameFile);
  expected.replace(256 * first, 256, shortField(lower, 255));
  HOLDS(satellite::RegisterSatelliteNameOnce(files, lower) == 0);
  HOLDS(readFile(satellite::kSatelliteNameFile) == expected);
  HOLDS(lowestFreeDescriptor() == descriptors);
  return {};
}

std::string CheckStationData(std::string_view bytes) {
  writeFile(logbook::kStationsFile, bytes);
  const int descriptors = lowestFreeDescriptor();
  platform::Files files;
  logbook::StationData station;
  station.ownCall = "unset";
  const logbook::StationData unset = station;
  int code = 0;
  {
    // Opened as the log sheets open it; the reader closes it when all went
    // well, else it is closed as it goes out of scope.
    platform::RecordFile file(files, logbook::kStationsFile, 31);
    HOLDS(file.Reset(platform::Access::Read) == 0);
    code = logbook::ReadStationData(file, station);
    HOLDS(code != 0 || !file.IsOpen());
  }
  if (bytes.size() < 186) {
    HOLDS(code == platform::kDiskReadError);
    HOLDS(station == unset);
  } else {
    HOLDS(code == 0);
    const std::string fields[6] = {station.ownerName,      station.street,  station.town,
                                   station.stationLocator, station.txPower, station.ownCall};
    for (std::size_t i = 0; i < 6; ++i) HOLDS(fields[i] == shortText(bytes, 31 * i, 30));
  }
  HOLDS(readFile(logbook::kStationsFile) == bytes);
  HOLDS(lowestFreeDescriptor() == descriptors);
  return {};
}

std::string CheckLogbook(std::string_view log, std::string_view index) {
  writeFile(logbook::kLogFile, log);
  writeFile(logbook::kLogIndexFile, index);
  const int descriptors = lowestFreeDescriptor();
  const std::size_t qsos = log.size() / kQsoBytes;
  const std::size_t keys = index.size() / kCallKeyBytes;
  // The calls the index must hold are the records': log.idx is kept when it
  // holds each QSO's call, else it is rebuilt and then holds exactly them.
  std::vector<std::string> calls;
  std::string rebuilt;
  bool agrees = keys == qsos;
  for (std::size_t i = 0; i < qsos; ++i) {
    calls.push_back(shortText(log, kQsoBytes * i, 8));
    agrees = agrees && shortText(index, kCallKeyBytes * i, 8) == calls.back();
    rebuilt += shortField(calls.back(), 8);
  }
  const std::string indexAfter = agrees ? std::string(index) : rebuilt;

  // After a rebuild a second start finds the two files agreeing.
  const int starts = agrees ? 1 : 2;
  for (int start = 1; start <= starts; ++start) {
    QuietMachine& m = QuietMachine::Shared();
    m.CountKeysAgain();
    shell::Program p(m.Machine());
    HOLDS(logbook::PrepareCallIndex(p));
    HOLDS(m.KeysRead() == 0);
    HOLDS(p.QsoCount >= 0 && static_cast<std::size_t>(p.QsoCount) == qsos);
    HOLDS(p.CallIndex == calls);
    HOLDS(readFile(logbook::kLogFile) == log);
    HOLDS(readFile(logbook::kLogIndexFile) == indexAfter);
    if (start > 1) continue;

    // Every QSO reads back with its fields as the bytes hold them; the
    // one after the last does not exist.
    logbook::QsoFiles files(p.machine.Disk());
    HOLDS(logbook::OpenQsoFiles(p, files));
    for (std::size_t i = 0; i < qsos; ++i) {
      logbook::QsoRecord qso;
      HOLDS(logbook::ReadQso(files.log, static_cast<int32_t>(i + 1), qso) == 0);
      const std::array<std::string, 11> fields = qsoFields(qso);
      for (std::size_t f = 0; f < fields.size(); ++f)
        HOLDS(fields[f] == shortText(log.substr(kQsoBytes * i, kQsoBytes), kQsoLayout[f].first,
                                     kQsoLayout[f].second));
    }
    logbook::QsoRecord past;
    HOLDS(logbook::ReadQso(files.log, static_cast<int32_t>(qsos + 1), past) ==
          platform::kDiskReadError);
    logbook::CloseQsoFiles(p, files);
    HOLDS(m.KeysRead() == 0);
  }
  HOLDS(lowestFreeDescriptor() == descriptors);
  return {};
}

std::string CheckCardFile(std::string_view data, std::string_view index) {
  writeFile(cardfile::kCardDataFile, data);
  writeFile(cardfile::kCardIndexFile, index);
  const int descriptors = lowestFreeDescriptor();
  const std::size_t cards = data.size() / kCardBytes;
  const std::size_t keys = index.size() / kCardKeyBytes;
  // The first sixteen characters of each card's field 2: datei.idx is kept
  // when it holds them, else it is rebuilt and then holds exactly them.
  std::vector<std::string> expected;
  std::string rebuilt;
  bool agrees = keys == cards;
  for (std::size_t i = 0; i < cards; ++i) {
    expected.push_back(shortText(data, kCardBytes * i + kCardFieldBytes, 52).substr(0, 16));
    agrees = agrees && shortText(index, kCardKeyBytes * i, 16) == expected.back();
    rebuilt += shortField(expected.back(), 16);
  }
  const std::string indexAfter = agrees ? std::string(index) : rebuilt;

  const int starts = agrees ? 1 : 2;
  for (int start = 1; start <= starts; ++start) {
    QuietMachine& m = QuietMachine::Shared();
    m.CountKeysAgain();
    shell::Program p(m.Machine());
    cardfile::CardFile c;
    cardfile::PrepareCardIndex(p, c);
    HOLDS(m.KeysRead() == 0);
    HOLDS(c.CardCount >= 0 && static_cast<std::size_t>(c.CardCount) == cards);
    HOLDS(c.CardIndex == expected);
    HOLDS(readFile(cardfile::kCardDataFile) == data);
    HOLDS(readFile(cardfile::kCardIndexFile) == indexAfter);
    if (start > 1) continue;

    platform::RecordFile file(p.machine.Disk(), cardfile::kCardDataFile, kCardBytes);
    HOLDS(file.Reset(platform::Access::Read) == 0);
    for (std::size_t i = 0; i < cards; ++i) {
      cardfile::CardRecord card;
      HOLDS(cardfile::ReadCard(p, file, static_cast<int>(i + 1), card));
      for (std::size_t k = 0; k < 12; ++k)
        HOLDS(card.fields[k] == shortText(data, kCardBytes * i + kCardFieldBytes * k, 52));
    }
    HOLDS(file.Close() == 0);
    HOLDS(m.KeysRead() == 0);
  }
  HOLDS(lowestFreeDescriptor() == descriptors);
  return {};
}

std::string CheckCardMask(std::string_view bytes) {
  writeFile(cardfile::kCardMaskFile, bytes);
  const int descriptors = lowestFreeDescriptor();
  QuietMachine& m = QuietMachine::Shared();
  m.CountKeysAgain();
  shell::Program p(m.Machine());
  cardfile::CardFile c;
  c.mask.Label(1) = "unset";
  cardfile::LoadCardMask(p, c);
  if (bytes.size() < kMaskBytes) {
    // Unreadable: the error window, once, and no labels.
    HOLDS(m.KeysRead() == 1);
    HOLDS(p.LastIoResult == platform::kDiskReadError);
    for (const std::string& label : c.mask.labels) HOLDS(label.empty());
  } else {
    HOLDS(m.KeysRead() == 0);
    for (std::size_t k = 0; k < 12; ++k)
      HOLDS(c.mask.labels[k] == shortText(bytes, kMaskLabelBytes * k, 26));
  }
  HOLDS(readFile(cardfile::kCardMaskFile) == bytes);
  HOLDS(lowestFreeDescriptor() == descriptors);
  return {};
}

std::string CheckTwoLineElements(std::string_view text) {
  const orbit::TleReadResult read = orbit::ReadTwoLineElements(text);
  const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  int previous = 0;
  for (const orbit::TwoLineElementSet& set : read.Sets) {
    // In text order, each set's lines within the text, its name before it.
    HOLDS(set.FirstLine > previous && set.FirstLine < lines);
    HOLDS(set.NameLine == 0 || (set.NameLine > previous && set.NameLine < set.FirstLine));
    previous = set.FirstLine;
    HOLDS(set.CatalogNumber.size() <= 5);
    const double numbers[] = {set.EpochDay,     set.MeanMotionDot, set.MeanMotionDdot,
                              set.Bstar,        set.Inclination,   set.Raan,
                              set.Eccentricity, set.ArgPerigee,    set.MeanAnomaly,
                              set.MeanMotion,   set.Revolution};
    for (double x : numbers) HOLDS(std::isfinite(x));
    const std::string name = orbit::OwnSatelliteNameFrom(set.Name);
    HOLDS(name.empty() || (name.size() <= 8 && orbit::IsOwnSatelliteName(name)));

    // What the conversion takes, the entry screen would have taken, and
    // it stores as an element file that reads back bit for bit.
    orbit::KeplerElementSet elements;
    orbit::TleRefusal refusal;
    if (!orbit::ToKeplerElementSet(set, elements, refusal)) {
      HOLDS(refusal.Field >= orbit::kFirstElementField &&
            refusal.Field <= orbit::kLastElementField);
      HOLDS(!orbit::AcceptsElementValue(refusal.Field, refusal.Value, false));
      continue;
    }
    for (int field = orbit::kFirstElementField; field <= orbit::kLastElementField; ++field)
      HOLDS(orbit::AcceptsElementValue(field, orbit::ElementField(elements, field), false));
    const std::string bytes = orbit::PackElementSet(elements);
    HOLDS(bytes.size() == 128);
    orbit::KeplerElementSet back;
    HOLDS(orbit::UnpackElementSet(bytes, back));
    HOLDS(orbit::PackElementSet(back) == bytes);
    for (std::size_t i = 0; i < 16; ++i)
      HOLDS(std::isfinite(std::bit_cast<double>(littleEndian64(bytes, 8 * i))));
  }
  for (const orbit::TleReadError& e : read.Errors) {
    HOLDS(e.Line >= 1 && e.Line <= lines);
    // The columns a message quotes lie within the line, their text as long.
    if (e.Fault == orbit::TleFault::FieldUnreadable || e.Fault == orbit::TleFault::ColumnNotBlank)
      HOLDS(e.FirstColumn >= 1 && e.FirstColumn <= e.LastColumn &&
            e.LastColumn <= orbit::kTleLineLength);
    if (e.Fault == orbit::TleFault::FieldUnreadable)
      HOLDS(e.Text.size() == e.LastColumn - e.FirstColumn + 1);
    if (e.Fault == orbit::TleFault::Checksum) HOLDS(e.Text.size() == 1 && e.Sum >= 0 && e.Sum <= 9);
    if (e.Fault == orbit::TleFault::LineLength) HOLDS(e.Length != orbit::kTleLineLength);
  }
  return {};
}

std::string CheckKeptValues(std::string_view bytes) {
  namespace adif = logbook::adif;
  // Three QSOs; the file may or may not hold their records.
  std::string log;
  for (const char* call : {"QQ1AB", "DL/QQ1AB", "QQ3CD"}) {
    logbook::QsoRecord q;
    q.call = call;
    q.date = "22.12.26";
    q.utcTime = "1130";
    q.frequency = "14.2";
    q.mode = "SSB";
    log += logbook::PackQsoRecord(q);
  }
  writeFile(logbook::kLogFile, log);
  writeFile(logbook::kLogIndexFile, "");
  writeFile(logbook::kKeptFile, bytes);
  const int descriptors = lowestFreeDescriptor();
  platform::Files files;
  logbook::KeptValues kept;
  HOLDS(logbook::ReadKeptValues(files, {}, kept) == 0);
  HOLDS(lowestFreeDescriptor() == descriptors);
  HOLDS(kept.bytes == static_cast<int64_t>(bytes.size()));
  HOLDS(kept.wholeLines == (bytes.empty() || bytes.back() == '\n'));
  // Only what a line whole and unchanged says is taken: each entry's lines
  // stand in the file as the writer writes them.
  const std::size_t lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  std::size_t taken = 0;
  for (const auto& [number, qso] : kept.qsos) {
    HOLDS(number >= 1 && qso.record.size() == logbook::kQsoRecordSize);
    const std::string entry = logbook::FormatKeptEntry(number, qso.record, qso.fields);
    std::size_t from = 0;
    for (std::size_t end; (end = entry.find('\n', from)) != std::string::npos; from = end + 1) {
      const std::string_view line = std::string_view(entry).substr(from, end - from + 1);
      HOLDS(bytes.find(line) != std::string_view::npos);
      ++taken;
    }
    for (const adif::Field& f : qso.fields) HOLDS(!f.name.empty() && f.type.empty());
  }
  HOLDS(taken + static_cast<std::size_t>(kept.damagedLines + kept.strayFields) <= lines + 1);
  // The export goes on whatever the file holds, each QSO once.
  adif::ExportRequest request;
  request.createdTimestamp = "20261222 110000";
  adif::ExportReport report;
  HOLDS(adif::ExportLog(files, request, report));
  HOLDS(report.written == 3);
  HOLDS(report.withKeptValues <= static_cast<int64_t>(kept.qsos.size()));
  HOLDS(lowestFreeDescriptor() == descriptors);
  HOLDS(readFile(logbook::kKeptFile) == bytes);
  return {};
}

std::string CheckAdifImport(std::string_view text) {
  namespace adif = logbook::adif;
  adif::Document document;
  adif::ParseError error;
  const bool parsed = adif::ParseDocument(text, document, error);
  if (!parsed) {
    HOLDS(error.offset <= text.size() && error.line >= 1 && error.column >= 1);
    HOLDS(!error.message.empty() && !adif::DescribeError(error).empty());
  }
  for (const adif::Record& record : document.records) {
    // A QSO taken never runs over a field of the logbook's record, and
    // exported and imported again it comes back the same.
    const adif::ImportedQso imported = adif::ImportQso(record);
    if (!imported.qso) {
      HOLDS(!imported.refusal.empty());
      continue;
    }
    const logbook::QsoRecord& q = *imported.qso;
    const std::array<std::string, 11> fields = qsoFields(q);
    for (std::size_t f = 0; f < fields.size(); ++f) HOLDS(fields[f].size() <= kQsoLayout[f].second);
    // Export writes umlauts and other bytes beyond ASCII as ASCII letters
    // ("MÜLLER" as "MUELLER"), so that part is left to a QSO of printable
    // ASCII. Application fields of a foreign file may hold what the entry
    // screen never stores (a call in lower case, a date in ADIF form), which
    // the first export and import put into its forms; from then on the QSO
    // comes back unchanged.
    bool printable = true;
    for (const std::string& field : fields)
      for (char c : field) printable = printable && c >= ' ' && c <= '~';
    if (!printable) continue;
    const adif::ImportedQso again = adif::ImportQso(adif::ExportQso(q, nullptr).record);
    HOLDS(again.qso);
    const adif::ImportedQso third = adif::ImportQso(adif::ExportQso(*again.qso, nullptr).record);
    HOLDS(third.qso && *third.qso == *again.qso);
  }

  // Imported into an empty logbook: as many QSOs and keys as it says were
  // taken, in files the next start reads without a rebuild.
  writeFile(logbook::kLogFile, "");
  writeFile(logbook::kLogIndexFile, "");
  const int descriptors = lowestFreeDescriptor();
  QuietMachine& m = QuietMachine::Shared();
  adif::ImportReport report;
  const bool imported = adif::ImportLog(m.Machine().Disk(), text, report);
  HOLDS(lowestFreeDescriptor() == descriptors);
  HOLDS(imported || !parsed || !report.failure.empty());
  if (!parsed) HOLDS(!imported);
  const std::string log = readFile(logbook::kLogFile);
  const std::string index = readFile(logbook::kLogIndexFile);
  HOLDS(report.imported >= 0 &&
        log.size() == kQsoBytes * static_cast<std::size_t>(report.imported));
  HOLDS(index.size() == kCallKeyBytes * static_cast<std::size_t>(report.imported));
  HOLDS(report.imported + report.duplicates + report.refused <=
        static_cast<int64_t>(document.records.size()));
  return CheckLogbook(log, index);
}

std::string CheckTwoLineFile(std::string_view text) {
  static const std::string kLines =
      "1 25544U 98067A   26314.17503267  .00009346  00000+0  17575-3 0  9996\n"
      "2 25544  51.6322 297.6644 0007292   8.9462 351.1656 15.49289712594382\n";
  orbit::KeplerElementSet imported;
  orbit::TleRefusal refusal;
  HOLDS(
      orbit::ToKeplerElementSet(orbit::ReadTwoLineElements(kLines).Sets.at(0), imported, refusal));
  writeFile(kTwoLineElementFileName, orbit::PackElementSet(imported));
  writeFile("ISS.TLE", text);
  const int descriptors = lowestFreeDescriptor();
  QuietMachine& m = QuietMachine::Shared();
  m.CountKeysAgain();
  shell::Program p(m.Machine());
  satellite::SatelliteContext ctx;
  ctx.DataFileName = kTwoLineElementFileName;
  ctx.SatelliteName = "ISS";
  const int64_t before = m.Machine().DosClock().NowMicros();
  HOLDS(satellite::LoadElementSet(p, ctx));
  HOLDS(m.KeysRead() == 0);
  // The two-second message exactly when the two lines do not give SGP4.
  const int64_t waited = m.Machine().DosClock().NowMicros() - before;
  HOLDS(waited == (orbit::IsModelFault(ctx.Model.choice) ? 2'000'000 : 0));
  const orbit::TleReadResult read = orbit::ReadTwoLineElements(text);
  if (ctx.Model.UsesSgp4()) {
    // Only the one set of the element file chooses SGP4 (written in any
    // way that reads as it: "+.00009346" for ".00009346").
    HOLDS(read.Errors.empty() && read.Sets.size() == 1);
    orbit::KeplerElementSet fromText;
    HOLDS(orbit::ToKeplerElementSet(read.Sets[0], fromText, refusal));
    HOLDS(orbit::PackElementSet(fromText) == orbit::PackElementSet(imported));
    HOLDS(ctx.Model.sgp4.model.error == orbit::Sgp4Error::kNone);
  }
  if (text.size() > static_cast<std::size_t>(satellite::kTwoLineFileLimit))
    HOLDS(ctx.Model.choice == orbit::ModelChoice::kTwoLinesUnreadable);
  // Whichever model, the screens' figures are numbers, a day and a year
  // after the epoch (SGP4 has the ISS decayed by then: the own model).
  p.CurrentMonth = 11;
  p.CurrentYearSince1900 = 126;
  ctx.Site = satellite::SiteAt("JO62QM");
  satellite::SetObserver(ctx);
  for (int day : {11, 30}) {
    p.CurrentDay = day;
    satellite::PrepareOrbit(p, ctx);
    ctx.UtcHours = 20.5;
    satellite::ComputePosition(p, ctx);
    const orbit::OrbitState& o = ctx.Orbit;
    for (double x : {o.Azimuth, o.Elevation, o.SatLatitude, o.SatLongitude, o.Height, o.Velocity,
                     o.BridgeDistance, o.GroundRange, o.OrbitNumber, o.MaUnits, o.Squint})
      HOLDS(std::isfinite(x));
  }
  HOLDS(readFile("ISS.TLE") == text);
  HOLDS(lowestFreeDescriptor() == descriptors);
  return {};
}

}  // namespace fuzz
