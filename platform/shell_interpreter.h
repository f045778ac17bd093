// The operator's command interpreter: COMSPEC, else SHELL, else /bin/sh,
// run with -c and the line while the terminal is handed over to it.
#pragma once

#include <string>

#include "platform/command_interpreter.h"
#include "platform/console.h"

namespace platform {

// The terminal comes back with the program's screen, which hides what the
// command wrote; so by default a key is awaited first.
enum class AfterCommand { WaitForKey, ReturnAtOnce };

class ShellInterpreter : public CommandInterpreter {
 public:
  explicit ShellInterpreter(Console& console, AfterCommand after = AfterCommand::WaitForKey)
      : console_(console), after_(after) {}
  // The line is CP437; the interpreter gets it as UTF-8.
  int Run(const std::string& line) override;

  // The interpreter the settings name.
  static std::string InterpreterPath();

 private:
  Console& console_;
  AfterCommand after_;
};

}  // namespace platform
