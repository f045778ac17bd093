/*
 * Asks for station positions, as locators or as signed coordinates, and shows the locators,
 * distances and bearings computed from them. Everything passes through the QthState: an entry
 * function fills it and a show or contest function then reads it, so the entry has to come first.
 * Each station has a working position and a copy, set together. ComputeDistanceAndBearings leaves
 * the working positions exchanged, while ContestStep does not touch them.
 */
#include "locator/qth_screens.h"

#include <cmath>
#include <string_view>

#include "locator/distance_bearing.h"
#include "locator/locator_conversions.h"
#include "platform/cp437.h"
#include "shell/input_fields.h"
#include "shell/locator_entry.h"
#include "shell/number_format.h"
#include "shell/screen.h"

namespace locator {
namespace {

using shell::Program;

constexpr int kTitleRow = 3;
// One digit serves both questions, west for the longitude and south for the latitude; other
// answers leave the numbers positive.
constexpr int kWestOrSouth = 1;

// Asks again on the same row until the whole part lies in 0..highest;
// a fraction is kept.
long double readBounded(Program& p, std::string_view prompt, int row, int maxLength, int highest) {
  // Only the whole part is tested: with highest = 59, 59.5 is taken and 60 is asked for again.
  return shell::ReadAcceptedNumber(
      p, prompt, row, maxLength, [highest](double v) { return shell::WholePartIn(v, 0, highest); });
}

int16_t readEchoedAnswer(Program& p, std::string_view prompt, int row) {
  shell::WriteCentered(p, prompt, row);
  const int answer = shell::ReadMenuDigit(p, 2);
  shell::Write(p, std::string(1, static_cast<char>('0' + answer)));
  return static_cast<int16_t>(answer);
}

void writeLine(Program& p, int column, int row, std::string_view label, std::string_view value) {
  shell::WriteAt(p, column, row, std::string(label) + std::string(value));
}

std::string fixed(long double value, int decimals) {
  return shell::FormatFixed(value, 0, decimals);
}

// A working position together with the copy the reverse bearing swaps with.
void setOwnPosition(QthState& s, long double lon, long double lat) {
  s.ownLon = s.ownLonCopy = lon;
  s.ownLat = s.ownLatCopy = lat;
}

// Position and copy have to change together: ComputeDistanceAndBearings refills the working
// positions from the copies, so a stale copy would bring back an earlier station.
void setDxPosition(QthState& s, long double lon, long double lat) {
  s.dxLon = s.dxLonCopy = lon;
  s.dxLat = s.dxLatCopy = lat;
}

}  // namespace

// The position is the one the QTH screens show, not the centre of the subsquare: JN58TD gives
// longitude 11.6667 (11:40:0) and latitude 48.1339 (48:8:2).
void EnterOwnLocator(Program& p, QthState& s) {
  s.ownLocator = shell::EnterWorldLocator(p, "QTH-Kenner eingeben ",
                                          "Ihren QTH-Kenner im Weltsystem, 6 stellig eingeben !");
  setOwnPosition(s, LocatorToLongitude(s.ownLocator), LocatorToLatitude(s.ownLocator));
}

// Leaves the own station alone, so the contest can call it once per contact against the same own
// position.
void EnterDxLocator(Program& p, QthState& s) {
  s.dxLocator = shell::EnterWorldLocator(p, "DX-QTH-Kenner eingeben ",
                                         "DX QTH-Kenner im Weltsystem, 6 stellig eingeben !");
  setDxPosition(s, LocatorToLongitude(s.dxLocator), LocatorToLatitude(s.dxLocator));
}

// Fills only the typed parts and lon/lat; the caller has to move them to the own or DX position
// before the next call overwrites them. The counter is raised first, so after a reset to 0 the
// first call asks for the own station and later ones for the DX.
void EnterCoordinates(Program& p, QthState& s) {
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  ++s.entryCount;
  shell::InverseColors(p);
  shell::WriteCentered(p,
                       s.entryCount <= 1 ? " Eingabe der eigenen geogr Koordinaten "
                                         : " Eingabe der geogr Koordinaten des DX-QTH ",
                       kTitleRow);
  shell::NormalColors(p);
  s.answer = 0;

  s.lonDeg = readBounded(p, "Geografische Länge eingeben  1. Grad  "_cp, 7, 3, 179);
  s.lonMin = readBounded(p, "                             2. Min   ", 9, 2, 59);
  s.lonSec = readBounded(p, "                             3. Sek   ", 11, 2, 59);
  s.answer = readEchoedAnswer(p, "Westliche Länge (1) oder Ost (2).....:"_cp, 13);
  // 0 counts as east, like 2.
  if (s.answer == kWestOrSouth) {
    // All three parts take the sign, as the sum below and CoordinatesToLocator both expect. 7
    // degrees 30 minutes west becomes -7 and -30, so lon = -7.5; with the degrees alone negated it
    // would be -6.5.
    s.lonDeg = -s.lonDeg;
    s.lonMin = -s.lonMin;
    s.lonSec = -s.lonSec;
  }
  s.lon = s.lonSec / 3600 + (s.lonDeg + s.lonMin / 60);

  s.latDeg = readBounded(p, "Geografische Breite eingeben 1. Grad  ", 15, 2, 89);
  s.latMin = readBounded(p, "                             2. Min   ", 17, 2, 59);
  s.latSec = readBounded(p, "                             3.Sek    ", 19, 2, 59);
  s.answer = readEchoedAnswer(p, "Südhalbkugel (1) Nord (2).........:   "_cp, 21);
  shell::ClearScreen(p);
  if (s.answer == kWestOrSouth) {
    // The minutes and seconds carry the sign where the degrees are 0: 0 degrees 30 minutes south
    // gives lat = -0.5.
    s.latDeg = -s.latDeg;
    s.latMin = -s.latMin;
    s.latSec = -s.latSec;
  }
  s.lat = s.latSec / 3600 + (s.latDeg + s.latMin / 60);
}

// Works on the working positions and leaves them exchanged, own holding the DX and the reverse. A
// second call without new positions therefore computes from the DX side, and leaves them exchanged
// again instead of restoring them.
void ComputeDistanceAndBearings(QthState& s) {
  const DistanceBearing result = ComputeDistanceAndBearings(s.ownLon, s.ownLat, s.dxLon, s.dxLat);
  s.angle = result.angle;
  s.distance = result.distance;
  s.bearing = result.bearing;
  s.reverseBearing = result.reverseBearing;
  // Taken from the copies, which stay unchanged, so no assignment here destroys a value that a
  // later one needs.
  s.ownLon = s.dxLonCopy;
  s.ownLat = s.dxLatCopy;
  s.dxLat = s.ownLatCopy;
  s.dxLon = s.ownLonCopy;
}

void ShowLocatorFromCoordinates(Program& p, QthState& s) {
  // Needs the signed parts, not the decimal values: 11 39 0 east and 48 8 0 north give JN58TD.
  s.ownLocator = CoordinatesToLocator(s.lonDeg, s.lonMin, s.lonSec, s.latDeg, s.latMin, s.latSec);
  // Outside the old system's area this is the text "Nicht def.", which is shown like a locator.
  // The position 11.65, 48.1333 gives FI69F/2.
  s.oldLocator = OldSystemLocator(s.lon, s.lat);
  shell::OpenTitledScreen(p, " QTH-Kennerberechnung aus geogr Koordinaten", kTitleRow);
  constexpr int kColumn = 11;
  writeLine(p, kColumn, 8, "Geografische Länge (dezimal).....................: "_cp,
            fixed(s.lon, 8));
  writeLine(p, kColumn, 10, "Geografische Länge (Grad,min,sek)................: "_cp,
            FormatDms(s.lon, kLongitudeKind));
  writeLine(p, kColumn, 12, "Geografische Breite(dezimal).....................: ", fixed(s.lat, 8));
  writeLine(p, kColumn, 14,
            "Geografische Breite (Grad,min,sek)...............: ", FormatDms(s.lat, kLatitudeKind));
  writeLine(p, kColumn, 16, "Errechneter QTH-Kenner im Weltsystem.............: ", s.ownLocator);
  writeLine(p, kColumn, 18, "QTH-Kenner im alten System mit Gebietskenner.....: ", s.oldLocator);
  BackToQthMenu(p);
}

void ShowCoordinatesFromLocator(Program& p, QthState& s) {
  s.lon = LocatorToLongitude(s.ownLocator);
  s.lat = LocatorToLatitude(s.ownLocator);
  shell::OpenTitledScreen(p, " Geografische Koordinaten aus QTH-Kenner ", kTitleRow);
  constexpr int kColumn = 11;
  writeLine(p, kColumn, 7, "Eigener QTH-Kenner...............................: ", s.ownLocator);
  writeLine(p, kColumn, 9, "Geografische Länge (Grad,min,sek)................: "_cp,
            FormatDms(s.lon, kLongitudeKind));
  writeLine(p, kColumn, 11,
            "Geografische Breite (Grad,min,sek)...............: ", FormatDms(s.lat, kLatitudeKind));
  writeLine(p, kColumn, 13, "Geografische Länge dezimal.......................:  "_cp,
            fixed(s.lon, 8));
  writeLine(p, kColumn, 15,
            "Geografische Breite dezimal......................:  ", fixed(s.lat, 9));
  shell::WriteCentered(p, "Genauigkeit der Berechnung : Länge +/- 2.5 min, Breite +/- 0.8 min"_cp,
                       22);
  BackToQthMenu(p);
}

void ShowLocatorDistance(Program& p, QthState& s) {
  // The positions shown come from the locator texts, because the working positions are exchanged
  // once the distance is computed and would then stand under the wrong labels.
  const long double ownLon = LocatorToLongitude(s.ownLocator);
  const long double ownLat = LocatorToLatitude(s.ownLocator);
  const long double dxLon = LocatorToLongitude(s.dxLocator);
  const long double dxLat = LocatorToLatitude(s.dxLocator);
  ComputeDistanceAndBearings(s);
  shell::OpenTitledScreen(p, " Entfernungsberechnung und Richtungen aus QTH-Kennern ", kTitleRow);
  constexpr int kColumn = 11;
  writeLine(p, kColumn, 8, "Eigener QTH-Kenner..................................: ", s.ownLocator);
  writeLine(p, kColumn, 9, "Geografische Länge des eigenen QTH (Grd,min,sek)....: "_cp,
            FormatDms(ownLon, kLongitudeKind));
  writeLine(p, kColumn, 10, "Geografische Breite des eigenen QTH (Grd,min,sek)...: ",
            FormatDms(ownLat, kLatitudeKind));
  writeLine(p, kColumn, 11, "QTH Kenner der Gegenstation.........................: ", s.dxLocator);
  writeLine(p, kColumn, 12, "Geografische Länge der Gegenstation.................: "_cp,
            FormatDms(dxLon, kLongitudeKind));
  writeLine(p, kColumn, 13, "Geografische Breite der Gegenstation................: ",
            FormatDms(dxLat, kLatitudeKind));
  writeLine(p, kColumn, 14,
            "Entfernung in km zur Gegenstation...................: ", fixed(s.distance, 2));
  writeLine(p, kColumn, 15,
            "Richtung zur Gegenstation in Grad...................: ", fixed(s.bearing, 2));
  writeLine(p, kColumn, 16,
            "Gegenrichtung zur eigenen Station in Grad...........: ", fixed(s.reverseBearing, 2));
  BackToQthMenu(p);
  shell::ClearScreen(p);
}

void ShowCoordinateDistance(Program& p, QthState& s) {
  long double ownLon = 0, ownLat = 0, dxLon = 0, dxLat = 0;  // as shown
  // Expects exactly one EnterCoordinates since the counter was 0. That entry has to be saved as
  // the own station here, before the next entry reuses the same fields; the counter then reaches 2
  // and the new entry becomes the DX.
  if (s.entryCount == 1) {
    s.ownLocator = CoordinatesToLocator(s.lonDeg, s.lonMin, s.lonSec, s.latDeg, s.latMin, s.latSec);
    ownLon = s.lon;
    ownLat = s.lat;
    setOwnPosition(s, s.lon, s.lat);
  }
  EnterCoordinates(p, s);
  if (s.entryCount == 2) {
    s.dxLocator = CoordinatesToLocator(s.lonDeg, s.lonMin, s.lonSec, s.latDeg, s.latMin, s.latSec);
    dxLon = s.lon;
    dxLat = s.lat;
    setDxPosition(s, s.lon, s.lat);
  }
  ComputeDistanceAndBearings(s);
  shell::OpenTitledScreen(p, " Entfernungs und Richtungsbestimmung auf dem Großkreis "_cp,
                          kTitleRow);
  constexpr int kColumn = 5;
  writeLine(p, kColumn, 8, "Geografische Länge eigenes QTH (Grad,min,sek).............: "_cp,
            FormatDms(ownLon, kLongitudeKind));
  writeLine(p, kColumn, 9, "Geografische Breite eigenes QTH (Grad,min,sek)............: ",
            FormatDms(ownLat, kLatitudeKind));
  writeLine(p, kColumn, 10,
            "Eigener QTH-Kenner im Weltsystem..........................: ", s.ownLocator);
  writeLine(p, kColumn, 11, "Geografische Länge des DX-QTH (Grad,min,sek)..............: "_cp,
            FormatDms(dxLon, kLongitudeKind));
  writeLine(p, kColumn, 12, "Geografische Breite des DX-QTH (Grad,min,sek).............: ",
            FormatDms(dxLat, kLatitudeKind));
  writeLine(p, kColumn, 13,
            "QTH-Kenner des DX-QTH.....................................: ", s.dxLocator);
  writeLine(p, kColumn, 14,
            "Entfernung zum DX-QTH in km...............................: ", fixed(s.distance, 2));
  writeLine(p, kColumn, 15,
            "Richtung zum DX-QTH in Grad...............................: ", fixed(s.bearing, 2));
  writeLine(p, kColumn, 16, "Gegenrichtung vom DX-QTH zum eigenen QTH in Grad..........: ",
            fixed(s.reverseBearing, 2));
  BackToQthMenu(p);
}

// Counts one contact per call, with no check for a locator already counted; equal locators add 0
// km. It calls GreatCircleDistance directly, so the own position stays valid for the next contact.
int ContestStep(Program& p, QthState& s) {
  shell::ClearScreen(p);
  const GreatCircle arc = GreatCircleDistance(s.ownLon, s.ownLat, s.dxLon, s.dxLat);
  s.angle = arc.angle;
  s.distance = arc.distance;
  // The sum keeps the unrounded distances and only its display is rounded: two contacts of 10.004
  // km show 10.00 each but 20.01 in total.
  s.contestSum += s.distance;

  shell::WriteAt(p, 17, 10,
                 "Entfernung (QRB) zum DX-QTH  " + s.dxLocator + "....:  " + fixed(s.distance, 2));
  shell::InverseColors(p);
  shell::WriteAt(p, 17, 13,
                 "  Summe der Entfernungen ------------->  " + fixed(s.contestSum, 2) + " ");
  shell::NormalColors(p);

  shell::DrawFrame(p);
  shell::InverseColors(p);
  shell::WriteCentered(p, " Contest Abrechnung QQ0QQ ", kTitleRow);
  shell::NormalColors(p);
  shell::WriteCentered(p, " Weiter mit Return. Ins Hauptmenü mit 1 "_cp, 24);

  const uint8_t key = shell::ReadWholeKey(p).code;
  // Return and other keys that are not digits count as 0, which lets the caller go on to the next
  // contact.
  const int answer = (key >= '0' && key <= '9') ? key - '0' : 0;
  // Cleared only after the final total has been drawn.
  if (answer == 1) s.contestSum = 0;
  return answer;
}

// Only waits and then returns; the menu appears again when the caller's loop goes round. The key
// read is dropped, and the cursor stays hidden just for the wait.
void BackToQthMenu(Program& p) {
  shell::HideCursor(p);
  shell::WriteCentered(p, " Ins QTH-Menü mit RETURN  "_cp, 24);
  shell::ReadWholeKey(p);
  shell::RestoreCursor(p);
}

}  // namespace locator
