// QTH.dat of any content: a file shorter than its record is code 100, else
// the locator is at most six characters of the file's, whatever its length
// byte says, and stores back as the same record when it was whole.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "fuzz/fuzz_check.h"
#include "platform/dos_result.h"
#include "shell/own_qth_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::EnterScratchDirectory();
  std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream(shell::kOwnQthFile, std::ios::binary | std::ios::trunc) << bytes;
  platform::Files files;
  std::string locator = "unset";
  int code = shell::LoadOwnQthFile(files, locator);
  if (size < shell::kOwnQthRecordSize) {
    FUZZ_CHECK(code == platform::kDiskReadError);
    FUZZ_CHECK(locator == "unset");
    return 0;
  }
  FUZZ_CHECK(code == 0);
  std::size_t length = std::min<std::size_t>(data[0], shell::kOwnQthLength);
  FUZZ_CHECK(locator == bytes.substr(1, length));
  std::string record = shell::PackOwnQth(locator);
  FUZZ_CHECK(record.size() == shell::kOwnQthRecordSize);
  FUZZ_CHECK(shell::UnpackOwnQth(record) == locator);
  return 0;
}
