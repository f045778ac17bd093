// The parser's faults and the conversion's refusals in the words of
// wellwerk-tle's messages: German UTF-8 for the command line.
#pragma once

#include <string>

#include "orbit/two_line_elements.h"

namespace tle {

// Why a set was skipped, without the file and line before it.
std::string ReadErrorText(const orbit::TleReadError& error);

// Which value the entry screen would refuse, and the value.
std::string RefusalText(const orbit::TleRefusal& refusal);

}  // namespace tle
