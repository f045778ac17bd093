// The station behind a tracking screen: the rotator and the radio, each
// through its daemon, followed once a clock second, their state shown on
// the screen's row 25 (outside its frame, which the tracking screen and
// the EME clock display leave blank) and written to station.log on every
// change. Nothing is shown, sent or written when neither is set up.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"
#include "station/radio_controller.h"
#include "station/rotator_controller.h"
#include "station/settings.h"

namespace station {

inline constexpr int kStateRow = 25;
inline constexpr int kStateFirstColumn = 1;
inline constexpr int kStateWidth = 79;  // the last cell of the screen stays untouched
inline constexpr int kRadioStateOffset = 40;

class Station {
 public:
  // targetName: the satellite as the menus name it, or kMoonName; its
  // line of transponder.txt is read now.
  Station(platform::Machine& machine, const StationSettings& settings, std::string_view targetName);
  ~Station();
  Station(const Station&) = delete;
  Station& operator=(const Station&) = delete;

  // Once a clock second, at most 2 x kBudgetMilliseconds.
  void Follow(const Target& target, const NextAosAzimuth& nextAos);
  // Nothing more is sent; the connections are closed and the state line
  // leaves the screen. Following again starts afresh.
  void Stop();

  bool SetUp() const { return setUp_; }
  // The line for row 25, CP437, kStateWidth characters.
  std::string StateLine() const;
  LinkStatus RotatorStatus() const { return rotator_.Status(); }
  LinkStatus RadioStatus() const { return radio_.Status(); }

 private:
  void log(std::string_view text);
  void logChanges();
  void show();
  bool showing(const std::string& line) const;

  platform::Machine& machine_;
  bool setUp_;
  std::vector<int> badTransponderLines_;
  std::optional<Transponder> transponder_;
  std::string targetName_;               // UTF-8
  std::string rotatorName_, radioName_;  // for the log: "Rotor 127.0.0.1:4533"
  RotatorController rotator_;
  RadioController radio_;
  LinkStatus loggedRotator_, loggedRadio_;
  bool following_ = false;
  std::string shownLine_;  // what show() wrote last, empty before
};

}  // namespace station
