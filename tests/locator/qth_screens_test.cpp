/*
 * Tests the QTH entry and result screens one function at a time, with a FakeMachine for input and
 * display and a QthState that carries the data between them. EnterCoordinates and the two locator
 * entries fill the state, ComputeDistanceAndBearings works on it in place, and ContestStep adds
 * the distance of the current DX station to a sum kept there. The order matters: the own station
 * is entered before the DX station, and ContestStep needs both. Where a test ends in
 * fake::OutOfKeys, the script was cut short so that a half-filled screen can be examined.
 */
#include "locator/qth_screens.h"

#include <gtest/gtest.h>

#include <cmath>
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

// Reads the attribute from the screen after switching to the inverse colours, so the tests do not
// depend on a fixed colour value. It leaves the machine in normal colours, whatever was set
// before; the tests call it before the first screen is drawn.
uint8_t InverseAttribute(fake::FakeMachine& m) {
  shell::InverseColors(m.program);
  const uint8_t attr = m.Screen().Attribute();
  shell::NormalColors(m.program);
  return attr;
}

// The keys of one coordinate entry: six numbers and the two hemisphere digits.
std::string CoordinateKeys(const std::string& lonDeg, const std::string& lonMin,
                           const std::string& lonSec, char west, const std::string& latDeg,
                           const std::string& latMin, const std::string& latSec, char south) {
  // The hemisphere digits get no Return because the prompt takes them as soon as they are pressed.
  return lonDeg + "\r" + lonMin + "\r" + lonSec + "\r" + west + latDeg + "\r" + latMin + "\r" +
         latSec + "\r" + south;
}

// All coordinate prompts are 38 characters long: centred, they start at
// column 22 and the field at column 61.
constexpr int kPromptColumn = 22;
// 38 characters on an 80-column row leave 21 on either side, so the prompt fills columns 22 to 59.
// Column 60 is a blank and the input follows at 61.
constexpr int kFieldColumn = 61;

