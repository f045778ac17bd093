// The German text of a DOS result code, as the file-error window shows it;
// apart from the window, so that the command-line tools name a failed
// operation without linking any screen.
#pragma once

#include <string>

namespace shell {

// The text for a result code, with "!" and the bell character appended.
std::string FileErrorText(int code);

// The same text for a terminal line of a companion program: UTF-8, without
// "!" and bell, the code behind it ("Datei nicht gefunden (Code 2)").
std::string FileErrorLine(int code);

}  // namespace shell
