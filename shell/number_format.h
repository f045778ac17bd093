// Number texts as the screens and printouts write them.
#pragma once

#include <string>

namespace shell {

// Fixed-point text with `decimals` decimals, right-aligned in at least
// `width` characters ("w:d"). No decimal point when decimals is 0.
std::string FormatFixed(long double value, int width, int decimals);

// The carry of a sexagesimal text: seconds rounded up to 60 go into the
// minutes, 60 minutes into the hours or degrees, which move by wholeStep
// (-1 for an angle counted away from zero on the negative side).
template <typename T>
constexpr void CarrySixties(T& whole, T& minutes, T& seconds, T wholeStep = T(1)) {
  if (seconds >= 60) {
    seconds -= 60;
    minutes += 1;
  }
  if (minutes >= 60) {
    minutes -= 60;
    whole += wholeStep;
  }
}

}  // namespace shell
