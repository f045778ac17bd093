// QTH.dat of any content: a file shorter than its record is code 100, else
// the locator is at most six characters of the file's, whatever its length
// byte says, and stores back as the same record when it was whole.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/loader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::EnterScratchDirectory();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  FUZZ_CHECK_ALL(fuzz::CheckOwnQthFile(bytes));
  return 0;
}
