/*
 * Reads the operator's input at the cursor, from single keys up to whole text and number fields.
 * Both field readers run ReadField, which hands EnterLine three callbacks for typing, deleting and
 * clearing; a FieldRules value holds what differs between them. The menu and J/N readers loop over
 * ReadWholeKey, so an extended key's second code is consumed together with its first. Text stays
 * in CP437 throughout, which is why letters are compared by code number.
 */
#include "shell/input_fields.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/number_conversion.h"
#include "shell/screen.h"

namespace shell {
namespace {

// Both fields keep their text in a fixed-capacity string; the number field
// grows with fields longer than its usual 16 characters, so that everything
// typed into such a field is converted.
constexpr std::size_t kTextCapacity = 80;
constexpr std::size_t kNumberCapacity = 16;

bool IsTextCharacter(uint8_t key) {
  switch (key) {
    case 129:  // ü
    case 132:  // ä
    case 142:  // Ä
    case 148:  // ö
    case 153:  // Ö
    case 154:  // Ü
    case 225:  // ß
      return true;
    default:
      return key >= 32 && key <= 126;
  }
}

// Only a capital E is taken for an exponent. The comma is let through here because the typing
// callback turns it into a point before it is stored or shown.
bool IsNumberCharacter(uint8_t key) {
  return key == ',' || key == '-' || key == '.' || (key >= '0' && key <= '9') || key == 'E';
}

bool IsTextEndKey(uint8_t key) {
  return key == edit::kEnter;
}
// Cursor down and PgDn as well.
bool IsNumberEndKey(uint8_t key) {
  return key == edit::kEnter || key == edit::kDown;
}

struct FieldRules {
  LineKeys keys;
  bool commaToPoint;
  // Characters kept in the text; typing beyond it is still echoed and counted up to maxLen.
  std::size_t capacity;
  int blanksWhenEmpty;  // delete-left at the start column
  int blanksOnClear;
  bool repairFrame;  // the blanks may have run over the frame
};

constexpr FieldRules kTextRules{
    {IsTextCharacter, IsTextEndKey, false}, false, kTextCapacity, 9, 8, false};

// Blanks a fixed number of cells whatever the field's length. The cursor is set again at the end
// because writing the blanks moved it, and typing must resume at the start column.
void BlankField(Program& p, int startColumn, int row, int blanks, bool repairFrame) {
  GotoXY(p, startColumn, row);
  Write(p, std::string(static_cast<std::size_t>(blanks), ' '));
  if (repairFrame) DrawFrame(p);
  GotoXY(p, startColumn, row);
}

struct FieldResult {
  std::string text;
  int startColumn;
  int row;  // of the cursor when the end key came
};

// The three callbacks share text, backup and count by reference, so all of them must leave these
// in step with what the screen shows. The field begins wherever the cursor stands on entry.
FieldResult ReadField(Program& p, int maxLen, const FieldRules& rules) {
  platform::TextScreen& screen = p.Screen();
  std::string text;
  // The delete keys restore the text from this copy rather than from the
  // text itself; it is only refreshed by typing.
  std::string backup;
  int count = 0;
  const int startColumn = screen.WhereX();
  auto type = [&](uint8_t key) {
    if (count >= maxLen) return;
    if (rules.commaToPoint && key == ',') key = '.';
    ++count;
    if (text.size() < rules.capacity) text.push_back(static_cast<char>(key));
    backup = text;
    screen.WriteChar(key);
  };
  auto deleteLeft = [&] {
    const int x = screen.WhereX();
    const int y = screen.WhereY();
    const std::size_t n = text.size();
    if (x > startColumn) {
      GotoXY(p, x - 1, y);
      Write(p, " ");
      GotoXY(p, x - 1, y);
      --count;
    } else {
      BlankField(p, startColumn, y, rules.blanksWhenEmpty, rules.repairFrame);
      backup.clear();
      count = 0;
    }
    // The length comes from the text, the characters from the backup. After typing "ABC" the
    // backup stays "ABC" while n goes 3, 2, 1, so repeated deletes give "AB", "A" and "". At the
    // start column the backup was just emptied, so the text becomes empty whatever n was.
    text = backup.substr(0, n > 0 ? n - 1 : 0);
  };
  // The backup may keep old characters here without harm: the text is empty, so a following delete
  // takes zero characters from it, and the next typed key overwrites it.
  auto clear = [&] {
    BlankField(p, startColumn, screen.WhereY(), rules.blanksOnClear, rules.repairFrame);
    text.clear();
    count = 0;
  };
  EnterLine(p, rules.keys, type, deleteLeft, clear);
  return {text, startColumn, screen.WhereY()};
}

}  // namespace

void MapExtendedToZero(Program& p, uint8_t& key) {
  if (key != 0) return;
  p.machine.ReadKey();
  key = '0';
}

std::string ReadTextField(Program& p, int maxLen) {
  return ReadField(p, maxLen, kTextRules).text;
}

double ReadNumberField(Program& p, int maxLen) {
  // The inner max keeps a negative length from turning into a huge unsigned size. A length of 8
  // gives a capacity of 16, a length of 20 gives 20.
  const FieldRules rules{{IsNumberCharacter, IsNumberEndKey, true},
                         true,
                         std::max(kNumberCapacity, static_cast<std::size_t>(std::max(maxLen, 0))),
                         16,
                         16,
                         true};
  FieldResult field = ReadField(p, maxLen, rules);
  if (field.text.empty()) {
    // Show what the empty entry counts as.
    WriteAt(p, field.startColumn, field.row, "0");
    field.text.assign(1, '0');
  }
  return static_cast<double>(platform::ParseDosReal(field.text));
}

WholeKey ReadWholeKey(Program& p) {
  WholeKey key;
  key.code = p.machine.ReadKey();
  if (key.Extended()) key.scan = p.machine.ReadKey();
  return key;
}

int ReadMenuDigit(Program& p, int highest) {
  for (;;) {
    WholeKey key = ReadWholeKey(p);
    if (key.code >= '0' && key.code <= '9' && key.code - '0' <= highest) return key.code - '0';
  }
}

// Extended keys are skipped before the comparison, so a scan code that happens to equal a letter
// cannot answer the question. With the echo on, the cursor returns to its place after each key and
// the next answer overwrites the last.
bool ReadYesNo(Program& p, YesNoEcho echo) {
  const int column = p.Screen().WhereX();
  const int row = p.Screen().WhereY();
  for (;;) {
    const WholeKey key = ReadWholeKey(p);
    if (key.Extended()) continue;
    const std::string answer = UpperGerman(std::string(1, static_cast<char>(key.code)));
    if (echo == YesNoEcho::AtCursor) {
      WriteAt(p, column, row, answer);
      GotoXY(p, column, row);
    }
    if (answer == "J") return true;
    if (answer == "N") return false;
  }
}

std::string UpperGerman(std::string_view text) {
  std::string upper(text.substr(0, std::min(text.size(), kTextCapacity)));
  for (char& c : upper) {
    // Where char is signed, codes above 127 would be negative and never match the umlauts below. ß
    // (225) has no capital here and passes unchanged.
    const auto code = static_cast<uint8_t>(c);
    if (code >= 'a' && code <= 'z') {
      c = static_cast<char>(code - 'a' + 'A');
    } else if (code == 132) {  // ä
      c = static_cast<char>(142);
    } else if (code == 129) {  // ü
      c = static_cast<char>(154);
    } else if (code == 148) {  // ö
      c = static_cast<char>(153);
    }
  }
  return upper;
}

// The prompt is written anew on each round because the number field starts at the cursor, which
// has to stand behind the prompt. An empty entry reaches accept as 0.
double ReadAcceptedNumber(Program& p, std::string_view prompt, int row, int maxLength,
                          const std::function<bool(double)>& accept) {
  for (;;) {
    WriteCentered(p, prompt, row);
    const double value = ReadNumberField(p, maxLength);
    if (accept(value)) return value;
  }
}

// Truncation is toward zero: with limits 1 to 12 an entry of 12.9 passes, and with a lowest value
// of 0 so does -0.5.
bool WholePartIn(double value, double lowest, double highest) {
  const double whole = std::trunc(value);
  return whole >= lowest && whole <= highest;
}

}  // namespace shell
