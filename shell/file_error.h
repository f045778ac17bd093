// The file-error window: code and German text in a framed box in the middle
// of the screen, a key, and the screen put back exactly as it was.
#pragma once

#include <string>

#include "shell/program.h"

namespace shell {

// The text for a result code, with "!" and the bell character appended.
std::string FileErrorText(int code);

// The same text for a terminal line of a companion program: UTF-8, without
// "!" and bell, the code behind it ("Datei nicht gefunden (Code 2)").
std::string FileErrorLine(int code);

// Shows the window for a non-zero code and waits for a key; 0 does nothing.
void ShowFileError(Program& p, int code);

// Stores the code in LastIoResult and shows the window when it is not 0;
// true when the operation succeeded.
bool CheckIo(Program& p, int code);

}  // namespace shell
