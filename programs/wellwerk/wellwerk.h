// The program wellwerk: start-up, the main menu and program end.
#pragma once

#include <string>
#include <vector>

#include "shell/program.h"

namespace wellwerk {

// The exit status when the logbook cannot be opened (the window said why):
// 1 and 2 are taken by the start checks.
inline constexpr int kExitLogbookUnusable = 3;

// The first letters of the two command-line parameters.
void ReadParameters(shell::Program& p, const std::vector<std::string>& args);

// The start screen, or the big clock until ESC.
enum class SplashMode { StartScreen, BigClock };
void ShowSplash(shell::Program& p, SplashMode mode);

// One pass: draws the menu, takes one choice and runs it.
void MainMenu(shell::Program& p);

// The whole run, from start-up to program end; the exit code.
int RunWellwerk(shell::Program& p, const std::vector<std::string>& args);

}  // namespace wellwerk
