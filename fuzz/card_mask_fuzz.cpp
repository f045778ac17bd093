// maske.dat of any content: shorter than its record it gives the error
// window and empty labels, else twelve labels of at most 26 characters.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/loader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::EnterScratchDirectory();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  FUZZ_CHECK_ALL(fuzz::CheckCardMask(bytes));
  return 0;
}
