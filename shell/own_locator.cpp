/*
 * Loads the own locator through LoadOwnQthFile and, only when that reports a missing file, puts
 * the default in its place, both on disk and in the caller's string.
 */
#include "shell/own_locator.h"

#include "platform/cp437.h"
#include "platform/dos_result.h"
#include "shell/file_error.h"
#include "shell/own_qth_file.h"
#include "shell/screen.h"

namespace shell {

OwnLocatorRead ReadOwnLocator(Program& p, std::string& locator) {
  platform::Files& files = p.machine.Disk();
  // A failed read leaves the caller's locator untouched, because only a good read is copied from
  // this string.
  std::string read;
  const int code = LoadOwnQthFile(files, read);
  p.LastIoResult = static_cast<int16_t>(code);
  if (code == platform::kOk) {
    locator = read;
    return OwnLocatorRead::kRead;
  }
  if (code != platform::kFileNotFound) {
    CheckIo(p, code);
    return OwnLocatorRead::kUnreadable;
  }
  ClearScreen(p);
  DrawFrame(p);
  WriteCentered(p, "Keinen QTH-Kenner! Bitte eingeben mit Option 8 des Hauptmenüs"_cp, 10);
  locator = kDefaultLocator;
  if (!CheckIo(p, StoreOwnQthFile(files, locator))) return OwnLocatorRead::kNotStored;
  p.machine.Delay(1000);
  return OwnLocatorRead::kCreated;
}

}  // namespace shell
