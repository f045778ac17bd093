// Where the next pass rises, found by a coarse scan of the screen's own
// position function: steps of kAosScanStepSeconds through the next 24
// hours to the first one at or above the elevation, then halved down to a
// second. A pass shorter than a step above that elevation can be missed;
// the rotator then simply waits for the one after.
#pragma once

#include <functional>
#include <optional>

namespace station {

inline constexpr double kAosScanStepSeconds = 30;
inline constexpr double kAosScanSeconds = 24 * 3600;

struct AzimuthElevation {
  double azimuthDeg = 0;
  double elevationDeg = 0;
};
// The target seen at a time, seconds after now.
using PositionAt = std::function<AzimuthElevation(double secondsFromNow)>;

struct Rise {
  double secondsFromNow = 0;
  double azimuthDeg = 0;
};
// The first moment after now at which the target climbs to minElevationDeg
// from below it, within 24 hours; nothing when it never does, or when it
// is up already now.
// A slow target (the moon) may be scanned in longer steps.
std::optional<Rise> FindNextRise(const PositionAt& position, double minElevationDeg,
                                 double stepSeconds = kAosScanStepSeconds);

}  // namespace station
