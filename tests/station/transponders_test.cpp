// transponder.txt: the frequencies of each satellite and of the moon.
#include "station/transponders.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/fake_machine.h"

namespace {

// Each input line is one case, so the expected numbers come from counting: 1 is a comment, 2 to 6
// are AO7, a blank line, SO50, ISSZARYA and MOON, and the refusals start at 7. A line inserted
// here shifts the bad line numbers after it.
TEST(Transponders, LinesCommentsAndRefusals) {
  const station::TransponderList list = station::ParseTransponders(
      "# satellite   down     up      mode\n"
      "AO7     145.950   432.150  USB   # linear, inverting\n"
      "\n"
      "SO50  436.795 145.850 FM\r\n"
      "ISSZARYA\t437.800\t145.990\n"
      "MOON 1296.050 -\n"
      "BROKEN 437,8 145.9\n"
      "TOOFEW 437.8\n"
      "TOOMANY 437.8 145.9 FM extra\n"
      "ZERO 0 145.9\n"
      "   # only a comment\n"
      "NOUP 29.500 x");
  // ASSERT, because the checks below index entries 0 to 3.
  ASSERT_EQ(list.entries.size(), 4u);
  EXPECT_EQ(list.entries[0].name, "AO7");
  EXPECT_DOUBLE_EQ(list.entries[0].downlinkMhz, 145.95);
  EXPECT_DOUBLE_EQ(*list.entries[0].uplinkMhz, 432.15);
  EXPECT_EQ(list.entries[0].mode, "USB");
  EXPECT_EQ(list.entries[1].mode, "FM");  // the CR of a DOS line is not part of it
  EXPECT_EQ(list.entries[2].name, "ISSZARYA");
  EXPECT_EQ(list.entries[2].mode, "");
  EXPECT_FALSE(list.entries[3].uplinkMhz);
  EXPECT_EQ(list.badLines, (std::vector<int>{7, 8, 9, 10, 12}));

  // The result is compared by address: it points into the list's own entries, so the list must
  // outlive it. Case is ignored, but a prefix such as ISS does not match ISSZARYA.
  EXPECT_EQ(station::FindTransponder(list, "isszarya"), &list.entries[2]);
  EXPECT_EQ(station::FindTransponder(list, "Moon"), &list.entries[3]);
  EXPECT_EQ(station::FindTransponder(list, "ISS"), nullptr);
}

TEST(Transponders, FileMissingTooLargeOrWithTooLongALine) {
  fake::FakeMachine m;
  int result = -1;
  EXPECT_TRUE(station::LoadTransponders(m.machine.Disk(), result).entries.empty());
  EXPECT_EQ(result, 2);

  fake::WriteFileBytes("TRANSPONDER.TXT", "iss 437.8 145.99\n" + std::string(300, 'x') + "\n");
  const station::TransponderList read = station::LoadTransponders(m.machine.Disk(), result);
  EXPECT_EQ(result, 0);  // found in any case of its name
  ASSERT_EQ(read.entries.size(), 1u);
  EXPECT_EQ(read.badLines, std::vector<int>{2});

  // One byte over the limit. The text is all '#', which as a comment would not be reported for its
  // content, so the 1 comes from the length.
  fake::WriteFileBytes("TRANSPONDER.TXT", std::string(station::kLargestTransponderFile + 1, '#'));
  const station::TransponderList large = station::LoadTransponders(m.machine.Disk(), result);
  EXPECT_TRUE(large.entries.empty());
  EXPECT_EQ(large.badLines, std::vector<int>{1});
}

}  // namespace
