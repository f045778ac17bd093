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

std::string Fixed(long double value, int decimals) {
  return shell::FormatFixed(value, 0, decimals);
}

// Runs the menu until it waits for a key the script lacks: the screen then
// shows what the operator sees at that point.
void RunMenuUntilKeysRunOut(fake::FakeMachine& m, const std::string& keys) {
  m.console.Keys(keys);
  EXPECT_THROW(QthMenu(m.program), fake::OutOfKeys);
}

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
  int row = 7;
  for (const char* item : items) {
    ExpectText(s, 10, row, item);
    row += 2;
  }
  ExpectCentered(s, 22, "Bitte wählen Sie ? ");
}

TEST(QthMenu, LayoutAndLeaving) {
  fake::FakeMachine m;
  // Keys that are no item are ignored.
  m.console.Keys("9x" + fake::F(3) + "0");
  QthMenu(m.program);
  EXPECT_TRUE(m.console.ScriptDone());
  ExpectQthMenu(m.Screen());
  for (int row : {8, 10, 12, 14, 16, 18, 19, 20}) {
    EXPECT_EQ(TextAt(m.Screen(), 2, row, 78), std::string(78, ' ')) << "row " << row;
  }
}

TEST(QthMenu, MouseMarksTheItemRowsAndIgnoresClicksBetweenThem) {
  fake::FakeMachine m;
  m.console.SetMouseSupport(true);
  m.program.MouseEnabled = true;
  m.console.SetIdlePollLimit(50);
  m.console.MouseAt(40, 12, 1);
  EXPECT_THROW(QthMenu(m.program), fake::OutOfKeys);
  for (int row = 7; row <= 17; ++row) EXPECT_EQ(fake::CharAt(m.Screen(), 70, row), 178) << row;
  ExpectCentered(m.Screen(), 22, "Wahl mit linker Maustaste");
}

TEST(QthMenu, MouseChoiceAndBack) {
  fake::FakeMachine m;
  m.console.SetMouseSupport(true);
  m.program.MouseEnabled = true;
  // Row 11 is item 3, row 17 item 0; the keys fill the entry and result screens.
  m.console.MouseAt(40, 11, 1);
  m.console.Keys("jo40aa\rjo62qm\r ");
  m.console.MouseAt(40, 17, 1);
  QthMenu(m.program);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_TRUE(m.program.MouseEnabled);
  // The mark takes the cell of the item's digit.
  ExpectText(m.Screen(), 10, 17, "Ins Hauptmenü..............................................(▓)");
}

TEST(QthMenu, EveryResultScreenReturnsToTheMenu) {
  struct Case {
    const char* name;
    std::string keys;
  };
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
  ExpectText(s, 11, 10, "Geografische Länge (Grad,min,sek)................: 0:30:0 West");
  ExpectText(s, 11, 12, "Geografische Breite(dezimal).....................: -0.33333333");
  ExpectText(s, 11, 14, "Geografische Breite (Grad,min,sek)...............: 0:20:0 Süd");
  ExpectText(s, 11, 16, "Errechneter QTH-Kenner im Weltsystem.............: II99SQ");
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
  ExpectText(s, 11, 11, "Geografische Breite (Grad,min,sek)...............: 50:0:32 Nord");
  ExpectText(s, 11, 13, "Geografische Länge dezimal.......................:  8.08333333");
  ExpectText(s, 11, 15, "Geografische Breite dezimal......................:  50.008888889");
  ExpectCentered(s, 22, "Genauigkeit der Berechnung : Länge +/- 2.5 min, Breite +/- 0.8 min");
}

TEST(QthMenu, DistanceFromTwoLocators) {
  fake::FakeMachine m;
  RunMenuUntilKeysRunOut(m, "3jo40aa\rjo62qm\r");
  const DistanceBearing r =
      ComputeDistanceAndBearings(LocatorToLongitude("JO40AA"), LocatorToLatitude("JO40AA"),
                                 LocatorToLongitude("JO62QM"), LocatorToLatitude("JO62QM"));
  // Frankfurt area to Berlin: north-east, some 400 km.
  ASSERT_GT(r.distance, 350.0L);
  ASSERT_LT(r.distance, 500.0L);
  const platform::TextScreen& s = m.Screen();
  ExpectCentered(s, 3, " Entfernungsberechnung und Richtungen aus QTH-Kennern ");
  ExpectText(s, 11, 8, "Eigener QTH-Kenner..................................: JO40AA");
  ExpectText(s, 11, 9, "Geografische Länge des eigenen QTH (Grd,min,sek)....: 8:5:0 Ost");
  ExpectText(s, 11, 10, "Geografische Breite des eigenen QTH (Grd,min,sek)...: 50:0:32 Nord");
  ExpectText(s, 11, 11, "QTH Kenner der Gegenstation.........................: JO62QM");
  ExpectText(s, 11, 12, "Geografische Länge der Gegenstation.................: 13:25:0 Ost");
  ExpectText(s, 11, 13, "Geografische Breite der Gegenstation................: 52:30:32 Nord");
  ExpectText(s, 11, 14,
             "Entfernung in km zur Gegenstation...................: " + Fixed(r.distance, 2));
  ExpectText(s, 11, 15,
             "Richtung zur Gegenstation in Grad...................: " + Fixed(r.bearing, 2));
  ExpectText(s, 11, 16,
             "Gegenrichtung zur eigenen Station in Grad...........: " + Fixed(r.reverseBearing, 2));
  ExpectCentered(s, 24, " Ins QTH-Menü mit RETURN  ");
}

