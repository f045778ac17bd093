/*
 * Drives the entry of QSOs with scripted keys and compares the screens shown and the bytes of
 * logfile.dat and log.idx with what is expected. A test may first write a logbook or arm a disk
 * fault; Enter() then prepares the call index, queues the keys and runs EnterQsos to its end. The
 * key script has to match the dialogue exactly, including the key that closes an error window and
 * the one that leaves the prompt. The log, the index file, p.CallIndex and p.QsoCount must agree
 * afterwards, also when a write failed.
 */
#include "logbook/qso_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logbook/call_index.h"
#include "platform/dos_result.h"
#include "platform/files.h"
#include "tests/logbook/logbook_fixture.h"

namespace logbook {
namespace {

using platform::FileOp;
using testing::KeyBytes;
using testing::QsoBytes;
using testing::WriteLogbook;

const std::string kPrompt = "Nächster Satz mit 0 / Editieren mit 1 / Ende mit ESC";

// The answers of one QSO after its call.
std::string RestOfQso() {
  // The order is that of the screen: time, date, report given, report received, name (empty), QTH,
  // frequency, mode, QSL sent, QSL received (empty).
  return "1234\r22.12.26\r59\r57\r\rberlin\r2m\rssb\rn\r\r";
}
std::string RestOfQsoBytes(const std::string& call) {
  // The record differs from the typed order: mode stands before frequency and QSL received before
  // QSL sent. Text is upper-cased, and the empty name is stored as one blank.
  return QsoBytes(call, "1234", "22.12.26", "59", "57", " ", "BERLIN", "SSB", "2M", "", "N");
}

struct EntryTest : testing::LogbookTest {
  LogbookState state;
  void Enter(const std::string& keys) {
    // Tests write their files before calling Enter(), so that the index is prepared from them. A
    // failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(PrepareCallIndex(p));
    m.console.Keys(keys);
    EnterQsos(p, state);
    EXPECT_TRUE(m.console.ScriptDone());
  }
  // Row 20 as it stood when the program waited, from column 1.
  bool WarningShown(const std::string& call, int number) {
    // The blank after the number ends the match, so that number 1 is not found in a warning about
    // QSO 12.
    return Shown("20|║  Station " + call + " bereits gearbeitet. Letzter Eintrag unter QSO Nr " +
                 std::to_string(number) + " ");
  }
};

TEST_F(EntryTest, OneQsoGivesTheRecordAndKeyBytes) {
  Enter("qq1ab\r" + RestOfQso() + fake::kEsc);
  EXPECT_EQ(fake::ReadFileBytes("logfile.dat"), RestOfQsoBytes("QQ1AB"));
  // The explicit length of 9 keeps the closing zeros, at which a plain C string would end: one
  // length byte and eight characters.
  EXPECT_EQ(fake::ReadFileBytes("log.idx"), std::string("\x05QQ1AB\0\0\0", 9));
  EXPECT_EQ(p.QsoCount, 1);
  EXPECT_EQ(p.CallIndex, (std::vector<std::string>{"QQ1AB"}));
  EXPECT_FALSE(Shown("bereits gearbeitet"));
  EXPECT_TRUE(Shown(kPrompt));
}

TEST_F(EntryTest, EntryScreenLayout) {
  Enter("qq1ab\r" + RestOfQso() + fake::kEsc);
  const char* const labels[] = {
      "Rufzeichen..................:", "Uhrzeit in UTC..............:",
      "Datum.......................:", "Rapport gegeben.............:",
      "Rapport erhalten............:", "Name der Station............:",
      "QTH oder Land/Ort...........:", "Frequenz oder Satellit......:",
      "Betriebsart SSB/FM etc......:", "QSL Karte abgeschickt J/N...:",
      "QSL Karte eingegangen J/N...:",
  };
  // The screen of the prompt: every answer on its label's row, as typed.
  const std::string answers[] = {"qq1ab",  "1234", "22.12.26", "59", "57", "",
                                 "berlin", "2m",   "ssb",      "n",  ""};
  std::string atPrompt;
  for (const std::string& s : screens)
    if (s.find(kPrompt) != std::string::npos) atPrompt = s;
  ASSERT_FALSE(atPrompt.empty());
  EXPECT_NE(atPrompt.find(" 1|╔═════════════════════ * Dateneingabe Logbuchverwaltung * "),
            std::string::npos);
  // The eleven labels stand on rows 3 to 13, and the dump pads row numbers to two characters: i =
  // 0 gives " 3", i = 7 gives "10".
  for (int i = 0; i < 11; ++i) {
    std::string row = std::to_string(i + 3);
    if (row.size() < 2) row = " " + row;
    EXPECT_NE(atPrompt.find(row + "|║        " + labels[i] + " " + answers[i]), std::string::npos)
        << labels[i];
  }
}

TEST_F(EntryTest, FieldsAreAskedAgainUntilTheyFit) {
  // An empty call and a blank call, an empty time, an empty mode and a QSL
  // answer other than J, N or empty are asked again; umlauts are upper-cased.
  Enter("\r \rqq1ab\r\r \r1234\r22.12.26\r59\r57\rmüller\r\r2m\r\rfm\rx\rj\ra\rn\r"_cp +
        fake::kEsc);
  // The first valid QSL answer, j, is for the card sent and lands in the last field; n is for the
  // card received. The empty QTH becomes a blank.
  EXPECT_EQ(fake::ReadFileBytes("logfile.dat"), QsoBytes("QQ1AB", "1234", "22.12.26", "59", "57",
                                                         "MÜLLER"_cp, " ", "FM", "2M", "N", "J"));
}

TEST_F(EntryTest, DuplicateWarningNamesTheLastContainingQso) {
  WriteLogbook({"DL1XY", "QQ2AB", "QQ1ABC", "X", "Y", "Z", "QQ1AB/P", "W"});
  Enter("qq1ab\r" + RestOfQso() + fake::kEsc);
  // QQ1AB is part of QSO 3 (QQ1ABC) and of QSO 7 (QQ1AB/P); the later one is named, although
  // neither is the same call.
  EXPECT_TRUE(WarningShown("QQ1AB", 7));
  EXPECT_EQ(p.QsoCount, 9);
  EXPECT_EQ(fake::ReadFileBytes("logfile.dat").substr(8 * 73), RestOfQsoBytes("QQ1AB"));
}

TEST_F(EntryTest, NoWarningWhenTheStoredCallIsShorter) {
  // The match goes one way: the stored call has to contain the new one, and QQ1AB does not contain
  // QQ1ABC.
  WriteLogbook({"QQ1AB"});
  Enter("qq1abc\r" + RestOfQso() + fake::kEsc);
  EXPECT_FALSE(Shown("bereits gearbeitet"));
}

TEST_F(EntryTest, NextQsoWithZeroAndTheWarningForTheSecond) {
  Enter("qq1ab\r" + RestOfQso() + "0" + "qq1ab\r" + RestOfQso() + fake::kEnd);
  EXPECT_EQ(TimesShown("bereits gearbeitet"), TimesShown("Station QQ1AB bereits"));
  EXPECT_TRUE(WarningShown("QQ1AB", 1));
  EXPECT_EQ(fake::ReadFileBytes("logfile.dat"), RestOfQsoBytes("QQ1AB") + RestOfQsoBytes("QQ1AB"));
  EXPECT_EQ(fake::ReadFileBytes("log.idx"), KeyBytes("QQ1AB") + KeyBytes("QQ1AB"));
  EXPECT_EQ(state.qsosEntered, 2);
}

TEST_F(EntryTest, PromptTakesOnlyItsKeys) {
  // Enter() expects the whole script to be used up, so the prompt has to read on past x, 2, Enter
  // and Up until F1, the last key, without starting another QSO.
  Enter("qq1ab\r" + RestOfQso() + "x2\r" + fake::kUp + fake::F(1));
  EXPECT_EQ(p.QsoCount, 1);
  EXPECT_EQ(fake::ReadFileBytes("logfile.dat").size(), 73u);
}

TEST_F(EntryTest, TornLogIsOverwrittenFromTheLastWholeRecord) {
  WriteLogbook({"QQ1AB", "QQ2CD"});
  const std::string whole = fake::ReadFileBytes("logfile.dat");
  // Two records make 146 bytes, and 40 stray ones follow. The new record starts at byte 146, not
  // 186, and its 73 bytes cover the stray ones completely.
  fake::WriteFileBytes("logfile.dat", whole + std::string(40, 'x'));
  Enter("qq3ef\r" + RestOfQso() + fake::kEsc);
  EXPECT_EQ(fake::ReadFileBytes("logfile.dat"), whole + RestOfQsoBytes("QQ3EF"));
  EXPECT_EQ(fake::ReadFileBytes("log.idx"),
            KeyBytes("QQ1AB") + KeyBytes("QQ2CD") + KeyBytes("QQ3EF"));
}

TEST_F(EntryTest, FailedWriteShowsTheWindowAndThePromptFollows) {
  WriteLogbook({"QQ1AB", "QQ2CD"});
  const std::string log = fake::ReadFileBytes("logfile.dat");
  const std::string index = fake::ReadFileBytes("log.idx");
  m.machine.Disk().Faults().Arm("logfile.dat", FileOp::Write, 1, platform::kDiskWriteError);
  Enter("qq3ef\r" + RestOfQso() + " " + fake::kEsc);
  // Has to be an ASSERT: the loop below has no bound of its own and relies on one of the screens
  // holding the text.
  ASSERT_TRUE(Shown("Fehlercode: 101"));
  // The window came first, the prompt after it.
  std::size_t window = 0;
  while (screens[window].find("Fehlercode: 101") == std::string::npos) ++window;
  EXPECT_EQ(screens[window].find(kPrompt), std::string::npos);
  EXPECT_NE(screens.back().find(kPrompt), std::string::npos);
  EXPECT_EQ(fake::ReadFileBytes("logfile.dat"), log);
  EXPECT_EQ(fake::ReadFileBytes("log.idx"), index);
}

TEST_F(EntryTest, FailedWriteIsNotCountedAndTheNextQsoTakesItsSlot) {
  WriteLogbook({"QQ1AB", "QQ2CD"});
  const std::string log = fake::ReadFileBytes("logfile.dat");
  m.machine.Disk().Faults().Arm("logfile.dat", FileOp::Write, 1, platform::kDiskWriteError);
  // The blank closes the error window and 0 asks for the next QSO. The count stayed at 2, so QQ4GH
  // becomes record 3, directly behind the old log.
  Enter("qq3ef\r" + RestOfQso() + " 0" + "qq4gh\r" + RestOfQso() + fake::kEsc);
  EXPECT_EQ(p.QsoCount, 3);
  EXPECT_EQ(fake::ReadFileBytes("logfile.dat"), log + RestOfQsoBytes("QQ4GH"));
  EXPECT_EQ(fake::ReadFileBytes("log.idx"),
            KeyBytes("QQ1AB") + KeyBytes("QQ2CD") + KeyBytes("QQ4GH"));
  EXPECT_EQ(p.CallIndex, (std::vector<std::string>{"QQ1AB", "QQ2CD", "QQ4GH"}));
}

TEST_F(EntryTest, QsoNotStoredIsEditedAndStoredUnderTheNumberItGets) {
  WriteLogbook({"QQ1AB", "QQ2CD"});
  const std::string log = fake::ReadFileBytes("logfile.dat");
  m.machine.Disk().Faults().Arm("log.idx", FileOp::Write, 1, platform::kDiskWriteError);
  // Only the first write of log.idx fails. The 1 opens the unstored QSO for editing under number
  // 3, and ESC, with nothing changed, stores it in both files.
  Enter("qq3ef\r" + RestOfQso() + " 1" + fake::kEsc);
  EXPECT_TRUE(Shown(" 5|║        QSO Nummer..................: 3 "));
  EXPECT_EQ(p.QsoCount, 3);
  EXPECT_EQ(fake::ReadFileBytes("logfile.dat"), log + RestOfQsoBytes("QQ3EF"));
  EXPECT_EQ(fake::ReadFileBytes("log.idx"),
            KeyBytes("QQ1AB") + KeyBytes("QQ2CD") + KeyBytes("QQ3EF"));
}

TEST_F(EntryTest, FailedFlushIsReportedBeforeThePrompt) {
  // The flush counts as the second write of logfile.dat.
  m.machine.Disk().Faults().Arm("logfile.dat", FileOp::Write, 2, platform::kDiskWriteError);
  Enter("qq1ab\r" + RestOfQso() + " " + fake::kEsc);
  std::size_t window = 0;
  while (window < screens.size() && screens[window].find("Fehlercode: 101") == std::string::npos)
    ++window;
  ASSERT_LT(window, screens.size());
  EXPECT_EQ(screens[window].find(kPrompt), std::string::npos);
}

TEST_F(EntryTest, EditAfterEntryStoresTheEditedQso) {
  // Typed text goes in front of the old value and the field's limit cuts the end: 5678 before 1234
  // gives 56781, and fm before SSB gives FMS.
  const std::string edit = "X" + fake::kUp +    // call, then Up: next field
                           "5678\r" +           // time: eight, five kept
                           "\r" +               // date
                           "9" + fake::kDown +  // report given
                           "\x18" +             // report received, Ctrl-X
                           "\r\r" +             // name, QTH
                           "70\r" +             // frequency
                           "fm\r" +             // mode: three kept
                           "\x19ja\r" +         // QSL sent: one kept
                           "n" + fake::kEsc;    // QSL received
  Enter("qq1ab\r" + RestOfQso() + "1" + edit);
  EXPECT_TRUE(Shown(" 5|║        QSO Nummer..................: 1 "));
  EXPECT_TRUE(Shown(" Editieren mit CTRL-Taste wie WORDSTAR. Ende mit ESC"));
  EXPECT_TRUE(Shown("12|║        QTH oder Land/Ort...........: BERLIN "));
  EXPECT_EQ(fake::ReadFileBytes("logfile.dat"), QsoBytes("XQQ1AB", "56781", "22.12.26", "959", "57",
                                                         " ", "BERLIN", "FMS", "702M", "N", "J"));
  EXPECT_EQ(fake::ReadFileBytes("log.idx"), KeyBytes("XQQ1AB"));
  EXPECT_EQ(p.CallIndex, (std::vector<std::string>{"XQQ1AB"}));
  EXPECT_EQ(p.QsoCount, 1);
}

TEST_F(EntryTest, EditWrapsAfterTheLastFieldAndEndsWithEnd) {
  // Eleven Enters pass the eleven fields and lead back to the call, where D goes in front. End
  // stores the QSO as ESC does.
  Enter("qq1ab\r" + RestOfQso() + "1" + std::string(11, '\r') + "D" + fake::kEnd);
  EXPECT_EQ(fake::ReadFileBytes("logfile.dat"), RestOfQsoBytes("DQQ1AB"));
}

}  // namespace
}  // namespace logbook
