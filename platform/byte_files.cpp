/*
 * Does byte-level file work through POSIX calls and turns errno into DOS result codes. Both
 * classes hold one descriptor, -1 meaning closed, and their Open drops an earlier one before
 * anything can fail. Opening, reading, writing, truncating and removing ask the fault switch
 * before they touch the system, so a fault reported there leaves the file's contents alone;
 * FileLength and CheckWriteAccess only look and do not ask it. Bytes passed to AppendFile are
 * forced to the device by Flush, not by Close, while TruncateFile syncs before it returns.
 */
#include "platform/byte_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos_result.h"

namespace platform {
namespace {

int syncFile(int fd) {
  while (::fdatasync(fd) != 0)
    if (errno != EINTR) return DosResultFromErrno(errno);
  return kOk;
}

}  // namespace

// ---- InputStream ----

InputStream::~InputStream() {
  Close();
}

int InputStream::Open(std::string_view name) {
  Close();
  name_ = std::string(name);
  if (int code = files_.Faults().Check(name_, FileOp::Open)) return code;
  if (name == "-") {
    fd_ = STDIN_FILENO;
    ownsFd_ = false;
  } else {
    const std::string path = files_.Resolve(name);
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return DosResultFromErrno(errno);
    ownsFd_ = true;
  }
  struct stat st;
  // Without a status the input stays usable; size_ remains empty, so Remaining() gives no figure.
  if (::fstat(fd_, &st) != 0) return kOk;
  // A directory opens, but is no input.
  if (S_ISDIR(st.st_mode)) {
    Close();
    return kAccessDenied;
  }
  if (S_ISREG(st.st_mode)) size_ = static_cast<uint64_t>(st.st_size);
  return kOk;
}

int InputStream::Read(std::string& out, std::size_t capacity) {
  if (int code = files_.Faults().Check(name_, FileOp::Read)) return code;
  if (fd_ < 0) return kFileNotOpen;
  // The buffer grows by the full capacity, then shrinks to what arrived: 10 bytes held, capacity
  // 4096 and 100 read leave 110. At the end of input n is 0 and `out` gets its old length back.
  const std::size_t before = out.size();
  out.resize(before + capacity);
  for (;;) {
    ssize_t n = ::read(fd_, out.data() + before, capacity);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Kept before the resize, which may change errno.
      const int err = errno;
      out.resize(before);
      return DosResultFromErrno(err);
    }
    out.resize(before + static_cast<std::size_t>(n));
    consumed_ += static_cast<uint64_t>(n);
    return kOk;
  }
}

std::optional<uint64_t> InputStream::Remaining() const {
  if (!size_) return std::nullopt;
  // A file that grew after Open can yield more than size_: 100 noted and 120 read gives 0 instead
  // of an unsigned wrap.
  return *size_ > consumed_ ? *size_ - consumed_ : 0;
}

void InputStream::Close() {
  if (fd_ >= 0 && ownsFd_) ::close(fd_);
  fd_ = -1;
  ownsFd_ = false;
  size_.reset();
  consumed_ = 0;
}

// ---- AppendFile ----

AppendFile::~AppendFile() {
  if (fd_ >= 0) ::close(fd_);
}

int AppendFile::Open(int64_t offset) {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (int code = files_.Faults().Check(name_, FileOp::Open)) return code;
  // A data file of the logbook: a FIFO or a device under its name must
  // not hold the import in open.
  int fd = -1;
  if (int code = OpenRegularFile(files_.Resolve(name_), O_WRONLY | O_CREAT, fd)) return code;
  // The flags ask for neither O_APPEND nor O_TRUNC: writing overwrites from the offset on, and
  // older bytes beyond the last block stay.
  if (::lseek(fd, static_cast<off_t>(offset), SEEK_SET) < 0) {
    const int err = errno;
    ::close(fd);
    return DosResultFromErrno(err);
  }
  // Stored only after the seek worked, so a failed Open leaves IsOpen() false.
  fd_ = fd;
  return kOk;
}

int AppendFile::Write(std::string_view bytes) {
  if (int code = files_.Faults().Check(name_, FileOp::Write)) return code;
  if (fd_ < 0) return kFileNotOpen;
  return WriteAllBytes(fd_, bytes);
}

int AppendFile::Flush() {
  if (int code = files_.Faults().Check(name_, FileOp::Write)) return code;
  if (fd_ < 0) return kFileNotOpen;
  return syncFile(fd_);
}

int AppendFile::Close() {
  if (int code = files_.Faults().Check(name_, FileOp::Close)) {
    ::close(fd_);
    fd_ = -1;
    return code;
  }
  if (fd_ < 0) return kFileNotOpen;
  int rc = ::close(fd_);
  // Forgotten even when close fails, since Linux has released the number by then and a second
  // close could hit another file.
  fd_ = -1;
  return rc == 0 ? kOk : DosResultFromErrno(errno);
}

// ---- whole files ----

int FileLength(Files& files, std::string_view name, int64_t& bytes) {
  bytes = 0;
  const std::string path = files.Resolve(name);
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return DosResultFromErrno(errno);
  bytes = static_cast<int64_t>(st.st_size);
  return kOk;
}

int TruncateFile(Files& files, std::string_view name, int64_t bytes) {
  if (int code = files.Faults().Check(name, FileOp::Write)) return code;
  int fd = -1;
  if (int code = OpenRegularFile(files.Resolve(name), O_WRONLY, fd)) return code;
  int code = kOk;
  while (::ftruncate(fd, static_cast<off_t>(bytes)) != 0) {
    if (errno != EINTR) {
      code = DosResultFromErrno(errno);
      break;
    }
  }
  if (code == kOk) code = syncFile(fd);
  // The descriptor is closed in every case, but an earlier error takes precedence over one from
  // close.
  if (::close(fd) != 0 && code == kOk) code = DosResultFromErrno(errno);
  return code;
}

int RemoveFile(Files& files, std::string_view name) {
  if (int code = files.Faults().Check(name, FileOp::Write)) return code;
  const std::string path = files.Resolve(name);
  if (::unlink(path.c_str()) != 0) {
    if (errno == ENOENT) return kOk;
    return DosResultFromErrno(errno);
  }
  return SyncDirectoryOf(path);
}

WriteAccess CheckWriteAccess(Files& files, std::string_view name, bool needsDirectory) {
  const std::string path = files.Resolve(name);
  struct statvfs fs;
  if (::statvfs(".", &fs) == 0 && (fs.f_flag & ST_RDONLY) != 0) return WriteAccess::kReadOnlyMedium;
  struct stat st;
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists && ::access(path.c_str(), W_OK) != 0)
    return errno == EROFS ? WriteAccess::kReadOnlyMedium : WriteAccess::kReadOnlyFile;
  // A new directory entry needs both write and search permission; an existing file written in
  // place needs neither here.
  if ((!exists || needsDirectory) && ::access(".", W_OK | X_OK) != 0)
    return errno == EROFS ? WriteAccess::kReadOnlyMedium : WriteAccess::kReadOnlyDirectory;
  return WriteAccess::kWritable;
}

}  // namespace platform
