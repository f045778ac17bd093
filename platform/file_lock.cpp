#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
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
  int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
  // A logbook on a read-only medium can still be locked against writers.
  if (fd < 0 && (errno == EACCES || errno == EROFS))
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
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

void FileLock::Unlock() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing the only descriptor of this open file releases the lock
  fd_ = -1;
}

}  // namespace platform
