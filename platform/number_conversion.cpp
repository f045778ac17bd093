#include "platform/number_conversion.h"

#include <cfloat>
#include <charconv>
#include <cmath>

namespace platform {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Skips digits from `pos`; returns how many there were.
std::size_t SkipDigits(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return pos - start;
}

}  // namespace

long double ParseDosReal(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;

  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }

  // The scan only validates; the checked text is then converted by
  // from_chars, which rounds correctly and does not depend on the locale.
  const std::size_t numberStart = pos;
  std::size_t mantissaDigits = SkipDigits(text, pos);
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    mantissaDigits += SkipDigits(text, pos);
  }
  if (mantissaDigits == 0) return 0.0L;

  if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    if (SkipDigits(text, pos) == 0) return 0.0L;
  }
  if (pos != text.size()) return 0.0L;

  long double value = 0.0L;
  const auto [end, ec] =
      std::from_chars(text.data() + numberStart, text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return 0.0L;
  if (!(std::fabs(value) <= static_cast<long double>(DBL_MAX))) return 0.0L;
  return negative ? -value : value;
}

}  // namespace platform
