// Files taken as bytes rather than records: an input read in chunks (a
// file or standard input, of any size, in bounded memory), a file appended
// to in blocks, and the small steps an import needs to put a file back to
// an earlier length. DOS result codes; the fault switch of `Files` counts
// these operations under the file's name like those of a RecordFile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace platform {

// Reads a file, or standard input for "-", a chunk at a time.
class InputStream {
 public:
  explicit InputStream(Files& files) : files_(files) {}
  ~InputStream();
  InputStream(const InputStream&) = delete;
  InputStream& operator=(const InputStream&) = delete;

  // Opens `name` for reading ("-": standard input, which is not closed).
  int Open(std::string_view name);
  // Up to `capacity` bytes appended to `out`; 0 with nothing appended at
  // the end of the input.
  int Read(std::string& out, std::size_t capacity);
  // The bytes not yet read, when the input is a regular file; a pipe or a
  // device does not say.
  std::optional<uint64_t> Remaining() const;
  void Close();

 private:
  Files& files_;
  std::string name_;
  int fd_ = -1;
  bool ownsFd_ = false;
  std::optional<uint64_t> size_;
  uint64_t consumed_ = 0;
};

// A file written from a given byte offset on, in blocks: opened (created
// when missing), each block one write, flushed to the device on request.
class AppendFile {
 public:
  AppendFile(Files& files, std::string name) : files_(files), name_(std::move(name)) {}
  ~AppendFile();
  AppendFile(const AppendFile&) = delete;
  AppendFile& operator=(const AppendFile&) = delete;

  int Open(int64_t offset);
  int Write(std::string_view bytes);
  int Flush();  // fdatasync; the fault switch counts it as a write
  int Close();
  bool IsOpen() const { return fd_ >= 0; }

 private:
  Files& files_;
  std::string name_;
  int fd_ = -1;
};

// The length of a file in bytes; kFileNotFound when it does not exist.
int FileLength(Files& files, std::string_view name, int64_t& bytes);
// Cuts a file back to `bytes` and flushes it (the fault switch counts a
// write).
int TruncateFile(Files& files, std::string_view name, int64_t bytes);
// Removes a file; a missing one is no error. The directory is synced, so
// that the removal outlives a crash.
int RemoveFile(Files& files, std::string_view name);

// Why a file cannot be written (or created) in the current directory.
enum class WriteAccess {
  kWritable,
  kReadOnlyFile,       // the file exists and its permissions forbid writing
  kReadOnlyDirectory,  // a new file cannot be made in the directory
  kReadOnlyMedium,     // the file system is mounted read-only
};
// For an existing file: may it be written; for a missing one: may it be
// created. `needsDirectory`: the directory must take new files as well
// (for a file replaced by write-beside-and-rename).
WriteAccess CheckWriteAccess(Files& files, std::string_view name, bool needsDirectory);

}  // namespace platform
