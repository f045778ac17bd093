/*
 * Formats text of up to 127 characters in a stack buffer and anything longer again in a string
 * sized to fit.
 */
#include "shell/number_format.h"

#include <cstdio>

namespace shell {

std::string FormatFixed(long double value, int width, int decimals) {
  char buf[128];
  int n = std::snprintf(buf, sizeof buf, "%*.*Lf", width, decimals, value);
  if (n < 0) return {};
  if (static_cast<std::size_t>(n) >= sizeof buf) {
    // The extra byte holds snprintf's terminating zero.
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), "%*.*Lf", width, decimals, value);
    big.resize(static_cast<std::size_t>(n));
    return big;
  }
  return std::string(buf, static_cast<std::size_t>(n));
}

}  // namespace shell
