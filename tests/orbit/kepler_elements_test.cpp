/*
 * Checks the element set from its bytes on disk to the values derived from it: the file layout,
 * the ranges a field accepts, the defaults for decay and schedule, and the date taken from the
 * epoch. Numbered() supplies a set in which each field is recognisable by its value, and the
 * layout and field access tests share it. The layout is read back with a decoder of the test's
 * own, so an error made alike in packing and unpacking would still show. The remaining tests are
 * tables, or small sets filled by hand.
 */
#include "orbit/kepler_elements.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace orbit {
namespace {

// The double at byte offset of a little-endian buffer, read byte by byte.
double LittleEndianDouble(const std::string& bytes, std::size_t offset) {
  // Starting at the last byte puts the most significant one on top whatever the byte order of the
  // machine. The cast to unsigned char matters: a byte such as 0xF4 could otherwise be
  // sign-extended and flood the upper bits.
  uint64_t bits = 0;
  for (int i = 7; i >= 0; --i)
    bits = (bits << 8) | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
  return std::bit_cast<double>(bits);
}

// A quarter is exact in binary, so the tests may compare with EXPECT_EQ. The list follows the
// declaration order of the fields; reordering the struct shifts the values and breaks the layout
// test.
KeplerElementSet Numbered() {
  // Field n holds n + 0.25, so every value is told apart from its neighbours.
  return {1.25, 2.25,  3.25,  4.25,  5.25,  6.25,  7.25,  8.25,
          9.25, 10.25, 11.25, 12.25, 13.25, 14.25, 15.25, 16.25};
}

TEST(ElementFileLayout, SixteenLittleEndianDoublesInFieldOrder) {
  // Sixteen doubles of 8 bytes make 128, with field n at (n - 1) * 8. The literal below needs its
  // explicit length, as the leading zero bytes would end the string at once.
  const std::string bytes = PackElementSet(Numbered());
  ASSERT_EQ(bytes.size(), 128u);
  for (std::size_t n = 1; n <= 16; ++n)
    EXPECT_EQ(LittleEndianDouble(bytes, (n - 1) * 8), static_cast<double>(n) + 0.25)
        << "record " << n;
  // 1.25 = 0x3FF4000000000000: the sign and exponent byte comes last.
  EXPECT_EQ(bytes.substr(0, 8), std::string("\0\0\0\0\0\0\xF4\x3F", 8));
  // The named offsets say the same.
  EXPECT_EQ(LittleEndianDouble(bytes, kDecayOffset), 8.25);
  EXPECT_EQ(LittleEndianDouble(bytes, kMaTransponderOffOffset), 16.25);
}

TEST(ElementFileLayout, UnpackReadsWhatPackWroteAndRefusesAShortFile) {
  KeplerElementSet read;
  const std::string bytes = PackElementSet(Numbered());
  ASSERT_TRUE(UnpackElementSet(bytes, read));
  EXPECT_EQ(read.Epoch, 1.25);
  EXPECT_EQ(read.MeanMotion, 7.25);
  EXPECT_EQ(read.EpochYear, 12.25);
  EXPECT_EQ(read.MaTransponderOff, 16.25);

  // A file one byte short must leave the target alone altogether: Epoch keeps the 99 set here, and
  // Inclination would read 2.25 if fields were copied before the length was checked.
  KeplerElementSet untouched;
  untouched.Epoch = 99;
  EXPECT_FALSE(UnpackElementSet(bytes.substr(0, 127), untouched));
  EXPECT_EQ(untouched.Epoch, 99);
  EXPECT_EQ(untouched.Inclination, 0);
}

// The same value judged twice: entry is the answer for a first input, correction the one for a
// later change, selected by the last argument of AcceptsElementValue.
struct Acceptance {
  int field;
  double value;
  bool entry;
  bool correction;
};

// The limits themselves are refused, so the cases sit on and just beside them. The two modes
// differ in field 1, where a correction drops the fraction first, and in field 2, where only a
// correction enforces the upper limit of 180. Small negative angles pass in both.
TEST(ElementFields, AcceptedRanges) {
  const std::vector<Acceptance> cases = {
      {1, 88000, false, false},
      {1, 88000.5, true, false},  // a correction tests the whole part,
                                  // 88000
      {1, 88001, true, true},
      {1, 126350.5, true, true},   // December 2026
      {1, 199999.99, true, true},  // the last day of 2099
      {1, 200000, false, false},
      {1, 120000, true, true},  // the old bound of 2019 no longer
                                // refuses
      {2, 200, true, false},
      {2, 179.99, true, true},
      {2, 180, true, false},
      {2, -10, true, true},
      {3, 359.999, true, true},
      {3, 360, false, false},
      {3, -1, true, true},
      {4, 0, false, false},
      {4, 1e-07, true, true},
      {4, 0.9799, true, true},
      {4, 0.98, false, false},
      {5, 360, false, false},
      {6, 359.5, true, true},
      {7, 0, false, false},
      {7, 16.99, true, true},
      {7, 17, false, false},
      {8, 0.00999, true, true},
      {8, -0.00999, true, true},
      {8, 0.01, false, false},
      {8, -0.01, false, false},
      {9, -5, true, true},
  };
  for (const Acceptance& c : cases) {
    SCOPED_TRACE(testing::Message() << "field " << c.field << " value " << c.value);
    EXPECT_EQ(AcceptsElementValue(c.field, c.value, false), c.entry);
    EXPECT_EQ(AcceptsElementValue(c.field, c.value, true), c.correction);
  }
}

TEST(ElementFields, FieldsOneToNineAreTheFirstNineOfTheFile) {
  KeplerElementSet e = Numbered();
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(ElementField(e, n), n + 0.25);
  // ElementField returns a reference, so an assignment through it has to reach the named member.
  ElementField(e, 4) = 0.5;
  EXPECT_EQ(e.Eccentricity, 0.5);
}

struct DecayCase {
  int16_t code;
  double entered;
  double stored;
};

// Each code has its own closed range, not always symmetric: code 1 keeps -0.0005 to 0.0008 and
// replaces anything outside by 0.0003. A decay of zero lies within the range and stays, and the
// default may be negative, as for code 4.
TEST(DefaultDecay, ImplausibleDecayBecomesTheGroupDefault) {
  const std::vector<DecayCase> cases = {
      {2, 0, 0},
      {2, 0.005, 3e-07},
      {2, 7e-06, 7e-06},  // the range is closed
      {2, -7.1e-06, 3e-07},
      {5, 8e-06, 3e-07},
      {3, 6.5e-05, 6.5e-05},
      {3, 6.6e-05, 1.117e-05},
      {13, -7e-05, 1.117e-05},
      {1, -0.0006, 0.0003},
      {1, -0.0005, -0.0005},
      {1, 0.0008, 0.0008},
      {1, 0.00081, 0.0003},
      {4, 6e-06, -2.5e-07},
      {4, -5e-06, -5e-06},
      {6, 5.6e-06, 7.1e-07},
      {7, -5.5e-06, -5.5e-06},
      {15, 0.009, 0.009},  // own satellites are not checked
      {14, 0.009, 0.009},
  };
  for (const DecayCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " decay " << c.entered);
    KeplerElementSet e;
    e.Decay = c.entered;
    DefaultDecay(e, c.code);
    EXPECT_EQ(e.Decay, c.stored);
  }
}

