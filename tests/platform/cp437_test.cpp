/*
 * Checks conversion between code page 437 and Unicode in both directions.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace {

// A round trip also proves that no two codes share a character; code 0 is left out.
TEST(Cp437, EveryCodeRoundTripsThroughUnicode) {
  for (int code = 1; code < 256; ++code) {
    char32_t cp = platform::Cp437ToUnicode(static_cast<uint8_t>(code));
    auto back = platform::UnicodeToCp437(cp);
    ASSERT_TRUE(back.has_value()) << code;
    EXPECT_EQ(*back, code) << code;
  }
}

TEST(Cp437, LiteralsConvertGermanTextAndBoxCharacters) {
  // The split literal keeps d from joining the hex escape.
  EXPECT_EQ("Süd"_cp, std::string("S\x81"
                                  "d"));
  EXPECT_EQ("äöüÄÖÜß"_cp, std::string("\x84\x94\x81\x8E\x99\x9A\xE1"));
  EXPECT_EQ("╔═╗║╚╝█▓"_cp, std::string("\xC9\xCD\xBB\xBA\xC8\xBC\xDB\xB2"));
  EXPECT_EQ("€"_cp, "?");
  EXPECT_EQ(platform::CpToUtf8("\x84\xDB"), "ä█");
}

}  // namespace
