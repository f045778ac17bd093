// The tracking screen's station: the rotator and the radio follow the
// satellite as the own station sees it (whichever DX place the screen
// shows), once for each second the screen computes.
#pragma once

#include <optional>
#include <string>

#include "satellite/satellite_context.h"
#include "shell/program.h"
#include "station/next_pass.h"
#include "station/station.h"

namespace satellite {

// The satellite seen from the own station at ctx.UtcHours plus a number
// of seconds, by the screen's model.
station::AzimuthElevation OwnStationLook(const shell::Program& p, const SatelliteContext& ctx,
                                         double secondsLater);
// The same with the range rate: SGP4's own where it computes the
// satellite, else the difference of the slant range kRangeRateSpan seconds
// apart, centred on the moment.
inline constexpr double kRangeRateSpanSeconds = 10;
station::Target OwnStationTarget(const shell::Program& p, const SatelliteContext& ctx);
// The azimuth where the next pass over the own station rises to
// minElevationDeg within 24 hours of the moment shown (the pass finder of
// the orbit library); nothing when none does or the satellite is up now.
std::optional<double> NextAosAzimuth(const shell::Program& p, const SatelliteContext& ctx,
                                     double minElevationDeg);

class TrackingStation {
 public:
  TrackingStation(shell::Program& p, const SatelliteContext& ctx);
  // After each step of the tracking loop: follows when it showed a new second.
  void AfterStep(shell::Program& p, const SatelliteContext& ctx);
  void Stop() {
    station_.Stop();
    followed_.clear();
  }

 private:
  station::Station station_;
  std::string followed_;  // the clock text of the second followed last
};

}  // namespace satellite
