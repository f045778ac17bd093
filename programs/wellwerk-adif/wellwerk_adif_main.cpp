// wellwerk-adif: export the logbook of the current directory to ADIF, or
// import an ADIF file into it.
#include <string>
#include <vector>

#include "platform/process_signals.h"
#include "programs/wellwerk-adif/adif_command.h"

int main(int argc, char** argv) {
  platform::SurviveFileSizeLimit();  // a file-size limit is a write error, nothing stored
  return wellwerk_adif::RunAdifCommand(std::vector<std::string>(argv + 1, argv + argc));
}
