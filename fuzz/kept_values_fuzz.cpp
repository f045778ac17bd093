// logfile.ext of any content, as the export and the import's duplicate
// check read it: no failure, only lines that are whole and unchanged
// taken, and the export of the logbook beside it goes on.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/loader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::EnterScratchDirectory();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  FUZZ_CHECK_ALL(fuzz::CheckKeptValues(bytes));
  return 0;
}
