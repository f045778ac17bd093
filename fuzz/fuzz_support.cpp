#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz/fuzz_check.h"

namespace fuzz {
namespace {
std::string gScratch;
void removeScratch() {
  std::error_code ignored;
  std::filesystem::remove_all(gScratch, ignored);
}
}  // namespace

void EnterScratchDirectory() {
  if (!gScratch.empty()) return;
  // Memory-backed when there is such a place: the loaders read a file per run.
  const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  std::string pattern = std::string(base) + "/wellwerk-fuzz-XXXXXX";
  FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr);
  gScratch = pattern;
  FUZZ_CHECK(::chdir(gScratch.c_str()) == 0);
  std::atexit(removeScratch);
}

}  // namespace fuzz
