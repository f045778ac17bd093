// datei.dat and datei.idx of any content, split from one input: the
// opening counts the whole cards, fills the key table (from datei.idx when
// it has a key for each, else rebuilt from the cards' field 2), never
// touches datei.dat, and every card reads back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/loader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::EnterScratchDirectory();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto files = fuzz::SplitPair(bytes);
  FUZZ_CHECK_ALL(fuzz::CheckCardFile(files.first, files.second));
  return 0;
}
