// The registry of the program's own data files: the logbook's (with the
// companion file and the import marker of wellwerk-adif), the card
// file's, colours, own locator, satellite names and element files. Every
// place that creates a file from a typed name asks here first, so that a
// typo cannot overwrite one of them.
#pragma once

#include <string_view>

#include "platform/files.h"

namespace shell {

// Whether a file of this name would be one of the program's own data files
// in the current directory, in any spelling, or is another way (a link, a
// path through elsewhere) to one that exists.
bool IsProgramDataFile(const platform::Files& files, std::string_view name);

// Removes the temporary files of whole-file replacements of the program's
// own data files that a crash or a kill left in the current directory
// (NAME.new~XXXXXX beside them, nothing else). For the start, under the
// logbook's lock, which every writer of the directory takes.
int RemoveStaleTemporaryFiles();

// The orbit list refuses more widely: its names are typed in capitals, and
// any name with ".DAT" in it, wherever it stands (X.DATEN, SUB/A.DAT), is
// taken for an element file, besides every name IsProgramDataFile refuses.
bool IsProgramDataFileOrDatName(const platform::Files& files, std::string_view name);

}  // namespace shell
