// Number texts as the screens and printouts write them.
#pragma once

#include <string>

namespace shell {

// Fixed-point text with `decimals` decimals, right-aligned in at least
// `width` characters ("w:d"). No decimal point when decimals is 0.
std::string FormatFixed(long double value, int width, int decimals);

}  // namespace shell
