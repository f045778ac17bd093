/*
 * Reads stretches of a text screen back through TextAt and RowText and compares them with expected
 * UTF-8 text. Cells turns bytes into cell counts, on which both the centring and the width of the
 * centred and plain texts read back depend.
 */
#include "tests/support/screen_expect.h"

#include <gtest/gtest.h>

#include "tests/support/fake_machine.h"

namespace fake {

int Cells(std::string_view utf8) {
  int n = 0;
  // Bytes of the form 10xxxxxx continue a character and are not counted: "ü" is two bytes but one
  // cell.
  for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// Four cells start at 40 - 2 + 1 = 39, three at 40, since the halving rounds down.
int CenteredColumn(std::string_view utf8) {
  return 40 - Cells(utf8) / 2 + 1;
}

std::string Centered(const platform::TextScreen& s, std::string_view utf8, int row) {
  return TextAt(s, CenteredColumn(utf8), row, Cells(utf8));
}

void ExpectText(const platform::TextScreen& s, int column, int row, std::string_view text) {
  EXPECT_EQ(TextAt(s, column, row, Cells(text) + 1), std::string(text) + " ") << "row " << row;
}

void ExpectCentered(const platform::TextScreen& s, int row, std::string_view text) {
  // Built by appending: GCC 12 (-O3) takes a literal + a temporary for an
  // overlapping copy (-Wrestrict).
  std::string framed = " ";
  framed += text;
  framed += " ";
  EXPECT_EQ(TextAt(s, CenteredColumn(text) - 1, row, Cells(text) + 2), framed) << "row " << row;
}

void ExpectTitledFrame(const platform::TextScreen& s, std::string_view date) {
  std::string edge;
  for (int i = 0; i < 78; ++i) edge += "═";
  EXPECT_EQ(RowText(s, 1), "╔" + edge + "╗");
  EXPECT_EQ(RowText(s, 4), "╠" + edge + "╣");
  EXPECT_EQ(RowText(s, 21), "╠" + edge + "╣");
  for (int row : {2, 3, 5, 12, 20, 22, 23}) {
    EXPECT_EQ(TextAt(s, 1, row, 1), "║") << "row " << row;
    EXPECT_EQ(TextAt(s, 80, row, 1), "║") << "row " << row;
  }
  EXPECT_EQ(TextAt(s, 1, 24, 1), "╚");
  EXPECT_EQ(TextAt(s, 80, 24, 1), "╝");
  // The width here is in bytes, not Cells, so the date must be ASCII.
  EXPECT_EQ(TextAt(s, 3, 3, static_cast<int>(date.size())), date);
}

}  // namespace fake
