// wellwerk-tle: own satellites from two-line element files.
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/process_signals.h"
#include "programs/wellwerk-tle/tle_import.h"
#include "satellite/orbit_model.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  platform::Files files;
  platform::SurviveFileSizeLimit();  // a file-size limit is a write error, the old file kept
  return tle::RunTleProgram(args, std::cin, std::cout, std::cerr, files,
                            static_cast<int64_t>(std::time(nullptr)),
                            satellite::SimpleModelRequested(std::getenv(satellite::kModelSetting)));
}
