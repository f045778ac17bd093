#include "logbook/qso_record.h"

#include <gtest/gtest.h>

#include <string>

namespace logbook {
namespace {

// A ShortString field written out by hand: length byte, text, zeros.
std::string Field(const std::string& text, std::size_t capacity) {
  std::string out(1, static_cast<char>(text.size()));
  out += text;
  out.append(capacity - text.size(), '\0');
  return out;
}

QsoRecord Sample() {
  QsoRecord q;
  q.call = "QQ1ABC/P";  // all eight characters
  q.utcTime = "1234";
  q.date = "22.12.26";
  q.rstGiven = "59";
  q.rstReceived = "579";
  q.opName = "HANS";
  q.qth = " ";
  q.mode = "SSB";
  q.frequency = "AO10";
  q.qslReceived = "";
  q.qslSent = "J";
  return q;
}

TEST(QsoRecord, PacksFieldsInFileOrder) {
  // The table of the file: mode before frequency, qslReceived before qslSent.
  const std::string expected = Field("QQ1ABC/P", 8) + Field("1234", 8) + Field("22.12.26", 8) +
                               Field("59", 3) + Field("579", 3) + Field("HANS", 8) + Field(" ", 8) +
                               Field("SSB", 4) + Field("AO10", 4) + Field("", 4) + Field("J", 4);
  ASSERT_EQ(expected.size(), 73u);
  const std::string packed = PackQsoRecord(Sample());
  EXPECT_EQ(packed, expected);
  // A few bytes by their offsets, counted from the table.
  EXPECT_EQ(packed[53], 3);  // mode's length
  EXPECT_EQ(packed[58], 4);  // frequency's length
  EXPECT_EQ(packed[63], 0);  // qslReceived empty
  EXPECT_EQ(packed[68], 1);  // qslSent
  EXPECT_EQ(packed[69], 'J');
  EXPECT_EQ(UnpackQsoRecord(packed), Sample());
}

TEST(QsoRecord, LongTextIsCutToTheCapacity) {
  QsoRecord q = Sample();
  q.rstGiven = "5999";
  q.mode = "SSB/FM";
  q.qslSent = "JAJAJ";
  QsoRecord back = UnpackQsoRecord(PackQsoRecord(q));
  EXPECT_EQ(back.rstGiven, "599");
  EXPECT_EQ(back.mode, "SSB/");
  EXPECT_EQ(back.qslSent, "JAJA");
}

TEST(QsoRecord, UnpackIgnoresBytesBeyondTheLength) {
  std::string record = PackQsoRecord(Sample());
  record[9 + 1 + 4] = 'x';  // after utcTime's four characters
  record[0] = 9;            // a length beyond the capacity counts as eight
  QsoRecord q = UnpackQsoRecord(record);
  EXPECT_EQ(q.utcTime, "1234");
  EXPECT_EQ(q.call, "QQ1ABC/P");
}

TEST(CallKey, NineBytes) {
  EXPECT_EQ(PackCallKey("QQ1AB"), std::string("\x05QQ1AB\0\0\0", 9));
  EXPECT_EQ(PackCallKey("QQ1ABC/P"), std::string("\x08QQ1ABC/P", 9));
  EXPECT_EQ(UnpackCallKey(std::string("\x08QQ1ABC/P", 9)), "QQ1ABC/P");
}

TEST(StationData, SixRecordsOf31Bytes) {
  StationData s{"HANS MUSTER", "", "12345 ORT", "JO40AA", "100 W", "QQ0QQ"};
  const std::string expected = Field("HANS MUSTER", 30) + Field("", 30) + Field("12345 ORT", 30) +
                               Field("JO40AA", 30) + Field("100 W", 30) + Field("QQ0QQ", 30);
  EXPECT_EQ(PackStationData(s), expected);
  EXPECT_EQ(PackStationData(StationData{}).size(), 186u);
  EXPECT_EQ(UnpackStationData(expected), s);
  // A file cut after two records: the rest read empty.
  StationData part = UnpackStationData(expected.substr(0, 62));
  EXPECT_EQ(part.ownerName, "HANS MUSTER");
  EXPECT_EQ(part.town, "");
}

}  // namespace
}  // namespace logbook
