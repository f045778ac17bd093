// color.dat of any content: the loader takes the bytes it has and says 100
// when there are fewer than three, never more than the file holds.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "fuzz/fuzz_check.h"
#include "platform/dos_result.h"
#include "shell/color_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::EnterScratchDirectory();
  std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream(shell::kColorFile, std::ios::binary | std::ios::trunc) << bytes;
  platform::Files files;
  shell::ColorSettings defaults;
  shell::ColorSettings s;
  int code = shell::LoadColorFile(files, s);
  FUZZ_CHECK(code == (size >= 3 ? 0 : platform::kDiskReadError));
  const uint8_t fields[3] = {s.background, s.foreground, s.displayType};
  const uint8_t unset[3] = {defaults.background, defaults.foreground, defaults.displayType};
  for (std::size_t i = 0; i < 3; ++i) FUZZ_CHECK(fields[i] == (i < size ? data[i] : unset[i]));
  return 0;
}
