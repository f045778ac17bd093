#include <unistd.h>

#include <filesystem>

#include "fuzz/fuzz_check.h"
#include "tests/support/fake_machine.h"

namespace fuzz {

void EnterScratchDirectory() {
  // Memory-backed when there is such a place: the loaders read a file per
  // run. One for the process, removed at its end.
  static const fake::ScratchDirectory scratch(
      "wellwerk-fuzz", ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
}

}  // namespace fuzz