// The whole part of a number must lie in 0 to 179 for degrees of longitude, 0 to 89 for degrees of
// latitude, and 0 to 59 for minutes and seconds.
TEST(EnterCoordinates, NumbersOutsideTheirRangeAreAskedAgain) {
  struct Case {
    const char* name;
    std::string keys;
    long double lonDeg, lonMin, lonSec, latDeg, latMin, latSec;
  };
  // An argument such as "180\r179" holds a refused entry and its repetition at the same prompt.
  // The hemisphere answers are 2 throughout, so the stored numbers keep the sign they were typed
  // with.
  const Case cases[] = {
      {"in range", CoordinateKeys("179", "59", "59", '2', "89", "59", "59", '2'), 179, 59, 59, 89,
       59, 59},
      {"longitude 180 refused", CoordinateKeys("180\r179", "0", "0", '2', "0", "0", "0", '2'), 179,
       0, 0, 0, 0, 0},
      {"latitude 90 refused", CoordinateKeys("0", "0", "0", '2', "90\r89", "0", "0", '2'), 0, 0, 0,
       89, 0, 0},
      {"minutes and seconds 60 refused",
       CoordinateKeys("1", "60\r2", "60\r3", '2', "4", "60\r5", "60\r6", '2'), 1, 2, 3, 4, 5, 6},
      {"negative numbers refused",
       CoordinateKeys("-1\r1", "-5\r5", "0", '2', "-1\r2", "0", "0", '2'), 1, 5, 0, 2, 0, 0},
      // The three-character field ends 179.5 at 179, which the range takes.
      {"179.5 typed", CoordinateKeys("179.5", "0", "0", '2', "0", "0", "0", '2'), 179, 0, 0, 0, 0,
       0},
      {"fractions are kept", CoordinateKeys("9.5", "0", "0", '2', ".5", "0", "0", '2'), 9.5, 0, 0,
       0.5, 0, 0},
      // Only the whole part is tested: -.5 has the whole part 0.
      {"whole part of -.5 is in range", CoordinateKeys("-.5", "0", "0", '2', "0", "0", "0", '2'),
       -0.5, 0, 0, 0, 0, 0},
      {"empty fields count as 0", CoordinateKeys("", "", "", '2', "", "", "", '2'), 0, 0, 0, 0, 0,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake::FakeMachine m;
    QthState s;
    m.console.Keys(c.keys);
    EnterCoordinates(m.program, s);
    // If a value meant to be refused were accepted, its repetition would go to the next prompt and
    // the rest of the script would be out of step.
    EXPECT_TRUE(m.console.ScriptDone());
    // Exact comparison works because the whole numbers and the halves used here have exact binary
    // representations.
    EXPECT_EQ(s.lonDeg, c.lonDeg);
    EXPECT_EQ(s.lonMin, c.lonMin);
    EXPECT_EQ(s.lonSec, c.lonSec);
    EXPECT_EQ(s.latDeg, c.latDeg);
    EXPECT_EQ(s.latMin, c.latMin);
    EXPECT_EQ(s.latSec, c.latSec);
  }
}

TEST(EnterCoordinates, OnlyAnswerOneMeansWestOrSouth) {
  struct Case {
    const char* name;
    std::string west, south;
    long double lon, lat;
  };
  // In "31" and "32" the 3 is passed over and the prompt goes on waiting, so the second digit
  // decides.
  const Case cases[] = {
      {"1 and 1: west and south", "1", "1", -7.5L, -50.25L},
      {"2 and 2: east and north", "2", "2", 7.5L, 50.25L},
      {"0 and 0: east and north", "0", "0", 7.5L, 50.25L},
      {"3 is not an answer", "31", "32", -7.5L, 50.25L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake::FakeMachine m;
    QthState s;
    // 7 degrees 30 minutes is 7.5, and 50 degrees 15 minutes is 50.25.
    m.console.Keys("7\r30\r0\r" + c.west + "50\r15\r0\r" + c.south);
    EnterCoordinates(m.program, s);
    EXPECT_TRUE(m.console.ScriptDone());
    EXPECT_DOUBLE_EQ(static_cast<double>(s.lon), static_cast<double>(c.lon));
    EXPECT_DOUBLE_EQ(static_cast<double>(s.lat), static_cast<double>(c.lat));
    // All three numbers of a coordinate change sign together.
    EXPECT_EQ(s.lonDeg < 0, c.lon < 0);
    EXPECT_EQ(s.lonMin < 0, c.lon < 0);
    // The seconds are 0, and -0.0 < 0 is false, so a comparison could not see the change of sign;
    // signbit can.
    EXPECT_EQ(std::signbit(s.lonSec), c.lon < 0);
    EXPECT_EQ(s.latMin < 0, c.lat < 0);
  }
}

TEST(EnterCoordinates, ScreenOfTheOwnAndTheDxEntry) {
  fake::FakeMachine m;
  QthState s;
  const uint8_t inverse = InverseAttribute(m);
  // Stop at the south answer, before the screen is cleared.
  m.console.Keys(
      "7\r30\r0\r1"
      "50\r15\r0\r");
  // The fourth number prompt onwards is answered up to the seconds of latitude; the missing
  // hemisphere digit stops the run at row 21.
  EXPECT_THROW(EnterCoordinates(m.program, s), fake::OutOfKeys);
  const platform::TextScreen& screen = m.Screen();
  ExpectCentered(screen, 3, " Eingabe der eigenen geogr Koordinaten ");
  // Column 22 lies inside the centred title, so this tests the title's colour.
  EXPECT_EQ(fake::AttrAt(screen, 22, 3), inverse);
  ExpectText(screen, kPromptColumn, 7, "Geografische Länge eingeben  1. Grad   7");
  ExpectText(screen, kPromptColumn, 9, "                             2. Min    30");
  ExpectText(screen, kPromptColumn, 11, "                             3. Sek    0");
  ExpectText(screen, kPromptColumn, 13, "Westliche Länge (1) oder Ost (2).....: 1");
  ExpectText(screen, kPromptColumn, 15, "Geografische Breite eingeben 1. Grad   50");
  ExpectText(screen, kPromptColumn, 17, "                             2. Min    15");
  ExpectText(screen, kPromptColumn, 19, "                             3.Sek     0");
  ExpectText(screen, kPromptColumn, 21, "Südhalbkugel (1) Nord (2).........:   ");
  // The prompt is padded to the common width, so the cursor waits at the same column as for the
  // other fields.
  EXPECT_EQ(screen.WhereX(), kFieldColumn);
  EXPECT_EQ(screen.WhereY(), 21);
  EXPECT_EQ(fake::RowText(screen, 24).substr(0, 3), "╚");
  // The entry is counted although its last question is still open; the count does not wait for a
  // completed screen.
  EXPECT_EQ(s.entryCount, 1);

  // The second call on the same state asks for the DX station, as its title shows. The keys end
  // before the first latitude number, which keeps this screen from being cleared too.
  m.console.Keys("1\r2\r3\r2");
  EXPECT_THROW(EnterCoordinates(m.program, s), fake::OutOfKeys);
  EXPECT_EQ(s.entryCount, 2);
  ExpectCentered(m.Screen(), 3, " Eingabe der geogr Koordinaten des DX-QTH ");
  ExpectText(m.Screen(), kPromptColumn, 13, "Westliche Länge (1) oder Ost (2).....: 2");
}

TEST(EnterCoordinates, TheScreenIsClearedAfterTheLastAnswer) {
  fake::FakeMachine m;
  QthState s;
  m.console.Keys(CoordinateKeys("1", "2", "3", '2', "4", "5", "6", '2'));
  EnterCoordinates(m.program, s);
  // The frame and the title go as well: the loop expects blanks across the full width of all 25
  // rows.
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(fake::RowText(m.Screen(), row), std::string(80, ' ')) << "row " << row;
  }
}

TEST(EnterLocator, InvalidLocatorsAreAskedAgainAndStoredInCapitals) {
  struct Case {
    const char* name;
    std::string keys;
  };
  // The last entry of each script is the valid one. The refused ones fail on length, on a letter
  // beyond R or X, or on a letter and a digit in each other's place. "Jo40aA" shows that mixed
  // case is accepted.
  const Case cases[] = {
      {"valid at once", "jo40aa\r"},
      {"too short", "jo40a\rjo40aa\r"},
      {"empty", "\rjo40aa\r"},
      {"field letter beyond R", "so40aa\rjo40aa\r"},
      {"letter in a square position", "joa0aa\rjo40aa\r"},
      {"subsquare letter beyond X", "jo40ya\rjo40aa\r"},
      {"several in a row", "jo40\rjo40az\r1o40aa\rJo40aA\r"},
  };
  // The state holds the position of the screen conversion, 8:05 E for JO40AA, and not the
  // subsquare's centre at 8:02:30 E.
  const long double lon = LocatorToLongitude("JO40AA");
  const long double lat = LocatorToLatitude("JO40AA");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake::FakeMachine m;
    QthState s;
    m.console.Keys(c.keys);
    EnterOwnLocator(m.program, s);
    EXPECT_TRUE(m.console.ScriptDone());
    EXPECT_EQ(s.ownLocator, "JO40AA");
    EXPECT_EQ(s.ownLon, lon);
    EXPECT_EQ(s.ownLat, lat);
    // The entry stores the position twice. ComputeDistanceAndBearings leaves ownLon and ownLat
    // holding the other station, so code that runs after it cannot take those two for the own
    // position.
    EXPECT_EQ(s.ownLonCopy, lon);
    EXPECT_EQ(s.ownLatCopy, lat);
  }
}

