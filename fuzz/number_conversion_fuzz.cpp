// The number fields' conversion: any typed text gives a number a stored
// real can hold, and text with anything after the number gives 0.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "platform/number_conversion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  long double value = platform::ParseDosReal(text);
  FUZZ_CHECK(std::isfinite(value));
  FUZZ_CHECK(std::fabs(value) <= static_cast<long double>(DBL_MAX));
  FUZZ_CHECK(platform::ParseDosReal(text + "x") == 0);
  return 0;
}