TEST(QthMenu, DistanceFromTwoCoordinatePairs) {
  fake::FakeMachine m;
  // Own 13 deg 24 min E, 52 deg 31 min N; DX 0 deg 7 min W, 51 deg 30 min N.
  RunMenuUntilKeysRunOut(m,
                         "4"
                         "13\r24\r0\r2"
                         "52\r31\r0\r2"
                         "0\r7\r0\r1"
                         "51\r30\r0\r2");
  const long double ownLon = 13.0L + 24.0L / 60;
  const long double ownLat = 52.0L + 31.0L / 60;
  const long double dxLon = -7.0L / 60;
  const long double dxLat = 51.5L;
  const DistanceBearing r = ComputeDistanceAndBearings(ownLon, ownLat, dxLon, dxLat);
  // Berlin to London: west, some 930 km.
  ASSERT_GT(r.distance, 900.0L);
  ASSERT_LT(r.distance, 960.0L);
  const platform::TextScreen& s = m.Screen();
  ExpectCentered(s, 3, " Entfernungs und Richtungsbestimmung auf dem Großkreis ");
  ExpectText(s, 5, 8, "Geografische Länge eigenes QTH (Grad,min,sek).............: 13:24:0 Ost");
  ExpectText(s, 5, 9, "Geografische Breite eigenes QTH (Grad,min,sek)............: 52:31:0 Nord");
  ExpectText(s, 5, 10, "Eigener QTH-Kenner im Weltsystem..........................: JO62QM");
  ExpectText(s, 5, 11, "Geografische Länge des DX-QTH (Grad,min,sek)..............: 0:7:0 West");
  ExpectText(s, 5, 12, "Geografische Breite des DX-QTH (Grad,min,sek).............: 51:30:0 Nord");
  ExpectText(s, 5, 13, "QTH-Kenner des DX-QTH.....................................: IO91WM");
  ExpectText(s, 5, 14,
             "Entfernung zum DX-QTH in km...............................: " + Fixed(r.distance, 2));
  ExpectText(s, 5, 15,
             "Richtung zum DX-QTH in Grad...............................: " + Fixed(r.bearing, 2));
  ExpectText(
      s, 5, 16,
      "Gegenrichtung vom DX-QTH zum eigenen QTH in Grad..........: " + Fixed(r.reverseBearing, 2));
}

// Row 13 of the contest screen: the running sum.
std::string SumLine(long double sum) {
  return "  Summe der Entfernungen ------------->  " + Fixed(sum, 2);
}

long double Distance(const char* own, const char* dx) {
  return GreatCircleDistance(LocatorToLongitude(own), LocatorToLatitude(own),
                             LocatorToLongitude(dx), LocatorToLatitude(dx))
      .distance;
}

TEST(QthMenu, ContestAddsUpAndStartsAgainFromZero) {
  const long double d1 = Distance("JO40AA", "JO62QM");
  const long double d2 = Distance("JO40AA", "IO91WM");
  const long double d3 = Distance("JO40AA", "JN58TD");
  const std::string threeDx =
      "5jo40aa\r"
      "jo62qm\r\r"
      "io91wm\rx"
      "jn58td\r";
  {
    SCOPED_TRACE("three DX locators");
    fake::FakeMachine m;
    RunMenuUntilKeysRunOut(m, threeDx);
    ExpectText(m.Screen(), 17, 10, "Entfernung (QRB) zum DX-QTH  JN58TD....:  " + Fixed(d3, 2));
    ExpectText(m.Screen(), 17, 13, SumLine(d1 + d2 + d3));
  }
  {
    SCOPED_TRACE("'1' ends the contest; the next one starts from 0");
    fake::FakeMachine m;
    RunMenuUntilKeysRunOut(m, threeDx +
                                  "1"
                                  "5jo40aa\r"
                                  "io91wm\r");
    ExpectText(m.Screen(), 17, 13, SumLine(d2));
  }
  {
    SCOPED_TRACE("leaving and re-entering the menu");
    fake::FakeMachine m;
    m.console.Keys(threeDx +
                   "1"
                   "0");
    QthMenu(m.program);
    EXPECT_TRUE(m.console.ScriptDone());
    RunMenuUntilKeysRunOut(m,
                           "5jo40aa\r"
                           "jo62qm\r");
    ExpectText(m.Screen(), 17, 13, SumLine(d1));
  }
}

}  // namespace
}  // namespace locator
