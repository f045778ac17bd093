// The German text of a DOS result code, as the file-error window shows it;
// apart from the window, so that the command-line tools name a failed
// operation without linking any screen.
#pragma once

#include <string>

namespace shell {

// The text for a result code, with "!" and the bell character appended.
std::string FileErrorText(int code);

}  // namespace shell
