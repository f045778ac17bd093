/*
 * Runs the shell's keyboard readers on scripted keys and checks what they return, what they leave
 * on the screen and where the cursor ends. A field test takes a fresh machine for each table row,
 * sets colours and cursor with PlaceField, queues the whole key script and only then calls the
 * reader, which takes its keys from that script. ScriptDone afterwards shows that the reader went
 * on to the last key and did not stop early. The tests at the end cover extended keys, which
 * arrive as 0 and a second code, and German upper-casing.
 */
#include "shell/input_fields.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"
#include "shell/screen.h"
#include "tests/support/fake_machine.h"

namespace shell {
namespace {

using fake::CharAt;
using fake::TextAt;

// Expected cursor columns are this start plus the cells in use: six letters from column 10 leave
// the cursor at 16.
constexpr int kColumn = 10;
constexpr int kRow = 5;

// Colours as color.dat's defaults give them; the field starts at the cursor,
// over whatever `prefill` left on the screen there.
void PlaceField(fake::FakeMachine& m, int column, int row, const std::string& prefill = {}) {
  m.program.ScreenForeground = 15;
  m.program.DisplayType = 3;
  NormalColors(m.program);
  if (!prefill.empty()) WriteAt(m.program, column, row, prefill);
  // Comes last, so that the field starts here wherever writing the prefill left the cursor.
  GotoXY(m.program, column, row);
}

// One script for ReadTextField. `shown` may run past the typed text, so that it also pins which
// neighbouring cells were blanked and which kept the prefill.
struct TextCase {
  const char* name;
  int maxLen;
  std::string prefill;
  std::string keys;
  std::string text;   // UTF-8
  std::string shown;  // UTF-8, the cells from the start column on
  int cursorColumn;
};

TEST(ReadTextField, TypingDeletingAndClearing) {
  // The number of cells blanked does not follow maxLen. Backspace on an empty field of maximum 6
  // blanks 9 of the 12 X and leaves XXX; Home after ten letters blanks 8 cells, so "ij" stays
  // visible although the returned text is empty. Cursor left, Del, Ctrl-S and Ctrl-G each take off
  // the last letter, as Backspace does.
  const TextCase cases[] = {
      {"maximum length", 6, "", "abcdefg\r", "abcdef", "abcdef    ", 16},
      {"backspace removes the last", 6, "", "abcdefg\b\r", "abcde", "abcde     ", 15},
      {"room again after a delete", 3, "", "abcd\bxy\r", "abx", "abx ", 13},
      {"cursor left deletes", 6, "", "abc" + fake::kLeft + "\r", "ab", "ab  ", 12},
      {"Del deletes", 6, "", "abc" + fake::kDel + "\r", "ab", "ab  ", 12},
      {"Ctrl-S and Ctrl-G delete", 6, "", "abcd\x13\x07\r", "ab", "ab  ", 12},
      {"cursor right does nothing", 6, "", "ab" + fake::kRight + "c\r", "abc", "abc ", 13},
      {"other keys do nothing", 6, "",
       "ab" + fake::kUp + fake::kIns + fake::kEnd + "\x1b\t\x04\x18" + "c\r", "abc", "abc ", 13},
      {"F7 arrives as 'A'", 6, "", fake::F(7) + "\r", "A", "A ", 11},
      {"umlauts and sharp s", 10, "", "Gr" + "é"_cp + "üße ÄÖ"_cp + "\r", "Grüße ÄÖ", "Grüße ÄÖ ",
       18},
      {"backspace on an empty field", 6, "XXXXXXXXXXXX", "\b\r", "", "         XXX", 10},
      {"backspace past the start", 6, "XXXXXXXXXXXX", "ab\b\b\bq\r", "q", "q        XXX", 11},
      {"Home clears 8 cells", 20, "", "abcdefghij" + fake::kHome + "\r", "", "        ij", 10},
      {"Ctrl-T clears", 20, "", "abcdefghij\x14\r", "", "        ij", 10},
      {"Ctrl-Y clears", 20, "", "abcdefghij\x19\r", "", "        ij", 10},
      {"typing after a clear", 3, "", "abc" + fake::kHome + "xyzw\r", "xyz", "xyz ", 13},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    fake::FakeMachine m;
    PlaceField(m, kColumn, kRow, c.prefill);
    m.console.Keys(c.keys);
    EXPECT_EQ(platform::CpToUtf8(ReadTextField(m.program, c.maxLen)), c.text);
    // Cells are counted after conversion to code page 437, where a character is one byte. "Grüße
    // ÄÖ " has 13 bytes in UTF-8 but fills 9 cells.
    EXPECT_EQ(TextAt(m.Screen(), kColumn, kRow, static_cast<int>(platform::Cp(c.shown).size())),
              c.shown);
    EXPECT_EQ(m.Screen().WhereX(), c.cursorColumn);
    EXPECT_EQ(m.Screen().WhereY(), kRow);
    EXPECT_TRUE(m.console.ScriptDone());
  }
}

// The text field's blanks are not followed by a frame repair.
TEST(ReadTextField, BlanksRunOverTheFrame) {
  struct Case {
    const char* name;
    std::string keys;
  };
  const Case cases[] = {{"clear", "ab" + fake::kHome + "\r"}, {"delete on empty", "\b\r"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake::FakeMachine m;
    PlaceField(m, 1, 1);
    DrawFrame(m.program);
    // From column 73 the eighth blank falls on column 80, the right edge of the frame drawn just
    // before. The field has to be placed after the frame, or the frame would cover the blanks.
    PlaceField(m, 73, kRow);
    m.console.Keys(c.keys);
    EXPECT_EQ(ReadTextField(m.program, 6), "");
    EXPECT_EQ(CharAt(m.Screen(), 80, kRow), ' ');
    EXPECT_EQ(m.Screen().WhereX(), 73);
  }
}

struct NumberCase {
  const char* name;
  int maxLen;
  std::string prefill;
  std::string keys;
  double value;
  std::string shown;
  int cursorColumn;
};

TEST(ReadNumberField, TypingConversionAndEndKeys) {
  // An empty field is shown and returned as 0, and that 0 overwrites one cell only: "XX" becomes
  // "0X". Text that is no number, such as "-" or "1-2", also gives 0 but stays on the screen as
  // typed. Unlike in the text field, cursor right deletes here, and cursor down, PgDn and Ctrl-X
  // end the input as Enter does.
  const NumberCase cases[] = {
      {"two digits", 2, "", "59\r", 59, "59", 12},
      {"maximum length", 2, "", "591\r", 59, "59 ", 12},
      {"Enter alone shows 0", 2, "XX", "\r", 0, "0X", 11},
      {"deleted to empty shows 0", 4, "", "7\b\r", 0, "0 ", 11},
      {"comma becomes a point", 2, "", "5,\r", 5, "5.", 12},
      {"comma inside a number", 3, "", "3,5\r", 3.5, "3.5", 13},
      {"lower-case e ignored", 4, "", "1e3\r", 13, "13 ", 12},
      {"upper-case E accepted", 4, "", "1E3\r", 1000, "1E3", 13},
      {"other characters ignored", 4, "", "a 5x+\r", 5, "5 ", 11},
      {"cursor right deletes", 4, "", "12" + fake::kRight + "\r", 1, "1 ", 11},
      {"Ctrl-D deletes", 4, "", "12\x04\r", 1, "1 ", 11},
      {"Ctrl-X ends", 4, "", "12\x18", 12, "12", 12},
      {"cursor down ends", 4, "", "12" + fake::kDown, 12, "12", 12},
      {"PgDn ends", 4, "", "12" + fake::kPgDn, 12, "12", 12},
      {"Ctrl-X on an empty field shows 0", 4, "", "\x18", 0, "0", 11},
      {"lone minus", 4, "", "-\r", 0, "- ", 11},
      {"not a complete number", 4, "", "1-2\r", 0, "1-2", 13},
      {"longer than 16", 18, "", "-000000000000001.5\r", -1.5, "-000000000000001.5 ", 28},
      {"exponent past the 16th", 18, "", "1234567890123456E2\r", 1234567890123456E2,
       "1234567890123456E2", 28},
      {"typing past 18", 18, "", "-000000000000001.59\r", -1.5, "-000000000000001.5 ", 28},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.name);
    fake::FakeMachine m;
    PlaceField(m, kColumn, kRow, c.prefill);
    m.console.Keys(c.keys);
    // Exact comparison works because the expected values have an exact double: 3.5 and -1.5 do,
    // and 123456789012345600 is a multiple of 16, the spacing of doubles of that size.
    EXPECT_EQ(ReadNumberField(m.program, c.maxLen), c.value);
    EXPECT_EQ(TextAt(m.Screen(), kColumn, kRow, static_cast<int>(c.shown.size())), c.shown);
    EXPECT_EQ(m.Screen().WhereX(), c.cursorColumn);
    EXPECT_EQ(m.Screen().WhereY(), kRow);
    EXPECT_TRUE(m.console.ScriptDone());
  }
}

// A field near the right edge: the 16 blanks run over the frame at column 80
// and wrap onto the next row; the frame is drawn again, and what is typed
// afterwards is in low intensity.
TEST(ReadNumberField, ClearingRepairsTheFrame) {
  struct Case {
    const char* name;
    std::string keys;
  };
  const Case cases[] = {
      {"Home", "12" + fake::kHome},
      {"Ctrl-T", "12\x14"},
      {"Ctrl-Y", "12\x19"},
      {"backspace on empty", "\b"},
      {"cursor right on empty", fake::kRight},
  };
  constexpr int kStart = 75;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake::FakeMachine m;
    PlaceField(m, 1, 1);
    DrawFrame(m.program);
    // Marks columns 2 to 12 of the next row, so that the end of the wrapped blanks can be seen.
    PlaceField(m, 2, kRow + 1, "YYYYYYYYYYY");
    PlaceField(m, kStart, kRow);
    // The 7 goes in after the clear. With a maximum of 2, a "12" still held in the field would
    // leave no room for it, so a result of 7 proves the text was emptied too.
    m.console.Keys(c.keys + "7\r");
    EXPECT_EQ(ReadNumberField(m.program, 2), 7);
    EXPECT_EQ(CharAt(m.Screen(), 80, kRow), 186);
    EXPECT_EQ(CharAt(m.Screen(), 1, kRow + 1), 186);
    EXPECT_EQ(TextAt(m.Screen(), kStart, kRow, 5), "7    ");
    // 6 blanks on the field's row, 10 on the next: columns 1-10.
    EXPECT_EQ(TextAt(m.Screen(), 2, kRow + 1, 11), "         YY");
    EXPECT_EQ(fake::AttrAt(m.Screen(), kStart, kRow), 0x07);
    EXPECT_EQ(m.Screen().WhereX(), kStart + 1);
    EXPECT_EQ(m.Screen().WhereY(), kRow);
  }
}

TEST(ReadMenuDigit, IgnoresEverythingButAllowedDigits) {
  struct Case {
    int highest;
    std::string keys;
    int expected;
  };
  // `highest` is itself allowed, and 0 is accepted even when it is the highest. In each script the
  // accepted digit is the last key, so an earlier return would leave keys over and fail
  // ScriptDone.
  const Case cases[] = {
      {5,
       "6789"
       "5",
       5},
      {5,
       "6789"
       "0",
       0},
      // Second codes that are digit characters (Alt-, and Alt-B) are not digits.
      {5, fake::Ext('3') + fake::Ext('0') + "4", 4},
      {5, "a\r\x1b" + fake::F(1) + fake::kDel + "2", 2},
      {0, std::string("1") + fake::Ext('0') + "0", 0},  // not "1" + …: -Wrestrict in GCC 12
      {9, "9", 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    fake::FakeMachine m;
    PlaceField(m, kColumn, kRow);
    const std::string before = fake::ScreenDump(m.Screen());
    m.console.Keys(c.keys);
    EXPECT_EQ(ReadMenuDigit(m.program, c.highest), c.expected);
    EXPECT_TRUE(m.console.ScriptDone());
    EXPECT_EQ(fake::ScreenDump(m.Screen()), before);  // no echo
    EXPECT_EQ(m.Screen().WhereX(), kColumn);
  }
}

// Any key but 0 is left as it is and reads nothing (the empty script would
// fail the test at once).
TEST(MapEditKey, PlainKeysStay) {
  // 83 is the second code of Del, but without a leading 0 it is the letter 'S' and must not be
  // translated.
  for (uint8_t plain : {uint8_t{'a'}, uint8_t{7}, uint8_t{13}, uint8_t{83}, uint8_t{255}}) {
    SCOPED_TRACE(static_cast<int>(plain));
    fake::FakeMachine m;
    uint8_t key = plain;
    MapEditKey(m.program, key);
    EXPECT_EQ(key, plain);
    uint8_t other = plain;
    MapExtendedToZero(m.program, other);
    EXPECT_EQ(other, plain);
  }
}

TEST(MapExtendedToZero, DropsTheSecondCode) {
  for (uint8_t second : {uint8_t{59}, uint8_t{83}, uint8_t{'5'}}) {
    SCOPED_TRACE(static_cast<int>(second));
    fake::FakeMachine m;
    // The leading 0 is cut off the script because the caller has already read it; `key` holds it
    // when the function is called.
    m.console.Keys(fake::Ext(second).substr(1));
    uint8_t key = 0;
    MapExtendedToZero(m.program, key);
    // The character '0', not the value 0, and the same for every second code, even for one that is
    // itself a digit character.
    EXPECT_EQ(key, '0');
    EXPECT_TRUE(m.console.ScriptDone());
  }
}

TEST(UpperGerman, LettersAndUmlauts) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // Only a to z and the three umlauts change; ß, é and the characters next to the letter ranges
  // stay. The result is cut to 80 characters, so 81 x give 80 X.
  const Case cases[] = {
      {"müller straße", "MÜLLER STRAßE"},           {"äöü ÄÖÜ", "ÄÖÜ ÄÖÜ"},
      {"az AZ `{@[ 09", "AZ AZ `{@[ 09"},           {"éàçñ", "éàçñ"},
      {std::string(81, 'x'), std::string(80, 'X')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(platform::CpToUtf8(UpperGerman(platform::Cp(c.text))), c.expected);
  }
}

}  // namespace
}  // namespace shell
