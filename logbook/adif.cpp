/*
 * Turns ADIF text into records and records back into text. Reader::Next scans a sliding buffer
 * that fill() tops up from the Source, collects fields in pending_, and hands them over at <EOR>
 * or moves them to header_ at <EOH>. The input offset of the next byte is base_ + at_, and line
 * and column follow it in track(), which needs the bytes still in the buffer. The first error
 * stays in error_ and ends all further reading. ParseDocument drives the Reader over a whole text;
 * the Append and Format functions write the same form.
 */
#include "logbook/adif.h"

#include <algorithm>

namespace logbook::adif {
namespace {

// Field names are ASCII; no locale has a say in their case.
char upperOf(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string upperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = upperOf(c);
  return out;
}

bool equalNames(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return upperOf(x) == upperOf(y);
         });
}

}  // namespace

const Field* Record::Find(std::string_view name) const {
  for (const Field& f : fields)
    if (equalNames(f.name, name)) return &f;
  return nullptr;
}

// At the end of the text n is 0 and nothing is appended, which fill() takes as the end of the
// input.
int TextSource::Read(std::string& out, std::size_t capacity) {
  const std::size_t n = std::min(capacity, text_.size() - at_);
  out.append(text_.substr(at_, n));
  at_ += n;
  return 0;
}

namespace {
constexpr std::size_t kChunk = 64 * 1024;
// A tag is a name, a length and a type: real ones are a few dozen bytes.
constexpr std::size_t kMaxTagLength = 1024;
// Of the free text before the header only so much is kept.
constexpr std::size_t kMaxPreamble = 64 * 1024;
}  // namespace

// True only when new bytes were appended. Consumed bytes are dropped first, so at_ becomes 0 and
// any index or view into buffer_ taken before the call no longer holds.
bool Reader::fill() {
  if (ended_) return false;
  if (at_ > 0) {
    // Must come before the erase: track() counts the line ends in the bytes about to go.
    track(base_ + at_);
    buffer_.erase(0, at_);
    base_ += at_;
    at_ = 0;
  }
  const std::size_t before = buffer_.size();
  if (int code = source_.Read(buffer_, kChunk)) {
    // A failed read may have appended something; cutting it off keeps BytesRead() at the last good
    // byte.
    buffer_.resize(before);
    readCode_ = code;
    ended_ = true;
    return false;
  }
  if (buffer_.size() == before) {
    ended_ = true;
    return false;
  }
  // Earlier bytes were searched when they came in. The NUL and what follows it are cut off, so
  // BytesRead() is then the offset of the NUL: 3 for "abc", NUL, "d".
  if (const std::size_t nul = std::string_view(buffer_).find('\0', before);
      nul != std::string_view::npos) {
    buffer_.resize(nul);
    nul_ = true;
    ended_ = true;
    // Bytes ahead of the NUL are still parsed; the next call returns false, and only then does the
    // caller look at nul_.
    return buffer_.size() > before;
  }
  return true;
}

bool Reader::need(std::size_t bytes) {
  while (buffer_.size() - at_ < bytes)
    if (!fill()) return false;
  return true;
}

void Reader::consume(std::size_t bytes) {
  if (capturing_) raw_->append(buffer_, at_, bytes);
  at_ += bytes;
}

void Reader::track(uint64_t offset) {
  for (uint64_t i = tracked_; i < offset; ++i) {
    if (buffer_[static_cast<std::size_t>(i - base_)] == '\n') {
      ++line_;
      column_ = 1;
    } else {
      ++column_;
    }
  }
  if (offset > tracked_) tracked_ = offset;
}

Reader::Step Reader::fail(uint64_t offset, std::string message) {
  track(offset);
  return failAt(offset, line_, column_, std::move(message));
}

Reader::Step Reader::failBinary(uint64_t offset, std::string message) {
  fail(offset, std::move(message));
  error_.binary = true;
  return Step::kError;
}

Reader::Step Reader::failNul() {
  return failBinary(BytesRead(), "NUL-Byte an Byte " + std::to_string(BytesRead()) +
                                     " (Binärdatei oder UTF-16?)");
}

// Drops the unfinished record. The message must not be empty, because Next() recognises an earlier
// error by it.
Reader::Step Reader::failAt(uint64_t offset, std::size_t line, std::size_t column,
                            std::string message) {
  error_.offset = static_cast<std::size_t>(offset);
  error_.line = line;
  error_.column = column;
  error_.message = std::move(message);
  pending_.clear();
  capturing_ = false;
  return Step::kError;
}

