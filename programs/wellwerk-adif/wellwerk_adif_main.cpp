// wellwerk-adif: export the logbook of the current directory to ADIF, or
// import an ADIF file into it.
#include <string>
#include <vector>

#include "programs/wellwerk-adif/adif_command.h"

int main(int argc, char** argv) {
  return wellwerk_adif::RunAdifCommand(std::vector<std::string>(argv + 1, argv + argc));
}
