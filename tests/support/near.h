// EXPECT_NEAR for long double: gtest's own takes doubles, which would round
// away the digits an extended computation is tested for.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <sstream>

namespace fake {

inline ::testing::AssertionResult LongDoubleNear(const char* aText, const char* bText, const char*,
                                                 long double a, long double b,
                                                 long double tolerance) {
  long double diff = std::fabs(a - b);
  if (diff <= tolerance) return ::testing::AssertionSuccess();
  std::ostringstream out;
  out << std::setprecision(21) << aText << " = " << a << " and " << bText << " = " << b
      << " differ by " << diff << ", more than " << tolerance;
  return ::testing::AssertionFailure() << out.str();
}

}  // namespace fake

#define EXPECT_NEAR_L(a, b, tolerance) EXPECT_PRED_FORMAT3(::fake::LongDoubleNear, a, b, tolerance)
