#include "shell/data_files.h"

#include <cctype>
#include <string>

namespace shell {
namespace {

// The fixed names, checked also for other ways to reach them (logfile.ext
// keeps what ADIF imports could not put into the QSO records, logfile.imp
// marks an import under way); own
// satellites' element files are any name of up to eight letters, digits
// or "_" with ".dat".
constexpr const char* kFixedDataFiles[] = {
    "logfile.dat", "log.idx",     "logfile.ext", "logfile.imp", "stations.dat", "datei.dat",
    "datei.idx",   "maske.dat",   "color.dat",   "QTH.dat",     "satname.dat",  "OSCAR10.DAT",
    "OSCAR11.DAT", "OSCAR12.DAT", "OSCAR13.DAT", "OSCAR14.DAT", "OSCAR15.DAT",  "OSCAR16.DAT",
    "OSCAR17.DAT", "OSCAR18.DAT", "OSCAR19.DAT", "OSCAR20.DAT", "RS10.DAT",     "RS12.DAT",
};

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool isDataFileName(std::string_view base) {
  const std::string name = lower(base);
  if (name == "log.idx" || name == "datei.idx" || name == "logfile.ext" || name == "logfile.imp")
    return true;
  if (name.size() < 5 || name.size() > 12 || name.substr(name.size() - 4) != ".dat") return false;
  for (char c : name.substr(0, name.size() - 4))
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

}  // namespace

bool IsProgramDataFile(const platform::Files& files, std::string_view name) {
  const std::size_t slash = name.rfind('/');
  const std::string_view base = slash == std::string_view::npos ? name : name.substr(slash + 1);
  const bool here = slash == std::string_view::npos ||
                    files.SameFile(slash == 0 ? std::string_view("/") : name.substr(0, slash), ".");
  if (here && isDataFileName(base)) return true;
  // Another way to the same file: a link, or a path through elsewhere.
  for (const char* own : kFixedDataFiles)
    if (files.SameFile(name, own)) return true;
  return false;
}

int RemoveStaleTemporaryFiles() {
  return platform::RemoveReplacementLeftovers(isDataFileName);
}

bool IsProgramDataFileOrDatName(const platform::Files& files, std::string_view name) {
  return name.find(".DAT") != std::string_view::npos || IsProgramDataFile(files, name);
}

}  // namespace shell