Reader::Step Reader::Next(Record& record, std::string* raw) {
  raw_ = raw;
  if (raw_ != nullptr) raw_->clear();
  if (!error_.message.empty()) return Step::kError;
  // Only at the very start of the input. This comes before the NUL check, so UTF-16 with a
  // byte-order mark gets its own message; a UTF-8 mark passes as free text.
  if (base_ == 0 && at_ == 0 && need(2) && buffer_.size() >= 2) {
    const auto b0 = static_cast<uint8_t>(buffer_[0]), b1 = static_cast<uint8_t>(buffer_[1]);
    if ((b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF))
      return failBinary(0, "UTF-16-Text; ADIF-Dateien sind ASCII oder UTF-8");
  }
  for (;;) {
    // Text up to the next tag is skipped (before the header it is kept).
    for (;;) {
      const std::size_t lt = std::string_view(buffer_).find('<', at_);
      const std::size_t skip = (lt == std::string_view::npos ? buffer_.size() : lt) - at_;
      const char* from = buffer_.data() + at_;
      if (!sawTag_ && preamble_.size() < kMaxPreamble)
        preamble_.append(from, std::min(skip, kMaxPreamble - preamble_.size()));
      // Text between the fields of a record counts towards its size; text before the first field
      // does not, as it is consumed chunk by chunk.
      if (!pending_.empty()) {
        pendingBytes_ += skip;
        if (pendingBytes_ > kMaxRecordBytes)
          return failAt(pendingStart_, pendingLine_, pendingColumn_,
                        "Datensatz länger als 1 MiB (kein QSO ist so lang)");
      }
      consume(skip);
      if (lt != std::string_view::npos) break;
      // The cause of the stop is asked for first: a NUL or a failed read also leaves fields
      // without <EOR>, but that is not what went wrong.
      if (!fill()) {
        if (nul_) return failNul();
        if (readCode_) return fail(BytesRead(), "Lesefehler");
        if (!pending_.empty())
          return failAt(pendingStart_, pendingLine_, pendingColumn_,
                        "Datensatz ohne <EOR> am Dateiende");
        return Step::kEnd;
      }
    }
    const uint64_t open = base_ + at_;
    track(open);
    const std::size_t tagLine = line_, tagColumn = column_;
    // The tag: up to its '>', with no '<' inside.
    std::size_t k = 1;  // bytes of the tag looked at, from buffer_[at_]
    // k counts from at_, which stays on the '<', so it remains right when fill() shifts the
    // buffer. The length limit is tested where the buffer runs out and stops an unclosed '<' from
    // pulling the whole input into memory.
    for (;; ++k) {
      if (at_ + k >= buffer_.size()) {
        if (k > kMaxTagLength)
          return failAt(
              open, tagLine, tagColumn,
              "„<“ ohne „>“ in den folgenden " + std::to_string(kMaxTagLength) + " Zeichen");
        if (!fill()) {
          if (nul_) return failNul();
          if (readCode_) return fail(BytesRead(), "Lesefehler");
          return failAt(open, tagLine, tagColumn, "„<“ ohne schließendes „>“");
        }
        --k;  // look at the same place again, now with more bytes
        continue;
      }
      const char c = buffer_[at_ + k];
      if (c == '<') return failAt(open, tagLine, tagColumn, "„<“ ohne schließendes „>“");
      if (c == '>') break;
    }
    const std::size_t close = at_ + k;
    sawTag_ = true;
    // A view into buffer_, as are rest and lengthText below: valid until need() calls fill(). The
    // name, type and tooLong text are therefore copied out before that. For <Band:3:S> the parts
    // are BAND, 3 and S.
    const std::string_view inner(buffer_.data() + at_ + 1, close - at_ - 1);
    const std::size_t tagLength = close - at_ + 1;
    const std::size_t colon = inner.find(':');
    const std::string name = upperAscii(inner.substr(0, colon));
    if (name.empty()) return failAt(open, tagLine, tagColumn, "Feld ohne Namen");

    if (name == "EOR") {
      // Consumed while still capturing, so the raw text includes the <EOR>. An <EOR> without
      // fields before it gives an empty record and empty raw text.
      consume(tagLength);
      capturing_ = false;
      record = Record{std::move(pending_)};
      pending_.clear();
      recordSeen_ = true;
      return Step::kRecord;
    }
    if (name == "EOH") {
      if (recordSeen_) return failAt(open, tagLine, tagColumn, "<EOH> nach dem ersten Datensatz");
      if (headerSeen_) return failAt(open, tagLine, tagColumn, "zweites <EOH>");
      headerSeen_ = true;
      consume(tagLength);
      capturing_ = false;
      // Header fields are collected and captured like those of a record until <EOH> shows what
      // they were.
      if (raw_ != nullptr) raw_->clear();
      header_ = std::move(pending_);
      pending_.clear();
      continue;
    }
    if (colon == std::string_view::npos) {
      if (name.rfind("APP_", 0) == 0) {
        consume(tagLength);
        continue;
      }
      return failAt(open, tagLine, tagColumn, "Feld " + name + " ohne Längenangabe");
    }

    const std::string_view rest = inner.substr(colon + 1);
    const std::size_t typeColon = rest.find(':');
    const std::string_view lengthText = rest.substr(0, typeColon);
    const bool digitsOnly =
        !lengthText.empty() && std::all_of(lengthText.begin(), lengthText.end(),
                                           [](char c) { return c >= '0' && c <= '9'; });
    if (!digitsOnly)
      return fail(open, "ungültige Längenangabe „" + std::string(lengthText) + "“ im Feld " + name);
    // What is left of the input, where it is known; the bytes after a NUL
    // are not.
    std::optional<uint64_t> available;
    const uint64_t buffered = buffer_.size() - (close + 1);
    if (ended_) {
      available = buffered;
    } else if (std::optional<uint64_t> remaining = source_.Remaining()) {
      available = buffered + *remaining;
    }
    // The limit is at least as large as both bounds tested below, so a number broken off here
    // still fails one of them. With 500 bytes left it is 1048576, and twenty nines stop at the
    // seventh digit.
    const uint64_t limit = std::max<uint64_t>(available.value_or(0), kMaxRecordBytes);
    uint64_t length = 0;
    for (char c : lengthText) {
      length = length * 10 + static_cast<uint64_t>(c - '0');
      if (length > limit) break;  // also keeps the number from overflowing
    }
    const std::string tooLong =
        "Feld " + name + ": Länge " + std::string(lengthText) + " reicht über das Dateiende hinaus";
    if (available && length > *available) {
      if (nul_) return failNul();  // the NUL, not the end, cut the input short
      return failAt(open, tagLine, tagColumn, tooLong);
    }
    // First field of a record: its place is kept for errors about the whole record, and capturing
    // starts before the tag is consumed so that the tag is included.
    if (pending_.empty()) {
      pendingStart_ = open;
      pendingLine_ = tagLine;
      pendingColumn_ = tagColumn;
      pendingBytes_ = 0;
      capturing_ = raw_ != nullptr;
    }
    pendingBytes_ += tagLength + length;
    if (pendingBytes_ > kMaxRecordBytes)
      return failAt(open, tagLine, tagColumn,
                    "Feld " + name + ": Länge " + std::string(lengthText) +
                        ", der Datensatz wäre länger als 1 MiB (kein QSO ist so lang)");
    Field field;
    field.name = name;
    if (typeColon != std::string_view::npos) field.type = std::string(rest.substr(typeColon + 1));
    consume(tagLength);
    const auto bytes = static_cast<std::size_t>(length);
    // Still needed after the length check: the source may not know its remaining bytes, and a NUL
    // or a failed read can come inside the value.
    if (!need(bytes)) {
      if (nul_) return failNul();
      if (readCode_) return fail(BytesRead(), "Lesefehler");
      return failAt(open, tagLine, tagColumn, tooLong);
    }
    // Taken by count, not scanned, so a '<' in the data starts no tag: <NAME:3>a<b gives "a<b".
    field.value.assign(buffer_, at_, bytes);
    pending_.push_back(std::move(field));
    consume(bytes);
  }
}

