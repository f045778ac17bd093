// The screen that asks for a six-character world locator: a fresh framed
// screen, the title inverse the first time, the prompt on row 10, asked
// again until the entry is a valid locator.
#pragma once

#include <string>
#include <string_view>

#include "shell/program.h"

namespace shell {

// The locator in upper case.
std::string EnterWorldLocator(Program& p, std::string_view title, std::string_view prompt);

}  // namespace shell
