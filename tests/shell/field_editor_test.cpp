/*
 * Plays key sequences into FieldEditor and checks three things that must stay in step: the text,
 * the cursor record and the screen. The editor handles one key per call and changes the field and
 * FieldCursor it is handed, so the state between keys lives with the caller. The length in the
 * cursor is a count built up by the edit, not the size of the text: it starts at 0 even when the
 * field is already filled, and several results below follow from that.
 */
#include "shell/field_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"
#include "shell/screen.h"
#include "tests/support/fake_machine.h"

namespace shell {
namespace {

using fake::TextAt;

// Keys as the editor gets them, after MapEditKey.
const std::string kHomeKey = "\x01";
// Strings rather than chars, so that the cases can join keys and typed text with +.
const std::string kRightKey = "\x04";
const std::string kCtrlF = "\x06";
const std::string kDelKey = "\x07";
const std::string kBackKey = "\x08";
const std::string kLeftKey = "\x13";
const std::string kCtrlT = "\x14";
const std::string kInsKey = "\x16";
const std::string kCtrlY = "\x19";

// The QSO editor's field: column 40, at most 8 characters, 17 cells blanked.
constexpr EditField kQsoField{40, 6, 8, 8, 17};

struct Edited {
  std::string field;
  FieldCursor cursor;
};

// Shows the field as the edit screen does, enters it and applies the keys.
Edited Edit(fake::FakeMachine& m, const EditField& layout, const std::string& start,
            const std::string& keys) {
  // Position and length start at 0 whatever start holds, so typing X before QQ1AB ends with length
  // 1 and six characters in the field.
  Edited run{start, {}};
  // The text has to be on the screen beforehand, as the editor does not redraw it for every key.
  WriteAt(m.program, layout.column, layout.row, start);
  GotoXY(m.program, layout.column, layout.row);
  for (char k : keys) {
    // CP437 codes above 127, such as 0xE1, may be negative in a plain char; the cast hands over
    // the code itself.
    FieldEditor(m.program, static_cast<uint8_t>(k), layout, run.cursor, run.field);
    // Checked after each key, so a cursor that strays and later recovers is still caught.
    EXPECT_EQ(m.Screen().WhereX(), layout.column + run.cursor.position);
    EXPECT_EQ(m.Screen().WhereY(), layout.row);
  }
  return run;
}

struct Case {
  const char* name;
  std::string start;
  std::string keys;
  std::string field;  // CP437
  int position;
  int length;
  std::string shown;  // the 17 cells from column 40
};

TEST(FieldEditor, KeysOnAQsoField) {
  // Moving right past the count appends a blank and raises the count. In the capacity case four
  // such keys make QQ1AB and three blanks, as the fourth blank finds no room in 8; Z at position 4
  // then pushes the last blank out, leaving QQ1AZB and two blanks. Ins differs from typing in the
  // same way as the count differs from the text: it pushes characters out of a full field while
  // the count is low, but does nothing once the count is 8.
  const Case cases[] = {
      {"typing into an empty field", "", "QQ1AB", "QQ1AB", 5, 5, "QQ1AB"},
      {"typing stops at the maximum", "", "ABCDEFGHIJ", "ABCDEFGH", 8, 8, "ABCDEFGH"},
      {"typing at the start inserts", "QQ1AB", "X", "XQQ1AB", 1, 1, "XQQ1AB"},
      {"a full field pushes its last out", "ABCDEFGH", "X", "XABCDEFG", 1, 1, "XABCDEFG"},
      {"two inserted in front", "QQ1AB", "DL", "DLQQ1AB", 2, 2, "DLQQ1AB"},
      {"home, then insert before text", "", "AB" + kHomeKey + "X", "XAB", 1, 3, "XAB"},
      {"right past the count appends blanks", "QQ1AB", kRightKey + kRightKey, "QQ1AB  ", 2, 2,
       "QQ1AB  "},
      {"appended blanks stop at the capacity", "QQ1AB", std::string(4, '\x04') + "Z", "QQ1AZB  ", 5,
       5, "QQ1AZB  "},
      {"right stops at the maximum", "", std::string(10, '\x06'), std::string(8, ' '), 8, 8, ""},
      {"Ctrl-F moves like right", "", "AB" + kHomeKey + kCtrlF, "AB", 1, 2, "AB"},
      {"Del removes under the cursor", "", "ABC" + kHomeKey + kDelKey, "BC", 0, 2, "BC"},
      {"Del needs counted text", "QQ1AB", kDelKey, "QQ1AB", 0, 0, "QQ1AB"},
      {"Del at the counted end", "", "ABC" + kDelKey, "ABC", 3, 3, "ABC"},
      {"backspace removes the last", "", "ABC" + kBackKey, "AB", 2, 2, "AB"},
      {"backspace in the middle", "", "ABC" + kLeftKey + kBackKey, "AC", 1, 2, "AC"},
      {"backspace at the start", "QQ1AB", kBackKey, "QQ1AB", 0, 0, "QQ1AB"},
      {"left stops at the start", "", "A" + kLeftKey + kLeftKey, "A", 0, 1, "A"},
      {"Ctrl-T empties", "QQ1AB", "X" + kCtrlT, "", 0, 0, ""},
      {"Ctrl-Y empties", "QQ1AB", "XY" + kCtrlY + "Z", "Z", 1, 1, "Z"},
      {"Ins opens a blank", "", "ABC" + kHomeKey + kInsKey, " ABC", 0, 4, " ABC"},
      {"Ins on a full count does nothing", "", "ABCDEFGH" + kHomeKey + kInsKey, "ABCDEFGH", 0, 8,
       "ABCDEFGH"},
      {"Ins pushes the last out", "ABCDEFGH", kInsKey, " ABCDEFG", 0, 1, " ABCDEFG"},
      {"other keys do nothing", "AB", std::string("\x05\r\x1b\x11\x18\x7f\xff\t", 8), "AB", 0, 0,
       "AB"},
      {"umlauts are typed", "", "Ä"_cp + "\xe1", "Ä"_cp + "\xe1", 2, 2, "Äß"_cp},
  };
  for (const Case& c : cases) {
    fake::FakeMachine m;
    Edited run = Edit(m, kQsoField, c.start, c.keys);
    EXPECT_EQ(run.field, c.field) << c.name;
    EXPECT_EQ(run.cursor.position, c.position) << c.name;
    EXPECT_EQ(run.cursor.length, c.length) << c.name;
    std::string shown = c.shown + std::string(17 - c.shown.size(), ' ');
    // The screen text comes back as UTF-8 while the cases hold CP437, hence the conversion.
    EXPECT_EQ(TextAt(m.Screen(), 40, 6, 17), platform::CpToUtf8(shown)) << c.name;
  }
}

TEST(FieldEditor, TypingAtTheEndWritesWithoutRedraw) {
  fake::FakeMachine m;
  // Something at column 41 that a redraw would blank.
  WriteAt(m.program, 41, 6, "#");
  Edited run = Edit(m, kQsoField, "", "A");
  EXPECT_EQ(run.field, "A");
  // A redraw would have blanked columns 40 to 56 and taken the # with it.
  EXPECT_EQ(TextAt(m.Screen(), 40, 6, 2), "A#");
}

TEST(FieldEditor, RedrawBlanksTheBlankWidthOnly) {
  fake::FakeMachine m;
  // A mask-editor field: 25 characters, 26 cells blanked.
  const EditField mask{20, 10, 25, 25, 26};
  WriteAt(m.program, 20, 10, std::string(40, '#'));
  Edited run = Edit(m, mask, "", kCtrlT);
  EXPECT_EQ(run.field, "");
  // Columns 20 to 45 are blanked even though the field was empty; 46 and 47 keep their marks.
  EXPECT_EQ(TextAt(m.Screen(), 20, 10, 28), std::string(26, ' ') + "##");
}

TEST(FieldEditor, LongerFieldsTakeTheirOwnLength) {
  fake::FakeMachine m;
  // A card-file record field: 50 characters.
  const EditField record{14, 8, 50, 50, 51};
  Edited run = Edit(m, record, "", std::string(55, 'a'));
  EXPECT_EQ(run.field, std::string(50, 'a'));
  EXPECT_EQ(run.cursor.position, 50);
  // Pushing out at 50: one more in front drops the last.
  run = Edit(m, record, std::string(49, 'b') + "c", "X");
  // The second run has a new cursor, so its count is 1 while the field is full at 50, and the c is
  // pushed out.
  EXPECT_EQ(run.field, "X" + std::string(49, 'b'));
}

TEST(FieldEditor, CapacityBelowTheMaximumDropsTheRest) {
  fake::FakeMachine m;
  // The third member, 8, bounds the count, and the fourth, 4, bounds the stored text.
  const EditField narrow{40, 6, 8, 4, 17};
  Edited run = Edit(m, narrow, "", "ABCDEF");
  EXPECT_EQ(run.field, "ABCD");
  // The count runs on to 6 with four characters kept, so code that indexes the field by it must
  // look at the size first.
  EXPECT_EQ(run.cursor.length, 6);
}

}  // namespace
}  // namespace shell
