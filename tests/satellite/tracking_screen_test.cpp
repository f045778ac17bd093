/*
 * Drives the tracking screens and the single-moment dialogue on a fake machine whose clock and key
 * script stand in for real time and a user. The TrackingTest fixture prepares the worked satellite
 * and keeps the changing screens, from which tests read the seconds shown, the locator in the
 * title and single cells. Keys and pauses are queued before the dialogue is started, since the
 * call returns at its end. Tests that compute a position themselves keep one order: date fields,
 * PrepareOrbit, UtcHours, ComputePosition. RowForm skips the calculation and fills the orbit state
 * by hand to see the formatting alone.
 */
#include "satellite/tracking_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orbit/kepler_elements.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "tests/satellite/worked_case.h"
#include "tests/support/fake_machine.h"

namespace satellite {
namespace {

using fake::TextAt;

// A text attribute holds the background in its upper four bits and the foreground in the lower
// four, so 0x07 swapped becomes 0x70.
constexpr uint8_t kInverse = 0x70;  // black on light grey: the default colours swapped

// Counts whole days first, then the seconds of the day, and scales to microseconds last: 05:18:00
// adds 5 * 3600 + 18 * 60 = 19080 seconds to its day. The parts are not range-checked.
int64_t MicrosAt(int year, int month, int day, int hour, int minute, int second) {
  return (platform::DaysFromCivil(year, month, day) * 86'400 + hour * 3'600 + minute * 60 +
          second) *
         1'000'000LL;
}

// `text` (UTF-8) from the cell on.
void ExpectAt(const platform::TextScreen& s, int column, int row, const std::string& text) {
  // The width comes from the text converted to code page 437, one byte for a cell. The UTF-8
  // length would be too large for umlauts and line characters.
  EXPECT_EQ(TextAt(s, column, row, static_cast<int>(platform::Cp(text).size())), text)
      << "column " << column << ", row " << row;
}

// Appends the character as a string because ═ takes several bytes in UTF-8; std::string(cells, c)
// repeats single bytes. The argument counts screen cells, not bytes.
std::string DoubleLine(int cells) {
  std::string line;
  for (int i = 0; i < cells; ++i) line += "═";
  return line;
}

// `text` (UTF-8) centred on the row, with a blank cell on either side.
void ExpectCentered(const platform::TextScreen& s, int row, const std::string& text) {
  // The compared stretch starts at the blank before the text. \"Ende SatInfo mit CTRL X\" has 23
  // cells, so it begins at 40 - 11 = 29 and covers 25 cells, the text itself standing in columns
  // 30 to 52.
  const int cells = static_cast<int>(platform::Cp(text).size());
  EXPECT_EQ(TextAt(s, 40 - cells / 2, row, cells + 2), " " + text + " ") << "row " << row;
}

// The satellite is prepared before the callback is set, so `shown` starts with what the test
// itself causes. Screens are stored as copies and compared by cells, colours included where the
// cells hold them, so a repeated present of the same picture adds nothing.
struct TrackingTest : ::testing::Test {
  fake::FakeMachine m;
  SatelliteContext ctx;
  // Every screen the program showed, when it differed from the one before.
  std::vector<platform::TextScreen> shown;

  TrackingTest() {
    UseWorkedSatellite(m, ctx);
    m.console.OnPresent([this](const platform::TextScreen& s) {
      if (shown.empty() || shown.back().Cells() != s.Cells()) shown.push_back(s);
    });
  }

