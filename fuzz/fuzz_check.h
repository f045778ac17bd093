// What the fuzz targets share: a failed property ends the run at once, so
// libFuzzer (or the replay) reports the input; a scratch directory for the
// targets that read files.
#pragma once

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                               \
  do {                                                                                      \
    if (!(condition)) {                                                                     \
      std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                         \
    }                                                                                       \
  } while (0)

namespace fuzz {

// Makes a fresh directory the current one, once per process; removed at
// exit.
void EnterScratchDirectory();

}  // namespace fuzz