// On failure the records read before the error stay in the document, while header and preamble are
// still empty.
bool ParseDocument(std::string_view text, Document& document, ParseError& error) {
  document = Document{};
  TextSource source(text);
  Reader reader(source);
  Record record;
  for (;;) {
    const Reader::Step step = reader.Next(record);
    if (step == Reader::Step::kError) {
      error = reader.Error();
      return false;
    }
    if (step == Reader::Step::kEnd) break;
    document.records.push_back(std::move(record));
  }
  document.header = reader.Header();
  document.preamble = reader.Preamble();
  return true;
}

// The length is in bytes, as the reader counts it: "Süd" in UTF-8 has length 4.
void AppendField(std::string& out, std::string_view name, std::string_view value) {
  out += '<';
  out += name;
  out += ':';
  out += std::to_string(value.size());
  out += '>';
  out += value;
}

std::string FormatHeader(std::string_view preamble, const std::vector<Field>& fields) {
  std::string out(preamble);
  if (!out.empty() && out.back() != '\n') out += '\n';
  for (const Field& f : fields) {
    AppendField(out, f.name, f.value);
    out += '\n';
  }
  out += "<EOH>\n";
  return out;
}

std::string FormatRecord(const Record& record) {
  std::string out;
  AppendRecord(out, record);
  return out;
}

// The type of a field is not written, so it is empty when read back. One field gives "<BAND:3>20m
// <EOR>"; the reader skips the blank.
void AppendRecord(std::string& out, const Record& record) {
  for (const Field& f : record.fields) {
    AppendField(out, f.name, f.value);
    out += ' ';
  }
  out += "<EOR>\n";
}

std::string DescribeError(const ParseError& error) {
  return "Zeile " + std::to_string(error.line) + ", Spalte " + std::to_string(error.column) +
         " (Byte " + std::to_string(error.offset) + "): " + error.message;
}

}  // namespace logbook::adif
