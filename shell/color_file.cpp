#include "shell/color_file.h"

#include <string>

#include "platform/dos_result.h"

namespace shell {

int LoadColorFile(platform::Files& files, ColorSettings& settings) {
  std::string bytes;
  if (int code = platform::ReadWholeFile(files, kColorFile, bytes, 3)) return code;
  // Byte by byte, as the file was always read: what a short file holds is
  // taken before the read past its end fails.
  uint8_t* fields[] = {&settings.background, &settings.foreground, &settings.displayType};
  for (std::size_t i = 0; i < 3; ++i) {
    if (i >= bytes.size()) return platform::kDiskReadError;
    *fields[i] = static_cast<uint8_t>(bytes[i]);
  }
  return 0;
}

int StoreColorFile(platform::Files& files, const ColorSettings& settings) {
  std::string bytes;
  int code = platform::ReadWholeFile(files, kColorFile, bytes, kColorFileKept + 1);
  if (code == platform::kFileNotFound) {
    bytes.clear();
  } else if (code != 0) {
    return code;  // an unreadable file is not overwritten blindly
  } else if (bytes.size() > kColorFileKept) {
    return platform::kTooLarge;
  }
  if (bytes.size() < 3) bytes.resize(3, '\0');
  bytes[0] = static_cast<char>(settings.background);
  bytes[1] = static_cast<char>(settings.foreground);
  bytes[2] = static_cast<char>(settings.displayType);
  return platform::ReplaceFile(files, kColorFile, bytes);
}

}  // namespace shell
