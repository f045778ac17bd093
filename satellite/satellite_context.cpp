/*
 * Fills the context of a satellite visit and carries it through the two propagation stages. A
 * locator gives the observer, the working date gives the per-date orbit values, and the moment in
 * UtcHours gives a position with its texts. SetObserver needs the locator and the eccentricity in
 * place, and ComputePosition works on the state that PrepareOrbit left in the context. A model
 * error is only stored while computing; ReportModelFault shows it later, when the screen is ready
 * for it.
 */
#include "satellite/satellite_context.h"

#include <cmath>

#include "locator/locator_conversions.h"
#include "satellite/tracking_screen.h"
#include "shell/screen.h"

namespace satellite {

TrackingSite SiteAt(std::string_view locator) {
  TrackingSite site;
  // Only the base part is assigned here, so the locator text has to be set separately and the zone
  // correction keeps its default of 0.
  static_cast<orbit::Observer&>(site) =
      orbit::ObserverAt(static_cast<double>(locator::LocatorLatitude(locator)),
                        static_cast<double>(locator::LocatorLongitude(locator)));
  site.ActiveLocator = std::string(locator);
  return site;
}

void SetObserver(SatelliteContext& ctx) {
  // SiteAt returns a site with zone correction 0, so the old value is carried across the
  // replacement.
  const int16_t zone = ctx.Site.ZoneCorrection;
  ctx.Site = SiteAt(ctx.Site.ActiveLocator);
  ctx.Site.ZoneCorrection = zone;
  ctx.Station = orbit::Sgp4Observer(ctx.Site);
  const double e = ctx.Elements.Eccentricity;
  ctx.Orbit.EccentricityFactor = std::sqrt((1.0 + e) / (1.0 - e));
}

orbit::WorkingDate CurrentWorkingDate(const shell::Program& p) {
  return {p.CurrentDay, p.CurrentMonth, p.CurrentYearSince1900};
}

void PrepareOrbit(shell::Program& p, SatelliteContext& ctx) {
  const orbit::WorkingDate date = CurrentWorkingDate(p);
  ctx.Orbit = orbit::PrepareOrbit(ctx.Elements, ctx.FileMeanMotion, ctx.SatelliteName, date);
  // FileMeanMotion stays untouched, so the undecayed value is still at hand when another date is
  // prepared.
  ctx.Elements.MeanMotion = ctx.Orbit.MeanMotion;
  ctx.Texts = OrbitTexts{};
  SetDateTexts(date, ctx.Texts);
}

void ComputePosition(shell::Program& p, SatelliteContext& ctx) {
  const orbit::WorkingDate date = CurrentWorkingDate(p);
  if (!ctx.Model.UsesSgp4()) {
    orbit::ComputePosition(ctx.Elements, ctx.Site, date, ctx.UtcHours, ctx.Orbit);
  } else {
    const orbit::Sgp4Error error = orbit::ComputeModelPosition(ctx.Model, ctx.Site, ctx.Station,
                                                               date, ctx.UtcHours, ctx.Orbit);
    if (error != orbit::Sgp4Error::kNone && ctx.ModelFaultText.empty())
      ctx.ModelFaultText = Sgp4FaultText(ctx.SatelliteName, error,
                                         DateText(date.Day, date.Month, date.YearSince1900),
                                         FormatClock(ctx.UtcHours));
  }
  SetStepTexts(ctx.Orbit, ctx.UtcHours, ctx.Site.WestLongitude, ctx.Site.ZoneCorrection, ctx.Texts);
}

void ReportModelFault(shell::Program& p, SatelliteContext& ctx, bool asLine) {
  if (ctx.ModelFaultText.empty() || ctx.ModelFaultShown) return;
  ctx.ModelFaultShown = true;
  if (asLine) {
    shell::Write(p, ctx.ModelFaultText + "\r\n");
    return;
  }
  // Writing row 25 moves the cursor, so its position is put back for whatever the screen writes or
  // reads next.
  const int column = p.Screen().WhereX();
  const int row = p.Screen().WhereY();
  shell::WriteCentered(p, ctx.ModelFaultText, kModelFaultRow);
  shell::GotoXY(p, column, row);
}

void ReadClockUtc(shell::Program& p, SatelliteContext& ctx) {
  const platform::Clock& clock = p.machine.DosClock();
  platform::DosDate date = clock.GetDate();
  platform::DosTime time = clock.GetTime();
  // At midnight the date may have turned between the two reads; the time
  // must belong to the date it is used with.
  const platform::DosDate again = clock.GetDate();
  if (again.day != date.day) {
    date = again;
    time = clock.GetTime();
  }
  // 13:30:36 becomes 13 + 0.5 + 0.01 = 13.51 hours.
  ctx.UtcHours = time.hour + time.minute / 60.0 + time.second / 3600.0;
  p.CurrentDay = date.day;
  p.CurrentMonth = date.month;
  p.CurrentYearSince1900 = date.year - 1900;
}

}  // namespace satellite
