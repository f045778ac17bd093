// The station computer's services of the main menu: DOS date and time in
// UTC, the own locator in QTH.dat, the big clock and a command line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "shell/program.h"

namespace shell {

// The console's line input: echo, Backspace, Enter ends and moves to the
// next line; at most maxLength characters, control keys are ignored.
std::string ReadConsoleLine(Program& p, std::size_t maxLength);

void SetDosDateTime(Program& p);
void EnterOwnQth(Program& p);
void BigClock(Program& p);
void DosShell(Program& p);

}  // namespace shell
