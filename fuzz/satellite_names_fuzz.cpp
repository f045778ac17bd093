// satname.dat of any content: one name per whole 256-byte record, none
// longer than 255, and a name appended lands after the last whole record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/loader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::EnterScratchDirectory();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  FUZZ_CHECK_ALL(fuzz::CheckSatelliteNames(bytes));
  return 0;
}
