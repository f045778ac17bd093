// The operator's command interpreter: COMSPEC, else SHELL, else /bin/sh,
// run with -c and the line while the terminal is handed over to it.
#pragma once

#include <string>

#include "platform/command_interpreter.h"
#include "platform/console.h"

namespace platform {

class ShellInterpreter : public CommandInterpreter {
 public:
  explicit ShellInterpreter(Console& console) : console_(console) {}
  int Run(const std::string& line) override;

  // The interpreter the settings name.
  static std::string InterpreterPath();

 private:
  Console& console_;
};

}  // namespace platform
