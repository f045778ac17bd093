/*
 * Runs LogbookMenu against a fake machine with scripted keys and mouse clicks, then checks the
 * captured screens and the files left behind. The input has to be queued before the call, because
 * LogbookMenu does not return until an item 0 is chosen or the script runs dry. Leaving blanks the
 * live screen, so the menu's text is looked up in the fixture's list of earlier screens.
 */
#include "logbook/logbook_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "logbook/call_index.h"
#include "tests/logbook/logbook_fixture.h"

namespace logbook {
namespace {

using testing::WriteLogbook;

const std::string kWarning = "Achtung !! Maximale QSO Anzahl von 10.000 beachten";

struct MenuTest : testing::LogbookTest {
  // The screen of the menu as the operator sees it while it waits.
  std::string MenuScreen() {
    // Searched from the newest screen back, since the menu is drawn again after an option and an
    // older copy may carry an outdated count.
    for (auto it = screens.rbegin(); it != screens.rend(); ++it)
      if (it->find("Bitte Ihre Wahl ?") != std::string::npos) return *it;
    return {};
  }
};

TEST_F(MenuTest, LayoutWithTheCount) {
  WriteLogbook({"QQ1AB", "DL1XY", "F5ABC"});
  ASSERT_TRUE(PrepareCallIndex(p));
  m.console.Keys("9x0");  // 9 and x are no items
  LogbookMenu(p);
  EXPECT_TRUE(m.console.ScriptDone());
  const std::string menu = MenuScreen();
  EXPECT_NE(menu.find(" 2|║                          * Wellwerk Logbuchführung * "),
            std::string::npos);
  EXPECT_NE(menu.find(" 7|║              Bisher gespeicherte QSO`s.......................:  3 "),
            std::string::npos);
  const char* const items[] = {
      "QSO Daten eintragen und speichern..............(1)",
      "Logbuch auf Bildschirm auflisten...............(2)",
      "Logbuch über Drucker ausgeben..................(3)",
      "QSO nach CALL suchen / listen / editieren......(4)",
      "Einen bestimmten Datensatz suchen/editieren....(5)",
      "Aufkleber mit QSO Daten für QSL drucken........(6)",
      "Alle QSO Daten löschen.........................(7)",
      "Stammdaten der eigenen Station eingeben........(8)",
      "Zurück ins Hauptmenü...........................(0)",
  };
  for (int i = 0; i < 9; ++i) {
    // Item i stands on row 8 + i, so the nine items fill rows 8 to 16. Captured rows begin with a
    // two-character number, hence " 8" and " 9" but "10".
    std::string row = std::to_string(8 + i);
    if (row.size() < 2) row = " " + row;
    EXPECT_NE(menu.find(row + "|║              " + items[i] + " "), std::string::npos) << items[i];
  }
  EXPECT_NE(menu.find("22|║                              Bitte Ihre Wahl ? "), std::string::npos);
  EXPECT_EQ(menu.find(kWarning), std::string::npos);
  // Leaving clears the screen.
  EXPECT_EQ(Row(2), std::string(80, ' '));
}

TEST_F(MenuTest, WarningAbove9500) {
  // The two counts sit on either side of the limit: 9500 shows no warning, 9501 does.
  for (int32_t count : {9500, 9501}) {
    screens.clear();
    // The count is set directly, which spares writing thousands of records.
    p.QsoCount = count;
    m.console.Keys("0");
    LogbookMenu(p);
    const std::string menu = MenuScreen();
    EXPECT_EQ(menu.find(kWarning) != std::string::npos, count > 9500) << count;
    if (count > 9500) {
      EXPECT_NE(menu.find("25|               " + kWarning), std::string::npos);
    }
  }
}

// One script walks through items 1 to 8. Each group starts with the item's digit and must end
// exactly where that option returns, or the following digits would land in the wrong prompt;
// ScriptDone then confirms that nothing was left over.
TEST_F(MenuTest, EachOptionReturnsToTheMenu) {
  WriteLogbook({"QQ1AB"});
  ASSERT_TRUE(PrepareCallIndex(p));
  // Six empty station fields of 31 bytes make the 186 zero bytes.
  fake::WriteFileBytes("stations.dat", std::string(186, '\0'));
  m.console.Keys("1qq2cd\r1234\r22.12.26\r59\r57\r\r\r2m\rssb\r\r\r\x1b");  // entry
  m.console.Keys("21\r2\r\r");                                              // listing
  m.console.Keys("31\r2\rjlist\r");                                         // log sheets to a file
  m.console.Keys("4qq\r0");                                                 // search
  m.console.Keys("51\r0");                                                  // by number
  m.console.Keys("61\r1\r\r");                                              // QSL labels
  m.console.Keys("7n\r");                                                   // delete: no
  m.console.Keys("8\r\r\r\r\r\r");                                          // station data
  m.console.Keys("0");
  LogbookMenu(p);
  EXPECT_TRUE(m.console.ScriptDone());
  // One stored QSO plus the one entered by item 1; answering n at item 7 kept both.
  EXPECT_EQ(p.QsoCount, 2);
  EXPECT_TRUE(Shown("Bisher gespeicherte QSO`s.......................:  2 "));
  EXPECT_FALSE(fake::ReadFileBytes("LIST.prt").empty());
  EXPECT_FALSE(fake::ReadFileBytes("printer.out").empty());
}

TEST_F(MenuTest, MouseChoosesWithMenuKindOne) {
  WriteLogbook({"QQ1AB"});
  ASSERT_TRUE(PrepareCallIndex(p));
  m.console.SetMouseSupport(true);
  p.MouseEnabled = true;
  // Row 12 is item 5, row 16 item 0.
  m.console.MouseAt(40, 12, 1);
  // These keys answer the number prompt of item 5 and leave it, so the second click meets the menu
  // again.
  m.console.Keys("1\r0");
  m.console.MouseAt(40, 16, 1);
  LogbookMenu(p);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_TRUE(Shown("Bestimmtes QSO auflisten und editieren"));
}

TEST_F(MenuTest, MouseMarksTheItemRowsAndIgnoresOtherRows) {
  m.console.SetMouseSupport(true);
  p.MouseEnabled = true;
  // A click that picks nothing leaves the menu polling, so the wait is bounded and ends in
  // OutOfKeys.
  m.console.SetIdlePollLimit(50);
  m.console.MouseAt(40, 17, 1);  // below the last item
  EXPECT_THROW(LogbookMenu(p), fake::OutOfKeys);
  for (int row = 8; row <= 16; ++row) EXPECT_EQ(fake::CharAt(m.Screen(), 64, row), 178) << row;
  EXPECT_NE(Row(22).find(" Wahl mit linker Maustaste "), std::string::npos);
}

}  // namespace
}  // namespace logbook
