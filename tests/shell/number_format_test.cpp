#include "shell/number_format.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatFixed, RoundsAndRightAligns) {
  struct Case {
    long double value;
    int width, decimals;
    const char* text;
  } cases[] = {
      {7.5L, 8, 2, "    7.50"},                           // narrower than its field: right-aligned
      {1234.5L, 3, 1, "1234.5"},                          // wider than its field: all of it
      {102.9995L, 0, 2, "103.00"},                        // rounded, where cutting gives 102.99
      {334.00952L, 0, 2, "334.01"},                       // rounded, where cutting gives 334.00
      {-0.125L, 0, 2, "-0.12"},                           // an exact tie goes to the even digit
      {0.375L, 6, 2, "  0.38"},     {-3.0L, 0, 0, "-3"},  // no point without decimals
      {0.0L, 5, 2, " 0.00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shell::FormatFixed(c.value, c.width, c.decimals), c.text) << c.text;
}

}  // namespace
