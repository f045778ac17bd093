/*
 * Drives the antenna menu with scripted keys and mouse clicks and reads the resulting screen. A
 * script that ends in the leaving choice lets AntennaMenu return; one that ends inside a
 * calculator makes the fake console throw OutOfKeys, which freezes the screen for checking.
 * ScriptDone then confirms that the scripted input was consumed.
 */
#include "antenna/antenna_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/fake_machine.h"
#include "tests/support/screen_expect.h"

namespace antenna {
namespace {

using fake::Centered;

struct AntennaMenuTest : ::testing::Test {
  fake::FakeMachine m;
  shell::Program& p = m.program;

  // Samples the title, the first item, the last two rows and the prompt. Item n stands on row 7 +
  // n, and the leaving item on row 17.
  void expectMenuShown() {
    const platform::TextScreen& s = m.Screen();
    EXPECT_EQ(Centered(s, "* Wellwerk Antennenberechnung *", 2), "* Wellwerk Antennenberechnung *");
    EXPECT_EQ(fake::TextAt(s, 17, 8, 49), "Länge von Koaxkabeltransformatoren............(1)");
    EXPECT_EQ(fake::TextAt(s, 17, 16, 49), "Helixantennen berechnen.......................(9)");
    EXPECT_EQ(fake::TextAt(s, 17, 17, 49), "Zurück ins Menü...............................(0)");
    EXPECT_EQ(Centered(s, "Bitte Ihre Wahl ? ", 22), "Bitte Ihre Wahl ? ");
  }
};

TEST_F(AntennaMenuTest, ZeroLeavesAndOtherKeysAreIgnored) {
  // The letter, Esc, F1 and Enter must be swallowed without effect; if one of them left the menu,
  // the rest of the script would remain unread.
  m.console.Keys("a" + fake::kEsc + fake::F(1) + "\r0");
  AntennaMenu(p);
  EXPECT_TRUE(m.console.ScriptDone());
  expectMenuShown();
}

// Each digit opens its calculator, which then waits for its first entry.
TEST_F(AntennaMenuTest, EachDigitOpensItsCalculator) {
  const struct {
    char digit;
    std::string title;  // of the input screen
  } cases[] = {
      {'1', " Länge von Koaxkabeltransformatoren berechnen "},
      {'2', " Wellenwiderstand für Lambda/4 Transformatoren berechnen "},
      {'3', " Mechanische (selbstgefertigte) Lambda/4 Transformatoren "},
      {'4', " Stockungsleitungen für 2 bzw.4 Antennen berechnen "},
      {'5', " Phasenleitungen fuer zirkulare Polarisation "},
      {'6', "  Phasenfehler bei Strahlerversatz feststellen ! "},
      {'7', " Gewinnberechnung fuer YAGI Antennen mit Öffnungswinkeln "},
      {'8', " Stockungsabstände für YAGIS mit Gewinn berechnen "},
      {'9', "Berechnungen von HELIX-Antennen für den Satellitenfunk"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.digit);
    // A machine per digit, because the run ends by an exception in the middle of a calculator.
    fake::FakeMachine fm;
    fm.console.Keys(std::string(1, c.digit));
    EXPECT_THROW(AntennaMenu(fm.program), fake::OutOfKeys);
    EXPECT_EQ(Centered(fm.Screen(), c.title, 2), c.title);
  }
}

TEST_F(AntennaMenuTest, ACalculatorReturnsToTheMenuAfterEnter) {
  // 7 opens the Yagi gain, two beamwidths of 40 follow, the lone Enter answers the return prompt,
  // and 0 leaves the menu.
  m.console.Keys("740\r40\r\r0");
  AntennaMenu(p);
  EXPECT_TRUE(m.console.ScriptDone());
  expectMenuShown();
}

// Mouse mode: the key digits become blocks, a left click on a row picks it.
TEST_F(AntennaMenuTest, MouseClickOnTheLastItemRowLeaves) {
  m.console.SetMouseSupport(true);
  p.MouseEnabled = true;
  // Row 17 holds the leaving item, so this click does what the key 0 does.
  m.console.MouseAt(40, 17, 1);
  AntennaMenu(p);
  EXPECT_TRUE(m.console.ScriptDone());
  for (int row = 8; row <= 17; ++row) {
    SCOPED_TRACE(row);
    // Column 64 is where the digit stands between its brackets: the 49-cell item starts at column
    // 17 and the digit is its 48th cell.
    EXPECT_EQ(fake::CharAt(m.Screen(), 64, row), 178);  // '▓'
  }
  EXPECT_EQ(Centered(m.Screen(), "Wahl mit linker Maustaste", 22), "Wahl mit linker Maustaste");
}

TEST_F(AntennaMenuTest, MouseClickOnTheNinthRowOpensTheHelix) {
  m.console.SetMouseSupport(true);
  p.MouseEnabled = true;
  // Row 16 carries item 9. No further input is scripted, so the helix screen stops at its first
  // entry.
  m.console.MouseAt(40, 16, 1);
  EXPECT_THROW(AntennaMenu(p), fake::OutOfKeys);
  const std::string helix = "Berechnungen von HELIX-Antennen für den Satellitenfunk";
  EXPECT_EQ(Centered(m.Screen(), helix, 2), helix);
}

}  // namespace
}  // namespace antenna
