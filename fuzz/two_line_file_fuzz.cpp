// The two-line file beside an imported element file, of any content: the
// satellite loads, the message comes exactly when SGP4 is not chosen, only
// the element file's own set chooses SGP4, and every figure is a number.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/loader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  FUZZ_CHECK_ALL(fuzz::CheckTwoLineFile(text));
  return 0;
}
