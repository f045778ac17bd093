/*
 * Checks how text, doubles and 16-bit integers are stored at given offsets in a record held as a
 * string. The put functions overwrite their field and lengthen the record where it is too short.
 * The get functions read the same layout; text is cut at the record's end, and an incomplete
 * number reads as zero. Literals with zero bytes need the s suffix, or they would end at the first
 * one.
 */
#include "platform/record_codec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

struct ShortStringCase {
  std::string before;  // the record before the put
  std::size_t offset, capacity;
  std::string text;
  std::string after;
};

// A field takes one length byte plus its capacity: capacity 4 at offset 2 rewrites bytes 2 to 6
// and spares the last three of ten. With capacity 300 the length byte limits the text to 255, yet
// the field still fills 1 + 300 bytes.
TEST(RecordCodec, PutShortStringCutsPadsAndGrows) {
  const ShortStringCase cases[] = {
      {"", 0, 6, "JO40AA", "\x06JO40AA"s},
      {"", 0, 6, "AB",
       "\x02"
       "AB\0\0\0\0"s},                                 // unused bytes zero
      {"", 0, 6, "TOOLONGX", "\x06TOOLON"s},           // cut to the capacity
      {"xxxxxxxxxx", 2, 4, "Q", "xx\x01Q\0\0\0xxx"s},  // old bytes cleared
      {"ab", 1, 2, "", "a\0\0\0"s},                    // the record grows
      {"", 0, 300, std::string(300, 'z'), "\xFF"s + std::string(255, 'z') + std::string(45, '\0')},
  };
  for (const auto& c : cases) {
    std::string record = c.before;
    platform::PutShortString(record, c.offset, c.capacity, c.text);
    EXPECT_EQ(record, c.after) << c.text;
  }
}

// The smallest of length byte, capacity and bytes left decides: length 5 and capacity 6 with two
// bytes left give two characters.
TEST(RecordCodec, GetShortStringBoundsTheLengthByte) {
  struct Case {
    std::string record;
    std::size_t offset, capacity;
    std::string text;
  } cases[] = {
      {"\x06JO40AA"s, 0, 6, "JO40AA"},
      {"\x09JO40AAXYZ"s, 0, 6, "JO40AA"},  // length byte beyond the capacity
      {"\xFFJO40AA"s, 0, 6, "JO40AA"},
      {"\x00JO40AA"s, 0, 6, ""},
      {"\x05"
       "AB"s,
       0, 6, "AB"},       // cut off by the record's end
      {"ab"s, 2, 6, ""},  // offset at the end
      {"ab\x02xyz"s, 2, 3, "xy"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::GetShortString(c.record, c.offset, c.capacity), c.text);
}

TEST(RecordCodec, DoublesAreLittleEndianIeee) {
  struct Case {
    double value;
    std::string bytes;
  } cases[] = {
      {1.0, "\x00\x00\x00\x00\x00\x00\xF0\x3F"s},
      {-2.5, "\x00\x00\x00\x00\x00\x00\x04\xC0"s},
      {0.1, "\x9A\x99\x99\x99\x99\x99\xB9\x3F"s},
      {52.5125, "\x9A\x99\x99\x99\x99\x41\x4A\x40"s},
  };
  for (const auto& c : cases) {
    // The field starts right at the record's end, so the put must grow it from 2 to 10 bytes and
    // keep the prefix.
    std::string record = "ab";
    platform::PutDouble(record, 2, c.value);
    EXPECT_EQ(record, "ab" + c.bytes) << c.value;
    EXPECT_EQ(platform::GetDouble(record, 2), c.value);
  }
  EXPECT_EQ(platform::GetDouble("\x00\x00\x00\x00\x00\x00\xF0"s, 0), 0.0);  // one byte short
}

// 4660 is 0x1234, so 0x34 comes first; -2 is 0xFFFE.
TEST(RecordCodec, Int16IsLittleEndianTwosComplement) {
  struct Case {
    int16_t value;
    std::string bytes;
  } cases[] = {
      {-2, "\xFE\xFF"s},    {4660, "\x34\x12"s}, {-32768, "\x00\x80"s},
      {32767, "\xFF\x7F"s}, {0, "\0\0"s},
  };
  for (const auto& c : cases) {
    std::string record;
    platform::PutInt16(record, 0, c.value);
    EXPECT_EQ(record, c.bytes) << c.value;
    EXPECT_EQ(platform::GetInt16(record, 0), c.value);
  }
  EXPECT_EQ(platform::GetInt16("\x01"s, 0), 0);  // beyond the end
}

}  // namespace
