/*
 * Drives the tracking screen, in step with the clock or for single moments entered by hand. A step
 * polls the keys when it runs by the clock, computes the position and draws it; RunTracking
 * repeats this until ESC or 0, while RunSingleMoment lets the bottom menu choose the next action.
 * The functions talk through the context: LastKey carries a key until it has been dealt with,
 * TrackingMode tells which kind of screen is running, and KeyPollCount and RefreshCount tell how
 * much of it must be drawn afresh.
 */
#include "satellite/tracking_screen.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "logbook/logbook_menu.h"
#include "orbit/doppler.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/key_codes.h"
#include "satellite/station_link.h"
#include "shell/input_fields.h"
#include "shell/menu_layout.h"
#include "shell/mouse.h"
#include "shell/number_format.h"
#include "shell/screen.h"
#include "shell/signals.h"

namespace satellite {
namespace {

using platform::key::kCtrlA;
using platform::key::kCtrlX;
using platform::key::kEsc;
using shell::Program;

constexpr uint8_t kDoubleLine = 205;  // '═'
constexpr int kLabelColumn = 5;
constexpr int kValueColumn = 69;
constexpr int kFirstInfoRow = 17;
constexpr int kLastInfoRow = 23;

// The place keys the loop acts on; everything else stays unanswered.
bool isPlaceKey(uint8_t key) {
  return key >= 'a' && key <= 'z';
}

// Counting on past the end of the 16-bit range would make the loop draw the
// labels again and ignore keys for hours; the count rests at the top.
void countUp(int16_t& count) {
  if (count < std::numeric_limits<int16_t>::max()) ++count;
}

bool isOscar10(const SatelliteContext& ctx) {
  return ctx.SatelliteName == "OSCAR10";
}
bool isOscar13(const SatelliteContext& ctx) {
  return ctx.SatelliteName == "OSCAR13";
}

// Blanks over rows 17-23 between the frame's sides.
void clearInfoWindow(Program& p) {
  // 78 blanks from column 2 end at column 79, so the frame's sides at columns 1 and 80 stay.
  const std::string blanks(78, ' ');
  for (int row = kFirstInfoRow; row <= kLastInfoRow; ++row) shell::WriteAt(p, 2, row, blanks);
}

// The buttons of the mouse on row 23 and the line under them.
void drawMouseButtons(Program& p) {
  shell::DrawMenuEntries(p, shell::LayoutOf(shell::Menu::kTrackingGrid));
  shell::WriteAt(p, 3, 24, std::string(58, static_cast<char>(kDoubleLine)));
}

int64_t clockSecond(Program& p) {
  return p.machine.DosClock().NowMicros() / 1'000'000;
}

// The wait of a step whose second has not changed: until the clock's next
// second, or less when a key or a click comes, so that it acts at once.
void waitForSecondOrKey(Program& p, SatelliteContext& ctx) {
  if (!p.MouseEnabled) {
    // This only waits; a key that ends the wait is left for pollTrackingKeys to read in the next
    // step.
    p.machine.KeyPressedWithin(p.machine.DosClock().MillisecondsToNextSecond());
    return;
  }
  // The poll reports a click by changing LastKey, so the value from before is needed to notice
  // one.
  const uint8_t before = ctx.LastKey;
  const int64_t second = clockSecond(p);
  while (clockSecond(p) == second) {
    p.machine.WaitForMouse();
    shell::PollMouseKey(p, ctx.LastKey);
    if (ctx.LastKey != before) return;
  }
}

// The key part of a clock-synchronous step; false when the step ends here.
bool pollTrackingKeys(Program& p, SatelliteContext& ctx) {
  if (!p.MouseEnabled) {
    shell::WriteCentered(p, "  QTH Wechsel mit a-z / Logbuch mit 1 / Ende mit ESC  ", 24);
    // A wait of 0 only asks whether a key is there, so the running clock is not held up by the
    // keyboard.
    if (p.machine.KeyPressedWithin(0)) {
      const shell::WholeKey key = shell::ReadWholeKey(p);
      ctx.LastKey = key.code;  // an extended key stays as its 0, unanswered
    }
  } else {
    shell::PollMouseKey(p, ctx.LastKey);
  }
  const uint8_t key = ctx.LastKey;
  // LastKey is kept here because RunTracking reads it after the step: ESC and 0 end its loop, 1
  // opens the logbook. With the count back at 0, the next steps would draw before they poll again.
  if (key == kEsc || key == '0' || key == '1') {
    shell::BeepAR(p);
    ctx.KeyPollCount = 0;
    return false;
  }
  // A key is acted on before the clock is compared, so a change of place is not lost when the
  // second is still the same.
  if (key == kCtrlA || key == kCtrlX || isPlaceKey(key)) HandleTrackingKey(p, ctx);
  ReadClockUtc(p, ctx);
  // Nothing new to show within the same second, so the step ends after the wait without computing
  // or drawing.
  if (FormatClock(ctx.UtcHours) == ctx.Texts.LastUtcText) {
    waitForSecondOrKey(p, ctx);
    return false;
  }
  return true;
}

// The 13 labels fill rows 3 to 15 in the order in which drawValues writes its values; a label
// added or moved here needs the same change there.
void drawLabels(Program& p, const SatelliteContext& ctx) {
  const std::string row6 = isOscar10(ctx) || isOscar13(ctx)
                               ? "Mittlerer Anomaliewert und Transponderstatus (Mode)...........: "
                               : "Mittlere Anomalie in Grad.....................................: ";
  const std::string row14 =
      isOscar13(ctx) ? "Winkel zur Z-Achse (SQUINT) / Leistung der Hauptkeule in %....: "
                     : "Winkel zur Z-Achse bei Normallage des Satelliten in Grad......: ";
  const std::string labels[] = {
      "Uhrzeit in Universal Time -UTC-...............................:",
      "Richtung zum Satelliten in Grad vom gewählten QTH aus.........: "_cp,
      "Elevation über dem Horizont in Grad (- =unter Horizont).......: "_cp,
      row6,
      "Flughöhe des Satelliten über der Erdoberfläche in km..........: "_cp,
      "Fluggeschwindigkeit in km/h...................................: ",
      "Überbrückbare Entfernung in km vom QTH der Bodenstation aus...: "_cp,
      "Entfernung vom eig QTH zum Sub-Satellitenpunkt in km..........: ",
      "Geografische Länge des Sub-Satpunktes in Grad (- =West).......: "_cp,
      "Geografische Breite des Sub-Satpunktes in Grad (- = Süd)......: "_cp,
      "Umlaufnummer (Orbit Nr.)......................................: ",
      row14,
      "Ortszeit der Bodenstation ( ohne Sommerzeit ).................:",
  };
  int row = 3;
  for (const std::string& label : labels) shell::WriteAt(p, kLabelColumn, row++, label);
}

// Ends in normal colours whatever was set before, so a caller that wants another intensity must
// set it again.
void writeInverse(Program& p, int column, int row, std::string_view text) {
  shell::InverseColors(p);
  shell::WriteAt(p, column, row, text);
  shell::NormalColors(p);
}

// Writes over the previous values without clearing them. This relies on the numbers being filled
// to a fixed width, so that a shorter one leaves no digits of a longer one behind.
void drawValues(Program& p, SatelliteContext& ctx) {
  const orbit::OrbitState& o = ctx.Orbit;
  OrbitTexts& texts = ctx.Texts;
  const double el = o.Elevation;
  auto padded = [el](double x, int width, bool zeroBelowHorizon) {
    return FormatPadded(x, width, zeroBelowHorizon, el);
  };
  writeInverse(p, 68, 3, " " + texts.UtcText + " ");
  shell::WriteAt(p, kValueColumn, 4, padded(o.Azimuth, 3, false));
  shell::WriteAt(p, 74, 4, "*");
  // The sign begun apart: GCC 12 (-O3) takes "-" + a temporary for an
  // overlapping copy (-Wrestrict).
  std::string elevation(1, el < 0 ? '-' : '+');
  // The sign is taken from the unrounded elevation and the digits from its absolute value: -7.2
  // shows as -07, and -0.3 as -00.
  elevation += padded(std::fabs(el), 2, false);
  shell::WriteAt(p, kValueColumn, 5, elevation);
  shell::WriteAt(p, 74, 5, "*");
  if (isOscar13(ctx)) {
    // The mode is kept in the texts because row 14 further down picks the lobe power by it; this
    // must run first.
    texts.ModeText = Oscar13Mode(o.MaUnits, ctx.Elements);
    shell::WriteAt(p, kValueColumn, 6, padded(o.MaUnits, 3, false));
    shell::WriteAt(p, 75, 6, texts.ModeText);
  } else if (isOscar10(ctx)) {
    shell::WriteAt(p, kValueColumn, 6, padded(o.MaUnits, 3, false));
    shell::WriteAt(p, 75, 6, "B");
  } else {
    // Other satellites show the mean anomaly in degrees, 0-360, instead of the 0-256 units used
    // for the two above.
    shell::WriteAt(p, kValueColumn, 6, padded(o.MaDegrees, 3, false));
  }
  shell::WriteAt(p, kValueColumn, 7, padded(o.Height, 5, false));
  shell::WriteAt(p, kValueColumn, 8, padded(o.Velocity, 5, false));
  // The true lets FormatPadded put zeros here when the satellite is below the horizon; the rows
  // with false show their value in any case.
  shell::WriteAt(p, kValueColumn, 9, padded(o.BridgeDistance, 5, true));
  shell::WriteAt(p, kValueColumn, 10, padded(o.GroundRange, 5, false));
  shell::WriteAt(p, kValueColumn, 11, FormatSignedDms(o.SatLongitude));
  shell::WriteAt(p, kValueColumn, 12, FormatSignedDms(o.SatLatitude));
  shell::WriteAt(p, kValueColumn, 13, shell::FormatFixed(o.OrbitNumber, 0, 0));
  shell::WriteAt(p, kValueColumn, 14, padded(o.Squint, 3, true));
  if (isOscar13(ctx)) {
    // The comparison includes the trailing blank of the four-character mode text. Every other
    // mode, also when the transponder is off, shows the power of lobe B.
    const double power = texts.ModeText == "L/J " ? o.LobePowerJL : o.LobePowerB;
    shell::WriteAt(p, 73, 14, "/ " + padded(power, 3, true));
  }
  writeInverse(p, 68, 15, " " + texts.LocalText + " ");
}

}  // namespace

// Each entry holds key, text, column, row, locator and zone correction. The letters a to z occur
// once each. The own station under x has no locator of its own: the null pointer makes
// HandleTrackingKey take the program's own locator instead.
const std::array<DxPlace, 26> kDxPlaces = {{
    {'a', " Hawaii (a) ", 17, 3, "BK29GM", 0},
    {'b', " New York (b) ", 17, 16, "FN30AU", 0},
    {'c', " Buenos Aires (c) ", 17, 31, "GF05SI", 1},
    {'d', " Antarktis (d) ", 17, 50, "IB59TJ", 0},
    {'e', " Kapstadt (e) ", 17, 66, "JF96HD", 0},
    {'f', " Tokio  (f) ", 18, 3, "PM95UO", 0},
    {'g', " Moskau   (g) ", 18, 16, "KO85US", 0},
    {'h', " Auckland ZL  (h) ", 18, 31, "RF73IG", 0},
    {'i', " Melbourne (i) ", 18, 50, "QF22ME", 0},
    {'j', " Fidschi  (j) ", 18, 66, "RH92AA", 0},
    {'k', " Alaska (k) ", 19, 3, "BP25MA", 0},
    {'l', " Haiti    (l) ", 19, 16, "FK38SA", 0},
    {'m', " Los Angeles  (m) ", 19, 31, "DM04UC", 0},
    {'n', " Falkland  (n) ", 19, 50, "GD07MA", 0},
    {'o', " Oster I  (o) ", 19, 66, "DG51VS", 0},
    {'p', " Heard  (p) ", 20, 3, "MD67AK", 0},
    {'q', " Perth    (q) ", 20, 16, "OF77OX", 0},
    {'r', " Alice Springs(r) ", 20, 31, "PG76AM", 0},
    {'s', " Djakarta  (s) ", 20, 50, "OI33KU", 0},
    {'t', " Colombo  (t) ", 20, 66, "MJ97WC", 0},
    {'u', " Guam   (u) ", 21, 3, "QK23VM", 0},
    {'v', " Tahiti   (v) ", 21, 16, "BH52GI", 0},
    {'w', " Marshall Isl (w) ", 21, 31, "RJ78OA", 0},
    {'y', " Vancouver (y) ", 21, 50, "CN89IE", 0},
    {'z', " Dallas   (z) ", 21, 66, "EM12PS", 0},
    {'x', " Eigenes QTH  (x)", 23, 31, nullptr, 0},
}};

const DxPlace* DxPlaceOf(uint8_t key) {
  for (const DxPlace& place : kDxPlaces)
    if (static_cast<uint8_t>(place.key) == key) return &place;
  // Keys that stand for no place, such as the neutral '9', end here, so callers must test the
  // pointer.
  return nullptr;
}

std::string MarkedDxText(const DxPlace& place) {
  std::string text = place.text;
  const std::string letter = std::string("(") + place.key + ")";
  const std::size_t at = text.find(letter);
  // The mark is as long as the letter it replaces, so the marked text covers the plain one
  // exactly: " Tokio  (f) " becomes " Tokio  (X) ".
  if (at != std::string::npos) text.replace(at, letter.size(), "(X)");
  return text;
}

std::string DateText(double day, double month, double yearSince1900) {
  // Two digits of the year, as the date header shows them: 2026 as 26.
  return shell::FormatDotted(day, month, std::fmod(yearSince1900, 100.0));
}

void DrawTrackingDividers(Program& p) {
  shell::DrawDivider(p, 16);
  shell::DrawDivider(p, 22);
}

void DrawDxTable(Program& p) {
  shell::SetDisplayIntensity(p);
  for (const DxPlace& place : kDxPlaces) shell::WriteAt(p, place.column, place.row, place.text);
  if (p.MouseEnabled) {
    // The marks go beside the five columns of the table, on rows 17 to 21; the own station on row
    // 23 lies outside them.
    for (int column : {12, 27, 46, 62, 77}) shell::MarkMenuRows(p, column, 17, 21);
    drawMouseButtons(p);
  }
  shell::LowVideo(p);
}

void MarkDxPlace(Program& p, const SatelliteContext& ctx) {
  // Drawing the whole table again wipes the mark of the place chosen before. LastKey must still
  // hold the new key at this point, which is why HandleTrackingKey resets it only afterwards.
  DrawDxTable(p);
  if (const DxPlace* place = DxPlaceOf(ctx.LastKey))
    writeInverse(p, place->column, place->row, MarkedDxText(*place));
  shell::NormalColors(p);
}

// Turns the key in LastKey into a change of place or opens and closes the specialists' page. A
// place key only sets the locator and zone here; the coordinates follow in SetObserver at the end.
void HandleTrackingKey(Program& p, SatelliteContext& ctx) {
  const uint8_t key = ctx.LastKey;
  if (const DxPlace* place = DxPlaceOf(key)) {
    // With the specialists' page on the screen the running values stay
    // those of the place they are computed for; Ctrl-X closes the page and
    // returns to the own station.
    if (!ctx.InfoPageOpen) {
      ctx.Site.ActiveLocator = place->locator ? std::string(place->locator) : p.OwnLocator;
      ctx.Site.ZoneCorrection = place->zoneCorrection;
    }
  } else if (key == kCtrlA) {
    ctx.InfoPageOpen = true;
    ShowSatInfo(p, ctx, false);
  } else if (key == kCtrlX) {
    clearInfoWindow(p);
    // Makes MarkDxPlace below mark the own station, to which the locator and zone are set back
    // here.
    ctx.LastKey = 'x';
    ctx.Site.ActiveLocator = p.OwnLocator;
    ctx.Site.ZoneCorrection = 0;
    DrawTrackingDividers(p);
    // Must be cleared before the test below, otherwise the observer would not be renewed and the
    // place table would not return.
    ctx.InfoPageOpen = false;
  }
  if (!ctx.InfoPageOpen) {
    SetObserver(ctx);
    MarkDxPlace(p, ctx);
  }
  // Without a new key, the poll leaves LastKey as it is, so a key not replaced by the neutral '9'
  // would be handled again at each step.
  ctx.LastKey = '9';
  shell::BeepK(p);
}

// Draws the page once, with the values of the moment it is opened. The tracking steps go on
// renewing rows 3 to 15 above it, but not the figures in this window.
void ShowSatInfo(Program& p, SatelliteContext& ctx, bool fromBottomMenu) {
  const orbit::OrbitState& o = ctx.Orbit;
  clearInfoWindow(p);
  if (isOscar13(ctx)) {
    const orbit::KeplerElementSet& e = ctx.Elements;
    // Gives the UTC time at which the present orbit reaches a mean anomaly, so the schedule in the
    // element set can be shown as clock times.
    auto clock = [&o](double ma) { return MaToClock(ma, o.DayNumber, o.MeanMotion); };
    shell::LowVideo(p);
    shell::WriteAt(p, 3, 21,
                   clock(e.MaTransponderOn) + " Mode B an / " + clock(e.MaModeJlStart) + " JL ein");
    shell::WriteAt(p, 43, 21,
                   clock(e.MaModeJlEnd) + " JL aus / " + clock(e.MaTransponderOff) + " Sat aus");
  }
  shell::InverseColors(p);
  shell::WriteCentered(p, ctx.SatelliteName + " Informationen für Spezialisten"_cp, 17);
  shell::NormalColors(p);
  shell::LowVideo(p);
  // Uses the place the screen is showing, which need not be the own station.
  const orbit::DopplerAndLoss d = orbit::DopplerAndPathLoss(o, ctx.Site);
  using shell::FormatFixed;
  shell::WriteAt(p, 3, 18, "Große Halbachse (km)......: "_cp + FormatFixed(o.SemiMajorAxis, 0, 2));
  shell::WriteAt(p, 3, 19, "Änderung ArgPer Grad/Tag..: "_cp + FormatFixed(o.ArgPerigeeRate, 0, 6));
  shell::WriteAt(p, 3, 20, "Änderung der RAAN Grad/Tag: "_cp + FormatFixed(o.RaanRate, 0, 5));
  // Below the horizon the page shows zeros.
  auto padded = [&o](double x, int width) { return FormatPadded(x, width, true, o.Elevation); };
  shell::WriteAt(p, 43, 18, "Aktueller Dopplereff 2m...: " + padded(d.DopplerHz2m, 4) + " Hz");
  shell::WriteAt(p, 43, 19, "Aktueller Doppler 70cm....: " + padded(d.DopplerHz70cm, 4) + " Hz");
  shell::WriteAt(
      p, 43, 20,
      "Signaldämpfung dB 2m/70cm.: "_cp + padded(d.LossDb2m, 3) + "/" + padded(d.LossDb70cm, 3));
  // Row 21 is shared: OSCAR 13 has its schedule there already, the others get period and sidereal
  // time.
  if (!isOscar13(ctx)) {
    shell::WriteAt(p, 3, 21, "Anomal. Umlaufzeit (min)..: " + FormatFixed(o.Period, 3, 4));
    shell::WriteAt(p, 43, 21, "Aktuelle Sternzeit (Grad).: " + FormatFixed(o.SiderealTime, 0, 2));
  }
  DrawTrackingDividers(p);
  // The mouse buttons belong to the running tracking screen. From the bottom menu only Ctrl-X
  // leads back, so the hint is shown there even with a mouse.
  if (p.MouseEnabled && !fromBottomMenu) {
    drawMouseButtons(p);
  } else {
    shell::WriteCentered(p, "Ende SatInfo mit CTRL X", 23);
  }
}

void ShowTrackingScreen(Program& p, SatelliteContext& ctx) {
  // Counted before use, so the first screen after a reset to 0 has the number 1.
  countUp(ctx.RefreshCount);
  const bool synchronous = ctx.TrackingMode == kClockSynchronous;
  // By the clock, only the first screen is cleared and later ones are written over it, which
  // avoids an empty screen every second. A single moment follows a menu or an entry and is drawn
  // from scratch each time.
  if (!synchronous || ctx.RefreshCount == 1) {
    shell::ClearScreen(p);
    shell::DrawFrame(p);
  }
  shell::LowVideo(p);
  // The title is centred on the frame's top edge; a shorter one (another
  // weekday after midnight) must not leave the ends of the longer behind.
  if (synchronous) shell::WriteAt(p, 2, 1, std::string(78, static_cast<char>(kDoubleLine)));
  shell::WriteCentered(p,
                       " " + ctx.SatelliteName + " Orbit-Daten für "_cp + ctx.Texts.WeekdayText +
                           " den " +
                           DateText(p.CurrentDay, p.CurrentMonth, p.CurrentYearSince1900) +
                           " / QTH : " + ctx.Site.ActiveLocator,
                       1);
  shell::SetDisplayIntensity(p);
  // The table is drawn with the first two screens only. Keys are polled from the third step on, so
  // a specialists' page opened by one is not overwritten by the table.
  if (!synchronous || ctx.RefreshCount <= 2) {
    drawLabels(p, ctx);
    if (synchronous) DrawDxTable(p);
  }
  drawValues(p, ctx);
  shell::LowVideo(p);
  // Comes last because a screen cleared above would take the report with it, and it is shown only
  // once a visit.
  ReportModelFault(p, ctx);
}

void TrackingStep(Program& p, SatelliteContext& ctx) {
  countUp(ctx.KeyPollCount);
  // The first two steps after a start draw without looking at the keys. Later a false from the
  // poll ends the step early, so nothing is computed or drawn. Single moments skip the poll
  // altogether, since their keys belong to the bottom menu.
  if (ctx.TrackingMode == kClockSynchronous && ctx.KeyPollCount > 2 && !pollTrackingKeys(p, ctx))
    return;
  ComputePosition(p, ctx);
  ShowTrackingScreen(p, ctx);
}

void RunTracking(Program& p, SatelliteContext& ctx) {
  ctx.TrackingMode = kClockSynchronous;
  // The clock sets the working date, so it must be read before the orbit is prepared for that
  // date.
  ReadClockUtc(p, ctx);
  PrepareOrbit(p, ctx);
  ctx.RefreshCount = 0;
  ctx.KeyPollCount = 0;
  p.MousePollCounter = 0;
  TrackingStation station(p, ctx);  // sends only while this screen is up
  do {
    shell::HideCursor(p);
    TrackingStep(p, ctx);
    // Runs after every step, including those that ended in the poll; the station link itself
    // passes over a second it has already followed.
    station.AfterStep(p, ctx);
    // ShowTrackingScreen does not draw these lines, and its first screen clears them, so they are
    // renewed after each step.
    DrawTrackingDividers(p);
    if (ctx.LastKey == '1') {
      // The steps pause while the logbook is open, so the station is stopped first instead of
      // being left on its last target.
      station.Stop();
      // Replaces the '1', which would open the logbook again. After two steps without polling, the
      // third finds this 'x' if no other key has come, and HandleTrackingKey then marks the own
      // station in the table.
      ctx.LastKey = 'x';
      ctx.KeyPollCount = 0;
      shell::RestoreCursor(p);
      logbook::LogbookMenu(p);
      // Makes the next screen count as the first, so that frame, labels and table are drawn again
      // over what the logbook left.
      ctx.RefreshCount = 0;
      // Back at the own station; the first steps after the logbook show it
      // already, not the place chosen before.
      ctx.Site.ActiveLocator = p.OwnLocator;
      ctx.Site.ZoneCorrection = 0;
      // The locator alone moves nothing; the coordinates used by the next step are computed from
      // it here.
      SetObserver(ctx);
      ctx.InfoPageOpen = false;
    }
  } while (ctx.LastKey != kEsc && ctx.LastKey != '0');
  station.Stop();
  shell::ClearScreen(p);
  shell::RestoreCursor(p);
  // Tells RunSingleMoment's caller and the menu that tracking is over, whichever key ended it.
  ctx.TrackingMode = kLeaveTracking;
}

namespace {

int16_t pickBottomMenuItem(Program& p, SatelliteContext& ctx) {
  ctx.TrackingMode = kNoTrackingChoice;
  shell::WriteCentered(p, "Wahl mit linker Maustaste", 24);
  // May change MouseEnabled, so the flag is tested again although BottomMenu has just done so.
  shell::DetectMouse(p);
  // The driver went away: the keyboard answers instead.
  if (!p.MouseEnabled) return static_cast<int16_t>(shell::ReadMenuDigit(p, 6));
  return static_cast<int16_t>(
      shell::WaitForEntryClick(p, shell::LayoutOf(shell::Menu::kTrackingBottom)));
}

}  // namespace

// Offers the choices below a single moment's screen until one is taken that leaves it. The
// satellite information is handled inside the loop; any other choice is stored as the new
// TrackingMode, on which RunSingleMoment acts next.
int16_t BottomMenu(Program& p, SatelliteContext& ctx) {
  for (;;) {
    DrawTrackingDividers(p);
    shell::DrawMenuEntries(p, shell::LayoutOf(shell::Menu::kTrackingBottom));
    shell::WriteCentered(p, " Bitte   Ihre    Wahl  ? ", 24);
    const int16_t choice = p.MouseEnabled ? pickBottomMenuItem(p, ctx)
                                          : static_cast<int16_t>(shell::ReadMenuDigit(p, 6));
    if (choice != kSatInfoFromMenu) {
      shell::ClearScreen(p);
      ctx.TrackingMode = choice;
      return choice;
    }
    ShowSatInfo(p, ctx, true);
    // 40 characters from column 16 cover the prompt on row 24 while the page is open; the next
    // round writes it again.
    shell::WriteAt(p, 16, 24, std::string(40, static_cast<char>(kDoubleLine)));
    for (;;) {
      const shell::WholeKey key = shell::ReadWholeKey(p);
      if (!key.Extended() && key.code == kCtrlX) break;
    }
    // Empties the rows of the page before the loop draws the menu entries again.
    clearInfoWindow(p);
  }
}

void EnterDate(Program& p, SatelliteContext& ctx) {
  const orbit::KeplerElementSet& e = ctx.Elements;
  // The day list asks for its date without the heading that names the epoch of the elements.
  if (ctx.ProgramOption != kDayListOption) {
    shell::InverseColors(p);
    shell::WriteCentered(p,
                         " " + ctx.SatelliteName + " Keplerelemente vom " +
                             DateText(e.EpochDay, e.EpochMonth, e.EpochYear) + " ",
                         3);
    shell::NormalColors(p);
  }
  ctx.TrackingMode = kLeaveTracking;
  const double day =
      shell::ReadAcceptedNumber(p, "Bitte gewünschtes Datum eingeben     1. Tag  (TT)   "_cp, 7, 2,
                                [](double v) { return shell::WholePartIn(v, 1, 31); });
  const double month =
      shell::ReadAcceptedNumber(p, "                                     2. Monat(MM)   ", 9, 2,
                                [](double v) { return shell::WholePartIn(v, 1, 12); });
  // The first whole year accepted is 1978, where the day numbers begin, and the last is 2099.
  const double year =
      shell::ReadAcceptedNumber(p, "                                     3. Jahr (JJJJ) ", 11, 4,
                                [](double v) { return v > 1977 && v < 2100; });
  p.CurrentDay = static_cast<int>(day);
  p.CurrentMonth = static_cast<int>(month);
  // 2026 is kept as 126.
  p.CurrentYearSince1900 = static_cast<int>(year) - 1900;
  // A date alone means 0h. EnterTime must therefore come after EnterDate, or the time entered
  // would be lost.
  ctx.UtcHours = 0;
}

void EnterTime(Program& p, SatelliteContext& ctx) {
  // A negative entry would give no clock time at all; it is asked again
  // like one past the end of the day.
  const double hours =
      shell::ReadAcceptedNumber(p, "Uhrzeit in UTC eingeben              1. Std (HH)    ", 13, 2,
                                [](double v) { return v >= 0 && v <= 23; });
  const double minutes =
      shell::ReadAcceptedNumber(p, "                                     2. Min (mm)    ", 15, 2,
                                [](double v) { return v >= 0 && v <= 59; });
  // 14 and 45 give 14 + 45 / 60 = 14.75 hours.
  ctx.UtcHours = hours + minutes / 60;
}

// Runs as a small state machine over TrackingMode: each round changes the moment as the mode asks,
// shows it, and lets the bottom menu set the mode for the next round. It starts with the entry of
// a date and returns the mode that ended it.
int16_t RunSingleMoment(Program& p, SatelliteContext& ctx) {
  ctx.TrackingMode = kNewDate;
  for (;;) {
    switch (ctx.TrackingMode) {
      case kFifteenMinutesOn:
        // The date is not moved on: a quarter of an hour after 23.9 is 24.15 of the same working
        // date, so the prepared orbit stays in use.
        ctx.UtcHours += 0.25;
        break;
      case kNewDate:
        shell::ClearScreen(p);
        shell::DrawFrame(p);
        EnterDate(p, ctx);
        EnterTime(p, ctx);
        PrepareOrbit(p, ctx);
        break;
      case kNewTime:
        shell::ClearScreen(p);
        shell::DrawFrame(p);
        // The date is unchanged, so the per-date stage need not run again.
        EnterTime(p, ctx);
        break;
      case kClockSynchronous:
        // Tracking replaces the entered date and time with those of the clock, so the single
        // moment is not resumed afterwards.
        RunTracking(p, ctx);
        return ctx.TrackingMode;
      default:
        // All other modes end the loop and go to the caller, which starts the orbit list if that
        // was the choice.
        return ctx.TrackingMode;
    }
    TrackingStep(p, ctx);
    // The returned choice can be ignored because BottomMenu has also stored it in TrackingMode.
    BottomMenu(p, ctx);
  }
}

}  // namespace satellite
