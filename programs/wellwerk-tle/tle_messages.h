// The parser's faults and the conversion's refusals in the words of
// wellwerk-tle's messages: German UTF-8 for the command line.
#pragma once

#include <string>

#include "orbit/satellite_model.h"
#include "orbit/two_line_elements.h"

namespace tle {

// Why a set was skipped, without the file and line before it.
std::string ReadErrorText(const orbit::TleReadError& error);

// Which value the entry screen would refuse, and the value.
std::string RefusalText(const orbit::TleRefusal& refusal);

// The model --list names for an own satellite: "SGP4", or "eigenes" with
// the reason; atNow is SGP4's error at the present (a decayed satellite).
std::string ModelText(const orbit::SatelliteModel& model, orbit::Sgp4Error atNow);

}  // namespace tle
