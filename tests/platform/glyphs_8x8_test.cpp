/*
 * Checks the 8x8 bitmaps that GlyphFor returns by their properties, not against stored pixel
 * patterns. DrawnCodes supplies the codes that must have pixels to the tests on blankness,
 * uniqueness and the bottom row. Outline reduces a glyph to its successive distinct rows, so that
 * an umlaut can be compared with a base letter of another height. Art turns a glyph into text for
 * the failure messages.
 */
#include "platform/glyphs_8x8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr uint8_t kGerman[] = {132, 148, 129, 142, 153, 154, 225};  // ä ö ü Ä Ö Ü ß

// 94 ASCII codes from 33 to 126 and the seven German ones, 101 in all. None may occur twice: the
// pairwise test would find a repeated code equal to itself.
std::vector<uint8_t> DrawnCodes() {
  std::vector<uint8_t> codes;
  for (int c = 33; c <= 126; ++c) codes.push_back(static_cast<uint8_t>(c));
  codes.insert(codes.end(), std::begin(kGerman), std::end(kGerman));
  return codes;
}

// Failure messages show the glyph as it would appear on screen.
std::string Art(const Glyph8x8& g) {
  std::string s = "\n";
  for (uint8_t row : g) {
    // The mask runs from bit 7 down to bit 0, so the row 0x81 prints as "#......#".
    for (int c = 0; c < 8; ++c) s += (row & (0x80 >> c)) ? '#' : '.';
    s += '\n';
  }
  return s;
}

bool IsBlank(const Glyph8x8& g) {
  return std::all_of(g.begin(), g.end(), [](uint8_t row) { return row == 0; });
}

TEST(GlyphTest, BlankAndUndrawnCodesHaveNoPixels) {
  // These lie on the edges of the drawn codes: 32 and 127 enclose the ASCII range, 130 and 131
  // fill the gap between 129 and 132, 224 and 226 enclose 225.
  for (int code : {32, 0, 31, 127, 128, 130, 131, 141, 200, 224, 226, 255}) {
    EXPECT_TRUE(IsBlank(GlyphFor(static_cast<uint8_t>(code)))) << "code " << code;
  }
}

TEST(GlyphTest, EveryDrawnCodeHasPixels) {
  for (uint8_t code : DrawnCodes()) {
    EXPECT_FALSE(IsBlank(GlyphFor(code))) << "code " << int{code};
  }
}

TEST(GlyphTest, NoTwoDrawnGlyphsAreAlike) {
  const std::vector<uint8_t> codes = DrawnCodes();
  for (std::size_t i = 0; i < codes.size(); ++i) {
    for (std::size_t j = i + 1; j < codes.size(); ++j) {
      EXPECT_NE(GlyphFor(codes[i]), GlyphFor(codes[j]))
          << "codes " << int{codes[i]} << " and " << int{codes[j]} << Art(GlyphFor(codes[i]));
    }
  }
}

// Rows from 'from' on, blank rows dropped and runs of equal rows merged: the
// capitals get their dots by losing repeated rows of their straight sides.
std::vector<uint8_t> Outline(const Glyph8x8& g, std::size_t from) {
  std::vector<uint8_t> rows;
  for (std::size_t r = from; r < g.size(); ++r) {
    // Rows 0, 24, 24, 60, 24 become 24, 60, 24. A skipped blank row leaves no trace, so equal rows
    // on both sides of a gap merge as well.
    if (g[r] != 0 && (rows.empty() || rows.back() != g[r])) rows.push_back(g[r]);
  }
  return rows;
}

TEST(GlyphTest, UmlautsAreTheirBaseLetterUnderDots) {
  struct Case {
    uint8_t umlaut;
    char base;
  };
  for (const Case& c : {Case{132, 'a'}, Case{148, 'o'}, Case{129, 'u'}, Case{142, 'A'},
                        Case{153, 'O'}, Case{154, 'U'}}) {
    const Glyph8x8 umlaut = GlyphFor(c.umlaut);
    const Glyph8x8 base = GlyphFor(static_cast<uint8_t>(c.base));
    SCOPED_TRACE(std::string("base ") + c.base + Art(umlaut));
    EXPECT_NE(umlaut[0], 0) << "dots on the top row";
    EXPECT_EQ(umlaut[1], 0) << "a clear row between dots and letter";
    EXPECT_EQ(Outline(umlaut, 2), Outline(base, 0));
    if (base[0] == 0 && base[1] == 0) {
      // Lower case has room above: the letter itself stays untouched.
      EXPECT_TRUE(std::equal(base.begin() + 2, base.end(), umlaut.begin() + 2));
    }
  }
}

TEST(GlyphTest, TopRowFirstAndLeftmostPixelInBitSeven) {
  const Glyph8x8 l = GlyphFor('L');
  for (std::size_t r = 0; r < 7; ++r) EXPECT_NE(l[r] & 0x80, 0) << "stem of L, row " << r;
  // Compared as numbers: the foot adds lower bits to the stem's bit 7, so its row is the larger
  // one.
  EXPECT_GT(l[6], l[0]) << "foot of L on the bottom" << Art(l);

  const Glyph8x8 slash = GlyphFor('/');
  // A pixel further right is a lower bit, so the upper end of the stroke gives the smaller number.
  EXPECT_LT(slash[1], slash[6]) << "'/' rises to the right" << Art(slash);

  const Glyph8x8 underscore = GlyphFor('_');
  EXPECT_TRUE(
      std::all_of(underscore.begin(), underscore.end() - 1, [](uint8_t r) { return r == 0; }));
  EXPECT_NE(underscore[7], 0);
}

TEST(GlyphTest, OnlyDescendersReachTheBottomRow) {
  const std::string descenders = "gjpqy,_";
  for (uint8_t code : DrawnCodes()) {
    // The comparison below works both ways: the listed characters must reach row 7, and others
    // such as 'Q' or ';' must leave it empty.
    const bool descends = descenders.find(static_cast<char>(code)) != std::string::npos;
    EXPECT_EQ(GlyphFor(code)[7] != 0, descends) << "code " << int{code} << Art(GlyphFor(code));
  }
}

}  // namespace
}  // namespace platform
