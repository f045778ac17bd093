// The EME clock display's station: the rotator follows the moon as the
// own station sees it, and the radio listens for the own echo when
// transponder.txt has the line MOON. Once for each second the display
// shows.
#pragma once

#include "orbit/earth_frame.h"
#include "shell/program.h"
#include "station/station.h"

namespace moon {

// Where the own station sees the moon at a moment (seconds since 1970,
// UTC), and the rate of its distance.
station::Target MoonTarget(const orbit::GroundStation& site, double unixSeconds);

class MoonStation {
 public:
  explicit MoonStation(shell::Program& p);
  void Follow(shell::Program& p);
  void Stop() { station_.Stop(); }

 private:
  station::Station station_;
  orbit::GroundStation site_;
};

}  // namespace moon
