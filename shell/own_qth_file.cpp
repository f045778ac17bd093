/*
 * Checks a locator's form, packs it into a fixed-size record and moves that record to and from
 * disk. Loading unpacks what it read and storing writes what PackOwnQth built. Neither calls
 * IsValidWorldLocator, so checking is left to the caller.
 */
#include "shell/own_qth_file.h"

#include "platform/dos_result.h"
#include "platform/record_codec.h"

namespace shell {
namespace {
bool inRange(char c, char lowest, char highest) {
  return c >= lowest && c <= highest;
}
char asciiUpper(char c) {
  return inRange(c, 'a', 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
}  // namespace

bool IsValidWorldLocator(std::string_view text) {
  // The length test comes first because the six index accesses below rely on it.
  if (text.size() != kOwnQthLength) return false;
  return inRange(asciiUpper(text[0]), 'A', 'R') && inRange(asciiUpper(text[1]), 'A', 'R') &&
         inRange(text[2], '0', '9') && inRange(text[3], '0', '9') &&
         inRange(asciiUpper(text[4]), 'A', 'X') && inRange(asciiUpper(text[5]), 'A', 'X');
}

std::string PackOwnQth(std::string_view locator) {
  std::string record(kOwnQthRecordSize, '\0');
  platform::PutShortString(record, 0, kOwnQthLength, locator);
  return record;
}

std::string UnpackOwnQth(std::string_view record) {
  return platform::GetShortString(record, 0, kOwnQthLength);
}

int LoadOwnQthFile(platform::Files& files, std::string& locator) {
  platform::RecordFile file(files, kOwnQthFile, kOwnQthRecordSize);
  if (int code = file.Reset(platform::Access::Read)) return code;
  std::string record;
  // A read error outranks a close error, and locator changes only when both succeed.
  int code = file.Read(record);
  int closed = file.Close();
  if (code == 0) code = closed;
  if (code == 0) locator = UnpackOwnQth(record);
  return code;
}

int StoreOwnQthFile(platform::Files& files, std::string_view locator) {
  return platform::ReplaceFile(files, kOwnQthFile, PackOwnQth(locator));
}

}  // namespace shell
