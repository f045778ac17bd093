// wellwerk-passes: the next passes of the satellites over the station.
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "programs/wellwerk-passes/pass_program.h"

// Passes the arguments after the program's name, the standard streams, the present time and the
// WELLWERK_MODEL setting to RunPassesProgram, whose result becomes the exit status.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  platform::Files files;
  return passes::RunPassesProgram(args, std::cout, std::cerr, files,
                                  static_cast<double>(std::time(nullptr)),
                                  std::getenv("WELLWERK_MODEL"));
}
