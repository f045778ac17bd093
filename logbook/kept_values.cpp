/*
 * Writes and reads the text lines that keep, for a QSO, its stored record and the ADIF fields that
 * go with it. An entry is a Q line with the number and the record in hex, then F lines with
 * number, field name and escaped value. Each line carries its own CRC-32, so damage costs that
 * line and, for a Q line, the fields under it. ReadKeptValues feeds the file in blocks to
 * LineReader, which collects the selected entries; KeptFieldsOf then hands out fields only if the
 * record still matches.
 */
#include "logbook/kept_values.h"

#include <array>
#include <cstdio>

#include "logbook/qso_record.h"
#include "platform/byte_files.h"
#include "platform/dos_result.h"

namespace logbook {
namespace {

// Builds the table for the common reflected CRC-32 at compile time: entry n is byte n after eight
// shift steps.
constexpr std::array<uint32_t, 256> crcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}
constexpr std::array<uint32_t, 256> kCrcTable = crcTable();

// The standard CRC-32 with inverted start and end values; the text 123456789 gives CBF43926.
uint32_t crc32(std::string_view bytes) {
  uint32_t c = 0xFFFFFFFFu;
  for (char b : bytes) c = kCrcTable[(c ^ static_cast<uint8_t>(b)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

constexpr char kHex[] = "0123456789ABCDEF";

// Fills from the last digit backwards, so small values keep their leading zeros and checkedParts
// can count on eight digits.
std::string hex8(uint32_t v) {
  std::string out(8, '0');
  for (int i = 7; i >= 0; --i, v >>= 4) out[static_cast<std::size_t>(i)] = kHex[v & 0xF];
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void appendEscaped(std::string& out, std::string_view value) {
  for (char c : value) {
    const auto b = static_cast<uint8_t>(c);
    // Blanks, control characters, bytes from 0x7F up and the percent sign itself are escaped, so a
    // value cannot break the line or its blank-separated parts: "A B" becomes "A%20B".
    if (b > 0x20 && b < 0x7F && c != '%') {
      out += c;
    } else {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    }
  }
}

bool unescape(std::string_view text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Two digits must follow the percent sign; a value ending in "%4" is refused, while "%41"
    // gives "A".
    if (i + 2 >= text.size()) return false;
    const int high = hexDigit(text[i + 1]), low = hexDigit(text[i + 2]);
    if (high < 0 || low < 0) return false;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return true;
}

void appendLine(std::string& out, const std::string& body) {
  out += body;
  out += ' ';
  out += hex8(crc32(body));
  out += '\n';
}

bool parseNumber(std::string_view text, int64_t& n) {
  if (text.empty() || text.size() > 9) return false;
  n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  // Zero is refused because LineReader uses it for "no current entry".
  return n >= 1;
}

bool isFieldName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

// The blank-separated parts of a line whose last part is its CRC; empty
// when the CRC does not match.
std::vector<std::string_view> checkedParts(std::string_view line) {
  const std::size_t last = line.rfind(' ');
  if (last == std::string_view::npos || line.size() - last - 1 != 8) return {};
  const std::string_view body = line.substr(0, last);
  if (hex8(crc32(body)) != line.substr(last + 1)) return {};
  std::vector<std::string_view> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t blank = body.find(' ', from);
    // Without a further blank the count is huge and substr stops at the end of the body. A blank
    // at the end yields an empty last part, which is how an empty field value comes back.
    parts.push_back(body.substr(from, blank - from));
    if (blank == std::string_view::npos) break;
    from = blank + 1;
  }
  return parts;
}

// Takes the lines in file order. `current_` is the number of the last good Q line, or 0 when there
// is none, and decides whether an F line belongs to an entry.
class LineReader {
 public:
  LineReader(const KeptSelection& selection, KeptValues& kept)
      : selection_(selection), kept_(kept) {}

  void Line(std::string_view line) {
    const std::vector<std::string_view> parts = checkedParts(line);
    int64_t number = 0;
    if (parts.size() == 3 && parts[0] == "Q" && parseNumber(parts[1], number) &&
        parts[2].size() == 2 * kQsoRecordSize) {
      std::string record;
      for (std::size_t i = 0; i < parts[2].size(); i += 2) {
        const int high = hexDigit(parts[2][i]), low = hexDigit(parts[2][i + 1]);
        if (high < 0 || low < 0) return damaged(line);
        record += static_cast<char>(high * 16 + low);
      }
      // Set before the range check, so that the F lines of an entry outside the selection are
      // passed over and not counted as stray.
      current_ = number;
      if (number < selection_.from || number > selection_.to) return;
      // A later entry for the same number replaces the earlier one together with its fields.
      kept_.qsos[number] = KeptQso{std::move(record), {}};
      return;
    }
    std::string value;
    if (parts.size() == 4 && parts[0] == "F" && parseNumber(parts[1], number) &&
        isFieldName(parts[2]) && unescape(parts[3], value)) {
      if (number != current_) {
        ++kept_.strayFields;
        return;
      }
      if (number < selection_.from || number > selection_.to) return;
      if (!wanted(parts[2])) return;
      // The number equals `current_` and lies in the range, so the Q line has already created this
      // entry.
      kept_.qsos[number].fields.push_back(adif::Field{std::string(parts[2]), std::move(value), ""});
      return;
    }
    damaged(line);
  }
  void damaged(std::string_view line) {
    ++kept_.damagedLines;
    // The fields after a damaged Q line are no one's; after a damaged
    // field line the entry's other fields still count.
    if (line.empty() || line[0] != 'F') current_ = 0;
  }

 private:
  bool wanted(std::string_view name) const {
    if (selection_.names.empty()) return true;
    for (const std::string& n : selection_.names)
      if (n == name) return true;
    return false;
  }
  const KeptSelection& selection_;
  KeptValues& kept_;
  int64_t current_ = 0;
};

// No line of this file comes near it: a value is at most an ADIF record.
constexpr std::size_t kMaxLine = 3 * adif::kMaxRecordBytes + 256;

}  // namespace

// The record goes out as two hex digits per byte. For number 7 a field NAME with the value "A B"
// gives "F 7 NAME A%20B", a blank and the eight CRC digits.
std::string FormatKeptEntry(int64_t number, std::string_view record,
                            const std::vector<adif::Field>& fields) {
  std::string out;
  std::string body = "Q " + std::to_string(number) + " ";
  for (char c : record) {
    const auto b = static_cast<uint8_t>(c);
    body += kHex[b >> 4];
    body += kHex[b & 0xF];
  }
  appendLine(out, body);
  for (const adif::Field& f : fields) {
    body = "F " + std::to_string(number) + " " + f.name + " ";
    appendEscaped(body, f.value);
    appendLine(out, body);
  }
  return out;
}

int ReadKeptValues(platform::Files& files, const KeptSelection& selection, KeptValues& kept) {
  kept = KeptValues{};
  platform::InputStream in(files);
  int code = in.Open(kKeptFile);
  // A missing file counts as one without entries, not as an error.
  if (code == platform::kFileNotFound) return 0;
  if (code != 0) return code;
  LineReader lines(selection, kept);
  std::string buffer;
  std::size_t at = 0;
  bool skipping = false;  // within a line too long to be one of ours
  for (;;) {
    if (at > 0) {
      // Drops the lines already handled and keeps the unfinished one at the front, where the next
      // block completes it.
      buffer.erase(0, at);
      at = 0;
    }
    const std::size_t before = buffer.size();
    if ((code = in.Read(buffer, 64 * 1024)) != 0) return code;
    kept.bytes += static_cast<int64_t>(buffer.size() - before);
    // A read that adds nothing marks the end of the file.
    if (buffer.size() == before) break;
    for (;;) {
      const std::size_t end = buffer.find('\n', at);
      if (end == std::string::npos) break;
      // This newline ends the overlong line; its tail is dropped and normal reading resumes behind
      // it.
      if (skipping) {
        skipping = false;
      } else {
        lines.Line(std::string_view(buffer).substr(at, end - at));
      }
      at = end + 1;
    }
    if (buffer.size() - at > kMaxLine) {
      // Counted once per overlong line. Its first character is enough for damaged() to tell an F
      // line from others, and emptying the buffer afterwards keeps memory bounded.
      if (!skipping) lines.damaged(std::string_view(buffer).substr(at, 1));
      skipping = true;
      at = buffer.size();
    }
  }
  // A last line without its end is one cut short.
  if (at < buffer.size() || skipping) {
    if (!skipping) lines.damaged(std::string_view(buffer).substr(at, 1));
    kept.wholeLines = false;
  }
  return 0;
}

const std::vector<adif::Field>* KeptFieldsOf(const KeptValues& kept, int64_t number,
                                             std::string_view record) {
  // A null result means either no entry or a record changed since. Otherwise the pointer leads
  // into `kept` and lasts no longer than the entry there.
  auto it = kept.qsos.find(number);
  if (it == kept.qsos.end() || it->second.record != record) return nullptr;
  return &it->second.fields;
}

}  // namespace logbook
