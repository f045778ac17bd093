/*
 * Runs the moon menu with scripted keys, mouse and clock, and compares its lists, single-moment
 * screens, phase screens and printer output with expected text. EmeMenu first loads the locator
 * from QTH.dat, then asks for a date and time where the chosen item needs them, and computes and
 * shows the result. Many tests stop the menu by letting the keys run out, because the exception
 * leaves the screen as it stood at the open prompt. Others fill an EmeState by hand and call
 * RunMoonLoop or ShowMoonScreen directly, which skips the menu and its questions.
 */
#include "moon/eme_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "tests/support/fake_machine.h"

namespace moon {
namespace {

using fake::RowText;
using fake::TextAt;

// Screen and printer figures below were computed with python3 from the
// formulas, for the centre of JO40AA.

const std::string kOwnQth = std::string("\x06") + "JO40AA";

// Fixture with one fake machine and a stored locator. Tests that loop over cases build further
// machines of their own.
class EmeTest : public ::testing::Test {
 protected:
  EmeTest() {
    p.ScreenForeground = 15;
    p.DisplayType = 3;
    // A valid file, one length byte and six characters, keeps the notice about a missing locator
    // and its delay out of the other tests.
    fake::WriteFileBytes("QTH.dat", kOwnQth);
  }
  // Runs the menu until it waits for a key the script lacks: the screen then
  // shows what the operator sees at that point.
  void RunUntilKeysRunOut(const std::string& keys) {
    m.console.Keys(keys);
    // The exception is the expected way out; a menu that returned by itself would fail here.
    EXPECT_THROW(EmeMenu(p), fake::OutOfKeys);
  }
  const platform::TextScreen& S() { return m.Screen(); }

