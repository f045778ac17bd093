// ADIF 3.1 in its .adi form, the exchange format of other loggers and the
// QSL services: an optional header ended by <EOH>, then records of fields
// <NAME:length[:type]>data, each record ended by <EOR>. Names are compared
// without regard to case, lengths count bytes, and text between fields is
// ignored. Reading and writing here know nothing of the logbook's records.
#pragma once

#include <cstddef>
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
