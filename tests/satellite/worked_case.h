// The worked element set (tests/orbit/worked_case.h) as the satellite
// screens' tests load it, seen from JO40AA.
#pragma once

#include "satellite/satellite_context.h"
#include "tests/orbit/worked_case.h"
#include "tests/support/fake_machine.h"

namespace satellite {

using orbit::WorkedElements;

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
