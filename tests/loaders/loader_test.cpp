// Every file the program reads, whole, cut at every offset and with every
// byte of one record changed, loaded through the program's code with the
// fuzz targets' properties holding (fuzz/loader_checks.h): nothing crashes,
// only whole records count, every string stays within its field, the
// loaded values are the bytes', and no loader changes a stored file it
// only reads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "fuzz/loader_checks.h"
#include "tests/cardfile/card_bytes.h"
#include "tests/logbook/logbook_fixture.h"

namespace {

using Check = std::function<std::string(std::string_view)>;
using cardfile::test::Short;

// The check holds for the bytes cut at every length from 0 to whole.
void expectEveryCut(const Check& check, const std::string& bytes) {
  for (std::size_t n = 0; n <= bytes.size(); ++n)
    ASSERT_EQ(check(std::string_view(bytes).substr(0, n)), "") << "cut at " << n;
}

enum class Flip { EveryValue, EveryBit };

// The check holds with each byte of [offset, offset + length) changed in
// turn: set to each of the 255 other values, or each of its bits inverted.
void expectEveryFlip(const Check& check, const std::string& bytes, std::size_t offset,
                     std::size_t length, Flip flip) {
  ASSERT_LE(offset + length, bytes.size());
  std::string changed = bytes;
  for (std::size_t i = offset; i < offset + length; ++i) {
    const auto original = static_cast<uint8_t>(bytes[i]);
    const int variants = flip == Flip::EveryValue ? 255 : 8;
    for (int v = 0; v < variants; ++v) {
      const auto value =
          static_cast<uint8_t>(flip == Flip::EveryValue ? original + 1 + v : original ^ (1 << v));
      changed[i] = static_cast<char>(value);
      ASSERT_EQ(check(changed), "") << "byte " << i << " = " << int{value};
    }
    changed[i] = bytes[i];
  }
}

std::string littleEndian(double value) {
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  std::string out;
  for (int i = 0; i < 8; ++i) out += static_cast<char>(bits >> (8 * i) & 0xFF);
  return out;
}

const std::string kCalls[] = {"DL1ABC", "F5XYZ", "OK1KZ"};

std::string sampleLog() {
  std::string log;
  for (int i = 0; i < 3; ++i) log += logbook::testing::SampleQso(kCalls[i], i + 1);
  return log;
}

std::string sampleLogIndex() {
  std::string index;
  for (const std::string& call : kCalls) index += logbook::testing::KeyBytes(call);
  return index;
}

// Two cards, the first with a field 2 longer than a key, the second with a
// full field 4.
std::string sampleCards() {
  return cardfile::test::RecordBytes({"MEIER", "DL1ABCDEFGHIJKLMNOP", "BERLIN"}) +
         cardfile::test::RecordBytes({"DUBOIS", "F5XYZ", "PARIS", std::string(52, 'X')});
}

std::string sampleCardIndex() {
  return Short("DL1ABCDEFGHIJKLM", 16) + Short("F5XYZ", 16);
}

// A fresh current directory, memory-backed where there is such a place:
// the cuts of a pair rebuild an index, and each rebuild syncs twice.
class LoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string pattern = std::string(base) + "/wellwerk-loaders-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(dir_, ignored);
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path dir_;
};

TEST(LoaderPairTest, SplitGivesBackWhatWasJoined) {
  const std::string first(300, 'a');
  const std::string joined = fuzz::JoinPair(first, "second");
  const auto [a, b] = fuzz::SplitPair(joined);
  EXPECT_EQ(a, first);
  EXPECT_EQ(b, "second");
  // Fewer than two bytes: all of it is the second file.
  EXPECT_EQ(fuzz::SplitPair("x").first, "");
  EXPECT_EQ(fuzz::SplitPair("x").second, "x");
  // A length past the end: the first file is the rest.
  const std::string tooLong = std::string("\x05\x01") + "abc";
  const auto [c, d] = fuzz::SplitPair(tooLong);
  EXPECT_EQ(c, "abc");
  EXPECT_EQ(d, "");
  // 0x0102 = 258 bytes for the first.
  EXPECT_EQ(fuzz::JoinPair(std::string(258, 'z'), "").substr(0, 2), "\x02\x01");
}

TEST_F(LoaderTest, ColorFile) {
  const std::string bytes = "\x01\x0e\x03";
  expectEveryCut(fuzz::CheckColorFile, bytes + "\x07");
  expectEveryFlip(fuzz::CheckColorFile, bytes, 0, 3, Flip::EveryValue);
}

TEST_F(LoaderTest, OwnQthFile) {
  const std::string bytes = "\x06JO62QM";
  expectEveryCut(fuzz::CheckOwnQthFile, bytes + "xy");
  expectEveryFlip(fuzz::CheckOwnQthFile, bytes, 0, 7, Flip::EveryValue);
}

TEST_F(LoaderTest, ElementFile) {
  // An OSCAR 13 set with its schedule, in file order.
  const double values[16] = {
      90123.45678901, 57.1234, 123.4567, 0.6789, 234.5678, 12.3456, 2.09712345, -1e-7,
      1234.0,         3.0,     5.0,      90.0,   1.0,      110.0,   145.0,      256.0};
  std::string bytes;
  for (double v : values) bytes += littleEndian(v);
  ASSERT_EQ(bytes.size(), 128u);
  expectEveryCut(fuzz::CheckElementFile, bytes + "more");
  // Record 7, the mean motion, through every value of each byte (NaNs and
  // infinities among them).
  expectEveryFlip(fuzz::CheckElementFile, bytes, 48, 8, Flip::EveryValue);
  // And an orbit computed from each of these sets.
  expectEveryFlip(fuzz::CheckElementOrbit, bytes, 48, 8, Flip::EveryValue);
}