// Zero stands for a value not given, so each of the four fields is filled on its own and a zero
// cannot be kept as a deliberate setting.
TEST(ScheduleDefaults, OnlyZeroValuesAreReplaced) {
  KeplerElementSet e;
  ApplyScheduleDefaults(e);
  EXPECT_EQ(e.MaTransponderOn, 1);
  EXPECT_EQ(e.MaModeJlStart, 110);
  EXPECT_EQ(e.MaModeJlEnd, 145);
  EXPECT_EQ(e.MaTransponderOff, 256);
  KeplerElementSet own;
  own.MaTransponderOn = 5;
  own.MaModeJlEnd = 150;
  ApplyScheduleDefaults(own);
  EXPECT_EQ(own.MaTransponderOn, 5);
  EXPECT_EQ(own.MaModeJlStart, 110);
  EXPECT_EQ(own.MaModeJlEnd, 150);
  EXPECT_EQ(own.MaTransponderOff, 256);
}

struct EpochDate {
  double epoch;
  double day;
  double month;
  double year;
};

// The epoch is the year since 1900 times 1000 plus the day of the year, with the fraction ignored.
// For 126350.5 the year is 126 and the day 350; November ends on day 334 of a common year, which
// leaves 16 December. The year stays in that count, so 2000 comes out as 100.
TEST(DecodeEpochDate, DayMonthAndYearOfTheEpoch) {
  const std::vector<EpochDate> cases =
      {
          {89060.5, 1, 3, 89},   // February of 1989 has 28 days
          {88060.5, 29, 2, 88},  // 1988 is a leap year
          {88001.99, 1, 1, 88},    {89031.0, 31, 1, 89},
          {89032.0, 1, 2, 89},     {89059.0, 28, 2, 89},
          {92366.25, 31, 12, 92},  // the last day of a leap year
          {89335.0, 1, 12, 89},    {89334.0, 30, 11, 89},
          {100060.5, 29, 2, 100},   // 2000 is a leap year
          {101060.5, 1, 3, 101},    // 2001 is not
          {126350.5, 16, 12, 126},  // 16 December 2026
          {124244.75, 31, 8, 124},  // 2024: day 244 is 31 August
      };
  for (const EpochDate& c : cases) {
    SCOPED_TRACE(testing::Message() << "epoch " << c.epoch);
    KeplerElementSet e;
    e.Epoch = c.epoch;
    DecodeEpochDate(e);
    EXPECT_EQ(e.EpochDay, c.day);
    EXPECT_EQ(e.EpochMonth, c.month);
    EXPECT_EQ(e.EpochYear, c.year);
  }
}

}  // namespace
}  // namespace orbit
