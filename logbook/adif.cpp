/*
 * Turns the text of an .adi file into preamble, header fields and records, and writes these parts
 * back as text. ParseDocument walks forward from tag to tag and gathers fields in a pending list,
 * which EOR turns into a record and EOH into the header. The first fault ends the walk through
 * fail(), which works out line and column from the byte offset. Header and record output both go
 * through AppendField.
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

// The size test must come first: std::equal reads b for as long as a lasts, and would run past the
// end of a shorter b.
bool equalNames(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return upperOf(x) == upperOf(y);
         });
}

// Sets `error` for the byte at `offset` and returns false.
bool fail(std::string_view text, std::size_t offset, std::string message, ParseError& error) {
  error.offset = offset;
  error.line = 1;
  error.column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++error.line;
      error.column = 1;
    } else {
      ++error.column;
    }
  }
  error.message = std::move(message);
  return false;
}

}  // namespace

const Field* Record::Find(std::string_view name) const {
  for (const Field& f : fields)
    if (equalNames(f.name, name)) return &f;
  return nullptr;
}

bool ParseDocument(std::string_view text, Document& document, ParseError& error) {
  // Emptied first, so after a failure the document holds what was read before the fault, not an
  // earlier result.
  document = Document{};
  std::vector<Field> pending;
  std::size_t pendingStart = 0;  // offset of the first pending field
  std::size_t firstTag = std::string_view::npos;
  bool headerSeen = false;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t open = text.find('<', pos);
    if (open == std::string_view::npos) break;
    if (firstTag == std::string_view::npos) firstTag = open;
    const std::size_t close = text.find('>', open);
    if (close == std::string_view::npos)
      return fail(text, open, "„<“ ohne schließendes „>“", error);
    const std::string_view inner = text.substr(open + 1, close - open - 1);
    // A second '<' before the '>' means the first was never closed; a bare '<' in the text between
    // fields can end up here too.
    if (inner.find('<') != std::string_view::npos)
      return fail(text, open, "„<“ ohne schließendes „>“", error);
    const std::size_t colon = inner.find(':');
    const std::string name = upperAscii(inner.substr(0, colon));
    if (name.empty()) return fail(text, open, "Feld ohne Namen", error);
    pos = close + 1;

    if (name == "EOR") {
      document.records.push_back(Record{std::move(pending)});
      // A moved-from vector has no promised content; clear() makes it empty for the next record.
      pending.clear();
      continue;
    }
    if (name == "EOH") {
      if (!document.records.empty())
        return fail(text, open, "<EOH> nach dem ersten Datensatz", error);
      if (headerSeen) return fail(text, open, "zweites <EOH>", error);
      headerSeen = true;
      document.header = std::move(pending);
      pending.clear();
      // Text before the first tag is kept only when an EOH follows; otherwise the preamble stays
      // empty.
      document.preamble = std::string(text.substr(0, firstTag));
      continue;
    }
    if (colon == std::string_view::npos) {
      if (name.rfind("APP_", 0) == 0) continue;
      return fail(text, open, "Feld " + name + " ohne Längenangabe", error);
    }

    const std::string_view rest = inner.substr(colon + 1);
    const std::size_t typeColon = rest.find(':');
    const std::string_view lengthText = rest.substr(0, typeColon);
    const bool digitsOnly =
        !lengthText.empty() && std::all_of(lengthText.begin(), lengthText.end(),
                                           [](char c) { return c >= '0' && c <= '9'; });
    if (!digitsOnly)
      return fail(text, open,
                  "ungültige Längenangabe „" + std::string(lengthText) + "“ im Feld " + name,
                  error);
    const std::size_t available = text.size() - pos;
    std::size_t length = 0;
    for (char c : lengthText) {
      length = length * 10 + static_cast<std::size_t>(c - '0');
      if (length > available) break;  // also keeps the number from overflowing
    }
    if (length > available)
      return fail(text, open,
                  "Feld " + name + ": Länge " + std::string(lengthText) +
                      " reicht über das Dateiende hinaus",
                  error);
    if (pending.empty()) pendingStart = open;
    Field field;
    field.name = name;
    // The value is cut by its length, not by searching for the next tag, so it may itself contain
    // '<'.
    field.value = std::string(text.substr(pos, length));
    if (typeColon != std::string_view::npos) field.type = std::string(rest.substr(typeColon + 1));
    pending.push_back(std::move(field));
    pos += length;
  }
  // The error points to the first field left over, where the unfinished record begins.
  if (!pending.empty()) return fail(text, pendingStart, "Datensatz ohne <EOR> am Dateiende", error);
  return true;
}

// The length is taken from the value in bytes, as ParseDocument reads it. Field::type has no way
// in here, so it is lost on writing.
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

// The blank follows the last field too; the parser skips it as text between tags. A record without
// fields gives a bare EOR.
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
