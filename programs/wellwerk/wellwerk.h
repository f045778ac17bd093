// The program wellwerk: start-up, the main menu and program end.
#pragma once

#include <string>
#include <vector>

#include "shell/program.h"

namespace wellwerk {

// The first letters of the two command-line parameters.
void ReadParameters(shell::Program& p, const std::vector<std::string>& args);

// Mode 0: the start screen; mode 1: the big clock until ESC.
void ShowSplash(shell::Program& p, int mode);

// One pass: draws the menu, takes one choice and runs it.
void MainMenu(shell::Program& p);

// The whole run, from start-up to program end; the exit code.
int RunWellwerk(shell::Program& p, const std::vector<std::string>& args);

}  // namespace wellwerk
