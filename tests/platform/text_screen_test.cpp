/*
 * Each test drives a fresh screen through writes, attribute changes or clearing, then checks
 * cells, cursor and change counter; columns and rows count from 1.
 */
#include "platform/text_screen.h"

#include <gtest/gtest.h>

namespace {

using platform::Cell;
using platform::TextScreen;

TEST(TextScreen, WritingAdvancesWrapsAndScrolls) {
  TextScreen s;
  s.SetAttribute(0x1E);
  s.GotoXY(79, 3);
  s.Write("abc");
  // With 80 columns, a and b fill 79 and 80 of row 3, and c wraps to column 1 of row 4.
  EXPECT_EQ(s.GetCell(79, 3), (Cell{'a', 0x1E}));
  EXPECT_EQ(s.GetCell(80, 3), (Cell{'b', 0x1E}));
  EXPECT_EQ(s.GetCell(1, 4), (Cell{'c', 0x1E}));
  EXPECT_EQ(s.WhereX(), 2);
  EXPECT_EQ(s.WhereY(), 4);

  s.GotoXY(1, 25);
  s.Write("bottom");
  s.WriteLine();  // CR LF on the last row scrolls everything up
  EXPECT_EQ(s.GetCell(1, 24).ch, 'b');
  // The c from row 4 moved too, so the scroll shifts upper rows as well.
  EXPECT_EQ(s.GetCell(1, 3).ch, 'c');
  EXPECT_EQ(s.GetCell(1, 25), (Cell{' ', 0x1E}));
  EXPECT_EQ(s.WhereY(), 25);
}

TEST(TextScreen, BellRingsInsteadOfShowing) {
  TextScreen s;
  int bells = 0;
  s.SetBellHandler([&] { ++bells; });
  s.GotoXY(5, 5);
  s.Write("a\ab");
  EXPECT_EQ(bells, 1);
  // The bell takes no cell: b directly follows the a in column 5.
  EXPECT_EQ(s.GetCell(6, 5).ch, 'b');
}

TEST(TextScreen, AttributeOperations) {
  TextScreen s;
  s.SetAttribute(0x00);
  s.TextColor(15);
  s.TextBackground(15);  // background keeps only the low three bits
  EXPECT_EQ(s.Attribute(), 0x7F);
  s.LowVideo();
  // Only the intensity bit 0x08 is cleared.
  EXPECT_EQ(s.Attribute(), 0x77);
  s.HighVideo();
  EXPECT_EQ(s.Attribute(), 0x7F);
  // Replaces the whole low nibble, intensity included; background 7 stays.
  s.TextColor(4);
  EXPECT_EQ(s.Attribute(), 0x74);
}

TEST(TextScreen, ClearFillsWithCurrentAttributeAndHomesCursor) {
  TextScreen s;
  s.SetAttribute(0x0E);
  s.GotoXY(40, 12);
  s.Write("x");
  s.Clear();
  EXPECT_EQ(s.GetCell(40, 12), (Cell{' ', 0x0E}));
  EXPECT_EQ(s.WhereX(), 1);
  EXPECT_EQ(s.WhereY(), 1);
}

TEST(TextScreen, VersionGrowsOnEveryChange) {
  TextScreen s;
  uint64_t v = s.Version();
  s.SetCell(1, 1, Cell{'x', 7});
  EXPECT_GT(s.Version(), v);
  v = s.Version();
  // Reading a cell must not count as a change.
  s.GetCell(1, 1);
  EXPECT_EQ(s.Version(), v);
}

}  // namespace
