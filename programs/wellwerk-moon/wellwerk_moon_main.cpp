// wellwerk-moon: EME planning for the own station and a DX station.
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "programs/wellwerk-moon/moon_planner.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  platform::Files files;
  return moon_planner::RunMoonProgram(args, std::cout, std::cerr, files,
                                      static_cast<double>(std::time(nullptr)));
}
