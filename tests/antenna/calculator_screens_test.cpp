/*
 * Runs the calculator screens from scripted keys to the text, colours and cursor position they
 * leave behind. Result tests script the whole dialogue, including the Enter for the return prompt,
 * so the screen function returns with its results still displayed. Tests of refused entries let
 * the script run dry instead: the fake console throws OutOfKeys at the next key wanted, and the
 * screen stays as the operator would see it. Table-driven tests build a new FakeMachine per case,
 * so nothing carries over from the previous one.
 */
#include "antenna/calculator_screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "antenna/antenna_formulas.h"
#include "shell/number_format.h"
#include "tests/support/fake_machine.h"
#include "tests/support/screen_expect.h"

namespace antenna {
namespace {

using Screen = void (*)(shell::Program&);

// The fixture's machine serves the single-run tests; p is only a shorter name for the program
// inside it.
struct ScreenTest : ::testing::Test {
  fake::FakeMachine m;
  shell::Program& p = m.program;
  const platform::TextScreen& screen() { return m.Screen(); }
};

// ---- result screens ----

struct Text {
  // Column and row count from 1, as the screen's own cursor coordinates do.
  int column;
  int row;
  std::string text;  // UTF-8
};

struct ResultCase {
  const char* name;
  Screen run;
  std::string keys;  // the inputs and the Enter of the return prompt
  std::vector<Text> shown;
};

TEST_F(ScreenTest, ResultScreensShowTheFiguresInPlace) {
  // As long as the warning text, so comparing against it proves that no part of the warning was
  // written.
  const std::string blankWarning(68, ' ');
  // Each input ends with its own Enter, and the extra one at the end answers the return prompt.
  // Trailing blanks in the expected texts are part of the check. The pairs on either side of a
  // limit, 10 and 60 cm or 16 and 15 degrees, show a message row once blank and once filled.
  const ResultCase cases[] = {
      {"coax transformer length",
       CoaxTransformerLength,
       "145\r0.66\r0.25\r\r",
       {{6, 10, "  Kabellänge für KOAX-Kabel bei Verkürzungsfaktor 0.660. F= 145.0 Mhz  "},
        {19, 12, "  Länge des Kabels 341.1 Millimeter "}}},
      {"quarter-wave impedance",
       QuarterWaveImpedance,
       "50\r200\r\r",
       {{24, 10, " Von 50.00 auf 200.00 Ohm ist  100.00 Ohm "}}},
      {"stacking lines",
       StackingLines,
       "145\r50\r50\r0.66\r1\r\r",
       {{13, 7, "1. Wellenwiderstand in Ohm...............: 70.7"},
        {13, 9, "2. Länge jeder Koppelleitung in mm.......: 341.1"},
        {13, 15, "1. Wellenwiderstand in Ohm...............: 25.0"},
        {13, 16, "2. Mechanische Länge in mm...............: 341 "}}},
      // Frame only: no divider on row 4, no date on row 3.
      {"circular phasing lines",
       CircularPhasingLines,
       "145\r50\r50\r0.66\r\r",
       {{1, 3, "║  "},
        {1, 4, "║ "},
        {7, 5, "1. Ein Lambda/4 Koax-Stück mit ca 71 Ohm und 341  mm Länge "},
        {7, 7, "2. Ein Lambda/4 Koax-Stück mit ca 50 Ohm und 341 mm Laenge "}}},
      {"cross-yagi offset within a quarter wave",
       CrossYagiPhaseCompensation,
       "10\r145\r0.66\r\r",
       {{13, 10, "2. Zu erwartender Phasenfehler in Grad.........: 17.4"},
        {13, 12, "3. Alte Länge der Umwegleitung in cm...........: 34.1"},
        {13, 14, "4. Neue Länge nach Korrektur in cm.............: 27.5"},
        {2, 16, std::string(78, ' ')}}},
      {"cross-yagi offset beyond a quarter wave",
       CrossYagiPhaseCompensation,
       "60\r145\r0.66\r\r",
       {{13, 14, "4. Neue Länge nach Korrektur in cm.............: -5.5"},
        {12, 16, " Ergebnis ist negativ, da Abstand der Strahler > Lambda/4  "}}},
      {"yagi gain at 40 degrees",
       YagiGain,
       "40\r40\r\r",
       {{11, 8, "Der Gewinn für horizontal 40 und vertikal 40 Grad beträgt :"},
        {11, 10, "1. Über isotropen Strahler in dB......................: 14.11"},
        {11, 12, "2. Über Dipol in dB...................................: 11.96"},
        {11, 14, "3. Realgewinn nach Abzug der Nebenzipfelverluste in dB: 11.25"},
        {9, 16, blankWarning}}},
      {"yagi gain at 15 degrees warns",
       YagiGain,
       "15\r15\r\r",
       {{11, 14, "3. Realgewinn nach Abzug der Nebenzipfelverluste in dB: 19.26"},
        {9, 16, "Dieser Gewinn ist mit einer YAGI nicht zu erzielen, bitte stocken!! "}}},
      {"yagi gain at 16 degrees does not warn",
       YagiGain,
       "16\r16\r\r",
       {{11, 14, "3. Realgewinn nach Abzug der Nebenzipfelverluste in dB: 18.73"},
        {9, 16, blankWarning}}},
      {"stacking distances",
       StackingDistances,
       "40\r40\r144\r\r",
       {{14, 5, " Optimale Stockungsabstände mit Gewinn bei 144.0 MHz "},
        {11, 9, "Abstand bei horizontaler Stockung in Metern..........: 3.04 "},
        {11, 13, "Gesamtgewinn bei 2 Antennen in dB/D..................: 14.66"},
        {11, 15, "Gesamtgewinn bei 4 Antennen in dB/D..................: 17.36"},
        {11, 19, "Öffnungswinkel der E-Ebene bei 4 Antennen............: 20.00"}}},
      {"helix at 435 MHz and ten turns",
       HelixAntenna,
       "435\r10\r\r",
       {{12, 5, "Mittenfrequenz der Antenne in MHz.................: 435.00 "},
        {12, 7, "Zu erwartender Gewinn über Isotropenstrahler (dBi): 15.5 "},
        {12, 13, "Steigungswinkel der Windungen in Grad.............: 13 "},
        {12, 19, "Nötiger Anpaßtransformator für RG213 in Ohm.......: 90 "},
        {12, 20, "Gesamtlänge der Antenne vor dem Reflektor in m....: 1.68 "}}},
  };
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(c.name);
    fake::FakeMachine fm;
    fm.program.ScreenForeground = 15;
    fm.program.DisplayType = 3;
    fm.console.Keys(c.keys);
    c.run(fm.program);
    // Fails when a screen returns early, for example because it asked for fewer inputs than were
    // scripted.
    EXPECT_TRUE(fm.console.ScriptDone());
    for (const Text& t : c.shown) {
      // The length is taken in screen cells, not bytes: an umlaut is two bytes in UTF-8 but a
      // single cell.
      EXPECT_EQ(fake::TextAt(fm.Screen(), t.column, t.row, fake::Cells(t.text)), t.text)
          << "at column " << t.column << ", row " << t.row;
    }
  }
}

TEST_F(ScreenTest, CoaxResultHeadingIsInverseAndTheLengthNormal) {
  // The heading is 71 cells long and starts at column 6, so its last blank lies at column 76.
  m.console.Keys("145\r0.66\r0.25\r\r");
  CoaxTransformerLength(p);
  EXPECT_EQ(fake::AttrAt(screen(), 6, 10), 0x70);   // black on light grey
  EXPECT_EQ(fake::AttrAt(screen(), 76, 10), 0x70);  // through the heading's last blank
  EXPECT_EQ(fake::AttrAt(screen(), 19, 12), 0x0F);  // bright white on black
}

// ---- refused entries ----

struct RefusalCase {
  const char* name;
  Screen run;
  std::string keys;    // ends with the refused entry
  int row;             // of the prompt asked again
  std::string prompt;  // UTF-8
  std::string title;   // of the input screen, UTF-8
};

// The screen stops at the next key it wants: after a refused entry that must
// be the same prompt again, with the cursor at its field and nothing below.
TEST_F(ScreenTest, RefusedEntriesAreAskedAgainOnTheSameRow) {
  const std::string yagi = " Gewinnberechnung fuer YAGI Antennen mit Öffnungswinkeln ";
  const std::string horizontal = "Eingabe horizontaler Öffnungswinkel in Grad..: ";
  const std::string vertical = "Eingabe vertikaler Öffnungswinkel in Grad.....: ";
  const std::string stacking = " Stockungsleitungen für 2 bzw.4 Antennen berechnen ";
  const std::string count = "Länge der Koppelleitungen in ungeradzahligen Lambda/4 ";
  // Answers the first four questions validly, so that the next entry reaches the question about
  // quarter waves.
  const std::string stackingInputs = "145\r50\r50\r0.66\r";
  const std::string helix = "Berechnungen von HELIX-Antennen für den Satellitenfunk";
  const std::string frequency = "Mittenfrequenz in MHz eingeben............: ";
  const std::string turns = "Gewünschte Anzahl der Windungen eingeben..: ";
  // The limits themselves are refused. 4.9 fails because its whole part 4 is even, and 0.4 turns
  // fail because they round to 0.
  const RefusalCase cases[] = {
      {"horizontal beamwidth 0", YagiGain, "0\r", 8, horizontal, yagi},
      {"horizontal beamwidth 360", YagiGain, "360\r", 8, horizontal, yagi},
      {"vertical beamwidth 1", YagiGain, "40\r1\r", 10, vertical, yagi},
      {"vertical beamwidth 90", YagiGain, "40\r90\r", 10, vertical, yagi},
      {"no quarter waves", StackingLines, stackingInputs + "0\r", 16, count, stacking},
      {"two quarter waves", StackingLines, stackingInputs + "2\r", 16, count, stacking},
      {"whole part four", StackingLines, stackingInputs + "4.9\r", 16, count, stacking},
      // The six-character field keeps 27.999 of it.
      {"helix at 27.9999 MHz", HelixAntenna, "27.9999\r", 10, frequency, helix},
      {"helix with 0.4 turns", HelixAntenna, "435\r0.4\r", 12, turns, helix},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    fake::FakeMachine fm;
    fm.program.ScreenForeground = 15;
    fm.program.DisplayType = 3;
    fm.console.Keys(c.keys);
    // The exception is the expected outcome: the screen wants another key, which means it neither
    // accepted the entry nor returned.
    EXPECT_THROW(c.run(fm.program), fake::OutOfKeys);
    const platform::TextScreen& s = fm.Screen();
    EXPECT_EQ(fake::TextAt(s, fake::CenteredColumn(c.title), 2, fake::Cells(c.title)), c.title);
    const int column = fake::CenteredColumn(c.prompt);
    EXPECT_EQ(fake::TextAt(s, column, c.row, fake::Cells(c.prompt)), c.prompt);
    EXPECT_EQ(fake::AttrAt(s, column, c.row), 0x07);  // prompts in low intensity
    EXPECT_EQ(s.WhereY(), c.row);
    // One empty cell separates the prompt, including its own closing blank, from the entry field.
    EXPECT_EQ(s.WhereX(), column + fake::Cells(c.prompt) + 1);
    // Prompts stand two rows apart, so an accepted entry would have put the next prompt here. The
    // 78 cells from column 2 leave out the frame.
    EXPECT_EQ(fake::TextAt(s, 2, c.row + 2, 78), std::string(78, ' '));
  }
}

TEST_F(ScreenTest, RefusedEntriesGiveWayToTheAcceptedOnes) {
  // 0 and 360 are refused for the horizontal angle before 40 is taken, then 1 and 90 for the
  // vertical one. The last Enter answers the return prompt.
  m.console.Keys("0\r360\r40\r1\r90\r40\r\r");
  YagiGain(p);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_EQ(fake::TextAt(screen(), 11, 8, 59),
            "Der Gewinn für horizontal 40 und vertikal 40 Grad beträgt :");
}

TEST_F(ScreenTest, AnOddQuarterWaveCountLengthensOnlyTheCouplingLine) {
  // The even count 2 is refused and 3 taken in its place without repeating the four earlier
  // entries.
  m.console.Keys("145\r50\r50\r0.66\r2\r3\r\r");
  StackingLines(p);
  EXPECT_TRUE(m.console.ScriptDone());
  const CouplingLines three = ComputeStackingLines(145, 50, 50, 0.66, 3);
  // The expected text comes from the formula itself, which ties the screen to it. Column 56 is the
  // first cell after the 43-cell caption starting at column 13, and seven cells hold "1023.4" with
  // its closing blank.
  EXPECT_EQ(fake::TextAt(screen(), 56, 9, 7), shell::FormatFixed(three.lineLength, 3, 1) + " ");
  // The central transformer keeps its single quarter wave, so this row still reads 341 despite the
  // count of 3.
  EXPECT_EQ(fake::TextAt(screen(), 56, 16, 4), "341 ");
}

TEST_F(ScreenTest, HelixRoundsSixTenthsOfATurnToOne) {
  // 0.6 passes the input test because it rounds to 1, and the screen shows the rounded count
  // rather than the entry.
  m.console.Keys("435\r0.6\r\r");
  HelixAntenna(p);
  EXPECT_EQ(fake::TextAt(screen(), 12, 6, 54),
            "Anzahl der Windungen..............................: 1 ");
}

// ---- outer conductor key ----

struct ConductorCase {
  std::string key;
  std::string echo;
  // The caption changes with the shape as well: an inner diameter for the round tube, a clear
  // width for the square one.
  std::string diameterLine;  // result row 13
  std::string innerLine;     // result row 15
};

TEST_F(ScreenTest, LowerCaseConductorKeysCountAsUpperCase) {
  const ConductorCase cases[] = {
      {"r", "R", "3. Innendurchmesser des Außenrohres (mm)......: 20.00",
       "4. Außendurchmesser des Innenrohres (mm)......: 7.21 "},
      {"q", "Q", "3. Lichte Weite des quadr. Außenleiters (mm)..: 20.00",
       "4. Außendurchmesser des Innenrohres (mm)......: 7.78 "},
  };
  const std::string prompt = "Außenleiter rund (R) oder quadratisch (Q).....: ";
  // The same offset as for number fields: the prompt's start, its length, and one empty cell.
  const int echoColumn = fake::CenteredColumn(prompt) + fake::Cells(prompt) + 1;
  for (const ConductorCase& c : cases) {
    SCOPED_TRACE(c.key);
    {
      // Stopped at the diameter: the key is shown upper-cased.
      fake::FakeMachine fm;
      // No Enter follows the key, because the shape question is answered by a single keystroke.
      fm.console.Keys("145\r50\r75\r" + c.key);
      EXPECT_THROW(MechanicalQuarterWave(fm.program), fake::OutOfKeys);
      EXPECT_EQ(fake::TextAt(fm.Screen(), echoColumn, 14, 1), c.echo);
      // The cursor on row 16 shows that the key was accepted and the diameter is being asked for.
      EXPECT_EQ(fm.Screen().WhereY(), 16);
    }
    fake::FakeMachine fm;
    // After the key come the 20 mm with its Enter and the Enter of the return prompt.
    fm.console.Keys("145\r50\r75\r" + c.key + "20\r\r");
    MechanicalQuarterWave(fm.program);
    EXPECT_TRUE(fm.console.ScriptDone());
    // Impedance and length do not depend on the shape, so both cases expect the same two rows;
    // only rows 13 and 15 come from the table.
    EXPECT_EQ(fake::TextAt(fm.Screen(), 13, 9, 52),
              "1. Wellenwiderstand in Ohm....................: 61.2");
    EXPECT_EQ(fake::TextAt(fm.Screen(), 13, 11, 53),
              "2. Gesamtlänge des Trafos in mm...............: 506.5");
    EXPECT_EQ(fake::TextAt(fm.Screen(), 13, 13, fake::Cells(c.diameterLine)), c.diameterLine);
    EXPECT_EQ(fake::TextAt(fm.Screen(), 13, 15, fake::Cells(c.innerLine)), c.innerLine);
  }
}

TEST_F(ScreenTest, OtherConductorKeysAreEchoedAndAskedAgain) {
  const std::string prompt = "Außenleiter rund (R) oder quadratisch (Q).....: ";
  const int echoColumn = fake::CenteredColumn(prompt) + fake::Cells(prompt) + 1;
  // The refused key is still echoed in upper case, but the cursor returns onto it, so the next key
  // overwrites the echo, and row 16 stays blank.
  m.console.Keys("145\r50\r75\rx");
  EXPECT_THROW(MechanicalQuarterWave(p), fake::OutOfKeys);
  EXPECT_EQ(fake::TextAt(screen(), echoColumn, 14, 1), "X");
  EXPECT_EQ(screen().WhereY(), 14);
  EXPECT_EQ(screen().WhereX(), echoColumn);
  EXPECT_EQ(fake::TextAt(screen(), 2, 16, 78), std::string(78, ' '));

  fake::FakeMachine fm;
  // x and 1 are refused in turn, Q selects the square conductor, and the inner tube comes out at
  // its 7.78 mm.
  fm.console.Keys("145\r50\r75\rx1Q20\r\r");
  MechanicalQuarterWave(fm.program);
  EXPECT_TRUE(fm.console.ScriptDone());
  EXPECT_EQ(fake::TextAt(fm.Screen(), 13, 15, 53),
            "4. Außendurchmesser des Innenrohres (mm)......: 7.78 ");
}

// ---- return prompt ----

TEST_F(ScreenTest, ReturnPromptWaitsForEnterAlone) {
  // Includes a line feed, which must not pass for the carriage return that Enter sends.
  const std::string others = "x " + fake::kEsc + fake::F(1) + fake::kDown + "\n0";
  m.console.Keys(others);
  EXPECT_THROW(WaitForAntennaMenu(p), fake::OutOfKeys);
  const std::string prompt = " Ins Antennen-Menü mit RETURN ";
  EXPECT_EQ(fake::TextAt(screen(), fake::CenteredColumn(prompt), 24, fake::Cells(prompt)), prompt);

  // Repeats the keys with Enter added: the prompt returns only now, which shows that the earlier
  // keys were read and dropped.
  fake::FakeMachine fm;
  fm.console.Keys(others + "\r");
  WaitForAntennaMenu(fm.program);
  EXPECT_TRUE(fm.console.ScriptDone());
}

}  // namespace
}  // namespace antenna
