/*
 * Types a range into ListQsos and checks the table on the text screen, whose first QSO stands on
 * row 4. Run hands over all keys beforehand and expects them to be used up.
 */
#include "logbook/log_listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/logbook/logbook_fixture.h"

namespace logbook {
namespace {

using testing::WriteLogbook;

struct ListTest : testing::LogbookTest {
  LogbookState state;
  void Run(const std::string& keys) {
    m.console.Keys(keys);
    ListQsos(p, state);
    EXPECT_TRUE(m.console.ScriptDone());
  }
};

std::vector<std::string> Calls(int n) {
  std::vector<std::string> calls;
  for (int i = 1; i <= n; ++i) calls.push_back("DL" + std::to_string(i) + "XY");
  return calls;
}

TEST_F(ListTest, FromBeyondTheLogListsTheLastAlone) {
  WriteLogbook(Calls(20));
  Run("50\r60\r \r");  // a blank is not Enter
  EXPECT_EQ(Text(3, 4, 14), "20    DL20XY  ");
  EXPECT_EQ(Text(3, 5, 14), std::string(14, ' '));
  EXPECT_NE(Row(24).find("Ins Hauptmenue mit RETURN"), std::string::npos);
}

// The end 1.9 is refused although it would round to 2, so it is compared with the start before
// rounding.
TEST_F(ListTest, RangePromptsAskAgain) {
  WriteLogbook(Calls(5));
  // 0.4 rounds to 0 and is asked again, 0.6 to 1; "to" below "from" again.
  Run("0.4\r2.5\r1.9\r3\r\r");
  EXPECT_EQ(Text(3, 4, 8), "2     DL");  // 2.5 rounds to the even 2
  EXPECT_EQ(Text(3, 5, 8), "3     DL");
  EXPECT_EQ(Text(3, 6, 8), std::string(8, ' '));
}

// Rows 4 to 22 hold QSOs 1 to 19; the second page starts again at row 4 and ends with QSO 25 on
// row 9.
TEST_F(ListTest, PagesOfNineteen) {
  WriteLogbook(Calls(25));
  Run("1\r25\r\r\r");
  EXPECT_TRUE(Shown(" Nächste Seite mit RETURN "));
  EXPECT_EQ(Text(3, 4, 10), "20    DL20");
  EXPECT_EQ(Text(3, 9, 10), "25    DL25");
}

TEST_F(ListTest, EmptyLog) {
  WriteLogbook({});
  Run("1\r5\r\r");
  EXPECT_NE(Row(10).find("Datei ist leer, bitte Daten eingeben !!"), std::string::npos);
}

}  // namespace
}  // namespace logbook
