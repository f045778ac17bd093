// color.dat of any content: the loader takes the bytes it has and says 100
// when there are fewer than three, never more than the file holds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/loader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::EnterScratchDirectory();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  FUZZ_CHECK_ALL(fuzz::CheckColorFile(bytes));
  return 0;
}
