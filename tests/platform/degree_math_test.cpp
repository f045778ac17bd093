/*
 * Checks the trigonometric helpers that work in degrees, first in long double and then as
 * DegreeMath<double>. Tests compare exactly where a guard or clamp returns a fixed result, and
 * within a tolerance where the value is computed.
 */
#include "platform/degree_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/support/near.h"

namespace platform {
namespace {

// Exactly 90 and 270 return a fixed large number instead of a computed tangent.
TEST(DegreeMath, TanDegGuardsOnlyTheExactValues) {
  EXPECT_EQ(TanDeg(90.0), 5729578.0L);
  EXPECT_EQ(TanDeg(270.0), 5729578.0L);
  EXPECT_NEAR_L(TanDeg(45.0), 1.0L, 1e-15L);
  // Close to 90 and the other poles are computed, not guarded.
  EXPECT_GT(std::fabs(TanDeg(89.99999)), 5.0e6L);
  // The true tangent here is about 57.29578 / 0.00001, close to the guard's value, so the
  // inequality is what shows that it was computed.
  EXPECT_NE(TanDeg(89.99999), 5729578.0L);
  // Equivalent poles outside the guard give huge values whose sign depends on rounding, so the
  // size is compared.
  EXPECT_GT(std::fabs(TanDeg(-90.0)), 1.0e12L);
  EXPECT_GT(std::fabs(TanDeg(450.0)), 1.0e12L);
}

// Arguments at or past 1 in size give the end value exactly. Without the clamp, a cosine that
// rounding has pushed to 1.0000001 would have no real arc.
TEST(DegreeMath, ArcFunctionsClampAtAndBeyondTheEnds) {
  struct Case {
    double x;
    long double arcSin;
    long double arcCos;
  };
  const Case cases[] = {
      {1.0000001, 90.0L, 0.0L}, {1.0, 90.0L, 0.0L}, {-1.0, -90.0L, 180.0L},
      {-1.5, -90.0L, 180.0L},   {0.0, 0.0L, 90.0L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(ArcSinDeg(c.x), c.arcSin);
    EXPECT_EQ(ArcCosDeg(c.x), c.arcCos);
  }
}

TEST(DegreeMath, ArcFunctionsBetweenTheEnds) {
  EXPECT_NEAR_L(ArcSinDeg(0.5), 30.0L, 1e-12L);
  EXPECT_NEAR_L(ArcCosDeg(0.5), 60.0L, 1e-12L);
  EXPECT_NEAR_L(ArcCosDeg(-0.5), 120.0L, 1e-12L);
  // Just inside the bound the arctangent form still answers, close to the end.
  EXPECT_GT(ArcCosDeg(0.9999999999999999), 0.0L);
  // For an argument about 1.1e-16 below 1 the angle is near 8.5e-7 degrees, small but not yet
  // clamped to 0.
  EXPECT_LT(ArcCosDeg(0.9999999999999999), 1e-5L);
  EXPECT_NEAR_L(ArcTanDeg(1.0), 45.0L, 1e-12L);
  EXPECT_NEAR_L(ArcTanDeg(-1e30), -90.0L, 1e-12L);
}

TEST(DegreeMath, UsesTheDecimalConversionConstant) {
  EXPECT_NEAR_L(SinDeg(30.0), 0.5L, 1e-14L);
  EXPECT_NEAR_L(CosDeg(60.0), 0.5L, 1e-14L);
  // sin(180 deg) is not 0: 180 / 57.2957795130823 overshoots pi by about 1.15e-15.
  const long double overshoot = 180.0L / kDegreesPerRadian - std::numbers::pi_v<long double>;
  EXPECT_GT(overshoot, 1e-15L);
  // With pi overshot by a small d, sin(pi + d) is -d, so the result is compared with the negated
  // overshoot.
  EXPECT_NEAR_L(SinDeg(180.0), -overshoot, 1e-18L);
}

TEST(DegreeMath, PowerTakesTheExponentFirst) {
  // This is 8 to the power 2/3, which is 4. The next line tells the order apart: 2 to the power 3
  // is 8, whereas swapped arguments would give 9.
  EXPECT_NEAR_L(Power(2.0 / 3.0, 8.0), 4.0L, 1e-15L);
  EXPECT_NEAR_L(Power(3.0, 2.0), 8.0L, 1e-15L);
  EXPECT_NEAR_L(Log10(1000.0), 3.0L, 1e-15L);
  EXPECT_NEAR_L(Log10(0.01), -2.0L, 1e-15L);
}

TEST(DegreeMath, Normalize360) {
  struct Case {
    double x;
    long double expected;
  };
  // The result lies from 0 up to but not including 360, so 360 itself and -720 give 0.
  const Case cases[] = {
      {-30.0, 330.0L}, {725.0, 5.0L}, {360.0, 0.0L}, {0.0, 0.0L}, {-720.0, 0.0L}, {359.5, 359.5L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(Normalize360(c.x), c.expected);
  }
}

// The double version must take the same guarded branches as the long double one before its
// computed values are compared.
TEST(DegreeMath, DoublePrecisionKeepsTheGuardsAndTheConstant) {
  using D = DegreeMath<double>;
  EXPECT_EQ(D::Tan(90.0), 5729578.0);
  EXPECT_EQ(D::Tan(270.0), 5729578.0);
  EXPECT_NE(D::Tan(89.99999), 5729578.0);
  EXPECT_EQ(D::ArcSin(1.0000001), 90.0);
  EXPECT_EQ(D::ArcSin(-1.0), -90.0);
  EXPECT_EQ(D::ArcCos(1.0), 0.0);
  EXPECT_EQ(D::ArcCos(-1.5), 180.0);
  EXPECT_EQ(D::Normalize360(-30.0), 330.0);
  EXPECT_EQ(D::Normalize360(-720.0), 0.0);
  // Every figure agrees with the extended helpers far below what is shown.
  for (double x : {-725.0, -30.0, 0.5, 33.3, 89.9, 180.0, 271.1, 359.9}) {
    SCOPED_TRACE(x);
    EXPECT_NEAR(D::Sin(x), static_cast<double>(SinDeg(x)), 1e-14);
    EXPECT_NEAR(D::Cos(x), static_cast<double>(CosDeg(x)), 1e-14);
    // The tolerance grows with the result: at 89.9 degrees the tangent is about 573, which allows
    // about 5.7e-11.
    EXPECT_NEAR(D::Tan(x), static_cast<double>(TanDeg(x)), 1e-13 * (1 + std::fabs(D::Tan(x))));
  }
  for (double x : {-0.999, -0.5, 0.0, 0.3, 0.9999999}) {
    SCOPED_TRACE(x);
    // The bound is wider than for sine and cosine because the arc functions become steep near 1,
    // where a tiny rounding error turns into a larger angle.
    EXPECT_NEAR(D::ArcSin(x), static_cast<double>(ArcSinDeg(x)), 1e-10);
    EXPECT_NEAR(D::ArcCos(x), static_cast<double>(ArcCosDeg(x)), 1e-10);
    // Multiplying by 50 takes the arctangent well beyond the range the other two functions accept.
    EXPECT_NEAR(D::ArcTan(x * 50), static_cast<double>(ArcTanDeg(x * 50)), 1e-12);
  }
}

}  // namespace
}  // namespace platform
