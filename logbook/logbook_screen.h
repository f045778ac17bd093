// Screen pieces the logbook's options share.
#pragma once

#include <string_view>

#include "shell/program.h"

namespace logbook {

// A cleared screen in the frame with the title centred on the row in
// inverse colours; normal colours after it.
void OpenFramedTitle(shell::Program& p, std::string_view title, int row);

}  // namespace logbook
