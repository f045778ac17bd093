// Reals to whole numbers as the computations round and cut them.
#pragma once

#include <cmath>
#include <limits>

namespace orbit {

// Round: to the nearest whole number, halves to the even neighbour.
inline double RoundEven(double x) {
  return std::nearbyint(x);
}

// A figure as a whole number of an integer type. An element file can hold
// any bits, NaN and numbers far beyond an orbit's among them: those give the
// type's nearest end (0 for NaN) instead of undefined behaviour, and the
// screen shows nonsense figures rather than the program ending.
template <typename Int>
Int WholeNumber(double x) {
  if (std::isnan(x)) return 0;
  if (x <= static_cast<double>(std::numeric_limits<Int>::min()))
    return std::numeric_limits<Int>::min();
  if (x >= static_cast<double>(std::numeric_limits<Int>::max()))
    return std::numeric_limits<Int>::max();
  return static_cast<Int>(x);
}

}  // namespace orbit
