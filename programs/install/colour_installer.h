// install: asks for the display type and the screen colours and writes them
// to color.dat, which wellwerk reads at start.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "shell/program.h"

namespace install {

// What an answer line holds: a whole number (blanks before it, a sign, the
// digits, then the end of the line or a blank and anything after it), or
// nothing when it holds no whole number.
std::optional<int32_t> ParseWholeNumber(std::string_view line);

// The whole dialogue on the program's screen, from the display-type question
// to the closing message; the exit code: 0, or the DOS code of a failed
// write of color.dat (the screen then says so).
int RunInstaller(shell::Program& p);

}  // namespace install
