// The own station's locator for a companion program: QTH.dat in the
// current directory, as the satellite and EME screens read it, with the
// message that tells the operator what is wrong.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace programs {

// The locator in upper case and true, or a message on err (prefixed with
// the program's name) and false.
bool ReadStationLocator(platform::Files& files, std::string_view program, std::string& locator,
                        std::ostream& err);

}  // namespace programs