  fake::FakeMachine m;
  // Refers into m, so it has to be declared after it.
  shell::Program& p = m.program;
};

int Cells(const std::string& utf8) {
  // Counts bytes after conversion to code page 437, where a character takes one byte and one cell.
  // UTF-8 length would be wrong: "für" has four bytes but three cells.
  return static_cast<int>(platform::Cp(utf8).size());
}

void ExpectCentered(const platform::TextScreen& s, int row, const std::string& text) {
  const int cells = Cells(text);
  // Reads one cell more on both sides, so the blanks around the text are checked too. With 25
  // cells the reading starts at column 40 - 12 = 28 and the text itself at 29.
  EXPECT_EQ(TextAt(s, 40 - cells / 2, row, cells + 2), " " + text + " ") << "row " << row;
}

// `text` from the column on, then blanks up to the frame.
void ExpectToFrame(const platform::TextScreen& s, int column, int row, const std::string& text) {
  // Covers the cells up to column 79; the frame is in column 80. The text must fit into them,
  // since the number of blanks is what remains. These blanks prove that nothing of an earlier,
  // longer value is left.
  EXPECT_EQ(TextAt(s, column, row, 80 - column),
            text + std::string(static_cast<std::size_t>(80 - column - Cells(text)), ' '))
      << "row " << row;
}

// The time texts of the list lines, from row 7 down to the first blank row.
std::vector<std::string> ListTimes(const platform::TextScreen& s) {
  std::vector<std::string> times;
  // Rows 7 to 22 are the 16 lines of a full page.
  for (int row = 7; row <= 22; ++row) {
    const std::string t = TextAt(s, 5, row, 5);
    if (t == "     ") break;
    times.push_back(t);
  }
  return times;
}

// Answers for day, month and year, as the date prompts ask for them.
const std::string kDate1990 = "1\r1\r1990\r";

TEST_F(EmeTest, MenuLayoutAndBack) {
  // 7, x and F3 are no items and must be ignored; 0 leaves. The menu is still on the screen
  // afterwards, so it can be read directly.
  m.console.Keys("7x" + fake::F(3) + "0");
  EmeMenu(p);
  EXPECT_TRUE(m.console.ScriptDone());
  ExpectCentered(S(), 2, "* Wellwerk EME Optionen *");
  const char* const items[] = {
      "Mond fortlaufend berechnen (Bildschirm).......(1)",
      "Mond fortlaufend als Liste über Drucker.......(2)",
      "Mondberechnung zeitsynchron zur MSDOS Uhr.....(3)",
      "Mond für bestimmten Zeitpunkt berechnen.......(4)",
      "Mondphasen berechnen..........................(5)",
      "Zurück ins Hauptmenü..........................(0)",
  };
  int row = 7;
  for (const char* item : items) {
    ExpectCentered(S(), row, item);
    // Items stand on every second row, from 7 to 17.
    row += 2;
  }
  ExpectCentered(S(), 22, "Bitte Ihre Wahl ");
  EXPECT_EQ(p.OwnLocator, "JO40AA");
}

TEST_F(EmeTest, MouseMarksTheRowsAndPicks) {
  m.console.SetMouseSupport(true);
  p.MouseEnabled = true;
  m.console.MouseAt(40, 15, 1);  // item 5
  // Day, month, year, hour and minute for the phase screen, and a last Enter that closes it before
  // the next click.
  m.console.Keys("9\r2\r1990\r19\r12\r\r");
  m.console.MouseAt(40, 17, 1);  // item 0
  EmeMenu(p);
  EXPECT_TRUE(m.console.ScriptDone());
  // The marks run through the rows between the items as well.
  for (int row = 7; row <= 17; ++row) EXPECT_EQ(fake::CharAt(S(), 64, row), 178) << row;
}

TEST_F(EmeTest, MissingQthFileIsCreatedWithTheDefault) {
  std::filesystem::remove("QTH.dat");
  // A value unlike the default, so that the test notices when it is not replaced.
  p.OwnLocator = "AA00AA";
  const int64_t start = m.clock.SystemMillis();
  LoadEmeLocator(p);
  EXPECT_EQ(p.OwnLocator, "JO40AA");
  EXPECT_EQ(fake::ReadFileBytes("QTH.dat"), kOwnQth);
  // The missing file must not leave its error code behind for later file operations.
  EXPECT_EQ(p.LastIoResult, 0);
  ExpectCentered(S(), 10, "Keinen QTH-Kenner! Bitte eingeben mit Option 8 des Hauptmenüs");
  EXPECT_EQ(TextAt(S(), 1, 1, 1), "╔");
  // The notice stays for at least a second of the fake clock, which makes the delay testable
  // without waiting.
  EXPECT_GE(m.clock.SystemMillis() - start, 1000);
}

TEST_F(EmeTest, StoredLocatorIsUsed) {
  fake::WriteFileBytes("QTH.dat", std::string("\x06") + "JO62QM");
  const int64_t start = m.clock.SystemMillis();
  LoadEmeLocator(p);
  EXPECT_EQ(p.OwnLocator, "JO62QM");
  // With a valid file no time passes and no notice appears.
  EXPECT_EQ(m.clock.SystemMillis(), start);
  EXPECT_EQ(RowText(S(), 10), std::string(80, ' '));
}

TEST_F(EmeTest, UnreadableQthFileIsReportedAndLeftAlone) {
  // The length byte promises six characters but two follow, so reading the record fails.
  const std::string shortFile = std::string("\x06") + "JO";
  fake::WriteFileBytes("QTH.dat", shortFile);
  bool errorShown = false;
  // The window has gone by the end of the run, so its appearance is noted while the screens are
  // presented. Once set, the flag stays set.
  m.console.OnPresent([&](const platform::TextScreen& s) {
    errorShown = errorShown || TextAt(s, 20, 10, 17) == "  Fehlercode: 100";
  });
  // The error window's key, then one moment: the screen names the default.
  RunUntilKeysRunOut(" 4" + kDate1990 + "0\r0\r");
  EXPECT_TRUE(errorShown);
  // Unlike a missing file, a damaged one is not replaced by the default.
  EXPECT_EQ(fake::ReadFileBytes("QTH.dat"), shortFile);
  EXPECT_NE(RowText(S(), 4).find(" Bahndaten des Mondes für JO40AA am 01.01.90 "),
            std::string::npos);
}

TEST_F(EmeTest, ScreenListPagesAfterSixteenLines) {
  // Item 1, the date, hour 0, minute 0 and an interval of 60 minutes. The script ends at the page
  // prompt.
  RunUntilKeysRunOut("1" + kDate1990 + "0\r0\r60\r");
  EXPECT_EQ(TextAt(S(), 22, 3, 36), " Monddaten für QTH JO40AA am 1.1.90 ");
  const std::string columns =
      "Zeit UTC    Stundenwinkel     Deklination       Richtung      Elevation ";
  EXPECT_EQ(TextAt(S(), 4, 5, Cells(columns)), columns);
  const std::vector<std::string> times = ListTimes(S());
  // Sixteen hourly lines from midnight reach 15.00.
  ASSERT_EQ(times.size(), 16u);
  EXPECT_EQ(times.front(), "00.00");
  EXPECT_EQ(times.back(), "15.00");
  EXPECT_EQ(TextAt(S(), 19, 7, 5), "131.9");
  EXPECT_EQ(TextAt(S(), 37, 7, 5), "-11.8");
  EXPECT_EQ(TextAt(S(), 54, 7, 5), "305.1");
  EXPECT_EQ(TextAt(S(), 68, 7, 5), "-40.4");
  ExpectCentered(S(), 24, " Nächste Seite mit RETURN ! ");
}

TEST_F(EmeTest, ScreenListFromMidnightEndsAtHourTwentyFour) {
  // The added Enter turns the page. Both midnights are listed, which makes 25 lines: 16 on the
  // first page and 9 here.
  RunUntilKeysRunOut("1" + kDate1990 + "0\r0\r60\r" + "\r");
  // Lines 17 to 25 on the second page; the last is 0h of the next day.
  const std::vector<std::string> times = ListTimes(S());
  ASSERT_EQ(times.size(), 9u);
  EXPECT_EQ(times.front(), "16.00");
  EXPECT_EQ(times.back(), "00.00");
  // Row 15 is the ninth and last line, 7 + 8.
  EXPECT_EQ(TextAt(S(), 19, 15, 5), "120.6");
  EXPECT_EQ(TextAt(S(), 37, 15, 5), "-5.9 ");
  EXPECT_EQ(TextAt(S(), 54, 15, 5), "297.8");
  EXPECT_EQ(TextAt(S(), 68, 15, 5), "-29.4");
  ExpectCentered(S(), 24, " Ins EME-Menü mit RETURN ");
  // The heading keeps the starting date, although the last line belongs to the next day.
  EXPECT_EQ(TextAt(S(), 22, 3, 36), " Monddaten für QTH JO40AA am 1.1.90 ");
}

TEST_F(EmeTest, ScreenListReturnsToTheMenu) {
  // The first Enter turns the page, the second closes the list, and 0 leaves the menu.
  m.console.Keys("1" + kDate1990 + "0\r0\r60\r" + "\r\r0");
  EmeMenu(p);
  EXPECT_TRUE(m.console.ScriptDone());
}

TEST_F(EmeTest, IntervalsOutsideOneTo120BecomeSixty) {
  struct Case {
    const char* start;  // hour\rminute\r
    const char* interval;
    std::vector<std::string> times;
  };
  // 0, 121, 999 and an empty answer fall back to 60 minutes. 120 is still accepted and goes from
  // 22.00 straight to 00.00. An interval of 1 from 23.55 gives six lines, with midnight included.
  const Case cases[] = {
      {"22\r0\r", "0", {"22.00", "23.00", "00.00"}},
      {"22\r0\r", "121", {"22.00", "23.00", "00.00"}},
      {"22\r0\r", "999", {"22.00", "23.00", "00.00"}},
      {"22\r0\r", "120", {"22.00", "00.00"}},
      {"22\r0\r", "", {"22.00", "23.00", "00.00"}},
      {"23\r55\r", "1", {"23.55", "23.56", "23.57", "23.58", "23.59", "00.00"}},
  };
  for (const Case& c : cases) {
    // The exception leaves the menu unfinished, so the next case starts on a machine of its own.
    fake::FakeMachine fm;
    fake::WriteFileBytes("QTH.dat", kOwnQth);
    fm.console.Keys(std::string("1") + kDate1990 + c.start + c.interval + "\r");
    EXPECT_THROW(EmeMenu(fm.program), fake::OutOfKeys);
    EXPECT_EQ(ListTimes(fm.Screen()), c.times) << c.interval;
  }
}

TEST_F(EmeTest, PrinterListWithoutPausesAndYearAfter1999) {
  RunUntilKeysRunOut("2" + std::string("1\r1\r2000\r") + "0\r0\r60\r");
  // No pause at the page: the list ran through to the closing prompt.
  ExpectCentered(S(), 24, " Ins EME-Menü mit RETURN ");
  // The list shows the years since 1900 without shortening them, so 2000 becomes 100. The heading
  // is therefore one cell longer than for 1990.
  EXPECT_EQ(TextAt(S(), 22, 3, 37), " Monddaten für QTH JO40AA am 1.1.100 ");
  // The 25 lines again fill a page of 16 and one of 9, but here the page turned without a key.
  EXPECT_EQ(ListTimes(S()).size(), 9u);

  const std::string printed = fake::ReadFileBytes("printer.out");
  // The byte \x81 is the ü of code page 437, and \x0e prints the heading line double width.
  const std::string header =
      "\r\n\x0e   Monddaten  f\x81r den 1.1.100\r\n\r\n"
      "Zeit UTC   Stundenwinkel    Deklination    Richtung     Elevation  "
      "Bemerkungen\r\n";
  ASSERT_EQ(printed.substr(0, header.size()), header);
  std::vector<std::string> lines;
  // Splits the rest at CR LF. The assertion also catches a last line without its line end, and the
  // step of 2 skips both characters.
  for (std::size_t at = header.size(); at < printed.size();) {
    const std::size_t end = printed.find("\r\n", at);
    ASSERT_NE(end, std::string::npos);
    lines.push_back(printed.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_EQ(lines.size(), 25u);
  const std::string above = platform::Cp("über Horz");
  // Entry i is the line for hour i. The remark follows the sign of the elevation: -19.7 is "unter
  // Horz", 7.2 is "über Horz".
  EXPECT_EQ(lines[0],
            " 00.00         243.3             -9.0        81.4         -19.7   unter Horz");
  EXPECT_EQ(lines[3], " 03.00         287.0             -9.5       115.5           7.2   " + above);
  EXPECT_EQ(lines[9], " 09.00          14.3            -10.4       204.7          25.6   " + above);
  EXPECT_EQ(lines[20],
            " 20.00         174.5            -12.1         4.0         -52.6   unter Horz");
  EXPECT_EQ(lines[24],
            " 00.00         232.7            -12.7        75.2         -29.2   unter Horz");
}

TEST_F(EmeTest, PrinterFaultEndsTheListAfterOneMoreScreenLine) {
  std::filesystem::create_directory("printer.out");  // cannot be opened for writing
  bool errorShown = false;
  m.console.OnPresent([&](const platform::TextScreen& s) {
    errorShown = errorShown || TextAt(s, 20, 10, 17) == "  Fehlercode: 160";
  });
  m.console.Keys(" ");  // the error window
  // RunMoonLoop is called without the menu, so the locator has to be set here.
  p.OwnLocator = "JO40AA";
  // Stands in for the answers to the prompts. year is the full year, while listYear counts from
  // 1900; the interval is in minutes.
  EmeState s;
  s.mode = kPrinterList;
  s.day = 1;
  s.month = 1;
  s.year = 1990;
  s.listDay = 1;
  s.listMonth = 1;
  s.listYear = 90;
  s.ut = 0;
  s.interval = 60;
  RunMoonLoop(p, s);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_TRUE(errorShown);
  // The code of the printer fault is still there after the window has closed.
  EXPECT_EQ(p.LastIoResult, 160);
  // The 01.00 line still reaches the screen before the loop ends. There is no closing prompt, so
  // the blank for the window was the last key needed.
  EXPECT_EQ(ListTimes(S()), (std::vector<std::string>{"00.00", "01.00"}));
  EXPECT_EQ(RowText(S(), 24).find("Ins EME"), std::string::npos);
}

TEST_F(EmeTest, OneMomentShowsTheFullMoonOfFebruary1990) {
  // Item 4, the date 9.2.1990 and the time 19:12.
  RunUntilKeysRunOut("4" + std::string("9\r2\r1990\r") + "19\r12\r");
  // This title pads day and month to two digits, unlike the heading of the list with its 1.1.90.
  ExpectCentered(S(), 4, " Bahndaten des Mondes für JO40AA am 09.02.90 ");
  EXPECT_EQ(TextAt(S(), 8, 7, 65),
            "Aktuelle Uhrzeit UTC.....................................: 19.12 ");
  EXPECT_EQ(fake::AttrAt(S(), 67, 7), fake::AttrAt(S(), 40, 4));  // inverse like the title
  ExpectToFrame(S(), 8, 9, "Antennenrichtung der Bodenstation zum Mond in Grad.......: 98.2");
  ExpectToFrame(S(), 8, 11, "Elevation über Horizont (- unter Horizont )in Grad.......: 24.5");
  ExpectToFrame(S(), 8, 13, "Stundenwinkel des Mondes in Grad.........................: 284.61");
  ExpectToFrame(S(), 8, 15, "Deklination des Mondes in Grad...........................: 14.22");
  ExpectToFrame(S(), 8, 17, "Aktuelle Mondphase in Prozent............................: 100.0");
  ExpectToFrame(S(), 8, 19, "Mondphasenentwicklung....................................: Vollmond");
  ExpectCentered(S(), 24, "   Ins EME Menü mit RETURN    ");
  // The chosen date is also left in the program's own date fields, with the year counted from
  // 1900.
  EXPECT_EQ(p.CurrentDay, 9);
  EXPECT_EQ(p.CurrentMonth, 2);
  EXPECT_EQ(p.CurrentYearSince1900, 90);
}

TEST_F(EmeTest, PhaseScreenOfTheFullMoon) {
  RunUntilKeysRunOut("5" + std::string("9\r2\r1990\r") + "19\r12\r");
  ExpectCentered(S(), 4, " Mondphasenberechnung für den 09.02.90 ");
  ExpectToFrame(S(), 18, 7, "Uhrzeit (UTC)............................: 19.12");
  ExpectToFrame(S(), 18, 9, "Geozentrische Sonnenposition in Grad.....: 321");
  ExpectToFrame(S(), 18, 11, "Mondposition in Grad.....................: 141");
  // 321 - 141 = 180 degrees, so the moon stands opposite the sun and is fully lit.
  ExpectToFrame(S(), 18, 13, "Winkelabstand des Mondes zur Sonne ......: 180");
  ExpectToFrame(S(), 18, 15, "Mondphase in Prozent.....................: 100.0%");
  ExpectCentered(S(), 20, "     Vollmond !!    ");
  EXPECT_EQ(fake::AttrAt(S(), 40, 20), fake::AttrAt(S(), 40, 4));
  ExpectCentered(S(), 24, " Ins EME-Menü mit RETURN ");
}

TEST_F(EmeTest, PhaseWordsOnBothScreens) {
  struct Case {
    const char* moment;  // day\rmonth\ryear\rhour\rminute\r
    const char* word;    // moon screen
    const char* verdict;
  };
  // Half moon is reported close to 50 percent alone: one percent to either side already gives the
  // waxing or waning text. Full and new moon take precedence over the direction. The blanks inside
  // the verdicts belong to the text and affect its centring.
  const Case cases[] = {
      {"4\r1\r1990\r10\r0\r", "Halbmond", "   Erstes Viertel !! "},
      {"18\r1\r1990\r21\r0\r", "Halbmond", "   Letztes Viertel !!  "},
      {"4\r1\r1990\r8\r0\r", "Zunehmend", " Zunehmender Mond !! "},    // 49 %
      {"4\r1\r1990\r12\r0\r", "Zunehmend", " Zunehmender Mond !! "},   // 51 %
      {"18\r1\r1990\r23\r0\r", "Abnehmend", " Abnehmender Mond !! "},  // 49 %
      {"18\r1\r1990\r18\r0\r", "Abnehmend", " Abnehmender Mond !! "},  // 51 %
      {"11\r1\r1990\r6\r0\r", "Vollmond", "    Vollmond!!    "},       // waning
      {"26\r1\r1990\r19\r18\r", "Neumond", "     Neumond !!   "},      // waning
      {"26\r1\r1990\r20\r0\r", "Neumond", "     Neumond !!   "},       // waxing
  };
  for (const Case& c : cases) {
    {
      fake::FakeMachine fm;
      fake::WriteFileBytes("QTH.dat", kOwnQth);
      // Items 4 and 5 ask the same five questions, so one string of answers serves both screens.
      fm.console.Keys(std::string("4") + c.moment);
      EXPECT_THROW(EmeMenu(fm.program), fake::OutOfKeys);
      ExpectToFrame(
          fm.Screen(), 8, 19,
          std::string("Mondphasenentwicklung....................................: ") + c.word);
    }
    {
      fake::FakeMachine fm;
      fake::WriteFileBytes("QTH.dat", kOwnQth);
      fm.console.Keys(std::string("5") + c.moment);
      EXPECT_THROW(EmeMenu(fm.program), fake::OutOfKeys);
      ExpectCentered(fm.Screen(), 20, c.verdict);
    }
  }
}

TEST_F(EmeTest, EntriesOutOfRangeAreAskedAgain) {
  // Day 32, month 0 and 13, year 1900, hour 24 and minute 60 are refused.
  RunUntilKeysRunOut("5" + std::string("32\r9\r0\r13\r2\r1900\r1990\r24\r19\r60\r12\r"));
  // Refused values leave the same question open, so the accepted ones remain: 9, 2, 1990, 19 and
  // 12.
  ExpectToFrame(S(), 18, 7, "Uhrzeit (UTC)............................: 19.12");
  ExpectCentered(S(), 4, " Mondphasenberechnung für den 09.02.90 ");
}

TEST_F(EmeTest, ClockDisplayFollowsTheClockUntilEscOrZero) {
  // Both keys have to end the display in the same way, so the whole run is repeated for each.
  for (const std::string& end : {std::string("\x1b"), std::string("0")}) {
    fake::FakeMachine fm;
    fake::WriteFileBytes("QTH.dat", kOwnQth);
    // The start of the first tone is used below to time the end of the display.
    fm.program.SoundEnabled = true;
    std::vector<std::string> shownTimes;
    fm.console.OnPresent([&](const platform::TextScreen& s) {
      const std::string t = TextAt(s, 66, 7, 10);
      // Keeps a text when it differs from the one before, so repeated drawings of the same second
      // count once.
      if (shownTimes.empty() || shownTimes.back() != t) shownTimes.push_back(t);
    });
    const int64_t start = fm.clock.SystemMillis();  // 22.12.2026 11:00:00
    fm.console.Keys("3");
    // Pauses place the following keys in fake time, so x and F3 arrive while the clock is running.
    fm.console.Pause(2500);
    fm.console.Keys("x" + fake::F(3));  // ignored
    fm.console.Pause(1000);
    fm.console.Keys(end);
    fm.console.Keys("0");  // back to the main menu
    EmeMenu(fm.program);
    EXPECT_TRUE(fm.console.ScriptDone());
    // The ESC or 0 comes at 4 s, and the AR sounds at once.
    ASSERT_FALSE(fm.speaker.Tones().empty());
    EXPECT_EQ(fm.speaker.Tones().front().startMs - start, 4000);
    ASSERT_GE(shownTimes.size(), 4u);
    const std::vector<std::string> expected = {" 11:00:00 ", " 11:00:01 ", " 11:00:02 ",
                                               " 11:00:03 "};
    std::vector<std::string> seen;
    // The same cells also belong to other screens such as the menu, so just texts of the form "
    // hh:mm:ss " are kept.
    for (const std::string& t : shownTimes)
      if (t.size() == 10 && t[0] == ' ' && t[3] == ':') seen.push_back(t);
    ASSERT_GE(seen.size(), 4u);
    // The first four are compared; a further second may appear before the end key takes effect.
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 4), expected);
    // A few looks at the terminal per second, not a busy loop.
    EXPECT_LT(fm.console.Presents(), 30);
    // The date comes from the machine's clock, with 2026 stored as 126.
    EXPECT_EQ(fm.program.CurrentDay, 22);
    EXPECT_EQ(fm.program.CurrentMonth, 12);
    EXPECT_EQ(fm.program.CurrentYearSince1900, 126);
  }
}

TEST_F(EmeTest, ClockDisplayHeaderAndValues) {
  std::optional<platform::TextScreen> running;  // the screen while 11:00:01 is shown
  m.console.OnPresent([&](const platform::TextScreen& s) {
    // Keeps a copy of the first matching screen, because the menu draws over the live one after
    // Esc.
    if (!running && TextAt(s, 67, 7, 8) == "11:00:01") running = s;
  });
  m.console.Keys("3");
  m.console.Pause(1500);
  m.console.Keys(fake::kEsc + "0");
  EmeMenu(p);
  ASSERT_TRUE(running.has_value());
  // The year 126 appears as 26: this title shows two digits, whereas the list prints the full
  // count.
  ExpectCentered(*running, 4, " Bahndaten des Mondes für JO40AA am 22.12.26 ");
  ExpectToFrame(*running, 8, 7,
                "Aktuelle Uhrzeit UTC.....................................: 11:00:01 ");
  EXPECT_EQ(fake::AttrAt(*running, 67, 7), fake::AttrAt(*running, 40, 4));
  ExpectCentered(*running, 24, "   Ende mit Taste ESC   ");
}

TEST_F(EmeTest, ClockDisplayClearsEachValueBeforeRewriting) {
  // ShowMoonScreen is called directly, so locator and date have to be supplied here.
  p.OwnLocator = "JO40AA";
  p.CurrentDay = 9;
  p.CurrentMonth = 2;
  p.CurrentYearSince1900 = 90;
  EmeState s;
  s.mode = kClockDisplay;
  s.phaseHours = 19.2;
  s.timeText = "19:12:00";
  s.position.Azimuth = 123.45;
  s.position.HourAngle = 284.61;
  ShowMoonScreen(p, s);
  // The angle to the moon is rounded to one decimal, so 123.45 reads 123.5; the hour angle below
  // has two.
  ExpectToFrame(S(), 8, 9, "Antennenrichtung der Bodenstation zum Mond in Grad.......: 123.5");
  s.position.Azimuth = 5.0;
  s.position.HourAngle = 4.5;
  // Drawn over the first screen without clearing it. If the old value were not erased, 5.0 written
  // over 123.5 would read 5.0.5, and 4.50 over 284.61 would read 4.5061.
  ShowMoonScreen(p, s);
  ExpectToFrame(S(), 8, 9, "Antennenrichtung der Bodenstation zum Mond in Grad.......: 5.0");
  ExpectToFrame(S(), 8, 13, "Stundenwinkel des Mondes in Grad.........................: 4.50");
  // Erasing the value must stop before the frame in column 80.
  EXPECT_EQ(TextAt(S(), 80, 9, 1), "║");
}

}  // namespace
}  // namespace moon
