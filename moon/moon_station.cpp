/*
 * Gives the station its moon target and a way to find the next moonrise. The site is worked out
 * once, from the program's own locator, at construction. Each Follow call sets the station up,
 * takes the clock's whole second, and passes on the moon's look and range rate for it, with a rise
 * search that starts from that second.
 */
#include "moon/moon_station.h"

#include <cmath>

#include "moon/moon_distance.h"
#include "station/next_pass.h"

namespace moon {
namespace {

// The moon moves slowly enough across the sky for a scan in these steps.
constexpr double kMoonScanStepSeconds = 600;

}  // namespace

station::Target MoonTarget(const orbit::GroundStation& site, double unixSeconds) {
  const orbit::LookAngles look = TopocentricMoonLook(site, unixSeconds);
  const MoonRange range = TopocentricMoonRange(site, unixSeconds);
  // Metres per second become kilometres per second here.
  return {look.azimuthDeg, look.elevationDeg, range.rangeRateMs / 1000.0};
}

MoonStation::MoonStation(shell::Program& p)
    : station_(p.machine, station::SettingsFromEnvironment(), station::kMoonName),
      site_(LocatorStation(p.OwnLocator)) {}

void MoonStation::Follow(shell::Program& p) {
  if (!station_.SetUp()) return;
  const double now = std::floor(static_cast<double>(p.machine.DosClock().NowMicros()) / 1e6);
  // The search captures now by value, so rises count from the same second as the target.
  const auto nextRise = [this, now](double minElevation) -> std::optional<double> {
    const std::optional<station::Rise> rise = station::FindNextRise(
        [this, now](double s) {
          // The search hands over seconds after now, not absolute time.
          const orbit::LookAngles look = TopocentricMoonLook(site_, now + s);
          return station::AzimuthElevation{look.azimuthDeg, look.elevationDeg};
        },
        minElevation, kMoonScanStepSeconds);
    return rise ? std::optional<double>(rise->azimuthDeg) : std::nullopt;
  };
  station_.Follow(MoonTarget(site_, now), nextRise);
}

}  // namespace moon
