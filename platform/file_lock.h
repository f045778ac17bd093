// An advisory lock on a file, held for as long as the lock object lives:
// wellwerk holds it on logfile.dat while it runs, and the ADIF import takes
// it before it appends, so neither writes the logbook under the other.
// It is a flock lock on an open file of its own: other opens and closes of
// the same file in the process (the logbook's own) leave it in place, and
// its descriptor is close-on-exec, so programs started from the DOS
// command line do not inherit it.
#pragma once

#include <string_view>

#include "platform/files.h"

namespace platform {

// DOS's code for a region locked by another process.
inline constexpr int kLockViolation = 33;

class FileLock {
 public:
  FileLock() = default;
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Takes the lock on `name` (resolved like every file name, created empty
  // when missing) without waiting: 0, kLockViolation when another holds
  // it, or the DOS code of the failed open.
  int TryLock(Files& files, std::string_view name);
  // The same, trying again for up to `waitMilliseconds` while another
  // holds it: a writer that comes while another is at work waits its turn.
  int Lock(Files& files, std::string_view name, int waitMilliseconds);
  void Unlock();
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace platform
