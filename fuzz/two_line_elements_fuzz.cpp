// Two-line element text of any content, as wellwerk-tle reads it: sets and
// errors in text order within its lines, every number finite, and what the
// conversion takes is a set the entry screen would take, whose element
// file reads back bit for bit.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/loader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  FUZZ_CHECK_ALL(fuzz::CheckTwoLineElements(text));
  return 0;
}
