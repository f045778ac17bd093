/*
 * Spot-checks the built-in satellite table: its length, the letter keys at both ends, and the file
 * names and codes of a few entries. The size is asserted, not just expected, so a shorter table
 * ends the test before index 12 is read.
 */
#include "satellite/built_in_satellites.h"

#include <gtest/gtest.h>

#include "orbit/kepler_elements.h"

namespace satellite {
namespace {

TEST(BuiltInSatellites, KeysNamesFilesAndCodes) {
  ASSERT_EQ(kBuiltInSatellites.size(), 13u);
  EXPECT_EQ(kBuiltInSatellites[0].key, 'a');
  EXPECT_STREQ(kBuiltInSatellites[0].computeFile, "OSCAR10.DAT");
  EXPECT_STREQ(kBuiltInSatellites[3].name, "OSCAR13");
  EXPECT_STREQ(kBuiltInSatellites[3].computeFile, "Oscar13.dat");
  EXPECT_STREQ(kBuiltInSatellites[3].entryFile, "OSCAR13.dat");
  EXPECT_EQ(kBuiltInSatellites[3].code, orbit::kOscar13Code);
  EXPECT_STREQ(kBuiltInSatellites[4].name, "RS10_11");
  EXPECT_STREQ(kBuiltInSatellites[4].computeFile, "Rs10.dat");
  EXPECT_EQ(kBuiltInSatellites[12].key, 'm');
  EXPECT_EQ(kBuiltInSatellites[12].code, 1);
}

}  // namespace
}  // namespace satellite
