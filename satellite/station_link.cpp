#include "satellite/station_link.h"

#include "orbit/doppler.h"
#include "station/next_pass.h"

namespace satellite {
namespace {

struct OwnLook {
  station::AzimuthElevation look;
  double rangeKm = 0;
};

OwnLook ownLook(const shell::Program& p, const SatelliteContext& ctx, double secondsLater) {
  const TrackingSite site = SiteAt(p.OwnLocator);
  orbit::OrbitState o = ctx.Orbit;
  orbit::ComputePosition(ctx.Elements, site, CurrentWorkingDate(p),
                         ctx.UtcHours + secondsLater / 3600.0, o);
  return {{o.Azimuth, o.Elevation}, orbit::DopplerAndPathLoss(o, site).SlantRange};
}

}  // namespace

station::AzimuthElevation OwnStationLook(const shell::Program& p, const SatelliteContext& ctx,
                                         double secondsLater) {
  return ownLook(p, ctx, secondsLater).look;
}

station::Target OwnStationTarget(const shell::Program& p, const SatelliteContext& ctx) {
  const OwnLook now = ownLook(p, ctx, 0);
  const double half = kRangeRateSpanSeconds / 2;
  const double rate =
      (ownLook(p, ctx, half).rangeKm - ownLook(p, ctx, -half).rangeKm) / kRangeRateSpanSeconds;
  return {now.look.azimuthDeg, now.look.elevationDeg, rate};
}

TrackingStation::TrackingStation(shell::Program& p, const SatelliteContext& ctx)
    : station_(p.machine, station::SettingsFromEnvironment(), ctx.SatelliteName) {}

void TrackingStation::AfterStep(shell::Program& p, const SatelliteContext& ctx) {
  if (!station_.SetUp() || ctx.Texts.UtcText == followed_) return;
  followed_ = ctx.Texts.UtcText;
  const auto nextRise = [&p, &ctx](double minElevation) -> std::optional<double> {
    const std::optional<station::Rise> rise = station::FindNextRise(
        [&p, &ctx](double s) { return OwnStationLook(p, ctx, s); }, minElevation);
    return rise ? std::optional<double>(rise->azimuthDeg) : std::nullopt;
  };
  station_.Follow(OwnStationTarget(p, ctx), nextRise);
}

}  // namespace satellite