TEST(EnterLocator, OwnAndDxScreens) {
  fake::FakeMachine m;
  QthState s;
  const uint8_t inverse = InverseAttribute(m);
  m.console.Keys("jo40aa\r");
  EnterOwnLocator(m.program, s);
  ExpectCentered(m.Screen(), 3, "QTH-Kenner eingeben ");
  EXPECT_EQ(fake::AttrAt(m.Screen(), 31, 3), inverse);
  // The typed text stays as typed on the screen.
  ExpectText(m.Screen(), 14, 10, " Ihren QTH-Kenner im Weltsystem, 6 stellig eingeben ! jo40aa");
  EXPECT_EQ(fake::RowText(m.Screen(), 1).substr(0, 3), "╔");

  // "in78" is too short and is asked again before the valid locator is taken.
  m.console.Keys("in78\rio91wm\r");
  EnterDxLocator(m.program, s);
  EXPECT_TRUE(m.console.ScriptDone());
  ExpectCentered(m.Screen(), 3, "DX-QTH-Kenner eingeben ");
  ExpectText(m.Screen(), 16, 10, " DX QTH-Kenner im Weltsystem, 6 stellig eingeben ! io91wm");
  EXPECT_EQ(s.dxLocator, "IO91WM");
  EXPECT_EQ(s.dxLon, LocatorToLongitude("IO91WM"));
  EXPECT_EQ(s.dxLat, LocatorToLatitude("IO91WM"));
  EXPECT_EQ(s.dxLonCopy, s.dxLon);
  EXPECT_EQ(s.dxLatCopy, s.dxLat);
  EXPECT_EQ(s.ownLocator, "JO40AA");  // untouched
}

TEST(ComputeDistanceAndBearings, FillsTheResultsAndLeavesTheEndsSwapped) {
  QthState s;
  // Both the working fields and their copies are set, as a locator entry would leave them.
  s.ownLon = s.ownLonCopy = 8.0L;
  s.ownLat = s.ownLatCopy = 50.0L;
  s.dxLon = s.dxLonCopy = -74.0L;
  s.dxLat = s.dxLatCopy = 40.7L;
  const DistanceBearing expected = ComputeDistanceAndBearings(8.0L, 50.0L, -74.0L, 40.7L);
  // This overload changes its argument; the one above takes plain numbers and returns its results.
  // Calling it twice on the same state would compute the second time from the other end.
  ComputeDistanceAndBearings(s);
  EXPECT_EQ(s.angle, expected.angle);
  EXPECT_EQ(s.distance, expected.distance);
  EXPECT_EQ(s.bearing, expected.bearing);
  EXPECT_EQ(s.reverseBearing, expected.reverseBearing);
  EXPECT_EQ(s.ownLon, -74.0L);
  EXPECT_EQ(s.ownLat, 40.7L);
  EXPECT_EQ(s.dxLon, 8.0L);
  EXPECT_EQ(s.dxLat, 50.0L);
}

