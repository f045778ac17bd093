/*
 * Checks text output, colours, the framed title screen, big letters and the colour file by calling
 * the shell functions on a fake PC and reading the screen cells back. The expected columns and
 * attributes are worked out by hand, with columns and rows counted from 1. The screen tests pin
 * the colours first, because the expected attributes follow from them. The colour file tests work
 * in the fake machine's empty scratch directory and compare three things: the bytes on disk, the
 * fields in the program and the attribute in force on the screen.
 */
#include "shell/screen.h"

#include <gtest/gtest.h>

#include "platform/dos_result.h"
#include "tests/support/fake_machine.h"

namespace {

using fake::AttrAt;
using fake::CharAt;
using fake::RowText;
using fake::TextAt;

struct ScreenTest : ::testing::Test {
  void SetUp() override {
    p.ScreenBackground = 0;
    p.ScreenForeground = 15;
    p.DisplayType = 3;
  }
  // Must stay ahead of p and s: members are initialised in the order of declaration, and both
  // references point into m.
  fake::FakeMachine m;
  shell::Program& p = m.program;
  platform::TextScreen& s = m.Screen();
};

// The text starts after a blank at column 40 - n/2, with n/2 rounded down. For 17 characters that
// is 40 - 8 = 32, so the text fills 33-49 and the closing blank falls on 50.
TEST_F(ScreenTest, WriteCenteredColumns) {
  const struct {
    std::string text;
    int blankColumn;
  } cases[] = {
      {"Bitte Ihre Wahl ?", 32},  // odd length 17
      {"Maus aus", 36},           // even length 8
      {"", 40},
      {std::string(49, '.'), 16},
  };
  for (const auto& c : cases) {
    s.Clear();
    // The row is filled with # so that the test can tell a written blank from an untouched cell on
    // either side of the text.
    for (int col = 1; col <= 80; ++col) s.SetCell(col, 5, platform::Cell{'#', 7});
    shell::WriteCentered(p, c.text, 5);
    int n = static_cast<int>(c.text.size());
    EXPECT_EQ(CharAt(s, c.blankColumn - 1, 5), '#') << c.text;
    EXPECT_EQ(CharAt(s, c.blankColumn, 5), ' ') << c.text;
    EXPECT_EQ(TextAt(s, c.blankColumn + 1, 5, n), c.text);
    EXPECT_EQ(CharAt(s, c.blankColumn + n + 1, 5), ' ') << c.text;
    EXPECT_EQ(CharAt(s, c.blankColumn + n + 2, 5), '#') << c.text;
  }
}

TEST(FormatDotted, TwoCharacterParts) {
  EXPECT_EQ(shell::FormatDotted(5, 3, 89), "05.03.89");
  EXPECT_EQ(shell::FormatDotted(22, 12, 26), "22.12.26");
  EXPECT_EQ(shell::FormatDotted(0, 0, 0), "00.00.00");
  EXPECT_EQ(shell::FormatDotted(4.6, 9.4, 126), "05.09.12");  // rounded; long parts cut
}

TEST_F(ScreenTest, ColourSwitches) {
  shell::InverseColors(p);
  // Bit 7 is masked out, so the check covers only the text colour in bits 0-3 and the background
  // in bits 4-6.
  EXPECT_EQ(s.Attribute() & 0x7F, 0x70);  // black on light grey: 15 AND 7 = 7
  shell::NormalColors(p);
  EXPECT_EQ(s.Attribute(), 0x0F);
  p.DisplayType = 4;  // LCD: every normal text in the dark variant
  shell::NormalColors(p);
  EXPECT_EQ(s.Attribute(), 0x07);
  // Sets the bright bit first. Without it the attribute would still be 0x07 from the check above,
  // and SetDisplayIntensity could do nothing and pass.
  s.HighVideo();
  shell::SetDisplayIntensity(p);
  EXPECT_EQ(s.Attribute(), 0x07);
  p.DisplayType = 2;
  shell::SetDisplayIntensity(p);
  EXPECT_EQ(s.Attribute(), 0x0F);
}

TEST_F(ScreenTest, TitledScreenLayout) {
  // Colours 1 and 14 make every variant distinct: normal is 0x1E, the dark frame is 0x16 because
  // 14 AND 7 = 6, and inverse is 0x61.
  p.ScreenBackground = 1;
  p.ScreenForeground = 14;
  shell::OpenTitledScreen(p, "* Titel *", 2);
  std::string top = "╔";
  for (int i = 0; i < 78; ++i) top += "═";
  EXPECT_EQ(RowText(s, 1), top + "╗");
  EXPECT_EQ(TextAt(s, 1, 4, 2), "╠═");
  EXPECT_EQ(TextAt(s, 79, 21, 2), "═╣");
  EXPECT_EQ(TextAt(s, 1, 24, 1), "╚");
  EXPECT_EQ(TextAt(s, 80, 24, 1), "╝");
  EXPECT_EQ(TextAt(s, 30, 24, 25), " WELLWERK-PROGRAMM QQ0QQ ");
  EXPECT_EQ(TextAt(s, 80, 12, 1), "║");
  // The frame is in the dark variant of the text colour.
  EXPECT_EQ(AttrAt(s, 1, 1), 0x16);
  // Header: date at column 3, time at column 71, both with dots.
  EXPECT_EQ(TextAt(s, 3, 3, 8), "22.12.26");
  EXPECT_EQ(TextAt(s, 71, 3, 8), "11.00.00");
  // Title centred in inverse colours: text colour 1, background 14 AND 7.
  EXPECT_EQ(TextAt(s, 36, 2, 11), " * Titel * ");
  EXPECT_EQ(AttrAt(s, 37, 2) & 0x7F, 0x61);
  EXPECT_EQ(s.Attribute(), 0x1E);  // normal colours afterwards
}

TEST_F(ScreenTest, BigTextSkipsGlyphsThatWouldNotFit) {
  s.SetAttribute(0x0F);
  shell::DrawBigText(p, 12, 2, "HHHHHHHHH", true);
  // Eight glyphs cover columns 12-75; the ninth would start at 76.
  auto blocksIn = [&](int fromCol, int toCol) {
    int n = 0;
    for (int row = 2; row <= 9; ++row)
      for (int col = fromCol; col <= toCol; ++col) n += CharAt(s, col, row) == 219;
    return n;
  };
  int first = blocksIn(12, 19);
  // Rules out an empty glyph, for which the equal counts below would hold as 0 = 0.
  EXPECT_GT(first, 0);
  // The eighth glyph starts at 12 + 7 * 8 = 68. The same block count as in the first shows that it
  // is drawn whole and not clipped.
  EXPECT_EQ(blocksIn(68, 75), first);
  EXPECT_EQ(blocksIn(76, 80), 0);
  EXPECT_EQ(blocksIn(1, 11), 0);
}

TEST_F(ScreenTest, BigTextTransparentKeepsBackground) {
  for (int row = 1; row <= 25; ++row)
    for (int col = 1; col <= 80; ++col) s.SetCell(col, row, platform::Cell{'x', 7});
  // The last argument decides about the cells a glyph leaves open: false keeps the x that was
  // there, true overwrites all 64 cells of the block.
  shell::DrawBigText(p, 1, 1, "I", false);
  shell::DrawBigText(p, 9, 1, "I", true);
  int xsTransparent = 0, xsOpaque = 0;
  for (int row = 1; row <= 8; ++row)
    for (int col = 1; col <= 8; ++col) {
      xsTransparent += CharAt(s, col, row) == 'x';
      xsOpaque += CharAt(s, col + 8, row) == 'x';
    }
  EXPECT_GT(xsTransparent, 0);
  EXPECT_EQ(xsOpaque, 0);
  // A glyph starting at row 19 or below is not drawn.
  shell::DrawBigText(p, 1, 19, "I", true);
  // An opaque glyph drawn from row 19 would have replaced this cell, so the x that is left shows
  // that the whole glyph was skipped.
  EXPECT_EQ(CharAt(s, 3, 20), 'x');
}

TEST_F(ScreenTest, BigTextAtCursorWhenColumnOrRowIsZero) {
  // x or y 0 stands for the cursor's column or row: the same cells as the
  // explicit position.
  const struct { int x, y; } cases[] = {{0, 0}, {20, 0}, {0, 5}};
  for (const auto& c : cases) {
    // Each machine makes a scratch directory and changes into it. They are destroyed in reverse
    // order, so b returns to a's directory before a returns to the one before it.
    fake::FakeMachine a, b;
    a.Screen().GotoXY(20, 5);
    shell::DrawBigText(a.program, c.x, c.y, "IW", true);
    shell::DrawBigText(b.program, 20, 5, "IW", true);
    for (int row = 1; row <= 25; ++row)
      for (int col = 1; col <= 80; ++col)
        ASSERT_EQ(a.Screen().GetCell(col, row), b.Screen().GetCell(col, row))
            << c.x << "," << c.y << " at " << col << "," << row;
  }
}

// ---- color.dat ----

struct LoadColorsTest : ::testing::Test {
  fake::FakeMachine m;
  shell::Program& p = m.program;
};

TEST_F(LoadColorsTest, MissingFileIsCreatedWithDefaults) {
  shell::LoadColors(p);
  // The length is given because the first byte is 0, where a plain C string would end. The bytes
  // are background, foreground and display type.
  EXPECT_EQ(fake::ReadFileBytes("color.dat"), std::string("\x00\x0F\x03", 3));
  EXPECT_EQ(p.ScreenBackground, 0);
  EXPECT_EQ(p.ScreenForeground, 15);
  EXPECT_EQ(p.DisplayType, 3);
  EXPECT_EQ(m.Screen().Attribute() & 0x7F, 0x0F);
}

TEST_F(LoadColorsTest, ExistingFileOfAnySpellingIsReadAndApplied) {
  // The fourth byte is surplus and must not disturb the three values before it.
  fake::WriteFileBytes("Color.dat", std::string("\x01\x0E\x04\x99", 4));
  shell::LoadColors(p);
  EXPECT_EQ(p.ScreenBackground, 1);
  EXPECT_EQ(p.ScreenForeground, 14);
  EXPECT_EQ(p.DisplayType, 4);
  EXPECT_EQ(m.Screen().Attribute(), 0x1E);
  EXPECT_FALSE(std::filesystem::exists("color.dat"));  // nothing new written
}

TEST_F(LoadColorsTest, ShortFileShowsReadErrorAndKeepsDefaultsUnapplied) {
  fake::WriteFileBytes("color.dat", std::string("\x02", 1));
  // One key closes the error window. ScriptDone at the end shows that the window did wait for it.
  m.console.Keys(" ");
  shell::LoadColors(p);
  // The window showed code 100; afterwards the screen is back.
  EXPECT_EQ(p.LastIoResult, 100);
  EXPECT_EQ(p.ScreenBackground, 2);  // read before the failure
  EXPECT_EQ(p.ScreenForeground, 15);
  EXPECT_EQ(p.DisplayType, 3);
  EXPECT_EQ(m.Screen().Attribute() & 0x70, 0x00);  // background 2 not applied
  EXPECT_EQ(fake::ReadFileBytes("color.dat"), std::string("\x02", 1));
  EXPECT_TRUE(m.console.ScriptDone());
}

TEST_F(LoadColorsTest, WindowOfAShortFileShowsCodeAndText) {
  fake::WriteFileBytes("color.dat", std::string("\x02", 1));
  // Look at the window while it waits: the script runs out inside it.
  EXPECT_THROW(shell::LoadColors(p), fake::OutOfKeys);
  EXPECT_EQ(TextAt(m.Screen(), 22, 10, 15), "Fehlercode: 100");
  EXPECT_EQ(TextAt(m.Screen(), 22, 11, 33), "Disketten/Festplatten-Lesefehler!");
}

TEST_F(LoadColorsTest, FileThatCannotBeCreated) {
  // The first open looks for an existing file and the second creates one, so the fault is armed
  // for the second.
  m.machine.Disk().Faults().Arm("color.dat", platform::FileOp::Open, 2, 150);
  m.console.Keys("\r");
  shell::LoadColors(p);
  EXPECT_EQ(p.LastIoResult, 150);
  EXPECT_FALSE(std::filesystem::exists("color.dat"));
  EXPECT_EQ(p.ScreenForeground, 15);
}

// Defaults are written only when the file is missing. Another open error must leave the user's
// file as it is, which the unchanged bytes show.
TEST_F(LoadColorsTest, UnreadableFileIsNotOverwritten) {
  fake::WriteFileBytes("color.dat", std::string("\x01\x0E\x02", 3));
  m.machine.Disk().Faults().Arm("color.dat", platform::FileOp::Open, 1,
                                platform::kTooManyOpenFiles);
  m.console.Keys("\r");
  shell::LoadColors(p);
  EXPECT_EQ(p.LastIoResult, platform::kTooManyOpenFiles);
  EXPECT_EQ(fake::ReadFileBytes("color.dat"), std::string("\x01\x0E\x02", 3));
}

}  // namespace
