// ADIF 3.1 in its .adi form, the exchange format of other loggers and the
// QSL services: an optional header ended by <EOH>, then records of fields
// <NAME:length[:type]>data, each record ended by <EOR>. Names are compared
// without regard to case, lengths count bytes, and text between fields is
// ignored. Reading and writing here know nothing of the logbook's records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace logbook::adif {

struct Field {
  std::string name;  // upper-cased when read
  std::string value;
  std::string type;  // the optional type letter(s), empty when none
  bool operator==(const Field&) const = default;
};

struct Record {
  std::vector<Field> fields;
  // The first field of that name (any case), or null.
  const Field* Find(std::string_view name) const;
  bool operator==(const Record&) const = default;
};

struct Document {
  std::string preamble;       // header text before its first field
  std::vector<Field> header;  // fields of the header (ADIF_VER, ...)
  std::vector<Record> records;
};

// Where reading stopped: byte offset from 0, line and column from 1, and
// what is wrong, in German.
struct ParseError {
  std::size_t offset = 0;
  std::size_t line = 1;
  std::size_t column = 1;
  std::string message;
  bool binary = false;  // a NUL byte or UTF-16: no text file at all
};

// Bytes for the reader, a chunk at a time.
class Source {
 public:
  virtual ~Source() = default;
  // Appends up to `capacity` bytes to `out`; nothing appended at the end.
  // 0 or the DOS code of a failed read.
  virtual int Read(std::string& out, std::size_t capacity) = 0;
  // The bytes not yet read, when the source knows.
  virtual std::optional<uint64_t> Remaining() const = 0;
};

// A text held whole.
class TextSource : public Source {
 public:
  explicit TextSource(std::string_view text) : text_(text) {}
  int Read(std::string& out, std::size_t capacity) override;
  std::optional<uint64_t> Remaining() const override { return text_.size() - at_; }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// What one record may take in memory, its fields and the text between them
// together: no QSO of any logger comes near it, and a file that claims more
// is refused before anything is allocated.
inline constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;

// Reads an .adi text record by record in bounded memory: the buffer holds
// a chunk and the record being read. A declared length is checked against
// what is left of the input (where the source knows it) and against
// kMaxRecordBytes before its bytes are read. A NUL byte ends the reading
// as soon as it is read: no text file holds one.
class Reader {
 public:
  explicit Reader(Source& source) : source_(source) {}
  enum class Step { kRecord, kEnd, kError };
  // The next record, and, when `raw` is given, its text as it stands in
  // the input (from its first field to its <EOR>). After kError, Error()
  // says why, and ReadCode() is the source's DOS code when a read failed.
  Step Next(Record& record, std::string* raw = nullptr);
  const std::vector<Field>& Header() const { return header_; }
  // The free text before the header's first field, when there is a header.
  std::string_view Preamble() const { return headerSeen_ ? preamble_ : std::string_view{}; }
  const ParseError& Error() const { return error_; }
  int ReadCode() const { return readCode_; }
  // Whether any tag was found at all, and the bytes read so far.
  bool SawTag() const { return sawTag_; }
  uint64_t BytesRead() const { return base_ + buffer_.size(); }

 private:
  bool fill();
  bool need(std::size_t bytes);
  void consume(std::size_t bytes);
  void track(uint64_t offset);
  Step fail(uint64_t offset, std::string message);
  Step failBinary(uint64_t offset, std::string message);
  Step failNul();
  Step failAt(uint64_t offset, std::size_t line, std::size_t column, std::string message);

  Source& source_;
  std::string buffer_;
  std::size_t at_ = 0;  // next byte of buffer_ to read
  uint64_t base_ = 0;   // offset of buffer_[0] in the input
  bool ended_ = false;  // the source has nothing more
  bool nul_ = false;    // and it stopped at a NUL byte, at the end of buffer_
  int readCode_ = 0;
  uint64_t tracked_ = 0;  // line_ and column_ are those of this offset
  std::size_t line_ = 1, column_ = 1;
  bool sawTag_ = false;
  bool headerSeen_ = false;
  bool recordSeen_ = false;
  std::string preamble_;
  std::vector<Field> header_;
  std::vector<Field> pending_;
  uint64_t pendingStart_ = 0;
  std::size_t pendingLine_ = 1, pendingColumn_ = 1;
  std::size_t pendingBytes_ = 0;
  std::string* raw_ = nullptr;
  bool capturing_ = false;  // the record's text goes into *raw_
  ParseError error_;
};

// Reads a whole .adi text. False with `error` set when it is malformed:
// a '<' without '>', a field without a name or length, a length that is
// not a number or reaches past the end, <EOH> after a record, fields after
// the last <EOR>. A tag without a length whose name starts with APP_ is
// skipped (LoTW ends its files with <APP_LoTW_EOF>).
bool ParseDocument(std::string_view text, Document& document, ParseError& error);

// "<NAME:length>value" appended to `out`.
void AppendField(std::string& out, std::string_view name, std::string_view value);

// The header: the preamble line(s), each field on a line of its own, <EOH>.
std::string FormatHeader(std::string_view preamble, const std::vector<Field>& fields);

// One record: its fields separated by blanks, then <EOR> and a line end.
std::string FormatRecord(const Record& record);
void AppendRecord(std::string& out, const Record& record);

// The text of a ParseError for a message: "Zeile L, Spalte C (Byte O): ...".
std::string DescribeError(const ParseError& error);

}  // namespace logbook::adif
