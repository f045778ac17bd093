// OSCAR 13's attitude as the squint uses it: the Z axis fixed in space,
// pointing at the earth in the middle of Mode JL; the observer's offset from
// the sub-satellite point added or taken off by the side of the middle and
// of the satellite's meridian. Expected figures: tracking_reference.py.
#include <gtest/gtest.h>

#include "orbit/propagation.h"
#include "tests/orbit/worked_case.h"

namespace orbit {
namespace {

constexpr WorkingDate kDate{17, 12, 126};

TEST(Attitude, SquintOnEachSideOfTheModeJlMiddleAndTheMeridian) {
  const KeplerElementSet elements = WorkedElements();
  const OrbitState prepared = PrepareOrbit(elements, elements.MeanMotion, "OSCAR13", kDate);
  EXPECT_NEAR(prepared.AttitudeOffset, 0.7024223318, 1e-8);
  struct Case {
    const char* locator;
    Observer observer;
    double utcHours;
    double squint;
  };
  const Case cases[] = {
      {"JO40AA", Jo40aa(), 5 + 18 / 60.0, 100.806506471},  // after the middle, observer east
      {"IN50AA", In50aa(), 5 + 18 / 60.0, 220.239319011},  // after, west
      {"JO40AA", Jo40aa(), 4 + 38 / 60.0, 15.148409481},   // before, east
      {"BN00AA", Bn00aa(), 4 + 38 / 60.0, 38.379316420},   // before, west
  };
  for (const Case& c : cases) {
    OrbitState o = prepared;
    ComputePosition(elements, c.observer, kDate, c.utcHours, o);
    EXPECT_NEAR(o.Squint, c.squint, 1e-6) << c.locator << " " << c.utcHours;
  }
}

TEST(Attitude, LobePowerOfBothAntennas) {
  const KeplerElementSet elements = WorkedElements();
  OrbitState o = PrepareOrbit(elements, elements.MeanMotion, "OSCAR13", kDate);
  ComputePosition(elements, Jo40aa(), kDate, 4 + 38 / 60.0, o);
  EXPECT_NEAR(o.LobePowerB, 96.5252, 1e-3);   // 100 cos 15.148
  EXPECT_NEAR(o.LobePowerJL, 86.8087, 1e-3);  // 100 cos^4 15.148
  ComputePosition(elements, Jo40aa(), kDate, 5 + 18 / 60.0, o);
  EXPECT_EQ(o.LobePowerB, 0);  // from 90 degrees on
  EXPECT_EQ(o.LobePowerJL, 0);
}

TEST(Attitude, OtherSatellitesKeepTheAxisOnTheLineOfApsides) {
  const KeplerElementSet elements = WorkedElements();
  OrbitState o = PrepareOrbit(elements, elements.MeanMotion, "OSCAR10", kDate);
  EXPECT_EQ(o.AttitudeOffset, 0);
  ComputePosition(elements, Jo40aa(), kDate, 5 + 18 / 60.0, o);
  EXPECT_NEAR(o.Squint, 100.104084139, 1e-6);
}

}  // namespace
}  // namespace orbit
