/*
 * Steps through the scan window until the target is up, then bisects.
 */
#include "station/next_pass.h"

namespace station {

std::optional<Rise> FindNextRise(const PositionAt& position, double minElevationDeg,
                                 double stepSeconds) {
  if (position(0).elevationDeg >= minElevationDeg) return std::nullopt;
  double below = 0;
  for (double t = stepSeconds; t <= kAosScanSeconds; t += stepSeconds) {
    if (position(t).elevationDeg < minElevationDeg) {
      below = t;
      continue;
    }
    double above = t;
    // The left end stays below the elevation and the right end at or above it. A bracket of 30 s
    // shrinks in five halvings to 0.9375 s.
    while (above - below > 1) {
      const double middle = (above + below) / 2;
      (position(middle).elevationDeg >= minElevationDeg ? above : below) = middle;
    }
    return Rise{above, position(above).azimuthDeg};
  }
  return std::nullopt;
}

}  // namespace station
