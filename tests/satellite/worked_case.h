// The worked element set of the satellite tests: a low orbit, epoch
// 16 December 2026 12:00 UTC, seen from JO40AA. Figures for it come from
// propagation_reference.py and tracking_reference.py.
#pragma once

#include "satellite/kepler_elements.h"
#include "satellite/satellite_context.h"
#include "tests/support/fake_machine.h"

namespace satellite {

inline KeplerElementSet WorkedElements() {
  KeplerElementSet e;
  e.Epoch = 126350.5;
  e.Inclination = 51.64;
  e.Raan = 120.5;
  e.Eccentricity = 0.0005;
  e.ArgPerigee = 90.0;
  e.MeanAnomaly = 270.0;
  e.MeanMotion = 15.5;
  e.EpochRevolution = 50000;
  ApplyScheduleDefaults(e);
  DecodeEpochDate(e);
  return e;
}

// The program and the context as the satellite menu leaves them once it
// has loaded the worked set for "ISS" and the own locator JO40AA; the
// default colours, bright values.
inline void UseWorkedSatellite(fake::FakeMachine& m, SatelliteContext& ctx) {
  m.program.ScreenForeground = 7;
  m.program.DisplayType = 3;
  m.program.OwnLocator = "JO40AA";
  ctx.SatelliteName = "ISS";
  ctx.Elements = WorkedElements();
  ctx.FileMeanMotion = ctx.Elements.MeanMotion;
  ctx.Site.ActiveLocator = "JO40AA";
  SetObserver(ctx);
}

}  // namespace satellite
