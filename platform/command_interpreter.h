// Runs one command line with the operator's command interpreter.
#pragma once

#include <string>

namespace platform {

class CommandInterpreter {
 public:
  virtual ~CommandInterpreter() = default;
  // Runs the line; the interpreter's exit status, or -1 when the
  // interpreter could not be started.
  virtual int Run(const std::string& line) = 0;
};

}  // namespace platform
