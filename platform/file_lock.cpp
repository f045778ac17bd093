#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/dos_result.h"

namespace platform {

FileLock::~FileLock() {
  Unlock();
}

int FileLock::TryLock(Files& files, std::string_view name) {
  Unlock();
  const std::string path = files.Resolve(name);
  // flock needs no write access, and a descriptor open for writing would
  // keep the medium from being remounted read-only while we run.
  // Without waiting: a FIFO under the name must not hold the program here
  // (its open as a data file then refuses it).
  constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  int fd = ::open(path.c_str(), kFlags | O_CREAT, 0644);
  // A logbook on a read-only medium can still be locked against writers.
  if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.c_str(), kFlags);
  if (fd < 0) return DosResultFromErrno(errno);
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    const int err = errno;
    ::close(fd);
    return err == EWOULDBLOCK ? kLockViolation : DosResultFromErrno(err);
  }
  fd_ = fd;
  return kOk;
}

int FileLock::Lock(Files& files, std::string_view name, int waitMilliseconds) {
  constexpr int kStepMilliseconds = 20;
  int code = TryLock(files, name);
  for (int waited = 0; code == kLockViolation && waited < waitMilliseconds;
       waited += kStepMilliseconds) {
    const timespec step{0, kStepMilliseconds * 1000000L};
    ::nanosleep(&step, nullptr);
    code = TryLock(files, name);
  }
  return code;
}

void FileLock::Unlock() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing the only descriptor of this open file releases the lock
  fd_ = -1;
}

}  // namespace platform
