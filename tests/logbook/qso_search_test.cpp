/*
 * Runs the search by call, the display by number and the deletion of the whole logbook with
 * scripted keys. Load() writes both files and prepares the call index, and Run() queues the keys,
 * calls the operation and expects the script to be used up. Results are read from the final screen
 * by column and row, from the dumps of earlier screens, from the tones of the fake speaker and
 * from the files. Hits fill the list from row 4 under a header on row 3, which the expected
 * positions depend on.
 */
#include "logbook/qso_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logbook/call_index.h"
#include "tests/logbook/logbook_fixture.h"

namespace logbook {
namespace {

using testing::KeyBytes;
using testing::SampleQso;
using testing::WriteLogbook;

constexpr uint8_t kInverse = 0x70;  // black on light grey, the default colours swapped

// In these tests a search stepped from hit to hit ends with kNotFound, as does one without a hit,
// while the list mode ends with kNoMore.
const std::string kNotFound = "QSO nicht gefunden !!!. Ins Logbuchmenü mit ESC !";
const std::string kNoMore = "Kein weiteres QSO gefunden !!!. Ins Hauptmenü mit ESC";
const std::string kNextPage = " Nächste Seite mit RETURN ";

struct SearchTest : testing::LogbookTest {
  LogbookState state;
  void Load(const std::vector<std::string>& calls) {
    WriteLogbook(calls);
    ASSERT_TRUE(PrepareCallIndex(p));
  }
  template <typename Operation>
  void Run(Operation op, const std::string& keys) {
    // The keys have to be queued before the operation starts, as it reads them while it runs.
    m.console.Keys(keys);
    op(p, state);
    EXPECT_TRUE(m.console.ScriptDone());
  }
  uint8_t Attr(int column, int row) { return fake::AttrAt(m.Screen(), column, row); }
  // The last screen shown that held the text.
  std::string LastWith(const std::string& text) {
    for (auto it = screens.rbegin(); it != screens.rend(); ++it)
      if (it->find(text) != std::string::npos) return *it;
    // Empty if no screen held the text, so a caller checks for that before looking for details.
    return {};
  }
};

TEST_F(SearchTest, HitsAreListedHighlightedAndSounded) {
  Load({"QQ1AB", "DL1XY", "XQQ1AB/P"});
  // The first 1 goes on from QSO 1 to QSO 3, the second finds nothing more. The message then
  // ignores x and waits for ESC.
  Run(SearchQsosByCall,
      "qq1\r1"
      "1"
      "x" +
          fake::kEsc);
  EXPECT_TRUE(Shown("Gesuchtes Rufzeichen oder dessen Abkürzung eingeben"));
  // QSO 1 on row 4, QSO 3 on row 5, under one header.
  EXPECT_EQ(Text(3, 4, 14), "1     QQ1AB   ");
  EXPECT_EQ(Text(3, 5, 15), "3     XQQ1AB/P ");
  EXPECT_EQ(Text(1, 3, 80), fake::RowText(m.Screen(), 3));
  EXPECT_NE(
      Row(3).find("QSO    CALL     UTC    Datum   RSTin RSTab   Name      QTH    QRG  Mode  QSL"),
      std::string::npos);
  // The search text in inverse over the matching characters.
  for (int column : {9, 10, 11}) EXPECT_EQ(Attr(column, 4), kInverse) << column;
  // The call starts at column 9, so "QQ1" covers 9 to 11 and the A at 12 stays normal. In XQQ1AB/P
  // the match begins one column later, which leaves the X at 9 normal.
  EXPECT_NE(Attr(12, 4), kInverse);
  EXPECT_NE(Attr(9, 5), kInverse);
  for (int column : {10, 11, 12}) EXPECT_EQ(Attr(column, 5), kInverse) << column;
  EXPECT_EQ(m.speaker.Tones().size(), 2u);
  for (const fake::Tone& t : m.speaker.Tones()) {
    EXPECT_EQ(t.hertz, 500);
    EXPECT_EQ(t.lengthMs, 200);
  }
  EXPECT_NE(Row(22).find(kNotFound), std::string::npos);
  EXPECT_TRUE(Shown("Weiter suchen (1) Liste (2) Editieren (3) Hauptmenü mit (0)"));
}

TEST_F(SearchTest, ListLineColumns) {
  Load({});
  // Load() can only write sample QSOs, so this record with its longer values is written by hand,
  // and the index has to be prepared again from the new files.
  fake::WriteFileBytes("logfile.dat",
                       testing::QsoBytes("QQ1ABC/P", "12345", "22.12.26", "599", "579", "HANS",
                                         "BERLIN", "SSB", "AO10", "", "J"));
  fake::WriteFileBytes("log.idx", KeyBytes("QQ1ABC/P"));
  ASSERT_TRUE(PrepareCallIndex(p));
  Run(SearchQsosByCall, "\r0");
  // Number at 3, call 9, time 18, date 25, received 35, given 41, name 46,
  // QTH 56, frequency 65, mode 71, QSL sent 76, QSL received 78.
  EXPECT_EQ(Text(2, 4, 78),
            " 1     QQ1ABC/P 12345  22.12.26  579   599  HANS      BERLIN   AO10  SSB  J   ");
}

TEST_F(SearchTest, EmptyTextInListModeListsEveryQso) {
  Load({"QQ1AB", "DL1XY", "F5ABC"});
  // Every call contains the empty text. The 2 at the first hit lists the rest without stopping, so
  // no further menu keys are needed before ESC.
  Run(SearchQsosByCall, "\r2" + fake::kEsc);
  EXPECT_EQ(Text(3, 4, 7), "1     Q");
  EXPECT_EQ(Text(3, 5, 7), "2     D");
  EXPECT_EQ(Text(3, 6, 7), "3     F");
  EXPECT_EQ(m.speaker.Tones().size(), 1u);  // the first hit only
  EXPECT_NE(Row(22).find(kNoMore), std::string::npos);
}

TEST_F(SearchTest, NoHitWaitsForEsc) {
  Load({"QQ1AB"});
  Run(SearchQsosByCall,
      "zz\r"
      "\r" +
          fake::kEsc);
  EXPECT_NE(Row(22).find(kNotFound), std::string::npos);
  EXPECT_TRUE(m.speaker.Tones().empty());
}

TEST_F(SearchTest, AKeyThatIsNoDigitEndsTheSearch) {
  Load({"QQ1AB", "QQ1AB"});
  // The q answers the menu at the first hit. The second QQ1AB is never reached, hence one tone and
  // no closing message.
  Run(SearchQsosByCall, "qq\rq");
  EXPECT_FALSE(Shown(kNotFound));
  EXPECT_EQ(m.speaker.Tones().size(), 1u);
}

TEST_F(SearchTest, TwentiethHitStartsANewPageAfterEnter) {
  Load(std::vector<std::string>(25, "QQ1AB"));
  // Rows 4 to 22 hold 19 hits. At the page message x does nothing and Enter goes on: hit 20 is on
  // row 4 again and hit 25 on row 9. Row 10 must be blank, which shows that the first page was
  // cleared.
  Run(SearchQsosByCall, "\r2x\r" + fake::kEsc);
  const std::string firstPage = LastWith(kNextPage);
  ASSERT_FALSE(firstPage.empty());
  EXPECT_NE(firstPage.find("22|║ 19    QQ1AB"), std::string::npos);
  EXPECT_NE(firstPage.find("24|╚═════════════════════════ " + kNextPage + " ═"), std::string::npos);
  EXPECT_EQ(firstPage.find(" 20    QQ1AB"), std::string::npos);
  EXPECT_EQ(Text(3, 4, 2), "20");
  EXPECT_EQ(Text(3, 9, 2), "25");
  EXPECT_EQ(Text(3, 10, 2), "  ");
  EXPECT_EQ(Text(3, 3, 3), "QSO");
}

TEST_F(SearchTest, EditFromTheSearchStoresBothFiles) {
  Load({"QQ1AB", "DL1XY", "F5ABC"});
  const std::string before = fake::ReadFileBytes("logfile.dat");
  // The 3 edits the hit, and X goes in front of its call. QSO 2 takes bytes 73 to 145; the records
  // on both sides must stay as they were.
  Run(SearchQsosByCall, "dl\r3X" + fake::kEsc);
  const std::string after = fake::ReadFileBytes("logfile.dat");
  EXPECT_EQ(after.substr(0, 73), before.substr(0, 73));
  EXPECT_EQ(after.substr(73, 73), SampleQso("XDL1XY", 2));
  EXPECT_EQ(after.substr(146), before.substr(146));
  EXPECT_EQ(fake::ReadFileBytes("log.idx"),
            KeyBytes("QQ1AB") + KeyBytes("XDL1XY") + KeyBytes("F5ABC"));
  EXPECT_EQ(p.CallIndex[1], "XDL1XY");
}

TEST_F(SearchTest, NumberBeyondTheLogShowsTheLast) {
  std::vector<std::string> calls;
  for (int i = 1; i <= 120; ++i) calls.push_back("QQ" + std::to_string(i));
  Load(calls);
  Run(ShowQsoByNumber, "500\r0");
  EXPECT_EQ(Text(3, 4, 12), "120   QQ120 ");
  EXPECT_TRUE(Shown("Editieren (1) oder Logbuchmenü (0)"));
  EXPECT_TRUE(Shown("Bestimmtes QSO auflisten und editieren"));
}

TEST_F(SearchTest, NumberPromptTakesWholeNumbersFrom1To10000) {
  Load({"QQ1AB", "DL1XY", "F5ABC"});
  // 0, 0.5 (whole part 0) and 10001 are asked again.
  Run(ShowQsoByNumber,
      "0\r0.5\r10001\r2.7\r"
      "0");
  // 2.7 counts as 2. Rounding it up would show F5ABC, which is why the log has a third QSO.
  EXPECT_EQ(Text(3, 4, 12), "2     DL1XY ");
}

TEST_F(SearchTest, EditByNumber) {
  Load({"QQ1AB", "DL1XY"});
  Run(ShowQsoByNumber, "1\r1" + fake::kDel + fake::kDel + "\x04\x04" + fake::kEnd);
  // Del needs counted text: the two Del do nothing; Right twice appends two
  // blanks to the call.
  EXPECT_EQ(fake::ReadFileBytes("logfile.dat").substr(0, 73), SampleQso("QQ1AB  ", 1));
  // The two blanks belong to the stored call: the key's length byte is 7, not 5.
  EXPECT_EQ(fake::ReadFileBytes("log.idx").substr(0, 9), KeyBytes("QQ1AB  "));
}

TEST_F(SearchTest, EmptyLogShowsNothingByNumber) {
  Load({});
  // The script has no key after the number, so the operation must return without asking for one.
  Run(ShowQsoByNumber, "5\r");
  EXPECT_FALSE(Shown("Editieren (1)"));
}

TEST_F(SearchTest, DeleteOnlyAfterJ) {
  const struct {
    const char* keys;
    bool deletes;
  } cases[] = {
      {"n\r", false}, {"N\r", false}, {"\r", false}, {"x\r", false}, {"j\r", true}, {"J\r", true},
  };
  for (const auto& c : cases) {
    // Each case has its own machine and newly written files, since a case that deletes leaves no
    // QSOs for the next.
    fake::FakeMachine fresh;
    WriteLogbook({"QQ1AB", "DL1XY"});
    fake::WriteFileBytes("logfile.ext", "Q 1 kept by an import\n");
    ASSERT_TRUE(PrepareCallIndex(fresh.program));
    fresh.console.Keys(c.keys);
    LogbookState s;
    DeleteAllQsos(fresh.program, s);
    EXPECT_TRUE(fresh.console.ScriptDone());
    const std::size_t logSize = fake::ReadFileBytes("logfile.dat").size();
    const std::size_t indexSize = fake::ReadFileBytes("log.idx").size();
    if (c.deletes) {
      EXPECT_EQ(logSize, 0u) << c.keys;
      EXPECT_EQ(indexSize, 0u) << c.keys;
      // What imports kept for the QSOs goes with them.
      EXPECT_EQ(fake::ReadFileBytes("logfile.ext"), "") << c.keys;
      EXPECT_EQ(fresh.program.QsoCount, 0) << c.keys;
      EXPECT_TRUE(fresh.program.CallIndex.empty()) << c.keys;
    } else {
      // Nothing was touched: two records of 73 bytes and two keys of 9.
      EXPECT_EQ(logSize, 146u) << c.keys;
      EXPECT_EQ(indexSize, 18u) << c.keys;
      EXPECT_EQ(fake::ReadFileBytes("logfile.ext"), "Q 1 kept by an import\n") << c.keys;
      EXPECT_EQ(fresh.program.QsoCount, 2) << c.keys;
    }
  }
}

}  // namespace
}  // namespace logbook
