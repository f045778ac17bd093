/*
 * Drives QthMenu from the outside: a test builds a FakeMachine, queues keys or mouse clicks, runs
 * the menu and compares the text at fixed columns and rows. A run can end in two ways. A script
 * that ends with item 0 makes QthMenu return, while a script that stops earlier makes the next
 * wait for input throw fake::OutOfKeys and leaves the screen as the operator would see it. Events
 * are consumed in the order they were queued, so one key too many or too few shifts what the later
 * prompts receive.
 */
#include "locator/qth_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "locator/distance_bearing.h"
#include "locator/locator_conversions.h"
#include "platform/cp437.h"
#include "shell/number_format.h"
#include "shell/screen.h"
#include "tests/support/fake_machine.h"
#include "tests/support/screen_expect.h"

namespace locator {
namespace {

using fake::ExpectCentered;
using fake::ExpectText;
using fake::TextAt;

// Runs the menu until it waits for a key the script lacks: the screen then
// shows what the operator sees at that point.
void RunMenuUntilKeysRunOut(fake::FakeMachine& m, const std::string& keys) {
  // The script must stop short of the 0 that leaves the menu: if QthMenu returned normally,
  // nothing would be thrown and the expectation would fail. The machine comes in by reference, so
  // the caller can read its screen afterwards.
  m.console.Keys(keys);
  EXPECT_THROW(QthMenu(m.program), fake::OutOfKeys);
}

// Compares the heading, the six item lines and the prompt. It says nothing about the cells between
// the items, and the prompt is the one shown without a mouse; with mouse support row 22 carries a
// different text.
void ExpectQthMenu(const platform::TextScreen& s) {
  ExpectCentered(s, 2, "* Wellwerk QTH-Kennerberechnung *");
  const char* const items[] = {
      "QTH Kenner aus geografischen Koordinaten ermitteln.........(1)",
      "Geografische Koordinaten aus QTH Kenner errechnen..........(2)",
      "Entfernung, Richtung und Gegenrichtung aus QTH Kennern.....(3)",
      "Entfernung,Richtung,Gegenrichtung aus geogr Koordinaten....(4)",
      "Kontest abrechnen..........................................(5)",
      "Ins Hauptmenü..............................................(0)",
  };
  // Six items from row 7 in steps of two: 7, 9, 11, 13, 15 and 17, so the item for digit 0 is on
  // row 17. The mouse tests click on these rows.
  int row = 7;
  for (const char* item : items) {
    ExpectText(s, 10, row, item);
    row += 2;
  }
  ExpectCentered(s, 22, "Bitte wählen Sie ? ");
}

// Called directly instead of through RunMenuUntilKeysRunOut, because the final 0 has to make
// QthMenu return.
TEST(QthMenu, LayoutAndLeaving) {
  fake::FakeMachine m;
  // Keys that are no item are ignored.
  m.console.Keys("9x" + fake::F(3) + "0");
  QthMenu(m.program);
  // An empty script shows that the keys before the 0 were read without ending the menu; had one of
  // them left it, the rest would still be queued.
  EXPECT_TRUE(m.console.ScriptDone());
  ExpectQthMenu(m.Screen());
  // The gaps between the items and the rows below the last one must be blank from column 2 to 79.
  // Columns 1 and 80 are left out of the comparison. The check runs after the menu has returned,
  // so it also relies on the menu text staying on the screen.
  for (int row : {8, 10, 12, 14, 16, 18, 19, 20}) {
    EXPECT_EQ(TextAt(m.Screen(), 2, row, 78), std::string(78, ' ')) << "row " << row;
  }
}

TEST(QthMenu, MouseMarksTheItemRowsAndIgnoresClicksBetweenThem) {
  fake::FakeMachine m;
  m.console.SetMouseSupport(true);
  m.program.MouseEnabled = true;
  // The click below selects nothing and no key follows, so the menu goes on polling. The limit
  // ends that idle wait, which lets the test finish with OutOfKeys instead of hanging.
  m.console.SetIdlePollLimit(50);
  // Row 12 lies between the items on rows 11 and 13.
  m.console.MouseAt(40, 12, 1);
  EXPECT_THROW(QthMenu(m.program), fake::OutOfKeys);
  // Character 178 is the shaded block ▓ of code page 437. The item texts start at column 10 and
  // have their digit as the 61st character, which gives column 70. The rows between the items are
  // checked too: the marks form an unbroken bar from row 7 to 17, even though a click on row 12
  // selects nothing.
  for (int row = 7; row <= 17; ++row) EXPECT_EQ(fake::CharAt(m.Screen(), 70, row), 178) << row;
  ExpectCentered(m.Screen(), 22, "Wahl mit linker Maustaste");
}

TEST(QthMenu, MouseChoiceAndBack) {
  fake::FakeMachine m;
  m.console.SetMouseSupport(true);
  m.program.MouseEnabled = true;
  // Row 11 is item 3, row 17 item 0; the keys fill the entry and result screens.
  m.console.MouseAt(40, 11, 1);
  // Two locators with Return, then a blank that dismisses the result screen. The second click is
  // queued after these keys, so it reaches the menu and not an entry prompt.
  m.console.Keys("jo40aa\rjo62qm\r ");
  m.console.MouseAt(40, 17, 1);
  QthMenu(m.program);
  EXPECT_TRUE(m.console.ScriptDone());
  // Working through an item that is filled in by keyboard must not switch the mouse off for the
  // menu that follows.
  EXPECT_TRUE(m.program.MouseEnabled);
  // The mark takes the cell of the item's digit.
  ExpectText(m.Screen(), 10, 17, "Ins Hauptmenü..............................................(▓)");
}

TEST(QthMenu, EveryResultScreenReturnsToTheMenu) {
  struct Case {
    const char* name;
    std::string keys;
  };
  // Each script starts with the menu digit and ends with the key that dismisses the last screen.
  // In items 1 and 4 the hemisphere digit takes effect without Return, so the next number follows
  // it directly. In item 5 the first Return after a locator accepts it, the second continues the
  // contest, and the final 1 ends it.
  const Case cases[] = {
      {"1",
       "1"
       "1\r2\r3\r2"
       "4\r5\r6\r2"
       "\r"},
      {"2",
       "2"
       "jo40aa\r"
       "\r"},
      {"3",
       "3"
       "jo40aa\r"
       "jo62qm\r"
       " "},
      {"4",
       "4"
       "1\r2\r3\r2"
       "4\r5\r6\r2"
       "7\r8\r9\r1"
       "10\r11\r12\r1"
       "\r"},
      {"5",
       "5"
       "jo40aa\r"
       "jo62qm\r"
       "\r"
       "io91wm\r"
       "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake::FakeMachine m;
    // The added 0 works only if the menu is waiting again. If a result screen consumed one key too
    // many, the 0 would be lost and QthMenu would throw OutOfKeys here.
    m.console.Keys(c.keys + "0");
    QthMenu(m.program);
    EXPECT_TRUE(m.console.ScriptDone());
    ExpectQthMenu(m.Screen());
  }
}

TEST(QthMenu, LocatorFromCoordinates) {
  fake::FakeMachine m;
  // 0 deg 30 min west, 0 deg 20 min south.
  RunMenuUntilKeysRunOut(m,
                         "1"
                         "0\r30\r0\r1"
                         "0\r20\r0\r1");
  const platform::TextScreen& s = m.Screen();
  ExpectCentered(s, 3, " QTH-Kennerberechnung aus geogr Koordinaten");
  ExpectText(s, 11, 8, "Geografische Länge (dezimal).....................: -0.50000000");
  // With zero whole degrees the minus sign is not printed in this form; the word West alone
  // carries the direction. The decimal line above keeps its sign.
  ExpectText(s, 11, 10, "Geografische Länge (Grad,min,sek)................: 0:30:0 West");
  ExpectText(s, 11, 12, "Geografische Breite(dezimal).....................: -0.33333333");
  ExpectText(s, 11, 14, "Geografische Breite (Grad,min,sek)...............: 0:20:0 Süd");
  // Counted from 180 W, 0:30 W is 179.5 degrees: field 8 (I), then 19.5 / 2 gives square 9, and
  // the remaining 90 minutes / 5 give 18 (S). Counted from 90 S, 0:20 S is 89:40: field 8 (I),
  // square 9, and 40 minutes / 2.5 give 16 (Q).
  ExpectText(s, 11, 16, "Errechneter QTH-Kenner im Weltsystem.............: II99SQ");
  // The old system covers latitudes from 14 to 66 degrees north, so a position south of the
  // equator has no locator there.
  ExpectText(s, 11, 18, "QTH-Kenner im alten System mit Gebietskenner.....: Nicht def.");
  ExpectCentered(s, 24, " Ins QTH-Menü mit RETURN  ");
  fake::ExpectTitledFrame(s, "22.12.26");
}

TEST(QthMenu, CoordinatesFromLocator) {
  fake::FakeMachine m;
  RunMenuUntilKeysRunOut(m, "2jo40aa\r");
  const platform::TextScreen& s = m.Screen();
  // 8 deg + 1/12 east; 50 deg + 1/48 - 43/3600 north.
  ExpectCentered(s, 3, " Geografische Koordinaten aus QTH-Kenner ");
  ExpectText(s, 11, 7, "Eigener QTH-Kenner...............................: JO40AA");
  ExpectText(s, 11, 9, "Geografische Länge (Grad,min,sek)................: 8:5:0 Ost");
  // 1/48 degree is 75 seconds; less 43 seconds this leaves 32.
  ExpectText(s, 11, 11, "Geografische Breite (Grad,min,sek)...............: 50:0:32 Nord");
  // Longitude is printed with eight decimals and latitude with nine.
  ExpectText(s, 11, 13, "Geografische Länge dezimal.......................:  8.08333333");
  ExpectText(s, 11, 15, "Geografische Breite dezimal......................:  50.008888889");
  ExpectCentered(s, 22, "Genauigkeit der Berechnung : Länge +/- 2.5 min, Breite +/- 0.8 min");
}

// The figures below come from an independent computation of the formulas
// (python3 with mpmath, 40 digits), rounded to the screen's decimals by hand.

TEST(QthMenu, DistanceFromTwoLocators) {
  fake::FakeMachine m;
  RunMenuUntilKeysRunOut(m, "3jo40aa\rjo62qm\r");
  const platform::TextScreen& s = m.Screen();
  ExpectCentered(s, 3, " Entfernungsberechnung und Richtungen aus QTH-Kennern ");
  ExpectText(s, 11, 8, "Eigener QTH-Kenner..................................: JO40AA");
  ExpectText(s, 11, 9, "Geografische Länge des eigenen QTH (Grd,min,sek)....: 8:5:0 Ost");
  ExpectText(s, 11, 10, "Geografische Breite des eigenen QTH (Grd,min,sek)...: 50:0:32 Nord");
  ExpectText(s, 11, 11, "QTH Kenner der Gegenstation.........................: JO62QM");
  // Field J and square 6 start at 12 degrees east, Q adds 16 * 5 = 80 minutes and the conversion 5
  // more, giving 13:25.
  ExpectText(s, 11, 12, "Geografische Länge der Gegenstation.................: 13:25:0 Ost");
  ExpectText(s, 11, 13, "Geografische Breite der Gegenstation................: 52:30:32 Nord");
  // 463.4943 km, 51.1064 and 235.2685 degrees.
  ExpectText(s, 11, 14, "Entfernung in km zur Gegenstation...................: 463.49");
  ExpectText(s, 11, 15, "Richtung zur Gegenstation in Grad...................: 51.11");
  // Not the bearing plus 180, which would be 231.11: the great circle crosses the two stations'
  // meridians at different angles.
  ExpectText(s, 11, 16, "Gegenrichtung zur eigenen Station in Grad...........: 235.27");
  ExpectCentered(s, 24, " Ins QTH-Menü mit RETURN  ");
}

// The last case pairs a station with itself, where no direction exists; the screen must then show
// plain zeros.
TEST(QthMenu, DistanceFiguresRoundedNotCut) {
  struct Case {
    const char* keys;
    const char *distance, *bearing, *reverse;
  } cases[] = {
      // 597.8031 km, 289.3293, 102.9995: the reverse bearing rounds up to 103.00.
      {"jo40aa\rio91wm\r", "597.80", "289.33", "103.00"},
      // 334.0095 km: rounding gives 334.01, cutting 334.00.
      {"jo40aa\rjn58td\r", "334.01", "127.25", "309.96"},
      {"jn58td\rjn58td\r", "0.00", "0.00", "0.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    fake::FakeMachine m;
    RunMenuUntilKeysRunOut(m, std::string("3") + c.keys);
    const platform::TextScreen& s = m.Screen();
    ExpectText(s, 11, 14,
               std::string("Entfernung in km zur Gegenstation...................: ") + c.distance);
    ExpectText(s, 11, 15,
               std::string("Richtung zur Gegenstation in Grad...................: ") + c.bearing);
    ExpectText(s, 11, 16,
               std::string("Gegenrichtung zur eigenen Station in Grad...........: ") + c.reverse);
  }
}

TEST(QthMenu, LocatorFromCoordinatesWithSeconds) {
  fake::FakeMachine m;
  // 13 deg 24' 30" E: 30/3600 + 13.4 lands a hair off 24.5 minutes, so the
  // seconds are 30 only when rounded (cutting could show 29).
  RunMenuUntilKeysRunOut(m,
                         "1"
                         "13\r24\r30\r2"
                         "52\r31\r15\r2");
  const platform::TextScreen& s = m.Screen();
  ExpectText(s, 11, 8, "Geografische Länge (dezimal).....................: 13.40833333");
  ExpectText(s, 11, 10, "Geografische Länge (Grad,min,sek)................: 13:24:30 Ost");
  ExpectText(s, 11, 12, "Geografische Breite(dezimal).....................: 52.52083333");
  ExpectText(s, 11, 14, "Geografische Breite (Grad,min,sek)...............: 52:31:15 Nord");
  // 13:24:30 E lies 84.5 minutes into the square that starts at 12 E, and 84.5 / 5 cuts to 16 (Q).
  // 52:31:15 N lies 31.25 minutes into its square, and 31.25 / 2.5 cuts to 12 (M).
  ExpectText(s, 11, 16, "Errechneter QTH-Kenner im Weltsystem.............: JO62QM");
  // Region 2 (north of 40, east); 13.408 E is column pair G, 12.52 N row M,
  // square 3 8, cell F.
  ExpectText(s, 11, 18, "QTH-Kenner im alten System mit Gebietskenner.....: GM38F/2");
}

TEST(QthMenu, DistanceFromTwoCoordinatePairs) {
  fake::FakeMachine m;
  // Own 13 24 30 E, 52 31 15 N; DX 0 7 39 W, 51 30 26 N.
  RunMenuUntilKeysRunOut(m,
                         "4"
                         "13\r24\r30\r2"
                         "52\r31\r15\r2"
                         "0\r7\r39\r1"
                         "51\r30\r26\r2");
  const platform::TextScreen& s = m.Screen();
  ExpectCentered(s, 3, " Entfernungs und Richtungsbestimmung auf dem Großkreis ");
  ExpectText(s, 5, 8, "Geografische Länge eigenes QTH (Grad,min,sek).............: 13:24:30 Ost");
  ExpectText(s, 5, 9, "Geografische Breite eigenes QTH (Grad,min,sek)............: 52:31:15 Nord");
  ExpectText(s, 5, 10, "Eigener QTH-Kenner im Weltsystem..........................: JO62QM");
  ExpectText(s, 5, 11, "Geografische Länge des DX-QTH (Grad,min,sek)..............: 0:7:39 West");
  ExpectText(s, 5, 12, "Geografische Breite des DX-QTH (Grad,min,sek).............: 51:30:26 Nord");
  // 0:7:39 W is 179.8725 degrees from 180 W: field I, square 9, and the remaining 112.35 minutes /
  // 5 cut to 22 (W).
  ExpectText(s, 5, 13, "QTH-Kenner des DX-QTH.....................................: IO91WM");
  // 931.7813 km, 268.4389 and 77.7512 degrees.
  ExpectText(s, 5, 14, "Entfernung zum DX-QTH in km...............................: 931.78");
  ExpectText(s, 5, 15, "Richtung zum DX-QTH in Grad...............................: 268.44");
  ExpectText(s, 5, 16, "Gegenrichtung vom DX-QTH zum eigenen QTH in Grad..........: 77.75");
}

TEST(QthMenu, StationsOnOneMeridian) {
  // 486.4778 km; due south the bearing is 179.99999, due north 0.0000071:
  // 0.00, never 360.00.
  struct Case {
    const char* name;
    // The digits run together on purpose: in "\r252\r" the 2 answers the hemisphere prompt and 52
    // is the next degree number.
    const char* keys;
    const char *bearing, *reverse;
  } cases[] = {
      {"DX due south", "13\r24\r30\r252\r31\r15\r213\r24\r30\r248\r8\r45\r2", "180.00", "0.00"},
      {"DX due north", "13\r24\r30\r248\r8\r45\r213\r24\r30\r252\r31\r15\r2", "0.00", "180.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake::FakeMachine m;
    RunMenuUntilKeysRunOut(m, std::string("4") + c.keys);
    const platform::TextScreen& s = m.Screen();
    // The cases swap the two ends, so the distance is the same in both while the bearings trade
    // places.
    ExpectText(s, 5, 14, "Entfernung zum DX-QTH in km...............................: 486.48");
    ExpectText(
        s, 5, 15,
        std::string("Richtung zum DX-QTH in Grad...............................: ") + c.bearing);
    ExpectText(
        s, 5, 16,
        std::string("Gegenrichtung vom DX-QTH zum eigenen QTH in Grad..........: ") + c.reverse);
  }
}

TEST(QthMenu, ContestAddsUpAndStartsAgainFromZero) {
  // From JO40AA: JO62QM 463.4943 km, IO91WM 597.8031 km, JN58TD 334.0095 km;
  // the three together 1395.3069 km.
  const std::string threeDx =
      "5jo40aa\r"
      "jo62qm\r\r"
      "io91wm\rx"
      "jn58td\r";
  const std::string sumLine = "  Summe der Entfernungen ------------->  ";
  {
    SCOPED_TRACE("three DX locators");
    fake::FakeMachine m;
    RunMenuUntilKeysRunOut(m, threeDx);
    // Row 10 shows the latest DX station alone, row 13 the running total.
    ExpectText(m.Screen(), 17, 10, "Entfernung (QRB) zum DX-QTH  JN58TD....:  334.01");
    // The sum is kept at full precision. Adding the rounded figures 463.49, 597.80 and 334.01
    // would give 1395.30.
    ExpectText(m.Screen(), 17, 13, sumLine + "1395.31");
  }
  {
    SCOPED_TRACE("'1' ends the contest; the next one starts from 0");
    fake::FakeMachine m;
    RunMenuUntilKeysRunOut(m, threeDx +
                                  "1"
                                  "5jo40aa\r"
                                  "io91wm\r");
    // A total carried over from the first contest would show 1993.11.
    ExpectText(m.Screen(), 17, 13, sumLine + "597.80");
  }
  {
    SCOPED_TRACE("leaving and re-entering the menu");
    fake::FakeMachine m;
    m.console.Keys(threeDx +
                   "1"
                   "0");
    QthMenu(m.program);
    EXPECT_TRUE(m.console.ScriptDone());
    // The same machine is used again, so a total that outlived the first QthMenu call would show
    // up here as 1858.80.
    RunMenuUntilKeysRunOut(m,
                           "5jo40aa\r"
                           "jo62qm\r");
    ExpectText(m.Screen(), 17, 13, sumLine + "463.49");
  }
}

}  // namespace
}  // namespace locator
