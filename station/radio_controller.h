// The radio follows the doppler shift: the receive frequency of the
// downlink f(1 - rdot/c), the transmit frequency (split) of the uplink
// f(1 + rdot/c), each sent once a clock second when it has changed by more
// than the step since it was last sent. For the moon the receiver hears the
// own echo, shifted twice: f(1 - 2 rdot/c); the transmitter stays on the
// operating frequency.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "station/daemon_link.h"
#include "station/settings.h"
#include "station/transponders.h"

namespace station {

inline constexpr double kSpeedOfLightKmPerS = 299792.458;
// The name of the transponder.txt line with the operating frequency of EME.
inline constexpr char kMoonName[] = "MOON";

struct Tuning {
  int64_t receiveHz = 0;
  std::optional<int64_t> transmitHz;
  bool operator==(const Tuning&) const = default;
};
// Whole hertz, rounded.
Tuning SatelliteTuning(const Transponder& t, double rangeRateKmPerS);
Tuning EchoTuning(const Transponder& t, double rangeRateKmPerS);

class RadioController {
 public:
  // transponder: the line for the target, none when transponder.txt has
  // none (the radio then stays untouched); echo: the target is the moon.
  RadioController(platform::LineConnection& line, const RigSettings& settings,
                  std::optional<Transponder> transponder, bool echo);
  void Follow(double rangeRateKmPerS, int64_t second, Budget& budget);
  void Stop() { link_.Stop(); }
  void Disable(LinkState state) { link_.Disable(state); }
  LinkStatus Status() const { return link_.Status(); }
  const DaemonLink& Link() const { return link_; }
  std::vector<std::string> TakeNotes();

 private:
  DaemonLink link_;
  RigSettings settings_;
  std::optional<Transponder> transponder_;
  bool echo_;
  std::optional<int64_t> lastReceive_, lastTransmit_;
  bool frequencyAsked_ = false;
  std::vector<std::string> notes_;
};

}  // namespace station
