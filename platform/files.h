// Files of fixed-size records and text files in the current directory, with
// DOS result codes. Names are matched without regard to case: an existing
// file of any spelling is used, a new one gets the spelling asked for.
#pragma once

#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace platform {

// Sync: a flush to the storage device that a file's replacement waits for
// (the new content before the rename, the directory after it).
enum class FileOp { Open, Read, Write, Close, Sync };

// Lets tests make the n-th open, read, write or close of a named file fail
// with a chosen code, without doing the operation.
class FaultSwitch {
 public:
  void Arm(std::string_view name, FileOp op, int nth, int code);
  void Clear() {
    armed_.clear();
    counts_.clear();
  }
  // Counts the operation; the code to fail with, or 0.
  int Check(std::string_view name, FileOp op);
  // How many such operations were counted since the switch was armed (it
  // counts only while something is armed), so a test failing the n-th one
  // knows when n has passed the last.
  int Seen(std::string_view name, FileOp op) const;

 private:
  using Key = std::tuple<std::string, FileOp>;
  std::map<Key, std::map<int, int>> armed_;  // nth -> code
  std::map<Key, int> counts_;
};

class Files {
 public:
  // The name to open for `name`: `name` itself when it exists, else the
  // byte-wise smallest file name in the current directory that equals it
  // without regard to case, else `name`.
  std::string Resolve(std::string_view name) const;

  FaultSwitch& Faults() { return faults_; }

  // Whether both names reach one existing file or directory (the same
  // device and inode), however they are spelt or linked.
  bool SameFile(std::string_view a, std::string_view b) const;

 private:
  FaultSwitch faults_;
};

enum class Access { Read, ReadWrite };

// Every open of a data file waits for nothing and takes a regular file only:
// a FIFO, a device or a directory under the name gives kNotARegularFile.
// The step itself, for the platform's other file classes: opens `path`
// with `flags` (and O_CLOEXEC), the descriptor in `fd` blocking again.
int OpenRegularFile(const std::string& path, int flags, int& fd);
// All of `data` written to `fd`, retried after a signal; a write that makes
// no progress is a full device.
int WriteAllBytes(int fd, std::string_view data);
// fsync of the directory that holds `path`, so a rename, a new file or a
// removal there outlives a crash; a file system that cannot sync a
// directory is no error.
int SyncDirectoryOf(const std::string& path);

// The new file of a replacement is NAME + this + six characters (mkstemp's).
inline constexpr std::string_view kReplacementSuffix = ".new~";

// Replaces the file `name` whole with `content`: written to a new file
// beside it, flushed, renamed over the existing spelling (or `name` when
// there is none) and the directory synced. A symbolic link is followed: the
// file it leads to is replaced in that file's directory and the link stays.
// What the name leads to must be a regular file or nothing. Any failure
// leaves the old file as it was, a failed directory sync too where the file
// system can swap two names. The fault switch counts an open, a write, a
// close and two syncs of `name`: the new file's, then the directory's.
int ReplaceFile(Files& files, std::string_view name, std::string_view content);

// Removes what replacements cut short left in the current directory: the
// regular files named NAME + kReplacementSuffix + six letters or digits
// (exactly what ReplaceFile makes) whose NAME `isOwn` accepts. Only while
// no other writer can be at work in the directory. How many went.
int RemoveReplacementLeftovers(bool (*isOwn)(std::string_view name));

// An output the operator names: a regular file, a link to one or a new
// name is replaced whole as above; a device or a FIFO is written into (the
// fault switch counts an open and a write then).
int WriteOutputFile(Files& files, std::string_view name, std::string_view content);

// Reads the file `name` into `content`, at most `limit` bytes of it (the
// fault switch counts an open, a read and a close).
int ReadWholeFile(Files& files, std::string_view name, std::string& content,
                  std::size_t limit = std::numeric_limits<std::size_t>::max());

class RecordFile {
 public:
  RecordFile(Files& files, std::string name, std::size_t recordSize);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  int Reset(Access access = Access::ReadWrite);  // open an existing file
  int Rewrite();                                 // create or truncate
  int Seek(int64_t record);
  int Read(std::string& record);  // one record; 100 past the end
  // `count` records in one go, for reading a whole file quickly; 100 when
  // fewer remain (the fault switch counts one read).
  int ReadRecords(int64_t count, std::string& records);
  // Padded or cut to the record size. A record that would lengthen the
  // file and cannot be written whole is taken back.
  int Write(std::string_view record);
  int Size(int64_t& records);
  int Length(int64_t& bytes);  // the file's length, a torn record's bytes included
  // Cuts the file to its first `records` records; a shorter one stays.
  int Truncate(int64_t records);
  // What was written reaches the storage device (fdatasync); the fault
  // switch counts it as a write.
  int Flush();
  int Close();
  bool IsOpen() const { return fd_ >= 0; }
  std::size_t RecordSize() const { return recordSize_; }

 private:
  int open(int flags);
  Files& files_;
  std::string name_;
  std::size_t recordSize_;
  int fd_ = -1;
  bool writable_ = false;
};

class TextFile {
 public:
  TextFile(Files& files, std::string name);
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  int Reset();    // read
  int Rewrite();  // create or truncate, write
  int Append();   // write at the end
  int Write(std::string_view text);
  int WriteLine(std::string_view text);  // text and CR LF
  int ReadLine(std::string& line);       // without CR LF; 100 at the end
  bool Eof();
  int Close();
  bool IsOpen() const { return file_ != nullptr; }

 private:
  int open(const char* mode, bool forWriting);
  Files& files_;
  std::string name_;
  std::FILE* file_ = nullptr;
  bool writing_ = false;
};

}  // namespace platform
