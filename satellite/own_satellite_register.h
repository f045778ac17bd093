// Registering an own satellite in satname.dat exactly once, for programs
// that refresh the element sets of satellites already known: the record
// layout and the appending are those of element_files.h.
#pragma once

#include <string_view>

#include "platform/files.h"

namespace satellite {

// An existing record of the name (compared without regard to case, as file
// names are) is rewritten in place with the name as given; otherwise the
// name is appended after the last record, the file created when missing.
// Flushed before it returns. The DOS result code.
int RegisterSatelliteNameOnce(platform::Files& files, std::string_view name);

}  // namespace satellite
