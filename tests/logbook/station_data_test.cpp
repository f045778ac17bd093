/*
 * Checks that EnterStationData turns six typed answers into the 186 bytes of stations.dat and that
 * ReadStationData reads them back. The file holds six upper-cased fields, each with a length byte
 * and 30 characters. A failed write has to leave the former file in place.
 */
#include "logbook/station_data.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/dos_result.h"
#include "platform/files.h"
#include "tests/logbook/logbook_fixture.h"

namespace logbook {
namespace {

using testing::Field;

struct StationTest : testing::LogbookTest {};

TEST_F(StationTest, SixAnswersUpperCasedInFileOrder) {
  // Screen order: name, street, town, power, call, locator.
  m.console.Keys("hans müller\r\r12345 berlin\r100 w\rqq0qq\rjo40aa\r"_cp);
  EnterStationData(p);
  EXPECT_TRUE(m.console.ScriptDone());
  // In the file the locator comes before power and call, although it is asked for last.
  EXPECT_EQ(fake::ReadFileBytes("stations.dat"),
            Field("HANS MÜLLER"_cp, 30) + Field("", 30) + Field("12345 BERLIN", 30) +
                Field("JO40AA", 30) + Field("100 W", 30) + Field("QQ0QQ", 30));
  EXPECT_TRUE(Shown("Eigene Stationsdaten eingeben zum Druck der Logbuchblätter"));
  EXPECT_TRUE(Shown(" 5|║             Vorname Hausname............:hans müller"));
  EXPECT_TRUE(Shown("15|║             QTH-Kenner..................:"));
  StationData loaded;
  // Read back through the record file itself. The caller opens it with Reset, and ReadStationData
  // closes it again.
  platform::RecordFile file(m.machine.Disk(), kStationsFile, kStationRecordSize);
  ASSERT_EQ(file.Reset(platform::Access::Read), 0);
  ASSERT_EQ(ReadStationData(file, loaded), 0);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(loaded.ownCall, "QQ0QQ");
  EXPECT_EQ(loaded.txPower, "100 W");
}

TEST_F(StationTest, EmptyAndLongAnswersStillGive186Bytes) {
  m.console.Keys("\r\r\r\r\r\r");
  EnterStationData(p);
  // Empty answers are stored as empty fields, so the file keeps its full size.
  EXPECT_EQ(fake::ReadFileBytes("stations.dat"), std::string(186, '\0'));

  // Typing stops at 30 characters, all that is stored.
  m.console.Keys(std::string(35, 'a') + "\r\r\r\r\r\r");
  EnterStationData(p);
  const std::string bytes = fake::ReadFileBytes("stations.dat");
  ASSERT_EQ(bytes.size(), 186u);
  // Length byte 30 and thirty A; the last five typed characters were dropped.
  EXPECT_EQ(bytes.substr(0, 31), Field(std::string(30, 'A'), 30));
}

TEST_F(StationTest, FailedReplaceKeepsTheOldFile) {
  // One field of 31 bytes plus 155 zeros makes a complete file of 186 bytes.
  const std::string old = Field("ALT", 30) + std::string(155, '\0');
  fake::WriteFileBytes("stations.dat", old);
  m.machine.Disk().Faults().Arm("stations.dat", platform::FileOp::Write, 1,
                                platform::kDiskWriteError);
  // The blank at the end closes the error window.
  m.console.Keys("neu\r\r\r\r\r\r ");
  EnterStationData(p);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_TRUE(Shown("Fehlercode: 101"));
  EXPECT_EQ(fake::ReadFileBytes("stations.dat"), old);
}

}  // namespace
}  // namespace logbook
