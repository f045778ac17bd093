// An element file of any content: shorter than sixteen doubles it is
// refused with the error window and the set in use stays; else the sixteen
// values are taken bit for bit.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/loader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::EnterScratchDirectory();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  FUZZ_CHECK_ALL(fuzz::CheckElementFile(bytes));
  return 0;
}
