#include "platform/standard_streams.h"

#include <unistd.h>

namespace platform {

bool StandardInputIsTerminal() {
  return ::isatty(STDIN_FILENO) == 1;
}
bool StandardOutputIsTerminal() {
  return ::isatty(STDOUT_FILENO) == 1;
}

}  // namespace platform
