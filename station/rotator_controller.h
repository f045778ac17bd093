// The rotator follows the target: while it is at or above the lowest
// elevation, its azimuth and elevation once a clock second when either has
// moved by more than the step since the last command; below, once, the
// azimuth where the next pass rises, at elevation 0 ("wait at AOS"). A
// rotator that turns past 360 degrees takes the way through north that is
// shorter from where it stands.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "station/daemon_link.h"
#include "station/settings.h"

namespace station {

// Where the screen's target is at the clock second.
struct Target {
  double azimuthDeg = 0;  // 0..360 from north through east
  double elevationDeg = 0;
  double rangeRateKmPerS = 0;  // positive while the distance grows
};

// The azimuth of the next rise above the rotator's lowest elevation within
// 24 hours, or nothing; asked at most once for each time below.
using NextAosAzimuth = std::function<std::optional<double>(double minElevationDeg)>;

// The rotator's azimuth for a target azimuth (0..360): of a and a + 360
// those within [0, azimuthMax], the one nearer the rotator's last azimuth.
double RotatorAzimuth(double azimuthDeg, double azimuthMaxDeg, std::optional<double> lastDeg);

class RotatorController {
 public:
  RotatorController(platform::LineConnection& line, const RotatorSettings& settings);
  void Follow(const Target& target, const NextAosAzimuth& nextAos, int64_t second, Budget& budget);
  void Stop() { link_.Stop(); }
  void Disable(LinkState state) { link_.Disable(state); }
  LinkStatus Status() const { return link_.Status(); }
  const DaemonLink& Link() const { return link_; }
  // What the log should say besides the state changes (where the rotator
  // stood when it was connected); taken once.
  std::vector<std::string> TakeNotes();

 private:
  struct Position {
    double azimuthDeg, elevationDeg;
  };
  bool send(const Position& position, int64_t second, Budget& budget);

  DaemonLink link_;
  RotatorSettings settings_;
  std::optional<Position> lastSent_;
  bool aosAsked_ = false;
  std::optional<double> aosAzimuth_;
  bool aosSent_ = false;
  bool positionAsked_ = false;
  std::vector<std::string> notes_;
};

}  // namespace station
