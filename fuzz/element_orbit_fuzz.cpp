// An element file of any content, loaded and then used as the satellite
// screens use it: the orbit for a date and a position at a moment, without
// undefined behaviour and without hanging. Slow by nature: a nonsense set
// runs the Kepler solver to its step limit.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/loader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::EnterScratchDirectory();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  FUZZ_CHECK_ALL(fuzz::CheckElementOrbit(bytes));
  return 0;
}
