// An .adi text of any content, as the ADIF import reads it: a malformed
// text is refused with where it went wrong, a QSO taken fits the logbook's
// record and survives export and import unchanged, and the import into an
// empty logbook leaves a QSO file and index that agree.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/loader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::EnterScratchDirectory();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  FUZZ_CHECK_ALL(fuzz::CheckAdifImport(text));
  return 0;
}