TEST(ContestStep, RunningSumAndTheAnswer) {
  fake::FakeMachine m;
  QthState s;
  const uint8_t inverse = InverseAttribute(m);
  // The own locator is entered once and serves for all the steps below.
  m.console.Keys("jo40aa\r");
  EnterOwnLocator(m.program, s);

  struct Step {
    const char* dx;
    std::string key;
    int answer;
  };
  // A digit key is returned as its value, as 7 shows; Return, a letter and a function key give 0.
  // Of the answers tried here, 1 alone resets the sum.
  const Step steps[] = {
      {"jo62qm", "\r", 0},
      {"io91wm", "x", 0},
      {"jn58td", fake::F(1), 0},  // an extended key is taken whole
      {"kp20le", "7", 7},
  };
  long double sum = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.dx);
    m.console.Keys(std::string(step.dx) + "\r" + step.key);
    EnterDxLocator(m.program, s);
    // The state keeps its text in the code page of the screen, while the expected strings are
    // UTF-8.
    const std::string dx = platform::CpToUtf8(s.dxLocator);
    const long double d =
        GreatCircleDistance(s.ownLon, s.ownLat, LocatorToLongitude(dx), LocatorToLatitude(dx))
            .distance;
    // Guards the test itself: with distances near zero, a sum that was never added up would go
    // unnoticed.
    ASSERT_GT(d, 100.0L);
    // Added unrounded, so the expected total is rounded once, when it is printed.
    sum += d;
    EXPECT_EQ(ContestStep(m.program, s), step.answer);
    EXPECT_TRUE(m.console.ScriptDone());
    const platform::TextScreen& screen = m.Screen();
    ExpectText(screen, 17, 10,
               "Entfernung (QRB) zum DX-QTH  " + dx + "....:  " + shell::FormatFixed(d, 0, 2));
    ExpectText(screen, 17, 13,
               "  Summe der Entfernungen ------------->  " + shell::FormatFixed(sum, 0, 2));
    // The total stands out in inverse colours; the line with the single distance must not.
    EXPECT_EQ(fake::AttrAt(screen, 17, 13), inverse);
    EXPECT_NE(fake::AttrAt(screen, 17, 10), inverse);
    ExpectCentered(screen, 3, " Contest Abrechnung QQ0QQ ");
    EXPECT_EQ(fake::AttrAt(screen, 28, 3), inverse);
    ExpectCentered(screen, 24, " Weiter mit Return. Ins Hauptmenü mit 1 ");
    EXPECT_EQ(fake::RowText(screen, 2).substr(0, 3), "║");
  }

  // '1' ends the contest and starts the next one from 0.
  m.console.Keys("jo40aa\r1");
  // The DX station is the own one, so the step adds 0 km and the total on the screen stays what it
  // was.
  EnterDxLocator(m.program, s);
  EXPECT_EQ(ContestStep(m.program, s), 1);
  // The reset comes after the drawing: the state already holds 0 while row 13 still shows the
  // final total of the contest that has just ended.
  EXPECT_EQ(s.contestSum, 0.0L);
  ExpectText(m.Screen(), 17, 10, "Entfernung (QRB) zum DX-QTH  JO40AA....:  0.00");
  ExpectText(m.Screen(), 17, 13,
             "  Summe der Entfernungen ------------->  " + shell::FormatFixed(sum, 0, 2));
}

TEST(BackToQthMenu, WaitsForAnyKeyWithTheCursorHidden) {
  // Return, a blank and an arrow key stand for the kinds of key; the last is an extended key and
  // must be taken whole, or the script would not be done.
  for (const std::string& key : {std::string("\r"), std::string(" "), fake::kDown}) {
    fake::FakeMachine m;
    m.console.Keys(key);
    BackToQthMenu(m.program);
    EXPECT_TRUE(m.console.ScriptDone());
    ExpectCentered(m.Screen(), 24, " Ins QTH-Menü mit RETURN  ");
    // The cursor is visible again once the key has been read.
    EXPECT_EQ(m.Screen().Cursor(), platform::CursorShape::Block);
  }
  fake::FakeMachine m;
  // With no key queued the call breaks off in the middle of its wait, which makes the hidden
  // cursor observable.
  EXPECT_THROW(BackToQthMenu(m.program), fake::OutOfKeys);
  EXPECT_EQ(m.Screen().Cursor(), platform::CursorShape::Hidden);
}

}  // namespace
}  // namespace locator