TEST_F(LoaderTest, SatelliteNames) {
  const std::string bytes = Short("AO-10", 255) + Short("UO-11", 255) + Short("RS-10/11", 255);
  expectEveryCut(fuzz::CheckSatelliteNames, bytes);
  expectEveryFlip(fuzz::CheckSatelliteNames, bytes, 256, 256, Flip::EveryBit);
}

TEST_F(LoaderTest, StationData) {
  const std::string bytes = Short("HANS MEIER", 30) + Short("HAUPTSTR. 1", 30) +
                            Short("10115 BERLIN", 30) + Short("JO62QM", 30) + Short("100 W", 30) +
                            Short("DL1ABC", 30);
  ASSERT_EQ(bytes.size(), 186u);
  expectEveryCut(fuzz::CheckStationData, bytes + "x");
  expectEveryFlip(fuzz::CheckStationData, bytes, 31, 31, Flip::EveryValue);
}

TEST_F(LoaderTest, CardMask) {
  std::string bytes;
  for (int k = 1; k <= 12; ++k)
    bytes += Short(k == 2 ? cardfile::test::kIndexLabel : cardfile::test::kDefaultLabel, 26);
  ASSERT_EQ(bytes.size(), 324u);
  expectEveryCut(fuzz::CheckCardMask, bytes + "x");
  expectEveryFlip(fuzz::CheckCardMask, bytes, 0, 324, Flip::EveryBit);
}

TEST_F(LoaderTest, LogbookFiles) {
  const std::string log = sampleLog();
  const std::string index = sampleLogIndex();
  const Check withIndex = [&](std::string_view l) { return fuzz::CheckLogbook(l, index); };
  const Check withLog = [&](std::string_view i) { return fuzz::CheckLogbook(log, i); };
  expectEveryCut(withIndex, log);
  expectEveryCut(withLog, index);
  // QSO 2 bit by bit, the key of QSO 2 through every value.
  expectEveryFlip(withIndex, log, 73, 73, Flip::EveryBit);
  expectEveryFlip(withLog, index, 9, 9, Flip::EveryValue);
}

TEST_F(LoaderTest, CardFiles) {
  const std::string data = sampleCards();
  const std::string index = sampleCardIndex();
  const Check withIndex = [&](std::string_view d) { return fuzz::CheckCardFile(d, index); };
  const Check withData = [&](std::string_view i) { return fuzz::CheckCardFile(data, i); };
  expectEveryCut(withIndex, data);
  expectEveryCut(withData, index);
  // Card 2 bit by bit, the key of card 2 through every value.
  expectEveryFlip(withIndex, data, 636, 636, Flip::EveryBit);
  expectEveryFlip(withData, index, 17, 17, Flip::EveryValue);
}

TEST_F(LoaderTest, KeptValues) {
  const std::string text = fake::ReadFileBytes(std::string(WELLWERK_SOURCE_DIR) +
                                               "/fuzz/corpus/kept_values_fuzz/seed-00");
  ASSERT_FALSE(text.empty());
  expectEveryCut(fuzz::CheckKeptValues, text);
  // The Q line and the first field line bit by bit.
  expectEveryFlip(fuzz::CheckKeptValues, text, 0, text.find("COMMENT"), Flip::EveryBit);
}

TEST_F(LoaderTest, AdifImport) {
  const std::string first =
      "<CALL:5>QQ3EF<QSO_DATE:8>20261222<TIME_ON:4>1300<BAND:3>40m<MODE:2>CW<RST_SENT:3>599"
      "<NAME:4>Hans<QSL_RCVD:1>Y<EOR>\n";
  const std::string text = "<ADIF_VER:5>3.1.4\n<EOH>\n" + first +
                           "<CALL:5>qq1ab<QSO_DATE:8>20261222<TIME_ON:6>113000<FREQ:6>14.250"
                           "<MODE:3>SSB<EOR>\n";
  expectEveryCut(fuzz::CheckAdifImport, text);
  // The first record bit by bit: tags, lengths, values and the record's
  // end (each import syncs what it stores, so not every value).
  expectEveryFlip(fuzz::CheckAdifImport, text, 24, first.size(), Flip::EveryBit);
}

TEST(TwoLineElementsTest, CutAndChanged) {
  const std::string line1 = "1 25544U 98067A   26314.17503267  .00009346  00000+0  17575-3 0  9996";
  const std::string line2 = "2 25544  51.6322 297.6644 0007292   8.9462 351.1656 15.49289712594382";
  const std::string text = "ISS (ZARYA)\n" + line1 + "\n" + line2 + "\n";
  expectEveryCut(fuzz::CheckTwoLineElements, text);
  // Line 1 through every value of each byte: digits, signs, exponent
  // fields and the checksum column.
  expectEveryFlip(fuzz::CheckTwoLineElements, text, 12, 69, Flip::EveryValue);
}

TEST_F(LoaderTest, TwoLineFileBesideTheElementFile) {
  const std::string line1 = "1 25544U 98067A   26314.17503267  .00009346  00000+0  17575-3 0  9996";
  const std::string line2 = "2 25544  51.6322 297.6644 0007292   8.9462 351.1656 15.49289712594382";
  const std::string text = line1 + "\n" + line2 + "\n";
  expectEveryCut(fuzz::CheckTwoLineFile, text);
  // Line 1 through every value of each byte of the epoch and the drag
  // terms, which decide between SGP4, the own model and the message.
  expectEveryFlip(fuzz::CheckTwoLineFile, text, 18, 44, Flip::EveryValue);
}

}  // namespace
