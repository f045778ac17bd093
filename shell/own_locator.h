// The own locator as the satellite and EME computations read it from
// QTH.dat before they start: a missing file is created with the default
// after a message, any failure shows the file-error window. What the
// subsystem then computes for is its own decision.
#pragma once

#include <string>

#include "shell/program.h"

namespace shell {

enum class OwnLocatorRead {
  kRead,        // locator holds QTH.dat's
  kCreated,     // QTH.dat was missing: locator is the default, now stored
  kNotStored,   // missing, and storing the default failed (window shown)
  kUnreadable,  // QTH.dat is there but unreadable (window shown); it stays as it is
};

// LastIoResult holds the code of the read, or of the store after it.
OwnLocatorRead ReadOwnLocator(Program& p, std::string& locator);

}  // namespace shell
