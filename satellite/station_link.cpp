/*
 * Computes where the own station sees the satellite, and passes this on to the station once for
 * each new second on the screen. One helper serves all callers: it propagates a copy of the
 * screen's orbit state to a moment some seconds away, so the screen's own values stay as they are.
 * From it come the present direction, the range rate and the samples for the search of the next
 * rise.
 */
#include "satellite/station_link.h"

#include "orbit/doppler.h"
#include "orbit/pass_finder.h"
#include "orbit/sgp4_orbit_state.h"

namespace satellite {
namespace {

struct OwnLook {
  station::AzimuthElevation look;
  double rangeKm = 0;
  bool fromSgp4 = false;
  double rangeRateKmPerS = 0;  // with fromSgp4: the model's own
};

// The satellite from the own station (not the DX place the screen may
// show), by the model the screen computes it with.
OwnLook ownLook(const shell::Program& p, const SatelliteContext& ctx, double secondsLater) {
  const TrackingSite site = SiteAt(p.OwnLocator);
  // The working date stays the same and only the hours run on: 7200 s after 23.5 h is 25.5 h, not
  // 1.5 h of the next day.
  const double hours = ctx.UtcHours + secondsLater / 3600.0;
  orbit::OrbitState o = ctx.Orbit;
  if (ctx.Model.UsesSgp4()) {
    orbit::ComputeModelPosition(ctx.Model, site, orbit::Sgp4Observer(site), CurrentWorkingDate(p),
                                hours, o);
    // Without this flag the slant range is worked out from the state below, and fromSgp4 stays
    // false, which makes OwnStationTarget derive the rate itself.
    if (o.FromSgp4) return {{o.Azimuth, o.Elevation}, o.SlantRange, true, o.RangeRate};
  } else {
    orbit::ComputePosition(ctx.Elements, site, CurrentWorkingDate(p), hours, o);
  }
  return {{o.Azimuth, o.Elevation}, orbit::DopplerAndPathLoss(o, site).SlantRange};
}

}  // namespace

station::AzimuthElevation OwnStationLook(const shell::Program& p, const SatelliteContext& ctx,
                                         double secondsLater) {
  return ownLook(p, ctx, secondsLater).look;
}

station::Target OwnStationTarget(const shell::Program& p, const SatelliteContext& ctx) {
  const OwnLook now = ownLook(p, ctx, 0);
  if (now.fromSgp4) return {now.look.azimuthDeg, now.look.elevationDeg, now.rangeRateKmPerS};
  const double half = kRangeRateSpanSeconds / 2;
  // With 1000 km five seconds before and 1030 km five seconds after, the rate is 30 / 10 = 3 km/s;
  // a growing distance counts as positive.
  const double rate =
      (ownLook(p, ctx, half).rangeKm - ownLook(p, ctx, -half).rangeKm) / kRangeRateSpanSeconds;
  return {now.look.azimuthDeg, now.look.elevationDeg, rate};
}

std::optional<double> NextAosAzimuth(const shell::Program& p, const SatelliteContext& ctx,
                                     double minElevationDeg) {
  orbit::PassSearch search;
  search.from = 0;  // seconds from the moment shown
  search.to = station::kAosScanSeconds;
  search.minElevationDeg = minElevationDeg;
  search.orbit = orbit::PassOrbitOf(ctx.FileMeanMotion, ctx.Elements.Eccentricity);
  const orbit::PassList list = orbit::FindPasses(
      [&p, &ctx](double s) {
        const OwnLook seen = ownLook(p, ctx, s);
        return orbit::PassLook{true, seen.look.azimuthDeg, seen.look.elevationDeg, seen.rangeKm};
      },
      search);
  // A pass already running at the start of the search has no rise to wait for, so it gives
  // nothing, just like an empty list.
  if (list.passes.empty() || list.passes.front().startsAtFrom) return std::nullopt;
  return list.passes.front().aos.azimuthDeg;
}

TrackingStation::TrackingStation(shell::Program& p, const SatelliteContext& ctx)
    : station_(p.machine, station::SettingsFromEnvironment(), ctx.SatelliteName) {}

void TrackingStation::AfterStep(shell::Program& p, const SatelliteContext& ctx) {
  // Several loop steps can fall into the same second; the clock text lets only the first of them
  // through. Stop clears it, so the next step follows again even within that second.
  if (!station_.SetUp() || ctx.Texts.UtcText == followed_) return;
  followed_ = ctx.Texts.UtcText;
  const auto nextRise = [&p, &ctx](double minElevation) {
    return NextAosAzimuth(p, ctx, minElevation);
  };
  station_.Follow(OwnStationTarget(p, ctx), nextRise);
}

}  // namespace satellite
