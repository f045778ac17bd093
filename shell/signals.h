// The Morse signals AR, K and SK on the speaker at 800 Hz; silent when the
// sound is off.
#pragma once

#include "shell/program.h"

namespace shell {

void BeepAR(Program& p);
void BeepK(Program& p);
void BeepSK(Program& p);

}  // namespace shell
