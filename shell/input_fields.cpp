#include "shell/input_fields.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/key_codes.h"
#include "platform/number_conversion.h"
#include "shell/screen.h"

namespace shell {
namespace {

using namespace platform::key;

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

bool IsNumberCharacter(uint8_t key) {
  return key == ',' || key == '-' || key == '.' || (key >= '0' && key <= '9') || key == 'E';
}

// Ctrl-G (Del), Backspace, Ctrl-S (cursor left).
bool IsTextDeleteKey(uint8_t key) {
  return key == 7 || key == 8 || key == 19;
}
// The number field also deletes on Ctrl-D (cursor right).
bool IsNumberDeleteKey(uint8_t key) {
  return key == 4 || IsTextDeleteKey(key);
}
// Ctrl-A (Home), Ctrl-T, Ctrl-Y.
bool IsClearKey(uint8_t key) {
  return key == 1 || key == 20 || key == 25;
}

bool IsTextEndKey(uint8_t key) {
  return key == kEnter;
}
// Ctrl-X is cursor down and PgDn as well.
bool IsNumberEndKey(uint8_t key) {
  return key == kEnter || key == kCtrlX;
}

struct FieldRules {
  bool (*isCharacter)(uint8_t);
  bool (*isDeleteLeft)(uint8_t);
  bool (*isEnd)(uint8_t);
  bool commaToPoint;
  std::size_t capacity;
  int blanksWhenEmpty;  // delete-left at the start column
  int blanksOnClear;
  bool repairFrame;  // the blanks may have run over the frame
};

constexpr FieldRules kTextRules{
    IsTextCharacter, IsTextDeleteKey, IsTextEndKey, false, kTextCapacity, 9, 8, false};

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

FieldResult ReadField(Program& p, int maxLen, const FieldRules& rules) {
  platform::TextScreen& screen = p.Screen();
  std::string text;
  // The delete keys restore the text from this copy rather than from the
  // text itself; it is only refreshed by typing.
  std::string backup;
  int count = 0;
  const int startColumn = screen.WhereX();
  int y = screen.WhereY();
  uint8_t key = 0;
  do {
    key = p.machine.ReadKey();
    MapEditKey(p, key);

    if (rules.isCharacter(key) && count < maxLen) {
      if (rules.commaToPoint && key == ',') key = '.';
      ++count;
      if (text.size() < rules.capacity) text.push_back(static_cast<char>(key));
      backup = text;
      screen.WriteChar(key);
    }

    const int x = screen.WhereX();
    y = screen.WhereY();
    const std::size_t n = text.size();

    if (rules.isDeleteLeft(key)) {
      text.clear();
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
      text = backup.substr(0, n > 0 ? n - 1 : 0);
    }

    if (IsClearKey(key)) {
      BlankField(p, startColumn, y, rules.blanksOnClear, rules.repairFrame);
      text.clear();
      count = 0;
    }
  } while (!rules.isEnd(key));
  return {text, startColumn, y};
}

}  // namespace

void MapEditKey(Program& p, uint8_t& key) {
  if (key != 0) return;
  const uint8_t second = p.machine.ReadKey();
  switch (second) {
    case 59:  // F1
    case 79:  // End
      key = 17;
      break;
    case 71:  // Home
      key = 1;
      break;
    case 72:  // cursor up
    case 73:  // PgUp
      key = 5;
      break;
    case 75:  // cursor left
      key = 19;
      break;
    case 77:  // cursor right
      key = 4;
      break;
    case 80:  // cursor down
    case 81:  // PgDn
      key = 24;
      break;
    case 82:  // Ins
      key = 22;
      break;
    case 83:  // Del
      key = 7;
      break;
    default:
      key = second;
      break;
  }
}

void MapExtendedToZero(Program& p, uint8_t& key) {
  if (key != 0) return;
  p.machine.ReadKey();
  key = '0';
}

std::string ReadTextField(Program& p, int maxLen) {
  return ReadField(p, maxLen, kTextRules).text;
}

double ReadNumberField(Program& p, int maxLen) {
  const FieldRules rules{IsNumberCharacter,
                         IsNumberDeleteKey,
                         IsNumberEndKey,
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

std::string UpperGerman(std::string_view text) {
  std::string upper(text.substr(0, std::min(text.size(), kTextCapacity)));
  for (char& c : upper) {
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

double ReadAcceptedNumber(Program& p, std::string_view prompt, int row, int maxLength,
                          const std::function<bool(double)>& accept) {
  for (;;) {
    WriteCentered(p, prompt, row);
    const double value = ReadNumberField(p, maxLength);
    if (accept(value)) return value;
  }
}

bool WholePartIn(double value, double lowest, double highest) {
  const double whole = std::trunc(value);
  return whole >= lowest && whole <= highest;
}

}  // namespace shell
