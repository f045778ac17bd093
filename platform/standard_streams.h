// Whether the program's standard streams are a terminal: the screen
// programs ask before they touch the terminal or any file.
#pragma once

namespace platform {

bool StandardInputIsTerminal();
bool StandardOutputIsTerminal();

}  // namespace platform
