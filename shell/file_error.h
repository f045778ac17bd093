// The file-error window: code and German text in a framed box in the middle
// of the screen, a key, and the screen put back exactly as it was.
#pragma once

#include "shell/file_error_text.h"
#include "shell/program.h"

namespace shell {

// Shows the window for a non-zero code and waits for a key; 0 does nothing.
void ShowFileError(Program& p, int code);

// Stores the code in LastIoResult and shows the window when it is not 0;
// true when the operation succeeded.
bool CheckIo(Program& p, int code);

}  // namespace shell
