/*
 * Checks ParseDosReal with two tables: texts that form a complete number must give that number,
 * and everything else, from a lone sign to two numbers in one text, must give 0.
 */
#include "platform/number_conversion.h"

#include <gtest/gtest.h>

#include <string_view>

namespace platform {
namespace {

TEST(ParseDosReal, CompleteNumbers) {
  struct Case {
    std::string_view text;
    long double expected;
  };
  const Case cases[] = {
      {"3.5", 3.5L},      {"1E3", 1000.0L},  {"1e3", 1000.0L},      {" 42", 42.0L},
      {"1.5E-2", 0.015L}, {"12.", 12.0L},    {".5", 0.5L},          {"+7", 7.0L},
      {"-.5", -0.5L},     {"1E+3", 1000.0L}, {"  -2.25E1", -22.5L}, {"007", 7.0L},
      {"0.1", 0.1L},      {"179.5", 179.5L}, {"5.E1", 50.0L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Exact equality is meant: the expected values carry the L suffix, so "0.1" has to come out as
    // the nearest long double, not as a double widened later.
    EXPECT_EQ(ParseDosReal(c.text), c.expected);
  }
}

TEST(ParseDosReal, AnythingElseIsZero) {
  const std::string_view cases[] = {
      "1-2", "-",   "E",   ".",    "",      "   ",   "1E",  "1E-", "E3",  ".E3",   "0x10",   "inf",
      "nan", "--1", "+-1", "1..2", "1.2.3", "1E3.5", "42 ", "3,5", "1 2", "1E400", "-1E400",
  };
  for (std::string_view text : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ParseDosReal(text), 0.0L);
  }
}

}  // namespace
}  // namespace platform
