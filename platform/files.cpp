#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>  // renameat2
#include <vector>

#include "platform/dos_result.h"

namespace platform {

int WriteAllBytes(int fd, std::string_view data) {
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return DosResultFromErrno(errno);
    }
    if (n == 0) return kDiskWriteError;  // no progress: the device is full
    done += static_cast<std::size_t>(n);
  }
  return kOk;
}

namespace {

// DOS tells a missing directory (3) from a missing file (2).
int openFailure(const std::string& path, int err) {
  if (err == ENOENT) {
    auto slash = path.rfind('/');
    // Without a slash the directory is the current one, and a slash at 0 means the root, so the
    // errno mapping alone decides. For logs/a.dat, logs is checked: if it is missing the result is
    // 3, otherwise 2.
    if (slash != std::string::npos && slash > 0) {
      struct stat st;
      if (::stat(path.substr(0, slash).c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return kPathNotFound;
    }
  }
  return DosResultFromErrno(err);
}

}  // namespace

int OpenRegularFile(const std::string& path, int flags, int& fd) {
  fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
  // Opened for writing without waiting, a FIFO with no reader says ENXIO.
  if (fd < 0) return errno == ENXIO ? kNotARegularFile : openFailure(path, errno);
  struct stat st;
  int code = kOk;
  if (::fstat(fd, &st) != 0) {
    code = DosResultFromErrno(errno);
  } else if (!S_ISREG(st.st_mode)) {
    code = kNotARegularFile;
  } else {
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0)
      code = DosResultFromErrno(errno);
  }
  if (code != kOk) {
    ::close(fd);
    fd = -1;
  }
  return code;
}

namespace {

std::string directoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

// The file a path stands for with its links followed, as the kernel
// follows them (at most 40): a whole-file replacement writes beside that
// file, so a link shared between directories stays a link. A path that
// reaches its file some other way (a /proc link to a pipe or to a deleted
// file) cannot be replaced by name and is refused.
int followLinks(const std::string& path, std::string& target) {
  constexpr int kMaxLinks = 40;
  std::string at = path;
  for (int hops = 0;; ++hops) {
    struct stat st;
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    if (hops == kMaxLinks) return kPathNotFound;  // a loop, as ELOOP
    std::vector<char> buf(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    const ssize_t n = ::readlink(at.c_str(), buf.data(), buf.size());
    if (n < 0) return DosResultFromErrno(errno);
    if (static_cast<std::size_t>(n) == buf.size()) return kPathNotFound;  // grew meanwhile
    std::string link(buf.data(), static_cast<std::size_t>(n));
    at = (!link.empty() && link[0] == '/') ? link : directoryOf(at) + "/" + link;
  }
  struct stat named;
  struct stat reached;
  if (::stat(path.c_str(), &named) == 0 &&
      (::stat(at.c_str(), &reached) != 0 || named.st_dev != reached.st_dev ||
       named.st_ino != reached.st_ino))
    return kNotARegularFile;
  target = std::move(at);
  return kOk;
}

std::string lower(std::string_view s) {
  std::string out(s);
  // The cast matters: tolower is undefined for negative values other than EOF, which a signed char
  // above 127 would become.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

// nth starts at 1 and refers to the running count, which arming does not restart. After three
// counted reads of a file, arming its read number 3 has no effect until Clear.
void FaultSwitch::Arm(std::string_view name, FileOp op, int nth, int code) {
  armed_[{lower(name), op}][nth] = code;
}

int FaultSwitch::Check(std::string_view name, FileOp op) {
  if (armed_.empty()) return 0;
  Key key{lower(name), op};
  // Counted before the lookup, so files with nothing armed are counted too and Seen can report
  // them.
  int n = ++counts_[key];
  auto it = armed_.find(key);
  if (it == armed_.end()) return 0;
  auto hit = it->second.find(n);
  return hit == it->second.end() ? 0 : hit->second;
}

int FaultSwitch::Seen(std::string_view name, FileOp op) const {
  auto it = counts_.find(Key{lower(name), op});
  return it == counts_.end() ? 0 : it->second;
}

std::string Files::Resolve(std::string_view name) const {
  std::string wanted(name);
  // A name with a slash is taken literally, without a search for other spellings.
  if (wanted.find('/') != std::string::npos) return wanted;
  struct stat st;
  if (::stat(wanted.c_str(), &st) == 0) return wanted;
  DIR* dir = ::opendir(".");
  if (!dir) return wanted;
  // Of several spellings the byte-wise smallest, so the choice does not
  // depend on the order readdir happens to give.
  std::string found;
  while (dirent* e = ::readdir(dir)) {
    // With LOG.DAT and Log.dat present, log.dat resolves to LOG.DAT, because O sorts before o.
    if (::strcasecmp(e->d_name, wanted.c_str()) == 0 && (found.empty() || e->d_name < found))
      found = e->d_name;
  }
  if (found.empty()) found = wanted;
  ::closedir(dir);
  return found;
}

// ---- RecordFile ----

RecordFile::RecordFile(Files& files, std::string name, std::size_t recordSize)
    : files_(files), name_(std::move(name)), recordSize_(recordSize) {}

RecordFile::~RecordFile() {
  if (fd_ >= 0) ::close(fd_);
}

int RecordFile::open(int flags) {
  // An open closes what was open first, also when it then fails.
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (int code = files_.Faults().Check(name_, FileOp::Open)) return code;
  int fd = -1;
  if (int code = OpenRegularFile(files_.Resolve(name_), flags, fd)) return code;
  fd_ = fd;
  writable_ = (flags & O_ACCMODE) != O_RDONLY;
  return kOk;
}

int RecordFile::Reset(Access access) {
  return open(access == Access::Read ? O_RDONLY : O_RDWR);
}

int RecordFile::Rewrite() {
  return open(O_RDWR | O_CREAT | O_TRUNC);
}

int RecordFile::Seek(int64_t record) {
  if (fd_ < 0) return kFileNotOpen;
  if (record < 0) return kDiskReadError;
  // With 128-byte records, record 3 starts at byte 384. A position past the end is accepted here;
  // a Read there then gives 100.
  off_t pos = static_cast<off_t>(record * static_cast<int64_t>(recordSize_));
  if (::lseek(fd_, pos, SEEK_SET) < 0) return DosResultFromErrno(errno);
  return kOk;
}

int RecordFile::Read(std::string& record) {
  return ReadRecords(1, record);
}

int RecordFile::ReadRecords(int64_t count, std::string& records) {
  if (int code = files_.Faults().Check(name_, FileOp::Read)) return code;
  if (fd_ < 0) return kFileNotOpen;
  if (count < 0) return kDiskReadError;
  const std::size_t size = static_cast<std::size_t>(count) * recordSize_;
  // Filled separately so that the caller's string stays unchanged on failure. The file position
  // may still have moved by a partial read, so seek again before retrying.
  std::string buf(size, '\0');
  std::size_t got = 0;
  while (got < size) {
    ssize_t n = ::read(fd_, buf.data() + got, size - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return DosResultFromErrno(errno);
    }
    if (n == 0) return kDiskReadError;  // end of file, or a partial record
    got += static_cast<std::size_t>(n);
  }
  records = std::move(buf);
  return kOk;
}

int RecordFile::Write(std::string_view record) {
  if (int code = files_.Faults().Check(name_, FileOp::Write)) return code;
  if (fd_ < 0) return kFileNotOpen;
  if (!writable_) return kAccessDenied;
  std::string buf(record.substr(0, recordSize_));
  buf.resize(recordSize_, '\0');
  struct stat st;
  const off_t at = ::lseek(fd_, 0, SEEK_CUR);
  const bool appending = at >= 0 && ::fstat(fd_, &st) == 0 && at >= st.st_size;
  const int code = WriteAllBytes(fd_, buf);
  // A record that would have lengthened the file is there whole or not at
  // all: what a full disk or a file-size limit let through is cut off again.
  if (code != kOk && appending && ::ftruncate(fd_, st.st_size) == 0) ::lseek(fd_, at, SEEK_SET);
  return code;
}

int RecordFile::Size(int64_t& records) {
  int64_t bytes = 0;
  if (int code = Length(bytes)) return code;
  records = bytes / static_cast<int64_t>(recordSize_);
  return kOk;
}

int RecordFile::Length(int64_t& bytes) {
  if (fd_ < 0) return kFileNotOpen;
  struct stat st;
  if (::fstat(fd_, &st) != 0) return DosResultFromErrno(errno);
  bytes = static_cast<int64_t>(st.st_size);
  return kOk;
}

int RecordFile::Truncate(int64_t records) {
  if (fd_ < 0) return kFileNotOpen;
  if (!writable_) return kAccessDenied;
  int64_t bytes = 0;
  if (int code = Length(bytes)) return code;
  const int64_t kept = records * static_cast<int64_t>(recordSize_);
  if (records < 0 || kept >= bytes) return kOk;
  if (::ftruncate(fd_, static_cast<off_t>(kept)) != 0) return DosResultFromErrno(errno);
  return kOk;
}

int RecordFile::Flush() {
  if (int code = files_.Faults().Check(name_, FileOp::Write)) return code;
  if (fd_ < 0) return kFileNotOpen;
  while (::fdatasync(fd_) != 0) {
    if (errno != EINTR) return DosResultFromErrno(errno);
  }
  return kOk;
}

int RecordFile::Close() {
  // An injected fault returns before the descriptor is touched, so IsOpen stays true.
  if (int code = files_.Faults().Check(name_, FileOp::Close)) return code;
  if (fd_ < 0) return kFileNotOpen;
  int rc = ::close(fd_);
  // Cleared even when close fails: the number may already be reused, and a second close could hit
  // another file.
  fd_ = -1;
  // fsync is not asked for: DOS did not either, and close reports write-back
  // errors of network file systems.
  return rc == 0 ? kOk : DosResultFromErrno(errno);
}

// ---- whole-file replacement ----

int SyncDirectoryOf(const std::string& path) {
  int fd = ::open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return DosResultFromErrno(errno);
  int rc = ::fsync(fd);
  int err = errno;
  ::close(fd);
  // Some file systems cannot sync a directory; the change stands anyway.
  return (rc == 0 || err == EINVAL || err == EROFS) ? kOk : DosResultFromErrno(err);
}

int ReplaceFile(Files& files, std::string_view name, std::string_view content) {
  FaultSwitch& faults = files.Faults();
  if (int code = faults.Check(name, FileOp::Open)) return code;
  std::string target;
  if (int code = followLinks(files.Resolve(name), target)) return code;
  // Renamed over, a device or a FIFO would be gone from its directory.
  struct stat old;
  if (::lstat(target.c_str(), &old) == 0 && !S_ISREG(old.st_mode)) return kNotARegularFile;
  std::string temp = target + std::string(kReplacementSuffix) + "XXXXXX";
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return openFailure(target, errno);
  ::fchmod(fd, 0644);
  int code = faults.Check(name, FileOp::Write);
  if (code == 0) code = WriteAllBytes(fd, content);
  if (code == 0) code = faults.Check(name, FileOp::Sync);
  if (code == 0 && ::fdatasync(fd) != 0) code = DosResultFromErrno(errno);
  if (int closeFault = faults.Check(name, FileOp::Close); code == 0) code = closeFault;
  if (::close(fd) != 0 && code == 0) code = DosResultFromErrno(errno);
  // Swapped rather than renamed over, the old content stays under the
  // temporary name until the directory is synced, so a failed sync can
  // put it back. Without an old file, or on a file system that cannot
  // swap, a plain rename.
  bool swapped = false;
  bool hadOld = true;
  if (code == 0) {
    swapped = ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0;
    hadOld = swapped || errno != ENOENT;
    if (!swapped && ::rename(temp.c_str(), target.c_str()) != 0) code = DosResultFromErrno(errno);
  }
  if (code != 0) {
    ::unlink(temp.c_str());
    return code;
  }
  code = faults.Check(name, FileOp::Sync);
  if (code == 0) code = SyncDirectoryOf(target);
  if (code == 0) {
    if (swapped) ::unlink(temp.c_str());
  } else if (swapped) {
    ::rename(temp.c_str(), target.c_str());
  } else if (!hadOld) {
    ::unlink(target.c_str());
  }
  return code;
}

int ReadWholeFile(Files& files, std::string_view name, std::string& content, std::size_t limit) {
  FaultSwitch& faults = files.Faults();
  if (int code = faults.Check(name, FileOp::Open)) return code;
  int fd = -1;
  if (int code = OpenRegularFile(files.Resolve(name), O_RDONLY, fd)) return code;
  int code = faults.Check(name, FileOp::Read);
  std::string data;
  char buf[4096];
  while (code == 0 && data.size() < limit) {
    ssize_t n = ::read(fd, buf, std::min(sizeof buf, limit - data.size()));
    if (n < 0) {
      if (errno == EINTR) continue;
      code = DosResultFromErrno(errno);
    } else if (n == 0) {
      break;
    } else {
      data.append(buf, static_cast<std::size_t>(n));
    }
  }
  if (int closeFault = faults.Check(name, FileOp::Close); code == 0) code = closeFault;
  ::close(fd);
  if (code == 0) content = std::move(data);
  return code;
}

int RemoveReplacementLeftovers(bool (*isOwn)(std::string_view name)) {
  constexpr std::size_t kRandom = 6;  // mkstemp's XXXXXX
  DIR* dir = ::opendir(".");
  if (!dir) return 0;
  std::vector<std::string> leftovers;
  while (dirent* e = ::readdir(dir)) {
    const std::string_view entry(e->d_name);
    const std::size_t at = entry.rfind(kReplacementSuffix);
    if (at == std::string_view::npos || at == 0 ||
        entry.size() != at + kReplacementSuffix.size() + kRandom)
      continue;
    const std::string_view random = entry.substr(at + kReplacementSuffix.size());
    if (!std::all_of(random.begin(), random.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
      continue;
    struct stat st;
    if (isOwn(entry.substr(0, at)) && ::lstat(e->d_name, &st) == 0 && S_ISREG(st.st_mode))
      leftovers.emplace_back(entry);
  }
  ::closedir(dir);
  int removed = 0;
  for (const std::string& name : leftovers) removed += ::unlink(name.c_str()) == 0 ? 1 : 0;
  return removed;
}

int WriteOutputFile(Files& files, std::string_view name, std::string_view content) {
  const std::string path = files.Resolve(name);
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))
    return ReplaceFile(files, name, content);
  // A device or a FIFO takes the text as a shell's redirection would give
  // it; a FIFO waits here for its reader, as it does for any writer.
  if (int code = files.Faults().Check(name, FileOp::Open)) return code;
  int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return openFailure(path, errno);
  int code = files.Faults().Check(name, FileOp::Write);
  if (code == kOk) code = WriteAllBytes(fd, content);
  if (::close(fd) != 0 && code == kOk) code = DosResultFromErrno(errno);
  return code;
}

// ---- TextFile ----

TextFile::TextFile(Files& files, std::string name) : files_(files), name_(std::move(name)) {}

TextFile::~TextFile() {
  if (file_) std::fclose(file_);
}

int TextFile::open(const char* mode, bool forWriting) {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (int code = files_.Faults().Check(name_, FileOp::Open)) return code;
  std::string path = files_.Resolve(name_);
  errno = 0;
  file_ = std::fopen(path.c_str(), mode);
  if (!file_) return openFailure(path, errno);
  writing_ = forWriting;
  return kOk;
}

int TextFile::Reset() {
  // The b keeps bytes untranslated and the e makes the descriptor close-on-exec.
  return open("rbe", false);
}
int TextFile::Rewrite() {
  return open("wbe", true);
}
int TextFile::Append() {
  return open("abe", true);
}

// Text goes into the stdio buffer, so a full disk may show up only in a later Write or in Close,
// whose result therefore matters.
int TextFile::Write(std::string_view text) {
  if (int code = files_.Faults().Check(name_, FileOp::Write)) return code;
  if (!file_) return kFileNotOpen;
  if (!writing_) return kFileNotOpenForOutput;
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file_) != text.size())
    return DosResultFromErrno(errno ? errno : EIO);
  return kOk;
}

int TextFile::WriteLine(std::string_view text) {
  std::string line(text);
  line += "\r\n";
  // Text and line end go out in one Write, so the fault switch counts one operation per line.
  return Write(line);
}

int TextFile::ReadLine(std::string& line) {
  if (int code = files_.Faults().Check(name_, FileOp::Read)) return code;
  if (!file_) return kFileNotOpen;
  if (writing_) return kFileNotOpenForInput;
  line.clear();
  int c = std::fgetc(file_);
  if (c == EOF) return kDiskReadError;  // past the end, like a read error
  while (c != EOF && c != '\n') {
    line.push_back(static_cast<char>(c));
    c = std::fgetc(file_);
  }
  // One CR is removed. A blank line gives an empty string with kOk, and a last line without LF is
  // returned like the others.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return kOk;
}

bool TextFile::Eof() {
  if (!file_) return true;
  int c = std::fgetc(file_);
  if (c == EOF) return true;
  // The byte is put back, so the next ReadLine still starts with it.
  std::ungetc(c, file_);
  return false;
}

int TextFile::Close() {
  if (int code = files_.Faults().Check(name_, FileOp::Close)) return code;
  if (!file_) return kFileNotOpen;
  int rc = std::fclose(file_);
  // fclose invalidates the stream even when flushing fails, so the pointer must not be kept.
  file_ = nullptr;
  return rc == 0 ? kOk : DosResultFromErrno(errno ? errno : EIO);
}

// ---- identity ----

bool Files::SameFile(std::string_view a, std::string_view b) const {
  struct stat first;
  struct stat second;
  if (::stat(Resolve(a).c_str(), &first) != 0 || ::stat(Resolve(b).c_str(), &second) != 0)
    return false;
  // Inode numbers are unique only within one device, hence both comparisons.
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace platform
