/*
 * Checks that PrintQslLabels prints labels for the QSOs of a chosen range that are not yet marked
 * as sent, and then marks them in logfile.dat. The tests write packed records straight to the log,
 * pass the answers to Run, and compare the whole printer output and the whole log byte by byte. A
 * failed printer has to leave the log as it was.
 */
#include "logbook/qsl_labels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/logbook/logbook_fixture.h"

namespace logbook {
namespace {

using testing::QsoBytes;

std::string Qso(const std::string& call, const std::string& qslSent) {
  return QsoBytes(call, "1234", "22.12.26", "59", "57", "HANS", "BERLIN", "SSB", "AO10", "N",
                  qslSent);
}

// Reset and double-strike on; double-strike off.
const std::string kStart = "\x1b@\x1bG";
const std::string kEnd = "\x1bH";

std::string LabelFor(const std::string& call) {
  // The call is underlined (ESC - 1) and double width (SO); ESC - 0 ends the underline. Its zero
  // byte is added as a separate string, because a NUL inside the literal would cut the text there.
  return std::string("CONFIRM QSO WITH.: \x1b-\x01\x0e") + call + "\r\n\x1b-" +
         std::string(1, '\0') +
         "DAY/MONTH/YEAR...: 22.12.26\r\n"
         "UNIVERSAL TIME...: 1234\r\n"
         "TWO WAY QSO IN...: SSB\r\n"
         "MHZ OR SAT/UR RST: AO10 / 59\r\n"
         "Pse QSL/TNX QSL, VY 73 \r\n"
         "\r\n\r\n\r\n";
}

struct LabelTest : testing::LogbookTest {
  LogbookState state;
  void Run(const std::string& keys) {
    m.console.Keys(keys);
    PrintQslLabels(p, state);
    EXPECT_TRUE(m.console.ScriptDone());
  }
};

TEST_F(LabelTest, LabelsForUnsentQsosAndAllMarked) {
  fake::WriteFileBytes(
      "logfile.dat", Qso("QQ1AB", "N") + Qso("QQ2CD", "J") + Qso("QQ3EF", "") + Qso("QQ4GH", "N"));
  // First number 1, last number 3, then Enter once the printer is ready.
  Run("1\r3\r\r");
  EXPECT_TRUE(Shown("Etiketten für die QSL Karte drucken"));
  EXPECT_TRUE(Shown("Bitte Etiketten in den Drucker einziehen"));
  EXPECT_TRUE(Shown(" Wenn Drucker fertig RETURN "));
  // QQ2CD already has J and gets no label; the empty mark of QQ3EF counts as not sent.
  EXPECT_EQ(fake::ReadFileBytes("printer.out"),
            kStart + LabelFor("QQ1AB") + LabelFor("QQ3EF") + kEnd);
  // 1 to 3 marked as sent, 4 untouched.
  EXPECT_EQ(fake::ReadFileBytes("logfile.dat"),
            Qso("QQ1AB", "J") + Qso("QQ2CD", "J") + Qso("QQ3EF", "J") + Qso("QQ4GH", "N"));

  // The same range again prints no label.
  std::filesystem::remove("printer.out");
  Run("1\r3\r\r");
  // With the three marks now J, just the printer's start and end codes remain.
  EXPECT_EQ(fake::ReadFileBytes("printer.out"), kStart + kEnd);
}

TEST_F(LabelTest, RangePromptsAndAnEndBeyondTheLog) {
  fake::WriteFileBytes("logfile.dat", Qso("QQ1AB", "N") + Qso("QQ2CD", "N"));
  // from 0 and 10001 asked again; to below from and above 10000 too.
  Run("0\r10001\r2\r1\r10001\r9999\r\r");
  // The accepted range is 2 to 9999, which stops at record 2, the last in the log.
  EXPECT_EQ(fake::ReadFileBytes("printer.out"), kStart + LabelFor("QQ2CD") + kEnd);
  EXPECT_EQ(fake::ReadFileBytes("logfile.dat"), Qso("QQ1AB", "N") + Qso("QQ2CD", "J"));
}

TEST_F(LabelTest, PrinterThatCannotBeOpenedMarksNothing) {
  const std::string log = Qso("QQ1AB", "N") + Qso("QQ2CD", "N");
  fake::WriteFileBytes("logfile.dat", log);
  // A directory of that name makes opening the printer file fail.
  std::filesystem::create_directory("printer.out");
  // The final blank closes the error window; no ready prompt follows.
  Run("1\r2\r ");
  EXPECT_TRUE(Shown("Fehlercode: 160"));
  EXPECT_FALSE(Shown(" Wenn Drucker fertig RETURN "));
  EXPECT_EQ(fake::ReadFileBytes("logfile.dat"), log);
}

TEST_F(LabelTest, EmptyLogbook) {
  fake::WriteFileBytes("logfile.dat", "");
  Run("1\r2\r");
  EXPECT_NE(Row(10).find("Datei ist leer. Bitte erst Daten eingeben"), std::string::npos);
  EXPECT_EQ(fake::ReadFileBytes("printer.out"), "");
}

}  // namespace
}  // namespace logbook