  // The UTC texts of row 3 in the order the screens showed them.
  std::vector<std::string> ShownSeconds() const {
    // Columns 69 to 76 of row 3 hold the UTC text on a tracking screen. Screens without a colon
    // there, such as a logbook page, are passed over, and a second that was drawn several times
    // counts once.
    std::vector<std::string> seconds;
    for (const platform::TextScreen& s : shown) {
      const std::string text = TextAt(s, 69, 3, 8);
      if (text.find(':') == std::string::npos) continue;
      if (seconds.empty() || seconds.back() != text) seconds.push_back(text);
    }
    return seconds;
  }
  // The first and the last screen whose title names the locator.
  const platform::TextScreen* FirstWithQth(const std::string& locator) const {
    // The pointer leads into `shown` and is good until the next screen is recorded, so it is asked
    // for after the run. A null result means the locator did not appear.
    for (const platform::TextScreen& s : shown)
      if (fake::RowText(s, 1).find("QTH : " + locator) != std::string::npos) return &s;
    return nullptr;
  }
  const platform::TextScreen* LastWithQth(const std::string& locator) const {
    const platform::TextScreen* found = nullptr;
    for (const platform::TextScreen& s : shown)
      if (fake::RowText(s, 1).find("QTH : " + locator) != std::string::npos) found = &s;
    return found;
  }
  bool Showed(const std::string& text) const {
    for (const platform::TextScreen& s : shown)
      if (fake::ScreenDump(s).find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(TrackingTest, WorkedCaseOnTheClockSynchronousScreen) {
  m.clock.SetSystemMicros(MicrosAt(2026, 12, 17, 5, 18, 0));
  m.console.Keys(fake::kEsc);
  RunTracking(m.program, ctx);
  ASSERT_FALSE(shown.empty());
  // This is the last tracking screen that was presented. Clearing on ESC shows in m.Screen() and
  // not here, which is why the empty row is looked up there further down.
  const platform::TextScreen& s = shown.back();
  ExpectCentered(s, 1, " ISS Orbit-Daten für Donnerstag den 17.12.26 / QTH : JO40AA");
  // Rows 6 and 13 can be followed by hand. From the epoch, 16 December 12:00, to 05:18 the next
  // day are 17.3 hours or 0.7208 days; times 15.5 revolutions that is 11.173. The start at 270
  // degrees adds 0.75, giving 11.923: orbit 50000 + 11 = 50011 and 0.923 * 360 = 332 degrees.
  const std::vector<std::pair<int, std::string>> rows = {
      {3, "Uhrzeit in Universal Time -UTC-...............................: 05:18:00 "},
      {4, "Richtung zum Satelliten in Grad vom gewählten QTH aus.........: 209  *"},
      {5, "Elevation über dem Horizont in Grad (- =unter Horizont).......: +33  *"},
      {6, "Mittlere Anomalie in Grad.....................................: 332"},
      {7, "Flughöhe des Satelliten über der Erdoberfläche in km..........: 00414"},
      {8, "Fluggeschwindigkeit in km/h...................................: 27578"},
      {9, "Überbrückbare Entfernung in km vom QTH der Bodenstation aus...: 02802"},
      {10, "Entfernung vom eig QTH zum Sub-Satellitenpunkt in km..........: 00565"},
      {11, "Geografische Länge des Sub-Satpunktes in Grad (- =West).......: 04:34:34  "},
      {12, "Geografische Breite des Sub-Satpunktes in Grad (- = Süd)......: 45:30:15  "},
      {13, "Umlaufnummer (Orbit Nr.)......................................: 50011"},
      {14, "Winkel zur Z-Achse bei Normallage des Satelliten in Grad......: 100"},
      {15, "Ortszeit der Bodenstation ( ohne Sommerzeit ).................: 06:18:00 "},
  };
  for (const auto& [row, text] : rows) ExpectAt(s, 5, row, text);
  EXPECT_EQ(TextAt(s, 69, 6, 11), "332        ");  // no mode for this satellite
  EXPECT_EQ(TextAt(s, 72, 14, 8), "        ");
  // The inverse field is one cell wider than the time text on the left, so it runs from column 68
  // to 77 including its blanks.
  EXPECT_EQ(fake::AttrAt(s, 68, 3), kInverse);
  EXPECT_EQ(fake::AttrAt(s, 77, 15), kInverse);
  EXPECT_EQ(fake::AttrAt(s, 69, 4), 0x0F);  // values bright
  EXPECT_EQ(fake::AttrAt(s, 20, 1), 0x07);  // the title in low intensity
  // The DX table and the dividers around it.
  EXPECT_EQ(TextAt(s, 3, 17, 12), " Hawaii (a) ");
  EXPECT_EQ(TextAt(s, 66, 21, 14), " Dallas   (z) ");
  EXPECT_EQ(TextAt(s, 31, 23, 17), " Eigenes QTH  (x)");
  EXPECT_EQ(fake::RowText(s, 16), "╠" + DoubleLine(78) + "╣");
  EXPECT_EQ(TextAt(s, 1, 22, 2), "╠═");
  ExpectCentered(s, 24, "  QTH Wechsel mit a-z / Logbuch mit 1 / Ende mit ESC  ");
  // Left with ESC: a clear screen and the menu's mode.
  EXPECT_EQ(fake::RowText(m.Screen(), 3), std::string(80, ' '));
  EXPECT_EQ(ctx.TrackingMode, kLeaveTracking);
  EXPECT_TRUE(m.console.ScriptDone());
}

// \"Freitag\" is three letters shorter than \"Donnerstag\". The old title with its blanks covers
// columns 11 to 71, the new one 12 to 69, so columns 11, 70 and 71 have to become frame line
// again.
TEST_F(TrackingTest, AfterMidnightTheShorterTitleLeavesNothingBehind) {
  m.clock.SetSystemMicros(MicrosAt(2026, 12, 17, 23, 59, 59));
  m.console.Pause(1500);
  m.console.Keys(fake::kEsc);
  RunTracking(m.program, ctx);
  EXPECT_EQ(ShownSeconds(), (std::vector<std::string>{"23:59:59", "00:00:00"}));
  const platform::TextScreen& s = shown.back();
  const std::string title = " ISS Orbit-Daten für Freitag den 18.12.26 / QTH : JO40AA";
  ExpectCentered(s, 1, title);
  const int cells = static_cast<int>(platform::Cp(title).size());
  // With 56 cells in the title this gives 40 - 28 = 12, and `after` becomes 12 + 58 = 70. The
  // checks then compare columns 1 to 11 and 70 to 80, corners included.
  const int first = 40 - cells / 2;  // the blank before the title
  const int after = first + cells + 2;
  EXPECT_EQ(TextAt(s, 1, 1, first - 1), "╔" + DoubleLine(first - 2));
  EXPECT_EQ(TextAt(s, after, 1, 81 - after), DoubleLine(80 - after) + "╗");
}

TEST_F(TrackingTest, TheFirstTwoStepsReadNoKeys) {
  m.console.Keys(fake::kEsc);  // waiting from the start
  RunTracking(m.program, ctx);
  // Both refreshes of the start happened before the key was looked at.
  EXPECT_EQ(ctx.RefreshCount, 2);
  EXPECT_EQ(ShownSeconds(), std::vector<std::string>{"11:00:00"});
  EXPECT_TRUE(m.console.ScriptDone());
}

TEST_F(TrackingTest, ZeroEndsTrackingToo) {
  m.console.Keys("0");
  RunTracking(m.program, ctx);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_EQ(ctx.TrackingMode, kLeaveTracking);
}

// The pause of 3.5 s ends between two seconds, yet the clock has moved by a full 4000 ms at the
// end and 11:00:04 is not among the seconds shown.
TEST_F(TrackingTest, OneRecomputationPerClockSecond) {
  m.console.Pause(3500);
  m.console.Keys(fake::kEsc);
  RunTracking(m.program, ctx);
  EXPECT_EQ(ShownSeconds(),
            (std::vector<std::string>{"11:00:00", "11:00:01", "11:00:02", "11:00:03"}));
  // Two refreshes at the start, then one for each new second.
  EXPECT_EQ(ctx.RefreshCount, 5);
  // The run took the seconds it showed, no busy loop and no lag.
  EXPECT_EQ(m.clock.SystemMillis() - MicrosAt(2026, 12, 22, 11, 0, 0) / 1000, 4000);
}

TEST_F(TrackingTest, AClockJumpShowsTheNewSecondNext) {
  bool jumped = false;
  // Records into `shown` in the same way as the fixture, and moves the clock as soon as 11:00:01
  // is visible. `jumped` limits this to one time, as the same second may be presented again.
  m.console.OnPresent([&](const platform::TextScreen& s) {
    if (shown.empty() || shown.back().Cells() != s.Cells()) shown.push_back(s);
    if (!jumped && TextAt(s, 69, 3, 8) == "11:00:01") {
      jumped = true;
      m.clock.Advance(5'000'000);
    }
  });
  m.console.Pause(7500);
  m.console.Keys(fake::kEsc);
  RunTracking(m.program, ctx);
  // The seconds 02 to 05 are skipped, not caught up: after the jump of five seconds the next
  // screen shows 11:00:06. The refreshes are the two of the start and three for the new seconds.
  EXPECT_EQ(ShownSeconds(),
            (std::vector<std::string>{"11:00:00", "11:00:01", "11:00:06", "11:00:07"}));
  EXPECT_EQ(ctx.RefreshCount, 5);
}

// Local time is UTC moved by the zone of the longitude plus a correction for some places. At 11:00
// UTC Buenos Aires lies four hours back at 07:00, and its correction of one hour gives 08:00;
// Hawaii lies ten hours back at 01:00. Going from c to a shows that the correction does not carry
// over to the next place.
TEST_F(TrackingTest, DxPlacesWithAndWithoutZoneCorrection) {
  m.console.Keys("c");
  m.console.Pause(1500);
  m.console.Keys("a");
  m.console.Pause(1500);
  m.console.Keys(fake::kEsc);
  RunTracking(m.program, ctx);
  const platform::TextScreen* own = FirstWithQth("JO40AA");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(TextAt(*own, 68, 15, 10), " 12:00:00 ");

  // Buenos Aires: an hour after the plain zone of its longitude (07:00).
  const platform::TextScreen* buenosAires = FirstWithQth("GF05SI");
  ASSERT_NE(buenosAires, nullptr);
  EXPECT_EQ(TextAt(*buenosAires, 68, 15, 10), " 08:00:01 ");
  EXPECT_EQ(TextAt(*buenosAires, 31, 17, 18), " Buenos Aires (X) ");
  EXPECT_EQ(fake::AttrAt(*buenosAires, 31, 17), kInverse);
  EXPECT_EQ(TextAt(*buenosAires, 3, 17, 12), " Hawaii (a) ");

  // Hawaii afterwards: its plain zone, the correction gone.
  const platform::TextScreen* hawaii = FirstWithQth("BK29GM");
  ASSERT_NE(hawaii, nullptr);
  EXPECT_EQ(TextAt(*hawaii, 68, 15, 10), " 01:00:02 ");
  EXPECT_EQ(TextAt(*hawaii, 3, 17, 12), " Hawaii (X) ");
  EXPECT_EQ(TextAt(*hawaii, 31, 17, 18), " Buenos Aires (c) ");
  EXPECT_NE(fake::AttrAt(*hawaii, 31, 17), kInverse);
  EXPECT_EQ(ctx.Site.ZoneCorrection, 0);
}

// The mark replaces the letter in the brackets and keeps the length, so writing the marked text
// covers exactly the cells of the plain one. The lookup takes small letters: 'X' is the mark and
// no key, and '1' belongs to the logbook.
TEST_F(TrackingTest, EveryPlaceKeyMarksItsPlace) {
  for (const DxPlace& place : kDxPlaces) {
    const std::string marked = MarkedDxText(place);
    EXPECT_EQ(marked.size(), std::string(place.text).size());
    EXPECT_NE(marked.find("(X)"), std::string::npos) << place.text;
  }
  EXPECT_EQ(MarkedDxText(*DxPlaceOf('r')), " Alice Springs(X) ");
  EXPECT_EQ(MarkedDxText(*DxPlaceOf('x')), " Eigenes QTH  (X)");
  EXPECT_EQ(DxPlaceOf('X'), nullptr);
  EXPECT_EQ(DxPlaceOf('1'), nullptr);
}

// Ctrl-A arrives as character 1 and Ctrl-X as 24, written \x01 and \x18. While the page is open
// the DX table is covered, and the c typed then has to be dropped, not kept for the moment the
// page closes.
TEST_F(TrackingTest, SpecialistsPageOpensWithCtrlAAndClosesWithCtrlX) {
  m.clock.SetSystemMicros(MicrosAt(2026, 12, 17, 5, 18, 0));
  m.console.Keys("\x01");
  m.console.Pause(1500);
  m.console.Keys("c");  // with the page open: the values stay those of JO40AA
  m.console.Pause(1000);
  m.console.Keys("\x18");
  m.console.Pause(1000);
  m.console.Keys(fake::kEsc);
  RunTracking(m.program, ctx);

  const platform::TextScreen* page = nullptr;
  // Without a break the loop ends on the last screen with the page open, one drawn after the c was
  // typed.
  for (const platform::TextScreen& s : shown)
    if (fake::RowText(s, 17).find("Informationen") != std::string::npos) page = &s;
  ASSERT_NE(page, nullptr);
  ExpectCentered(*page, 17, "ISS Informationen für Spezialisten");
  EXPECT_EQ(fake::AttrAt(*page, 40, 17), kInverse);
  EXPECT_EQ(TextAt(*page, 3, 18, 35), "Große Halbachse (km)......: 6795.52");
  EXPECT_EQ(TextAt(*page, 3, 19, 36), "Änderung ArgPer Grad/Tag..: 3.707716");
  EXPECT_EQ(TextAt(*page, 3, 20, 36), "Änderung der RAAN Grad/Tag: -4.87184");
  // The anomalistic period follows from the mean motion: 1440 minutes / 15.5 revolutions =
  // 92.9032.
  EXPECT_EQ(TextAt(*page, 3, 21, 35), "Anomal. Umlaufzeit (min)..: 92.9032");
  EXPECT_EQ(TextAt(*page, 43, 18, 35), "Aktueller Dopplereff 2m...: 2851 Hz");
  EXPECT_EQ(TextAt(*page, 43, 19, 35), "Aktueller Doppler 70cm....: 8518 Hz");
  EXPECT_EQ(TextAt(*page, 43, 20, 35), "Signaldämpfung dB 2m/70cm.: 132/142");
  EXPECT_EQ(TextAt(*page, 43, 21, 34), "Aktuelle Sternzeit (Grad).: 165.35");
  ExpectCentered(*page, 23, "Ende SatInfo mit CTRL X");
  EXPECT_EQ(TextAt(*page, 1, 22, 2), "╠═");

  // The values above the page kept running; the place key changed nothing.
  const std::vector<std::string> seconds = ShownSeconds();
  ASSERT_GE(seconds.size(), 4u);
  EXPECT_EQ(LastWithQth("GF05SI"), nullptr);

  // Closed: the DX table again, the own station marked.
  const platform::TextScreen& last = shown.back();
  EXPECT_EQ(TextAt(last, 3, 17, 12), " Hawaii (a) ");
  EXPECT_EQ(TextAt(last, 31, 17, 18), " Buenos Aires (c) ");
  EXPECT_EQ(TextAt(last, 31, 23, 17), " Eigenes QTH  (X)");
  EXPECT_EQ(fake::AttrAt(last, 31, 23), kInverse);
  // Rows 17 to 23 belong to the page and the table in turn. The row checks make sure that no text
  // of the page is left between the entries.
  EXPECT_EQ(TextAt(last, 3, 18, 12), " Tokio  (f) ");
  EXPECT_EQ(fake::RowText(last, 21).find("Sternzeit"), std::string::npos);
  EXPECT_FALSE(ctx.InfoPageOpen);
  EXPECT_EQ(ctx.Site.ActiveLocator, "JO40AA");
  EXPECT_EQ(TextAt(last, 68, 15, 10), " 06:18:03 ");
}

// For OSCAR13 row 21 carries the switching times of the schedule in place of the period and the
// sidereal time. The expected times come from MaToClock with the schedule values 1, 110, 145 and
// 256, so this checks which time stands where, not the conversion itself.
TEST_F(TrackingTest, Oscar13PageShowsTheScheduleTimes) {
  ctx.SatelliteName = "OSCAR13";
  m.clock.SetSystemMicros(MicrosAt(1989, 1, 3, 12, 0, 0));
  m.program.CurrentDay = 3;
  m.program.CurrentMonth = 1;
  m.program.CurrentYearSince1900 = 89;
  // PrepareOrbit works from the date fields set just above, and ComputePosition from its result
  // and UtcHours. DayNumber and MeanMotion are read from the context afterwards for the expected
  // texts.
  PrepareOrbit(m.program, ctx);
  ctx.UtcHours = 12;
  ComputePosition(m.program, ctx);
  ShowSatInfo(m.program, ctx, false);
  const platform::TextScreen& s = m.Screen();
  const std::string on = MaToClock(1, ctx.Orbit.DayNumber, ctx.Orbit.MeanMotion);
  const std::string jlOn = MaToClock(110, ctx.Orbit.DayNumber, ctx.Orbit.MeanMotion);
  const std::string jlOff = MaToClock(145, ctx.Orbit.DayNumber, ctx.Orbit.MeanMotion);
  const std::string off = MaToClock(256, ctx.Orbit.DayNumber, ctx.Orbit.MeanMotion);
  ExpectAt(s, 3, 21, on + " Mode B an / " + jlOn + " JL ein  ");
  ExpectAt(s, 43, 21, jlOff + " JL aus / " + off + " Sat aus ");
  EXPECT_EQ(fake::RowText(s, 21).find("Umlaufzeit"), std::string::npos);
}

TEST_F(TrackingTest, LogbookAndBackRedrawsTheWholeScreen) {
  m.console.Keys("1");
  m.console.Keys("0");  // the logbook menu, left at once
  m.console.Pause(1500);
  m.console.Keys(fake::kEsc);
  RunTracking(m.program, ctx);
  EXPECT_TRUE(m.console.ScriptDone());
  // shown.size() means \"not found\", so the assertion below fails if the logbook menu did not
  // appear.
  std::size_t logbook = shown.size();
  for (std::size_t i = 0; i < shown.size(); ++i)
    if (fake::ScreenDump(shown[i]).find("* Wellwerk Logbuchführung *") != std::string::npos)
      logbook = i;
  ASSERT_LT(logbook, shown.size());
  const platform::TextScreen& after = shown.back();
  EXPECT_EQ(TextAt(after, 5, 7, 20), "Flughöhe des Satelli");
  EXPECT_EQ(TextAt(after, 5, 15, 20), "Ortszeit der Bodenst");
  EXPECT_EQ(TextAt(after, 3, 17, 12), " Hawaii (a) ");
  EXPECT_EQ(TextAt(after, 31, 23, 17), " Eigenes QTH  (X)");
  EXPECT_EQ(fake::AttrAt(after, 31, 23), kInverse);
  EXPECT_EQ(TextAt(after, 1, 24, 2), "╚═");
  EXPECT_NE(fake::ScreenDump(after).find("QTH : JO40AA"), std::string::npos);
  // The first \"Logbuch\" on the screen has to be the one in the key hint of row 24; a piece of
  // the logbook title left further up would be found earlier.
  EXPECT_EQ(fake::ScreenDump(after).find("Logbuch"), fake::ScreenDump(after).find("Logbuch mit 1"));
  // Counted afresh after the logbook.
  EXPECT_LE(ctx.RefreshCount, 4);
}

// Locator and coordinates both return to the own station. The middle of JO40AA lies at
// 8.0416666667 degrees: J gives 0, the 4 gives 4 * 2 = 8, and half of the five-minute field A adds
// 2.5 / 60.
TEST_F(TrackingTest, TheLogbookForgetsTheDxPlace) {
  m.console.Keys("k");
  m.console.Pause(1500);
  m.console.Keys("1");
  m.console.Keys("0");
  m.console.Keys(fake::kEsc);
  RunTracking(m.program, ctx);
  ASSERT_NE(LastWithQth("BP25MA"), nullptr);
  EXPECT_EQ(fake::RowText(shown.back(), 1).find("BP25MA"), std::string::npos);
  EXPECT_EQ(ctx.Site.ActiveLocator, "JO40AA");
  EXPECT_NEAR(ctx.Site.ObserverLongitude, 8.0416666667, 1e-9);
}

TEST_F(TrackingTest, OtherKeysAreIgnored) {
  // An extended key has to be told from a character by more than its number: scan code 49 equals
  // '1', which would open the logbook.
  m.console.Keys("Q" + fake::F(1) + fake::Ext(49) + "\r");  // Alt-N's scan code is '1'
  m.console.Pause(1500);
  m.console.Keys(fake::kEsc);
  RunTracking(m.program, ctx);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_FALSE(Showed("Logbuchführung"));
  EXPECT_EQ(ctx.Site.ActiveLocator, "JO40AA");
}

TEST_F(TrackingTest, MouseClicksStandInForKeys) {
  m.console.SetMouseSupport(true);
  m.program.MouseEnabled = true;
  m.console.Pause(1500);
  // The button is down for 20 ms, much shorter than the second between two refreshes, and the
  // click still has to count. Row 17 from column 31 on is the entry of Buenos Aires.
  m.console.MouseAt(35, 17, platform::kLeftButton);  // Buenos Aires
  m.console.Pause(20);
  m.console.MouseAt(35, 17, 0);
  m.console.Pause(1500);
  m.console.MouseAt(40, 10, platform::kRightButton);  // any other button ends
  RunTracking(m.program, ctx);
  const platform::TextScreen* buenosAires = FirstWithQth("GF05SI");
  ASSERT_NE(buenosAires, nullptr);
  EXPECT_EQ(TextAt(*buenosAires, 31, 17, 18), " Buenos Aires (X) ");
  // The mouse layout: marks for the five columns, buttons on row 23.
  EXPECT_EQ(TextAt(*buenosAires, 3, 17, 12), " Hawaii (▓) ");
  EXPECT_EQ(TextAt(*buenosAires, 50, 18, 15), " Melbourne (▓) ");
  EXPECT_EQ(TextAt(*buenosAires, 3, 23, 11), " SatInfo(▓)");
  EXPECT_EQ(TextAt(*buenosAires, 16, 23, 13), " Info aus (▓)");
  EXPECT_EQ(TextAt(*buenosAires, 31, 23, 17), " Eigenes QTH  (▓)");
  EXPECT_EQ(TextAt(*buenosAires, 50, 23, 14), " Logbuch   (▓)");
  EXPECT_EQ(TextAt(*buenosAires, 66, 23, 13), " Sat-Menü (▓)");
  EXPECT_EQ(TextAt(*buenosAires, 3, 24, 58), DoubleLine(58));
  EXPECT_EQ(fake::RowText(*buenosAires, 24).find("QTH Wechsel"), std::string::npos);
  EXPECT_EQ(ctx.TrackingMode, kLeaveTracking);
  // The click acted within the second it came in: GF05SI shown from 11:00:02 on.
  EXPECT_EQ(TextAt(*buenosAires, 69, 3, 8), "11:00:02");
}

// A moment set by hand, to see the forms of rows 6 and 14.
struct RowForm : TrackingTest {
  // Sets the values that the changing rows depend on and draws them without ComputePosition.
  // kNewTime is a mode without the DX table in which the frame is drawn afresh, so a second call
  // in the same test does not inherit cells from the first.
  void Show(const std::string& name, double maUnits = 120.4) {
    ctx.SatelliteName = name;
    ctx.TrackingMode = kNewTime;
    orbit::OrbitState& o = ctx.Orbit;
    o.Elevation = 12.4;
    o.MaUnits = maUnits;  // 120.4: L/J with the default schedule
    o.MaDegrees = 169.3;
    o.Squint = 37.6;
    o.LobePowerB = 79.2;
    o.LobePowerJL = 39.4;
    ctx.Texts.UtcText = "12:34:56";
    ctx.Texts.LocalText = "13:34:56";
    ctx.Texts.WeekdayText = "Montag";
    ShowTrackingScreen(m.program, ctx);
  }
};

// MA 120 lies in the default window from 110 to 145, so the mode is L/J and the lobe is
// LobePowerJL, 39.4 shown as 039. At 200 the window is over: mode B with LobePowerB, 79.2 shown as
// 079. The half in 200.5 goes to the even number.
TEST_F(RowForm, Oscar13ShowsMaUnitsModeAndLobePower) {
  Show("OSCAR13");
  // Refers to the live screen, so after the second Show it holds the new values.
  const platform::TextScreen& s = m.Screen();
  ExpectAt(s, 5, 6, "Mittlerer Anomaliewert und Transponderstatus (Mode)...........: 120   L/J ");
  ExpectAt(s, 5, 14, "Winkel zur Z-Achse (SQUINT) / Leistung der Hauptkeule in %....: 038 / 039");
  Show("OSCAR13", 200.5);  // rounds to 200: Mode B, the other lobe
  EXPECT_EQ(TextAt(s, 69, 6, 10), "200   B   ");
  EXPECT_EQ(TextAt(s, 69, 14, 9), "038 / 079");
}

// The same 120 that means L/J for OSCAR13 stays B here, and row 14 keeps the plain angle without a
// lobe power.
TEST_F(RowForm, Oscar10ShowsMaUnitsAndModeB) {
  Show("OSCAR10");
  const platform::TextScreen& s = m.Screen();
  ExpectAt(s, 5, 6, "Mittlerer Anomaliewert und Transponderstatus (Mode)...........: 120   B");
  ExpectAt(s, 5, 14, "Winkel zur Z-Achse bei Normallage des Satelliten in Grad......: 038");
  EXPECT_EQ(TextAt(s, 72, 14, 6), "      ");
}

TEST_F(RowForm, OtherSatellitesShowTheMeanAnomalyInDegrees) {
  Show("RS10");
  const platform::TextScreen& s = m.Screen();
  ExpectAt(s, 5, 6, "Mittlere Anomalie in Grad.....................................: 169");
  EXPECT_EQ(TextAt(s, 72, 6, 6), "      ");
  EXPECT_EQ(TextAt(s, 72, 14, 6), "      ");
  // Outside the clock-synchronous mode: no DX table, a fresh frame each time.
  EXPECT_EQ(fake::RowText(s, 17), "║" + std::string(78, ' ') + "║");
}

TEST_F(RowForm, BelowTheHorizonTheMarkedValuesShowZeros) {
  ctx.Orbit.BridgeDistance = 0;
  ctx.Orbit.Elevation = -7.6;
  ctx.SatelliteName = "OSCAR13";
  ctx.TrackingMode = kNewTime;
  ctx.Orbit.Squint = 37.6;
  ctx.Orbit.Azimuth = 5.2;
  ShowTrackingScreen(m.program, ctx);
  const platform::TextScreen& s = m.Screen();
  EXPECT_EQ(TextAt(s, 69, 4, 6), "005  *");
  EXPECT_EQ(TextAt(s, 69, 5, 6), "-08  *");
  EXPECT_EQ(TextAt(s, 69, 9, 5), "00000");
  EXPECT_EQ(TextAt(s, 69, 14, 9), "000 / 000");
}

// The bottom menu under a single result.
TEST_F(TrackingTest, BottomMenuLayoutAndItsChoices) {
  // The menu follows a computed moment: the worked one.
  m.program.CurrentDay = 17;
  m.program.CurrentMonth = 12;
  m.program.CurrentYearSince1900 = 126;
  // Needs the date fields set above; the hour follows separately, 5.3 being 05:18.
  PrepareOrbit(m.program, ctx);
  ctx.UtcHours = 5.3;
  ComputePosition(m.program, ctx);
  for (int choice = 0; choice <= 5; ++choice) {
    // A new machine for each choice starts with an empty script and screen. The context is copied
    // because BottomMenu writes the choice into TrackingMode.
    fake::FakeMachine fresh;
    fresh.program.ScreenForeground = 7;
    SatelliteContext c = ctx;
    fresh.console.Keys("9" + std::to_string(choice));  // 9 is no choice
    EXPECT_EQ(BottomMenu(fresh.program, c), choice);
    EXPECT_EQ(c.TrackingMode, choice);
    EXPECT_TRUE(fresh.console.ScriptDone());
    EXPECT_EQ(fake::RowText(fresh.Screen(), 17), std::string(80, ' '));  // cleared
  }
  m.console.Keys("6");
  // While the page is open a letter, ESC and an extended key with scan code 24 are passed over; 24
  // is also the character code of Ctrl-X, which alone closes the page here. The 0 queued after it
  // then reaches the menu.
  m.console.Keys("a" + fake::kEsc + fake::Ext(24) + "\x18");  // Alt-O's scan code is Ctrl-X
  m.console.Keys("0");
  const platform::TextScreen& s = m.Screen();
  std::vector<std::string> pages;
  m.console.OnPresent([&](const platform::TextScreen& screen) {
    // Joins the four rows that tell menu and page apart into one string, so a single find can look
    // at either.
    pages.push_back(fake::RowText(screen, 17) + "|" + fake::RowText(screen, 23) + "|" +
                    fake::RowText(screen, 24) + "|" + fake::RowText(screen, 19));
  });
  EXPECT_EQ(BottomMenu(m.program, ctx), 0);
  ASSERT_GE(pages.size(), 3u);
  EXPECT_NE(pages.front().find("15 min weiter.........(1)"), std::string::npos);
  EXPECT_NE(pages.front().find(" Bitte   Ihre    Wahl  ? "), std::string::npos);
  EXPECT_NE(pages.front().find("Neue Uhrzeit..........(3)"), std::string::npos);
  EXPECT_NE(pages.front().find("Sat-Menü.(0)"), std::string::npos);
  EXPECT_NE(pages.front().find("Zeitsynchron..........(4)"), std::string::npos);
  // Choice 6: the page with its Ctrl-X line until Ctrl-X, then the menu again.
  bool sawPage = false;
  for (const std::string& page : pages)
    if (page.find("ISS Informationen für Spezialisten") != std::string::npos &&
        page.find("Ende SatInfo mit CTRL X") != std::string::npos)
      sawPage = true;
  EXPECT_TRUE(sawPage);
  EXPECT_NE(pages.back().find("15 min weiter"), std::string::npos);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_EQ(fake::RowText(s, 17), std::string(80, ' '));
}

// The items are 25 cells wide, from column 8 to 32 and from 49 to 73, with the way back in the gap
// between them on row 19.
TEST_F(TrackingTest, BottomMenuLayoutCells) {
  m.console.Keys("0");
  std::vector<platform::TextScreen> menu;
  m.console.OnPresent([&](const platform::TextScreen& s) { menu.push_back(s); });
  BottomMenu(m.program, ctx);
  ASSERT_FALSE(menu.empty());
  const platform::TextScreen& s = menu.front();
  EXPECT_EQ(TextAt(s, 8, 17, 25), "15 min weiter.........(1)");
  EXPECT_EQ(TextAt(s, 8, 19, 25), "Neue Uhrzeit..........(3)");
  EXPECT_EQ(TextAt(s, 8, 21, 25), "Sat Daten ausdrucken..(5)");
  EXPECT_EQ(TextAt(s, 49, 17, 25), "Neues Datum...........(2)");
  EXPECT_EQ(TextAt(s, 49, 19, 25), "Zeitsynchron..........(4)");
  EXPECT_EQ(TextAt(s, 49, 21, 25), "Sat-Parameter.........(6)");
  EXPECT_EQ(TextAt(s, 35, 19, 12), "Sat-Menü.(0)");
  EXPECT_EQ(TextAt(s, 1, 16, 3), "╠══");
  EXPECT_EQ(TextAt(s, 78, 22, 3), "══╣");
  ExpectCentered(s, 24, " Bitte   Ihre    Wahl  ? ");
}

TEST_F(TrackingTest, BottomMenuByMouse) {
  struct Case {
    int column, row, choice;
  };
  // Columns at the edges of the clickable fields. On row 17 the left item still answers at 34,
  // beyond its text that ends at 32, and the right one from 49 to 73. The way back answers at 35
  // and 47 on row 19, while column 40 on row 17 belongs to no item.
  const Case cases[] = {{8, 17, 1},  {34, 17, 1}, {49, 17, 2}, {73, 17, 2}, {8, 19, 3},
                        {60, 19, 4}, {35, 19, 0}, {47, 19, 0}, {20, 21, 5}};
  for (const Case& c : cases) {
    fake::FakeMachine fresh;
    fresh.console.SetMouseSupport(true);
    fresh.program.MouseEnabled = true;
    SatelliteContext sc = ctx;
    // Clicks on no item first: between the columns, the empty rows.
    fresh.console.MouseAt(40, 17, platform::kLeftButton);
    fresh.console.Pause(50);
    fresh.console.MouseAt(20, 18, platform::kLeftButton);
    fresh.console.Pause(50);
    fresh.console.MouseAt(c.column, c.row, platform::kRightButton);
    fresh.console.Pause(50);
    fresh.console.MouseAt(c.column, c.row, platform::kLeftButton);
    EXPECT_EQ(BottomMenu(fresh.program, sc), c.choice) << c.column << "," << c.row;
    EXPECT_EQ(sc.TrackingMode, c.choice);
  }
}

TEST_F(TrackingTest, EnterDateAsksUntilTheValuesFit) {
  ctx.TrackingMode = kNewDate;
  // Each refused value is followed by another try for the same question: 0 and 32 before day 17,
  // 13 and 0 before month 12, 1977 and 2100 before 2026. In the time, 24 and -1 come before hour
  // 5, and 60 before minute 18.
  m.console.Keys("0\r32\r17\r13\r0\r12\r1977\r2100\r2026\r");
  m.console.Keys("24\r-1\r5\r60\r18\r");
  // A value other than 0, to see that EnterDate resets the hour. The mode it was entered with is
  // reset as well, before EnterTime runs.
  ctx.UtcHours = 7;
  EnterDate(m.program, ctx);
  EXPECT_EQ(ctx.UtcHours, 0);
  EXPECT_EQ(ctx.TrackingMode, kLeaveTracking);
  EnterTime(m.program, ctx);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_EQ(m.program.CurrentDay, 17);
  EXPECT_EQ(m.program.CurrentMonth, 12);
  EXPECT_EQ(m.program.CurrentYearSince1900, 126);
  // Hours and minutes become one decimal number: 5 + 18 / 60 = 5.3.
  EXPECT_DOUBLE_EQ(ctx.UtcHours, 5.3);
  const platform::TextScreen& s = m.Screen();
  ExpectCentered(s, 3, " ISS Keplerelemente vom 16.12.26 ");
  EXPECT_EQ(fake::AttrAt(s, 40, 3), kInverse);
  ExpectCentered(s, 7, "Bitte gewünschtes Datum eingeben     1. Tag  (TT)   ");
  ExpectCentered(s, 9, "                                     2. Monat(MM)   ");
  ExpectCentered(s, 11, "                                     3. Jahr (JJJJ) ");
  ExpectCentered(s, 13, "Uhrzeit in UTC eingeben              1. Std (HH)    ");
  ExpectCentered(s, 15, "                                     2. Min (mm)    ");
  // Each answer stands after its question, the last one typed.
  EXPECT_EQ(TextAt(s, 68, 7, 2), "17");
  EXPECT_EQ(TextAt(s, 68, 11, 4), "2026");
  EXPECT_EQ(TextAt(s, 68, 15, 2), "18");
}

TEST_F(TrackingTest, TheDayListHasItsOwnTitle) {
  ctx.ProgramOption = kDayListOption;
  m.console.Keys("1\r1\r1990\r");
  EnterDate(m.program, ctx);
  EXPECT_EQ(fake::RowText(m.Screen(), 3).find("Keplerelemente"), std::string::npos);
  EXPECT_EQ(m.program.CurrentYearSince1900, 90);
}

// Two settings suppress drawing and key polling, and they are tried one at a time: first the mode
// of the orbit list, then the day list option with the mode put back. Orbit values and time texts
// are still computed, as the lists take them from the context.
TEST_F(TrackingTest, StepsOfListsComputeWithoutDrawing) {
  m.program.CurrentDay = 17;
  m.program.CurrentMonth = 12;
  m.program.CurrentYearSince1900 = 126;
  PrepareOrbit(m.program, ctx);
  ctx.UtcHours = 5.3;
  ctx.TrackingMode = kOrbitListMode;
  ComputePosition(m.program, ctx);
  // The unrounded form of the +33 on the tracking screen for the same moment.
  EXPECT_NEAR(ctx.Orbit.Elevation, 32.80, 0.005);
  EXPECT_EQ(ctx.Texts.UtcText, "05:18:00");
  EXPECT_EQ(ctx.KeyPollCount, 0);
  EXPECT_EQ(ctx.RefreshCount, 0);
  ctx.ProgramOption = kDayListOption;
  ctx.TrackingMode = kLeaveTracking;
  ComputePosition(m.program, ctx);
  EXPECT_EQ(ctx.KeyPollCount, 0);
  EXPECT_EQ(ctx.RefreshCount, 0);
  EXPECT_EQ(fake::RowText(m.Screen(), 3), std::string(80, ' '));
}

// Choices 1, 2 and 3 stay inside RunSingleMoment and lead to another result: 05:18 plus 15 minutes
// is 05:33, a new time asks hour and minute, a new date asks all five values. Choice 5 leaves the
// loop, and its mode is returned as well as kept in the context.
TEST_F(TrackingTest, SingleMomentWithItsBottomMenuChoices) {
  m.console.Keys("17\r12\r2026\r5\r18\r");  // the worked moment
  m.console.Keys("1");                      // 15 minutes on
  m.console.Keys(
      "3"
      "6\r0\r");  // a new time
  m.console.Keys(
      "2"
      "1\r1\r2027\r0\r30\r");  // a new date and time
  m.console.Keys("5");         // the orbit list: back to the caller
  std::vector<std::string> times;
  m.console.OnPresent([&](const platform::TextScreen& s) {
    // Only row 3 with a colon counts, so the entry screens between two results add nothing, and a
    // result presented twice is listed once.
    const std::string utc = TextAt(s, 69, 3, 8);
    if (utc.find(':') != std::string::npos && (times.empty() || times.back() != utc))
      times.push_back(utc);
  });
  EXPECT_EQ(RunSingleMoment(m.program, ctx), kOrbitListMode);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_EQ(times, (std::vector<std::string>{"05:18:00", "05:33:00", "06:00:00", "00:30:00"}));
  EXPECT_EQ(m.program.CurrentYearSince1900, 127);
  EXPECT_DOUBLE_EQ(ctx.UtcHours, 0.5);
  EXPECT_EQ(ctx.TrackingMode, kOrbitListMode);
}

TEST_F(TrackingTest, SingleMomentScreenHasNoDxTable) {
  m.console.Keys("17\r12\r2026\r5\r18\r");
  m.console.Keys("0");
  std::vector<platform::TextScreen> screens;
  m.console.OnPresent([&](const platform::TextScreen& s) { screens.push_back(s); });
  EXPECT_EQ(RunSingleMoment(m.program, ctx), kLeaveTracking);
  ASSERT_FALSE(screens.empty());
  // The last presented screen holds the result and the bottom menu together, as the menu is
  // written below the values without clearing them.
  const platform::TextScreen& s = screens.back();
  EXPECT_EQ(TextAt(s, 68, 3, 10), " 05:18:00 ");
  EXPECT_EQ(TextAt(s, 69, 4, 3), "209");
  EXPECT_EQ(TextAt(s, 69, 13, 5), "50011");
  EXPECT_EQ(TextAt(s, 8, 17, 13), "15 min weiter");
  EXPECT_EQ(fake::RowText(s, 17).find("Hawaii"), std::string::npos);
}

// Choice 4 starts the tracking loop from within the dialogue, so the ESC after it ends both. The
// date entered was the 17th, the fake clock stands on the 22nd at 11:00.
TEST_F(TrackingTest, SingleMomentIntoClockSynchronousTracking) {
  m.console.Keys("17\r12\r2026\r5\r18\r");
  m.console.Keys("4");
  m.console.Keys(fake::kEsc);
  EXPECT_EQ(RunSingleMoment(m.program, ctx), kLeaveTracking);
  EXPECT_TRUE(m.console.ScriptDone());
  // Tracking took the program's clock, not the moment entered.
  EXPECT_EQ(m.program.CurrentDay, 22);
  EXPECT_EQ(ctx.Texts.UtcText, "11:00:00");
}

// The year counts from 1900 and is cut to its last two digits, 126 to 26 and 100 to 00. Day and
// month are padded to two digits.
TEST(DateText, TwoDigitsOfTheYear) {
  EXPECT_EQ(DateText(17, 12, 126), "17.12.26");
  EXPECT_EQ(DateText(5, 3, 89), "05.03.89");
  EXPECT_EQ(DateText(1, 1, 100), "01.01.00");
}

}  // namespace
}  // namespace satellite
