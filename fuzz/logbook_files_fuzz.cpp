// logfile.dat and log.idx of any content, split from one input: the start
// counts the whole QSO records, fills the call index (from log.idx when it
// has a key for each, else rebuilt from the records, and then log.idx holds
// exactly those keys), never touches logfile.dat, and every QSO reads back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/loader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::EnterScratchDirectory();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto files = fuzz::SplitPair(bytes);
  FUZZ_CHECK_ALL(fuzz::CheckLogbook(files.first, files.second));
  return 0;
}
