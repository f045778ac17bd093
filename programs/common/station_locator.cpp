#include "programs/common/station_locator.h"

#include <ostream>

#include "programs/common/command_line.h"
#include "shell/file_error_text.h"
#include "shell/own_qth_file.h"

namespace programs {

bool ReadStationLocator(platform::Files& files, std::string_view program, std::string& locator,
                        std::ostream& err) {
  const int code = shell::LoadOwnQthFile(files, locator);
  if (code == 2) {
    err << program << ": " << shell::kOwnQthFile
        << " fehlt im aktuellen Verzeichnis: im Datenverzeichnis der Station aufrufen (dort "
           "schreibt wellwerk den eigenen Locator)\n";
    return false;
  }
  if (code) {
    err << program << ": " << shell::kOwnQthFile << " nicht lesbar: " << shell::FileErrorLine(code)
        << "\n";
    return false;
  }
  if (!shell::IsValidWorldLocator(locator)) {
    std::string shown;
    for (char c : locator) shown += (c >= ' ' && c <= '~') ? c : '?';
    err << program << ": " << shell::kOwnQthFile << " enthält keinen gültigen Locator (\"" << shown
        << "\")\n";
    return false;
  }
  locator = UpperAscii(locator);
  return true;
}

}  // namespace programs
