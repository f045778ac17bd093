#include "orbit/sun.h"

#include <gtest/gtest.h>

#include "orbit/propagation.h"
#include "tests/orbit/worked_case.h"

namespace orbit {
namespace {

// 17 December 2026; expected figures: tests/satellite/tracking_reference.py.
constexpr WorkingDate kDate{17, 12, 126};

struct AtZeroHours {
  Observer observer = Jo40aa();
  KeplerElementSet elements = WorkedElements();
  OrbitState orbit = PrepareOrbit(elements, elements.MeanMotion, "ISS", kDate);
  AtZeroHours() { ComputePosition(elements, observer, kDate, 0, orbit); }
  SunAngleResult For(double entry) const {
    return ComputeSunAngle(kDate, observer.ObserverLongitude, elements, orbit, entry);
  }
};

TEST(SunAngle, TheSunOnTheSeventeenthOfDecember) {
  const SunAngleResult r = AtZeroHours().For(180);
  EXPECT_NEAR(r.SiderealTimeAt0h, 85.6383843, 1e-6);
  EXPECT_NEAR(r.SunRightAscension, 264.5658853, 1e-6);
  EXPECT_NEAR(r.SunDeclination, -23.3616423, 1e-6);
  EXPECT_NEAR(r.SunAngle, 88.3507571, 1e-6);
  EXPECT_NEAR(r.Illumination, 99.9585749, 1e-6);
  EXPECT_NEAR(r.SolarElevation, -39.8593794, 1e-6);
  EXPECT_NEAR(r.ShadowHeight, 3573.633556, 1e-5);
  EXPECT_NEAR(r.ArgPerigeeNow, 92.0332637, 1e-6);
}

TEST(SunAngle, ZAxisEntries) {
  const AtZeroHours at;
  struct Case {
    double entry;
    double longitude, deviation, argPerigee, angle, illumination;
  };
  const Case cases[] = {
      // 0 counts as the normal 180.
      {0, 180, 0, 92.0332637, 88.3507571, 99.9585749},
      {180, 180, 0, 92.0332637, 88.3507571, 99.9585749},
      // Ten degrees off the line of apsides: the raw angle is 96.02, folded
      // to the other end of the axis; the illumination is that of 96.02.
      {170, 170, 10, 92.0332637, 83.9809834, 99.4487147},
      // The axis turned end for end: the same folded angle.
      {360, 360, -180, 92.0332637, 88.3507571, 99.9585749},
  };
  for (const Case& c : cases) {
    const SunAngleResult r = at.For(c.entry);
    EXPECT_EQ(r.ZAxisLongitude, c.longitude) << c.entry;
    EXPECT_EQ(r.ZAxisDeviation, c.deviation) << c.entry;
    EXPECT_NEAR(r.ArgPerigeeNow, c.argPerigee, 1e-6) << c.entry;
    EXPECT_NEAR(r.SunAngle, c.angle, 1e-6) << c.entry;
    EXPECT_NEAR(r.Illumination, c.illumination, 1e-6) << c.entry;
    EXPECT_LE(r.SunAngle, 90);
  }
}

TEST(SunAngle, PerigeeBelowTheDeviationGoesUpByATurn) {
  AtZeroHours at;
  at.orbit.ArgPerigeeNow = 5;
  const SunAngleResult r = at.For(170);  // deviation 10
  EXPECT_DOUBLE_EQ(r.ArgPerigeeNow, 365);
}

TEST(SunAngle, ShadowHeight) {
  EXPECT_EQ(ShadowHeightFor(0), 0);  // the sun in the orbit plane
  EXPECT_NEAR(ShadowHeightFor(0.5), 6378.16, 1e-9);
  EXPECT_NEAR(ShadowHeightFor(-0.5), 6378.16, 1e-9);
  EXPECT_NEAR(ShadowHeightFor(1), 0, 1e-9);
}

}  // namespace
}  // namespace orbit
