// The file-error window: code and German text in a framed box in the middle
// of the screen, a key, and the screen put back exactly as it was.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "shell/file_error_text.h"
#include "shell/program.h"

namespace shell {

// Shows the window for a non-zero code and waits for a key; 0 does nothing.
void ShowFileError(Program& p, int code);

// A data file with more records than its count can number (the store's
// opening refused it with platform::kTooLarge): the window names the file
// and its length in bytes.
void ShowTooManyRecords(Program& p, std::string_view fileName, int64_t bytes);

// The window with up to three CP437 lines from row 10, column 22, a key,
// and the screen back as it was.
void ShowErrorWindow(Program& p, std::initializer_list<std::string> lines);

// Stores the code in LastIoResult and shows the window when it is not 0;
// true when the operation succeeded.
bool CheckIo(Program& p, int code);

}  // namespace shell
