/*
 * Joins the two controllers to the screen and the log. Each Follow gives the rotator and then the
 * radio its turn, logs what has changed, and redraws the state line if needed. The first Follow
 * after construction or after Stop writes the opening lines of the log; Stop closes both links and
 * clears the row. Text for the log is UTF-8, text for the screen CP437, and names are converted
 * where they cross over.
 */
#include "station/station.h"

#include "platform/cp437.h"
#include "station/station_log.h"

namespace station {
namespace {

// The name for the log, with the brackets of an IPv6 host put back: "Rotor [::1]:4533".
std::string deviceName(const char* device, const std::optional<Endpoint>& endpoint) {
  if (!endpoint) return device;
  const bool v6 = endpoint->host.find(':') != std::string::npos;
  return std::string(device) + ' ' + (v6 ? "[" + endpoint->host + "]" : endpoint->host) + ':' +
         std::to_string(endpoint->port);
}

// A fault counts as set up, so that a mistyped setting shows on the screen and in the log instead
// of looking like no device at all.
bool anythingSetUp(const StationSettings& s) {
  return s.rotator.endpoint || s.rig.endpoint || !s.rotatorFault.empty() || !s.rigFault.empty();
}

// The target's line of transponder.txt, read only for a radio.
std::optional<Transponder> transponderFor(platform::Files& files, const StationSettings& settings,
                                          std::string_view name, std::vector<int>& badLines) {
  if (!settings.rig.endpoint) return std::nullopt;
  int result = 0;
  // The result is not looked at: a file that cannot be read gives an empty list, and so no
  // transponder.
  const TransponderList list = LoadTransponders(files, result);
  badLines = list.badLines;
  const Transponder* t = FindTransponder(list, name);
  // Copied, because t points into the list, which ends with this function.
  return t ? std::optional<Transponder>(*t) : std::nullopt;
}

// "Rotor: verbunden" in its half of the line.
std::string half(std::string_view device, const LinkStatus& status, std::size_t width) {
  // Converted before the resize, so that the width counts screen cells; in UTF-8 the "ä" of
  // "Funkgerät" would take two. Longer texts are cut, shorter ones padded.
  std::string text = platform::Cp(std::string(device) + ": " + StatusText(status));
  text.resize(width, ' ');
  return text;
}

}  // namespace

// The members are initialised in the order of the class: badTransponderLines_ must stand before
// transponder_, whose initialiser fills it, and transponder_ before radio_, which gets a copy of
// it.
Station::Station(platform::Machine& machine, const StationSettings& settings,
                 std::string_view targetName)
    : machine_(machine),
      setUp_(anythingSetUp(settings)),
      transponder_(transponderFor(machine.Disk(), settings, targetName, badTransponderLines_)),
      targetName_(platform::CpToUtf8(targetName)),
      rotatorName_(deviceName("Rotor", settings.rotator.endpoint)),
      radioName_(deviceName("Funkgerät", settings.rig.endpoint)),
      rotator_(machine.RotatorLine(), settings.rotator),
      radio_(machine.RigLine(), settings.rig, transponder_, targetName == kMoonName) {
  // The faulty device has already lost its endpoint in ReadSettings; this gives its link the
  // reason to show.
  if (!settings.rotatorFault.empty()) rotator_.Disable(LinkState::kBadSetting);
  if (!settings.rigFault.empty()) radio_.Disable(LinkState::kBadSetting);
}

Station::~Station() {
  Stop();
}

void Station::log(std::string_view text) {
  AppendStationLog(machine_.Disk(), machine_.DosClock().NowMicros(), text);
}

std::string Station::StateLine() const {
  // The rotator gets 40 cells and the radio the other 39.
  const std::size_t first = kRadioStateOffset;
  return half("Rotor", rotator_.Status(), first) +
         half("Funkgerät", radio_.Status(), kStateWidth - first);
}

// Compares with the screen itself, not with a remembered line. The cast matters for characters
// above 127, which are negative where char is signed and would never equal a cell.
bool Station::showing(const std::string& line) const {
  const platform::TextScreen& screen = machine_.Screen();
  for (int i = 0; i < kStateWidth; ++i)
    if (screen.GetCell(kStateFirstColumn + i, kStateRow).ch !=
        static_cast<uint8_t>(line[static_cast<std::size_t>(i)]))
      return false;
  return true;
}

void Station::show() {
  const std::string line = StateLine();
  // An unchanged row is not written again, but one that something else has drawn over is restored
  // at the next call.
  if (showing(line)) return;
  platform::TextScreen& screen = machine_.Screen();
  // In the colours of the screen's frame just above.
  const uint8_t attr = screen.GetCell(kStateFirstColumn, kStateRow - 1).attr;
  for (int i = 0; i < kStateWidth; ++i)
    screen.SetCell(kStateFirstColumn + i, kStateRow,
                   {static_cast<uint8_t>(line[static_cast<std::size_t>(i)]), attr});
  shownLine_ = line;
}

// A state is logged when it differs from the one logged last, so a long unchanged spell gives a
// single line. Taking the notes empties them, so each is written once.
void Station::logChanges() {
  if (rotator_.Status() != loggedRotator_) {
    loggedRotator_ = rotator_.Status();
    log(rotatorName_ + ": " + StatusText(loggedRotator_));
  }
  for (const std::string& note : rotator_.TakeNotes()) log(rotatorName_ + ": " + note);
  if (radio_.Status() != loggedRadio_) {
    loggedRadio_ = radio_.Status();
    log(radioName_ + ": " + StatusText(loggedRadio_));
  }
  for (const std::string& note : radio_.TakeNotes()) log(radioName_ + ": " + note);
}

void Station::Follow(const Target& target, const NextAosAzimuth& nextAos) {
  if (!setUp_) return;
  if (!following_) {
    following_ = true;
    // Back to the default state, so that after a Stop the states are logged anew even if they are
    // the same as before.
    loggedRotator_ = loggedRadio_ = LinkStatus{};
    log("Verfolgung von " + targetName_);
    for (int line : badTransponderLines_)
      log(std::string(kTransponderFile) + ": Zeile " + std::to_string(line) + " übergangen");
    if (transponder_)
      log(radioName_ + ": " + platform::CpToUtf8(transponder_->name) + " " +
          DecimalText(transponder_->downlinkMhz, 6) + " MHz" +
          (transponder_->uplinkMhz ? ", Sender " + DecimalText(*transponder_->uplinkMhz, 6) + " MHz"
                                   : ""));
  }
  const int64_t second = machine_.DosClock().NowMicros() / 1'000'000;
  {
    // Each device has a budget of its own: a rotator daemon that is slow to answer uses up none of
    // the radio's time.
    Budget budget(machine_.DosClock(), kBudgetMilliseconds);
    rotator_.Follow(target, nextAos, second, budget);
  }
  {
    Budget budget(machine_.DosClock(), kBudgetMilliseconds);
    radio_.Follow(target.rangeRateKmPerS, second, budget);
  }
  logChanges();
  show();
}

void Station::Stop() {
  // Makes a second call harmless, such as the destructor's after an explicit Stop, and keeps the
  // closing line from being logged twice.
  if (!following_) return;
  following_ = false;
  rotator_.Stop();
  radio_.Stop();
  log("Bildschirm verlassen, nichts wird mehr gesendet");
  // The row is blanked only while it still holds the station's line; a screen drawn since then
  // keeps its text. The colours stay, only the characters go.
  if (!shownLine_.empty() && showing(shownLine_)) {
    platform::TextScreen& screen = machine_.Screen();
    for (int i = 0; i < kStateWidth; ++i) {
      platform::Cell cell = screen.GetCell(kStateFirstColumn + i, kStateRow);
      cell.ch = ' ';
      screen.SetCell(kStateFirstColumn + i, kStateRow, cell);
    }
  }
  shownLine_.clear();
}

}  // namespace station
