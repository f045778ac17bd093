#include "moon/eme_menu.h"

#include <cstdint>

#include "locator/locator_conversions.h"
#include "moon/moon_station.h"
#include "platform/cp437.h"
#include "platform/key_codes.h"
#include "shell/file_error.h"
#include "shell/input_fields.h"
#include "shell/menu_layout.h"
#include "shell/mouse.h"
#include "shell/own_locator.h"
#include "shell/own_qth_file.h"
#include "shell/screen.h"
#include "shell/signals.h"

namespace moon {
namespace {

using shell::Program;

void drawEmeMenu(Program& p, EmeState& s) {
  s.pageLine = 0;
  shell::DrawMenuScreen(p, "* Wellwerk EME Optionen *", shell::LayoutOf(shell::Menu::kEme),
                        "Bitte Ihre Wahl ");
}

// Needs date, ut and coordinates in s. The date stays fixed while a list advances ut, so the
// position moves on through ut alone.
void computePosition(EmeState& s) {
  s.position =
      ComputeMoonPosition(DayNumber1900(s.day, s.month, s.year), s.ut, s.latitude, s.longitude);
}

// Mode 3: recomputed whenever the second of the clock changes; between the
// seconds the terminal waits for a key, so ESC or 0 end it at once.
void followClock(Program& p, EmeState& s) {
  s.timeText.clear();      // the first second is always shown
  MoonStation station(p);  // sends only while the display is up
  for (;;) {
    ReadClockTime(p, s);
    const std::string text = FormatHours(s.ut, kClockDisplay);
    if (text != s.timeText) {
      computePosition(s);
      s.timeText = text;
      ShowMoonScreen(p, s);
      station.Follow(p);
    }
    if (!p.machine.KeyPressedWithin(p.machine.DosClock().MillisecondsToNextSecond())) continue;
    const shell::WholeKey key = shell::ReadWholeKey(p);
    if (!key.Extended()) s.lastKey = key.code;
    if (s.lastKey == platform::key::kEsc || s.lastKey == '0') {
      shell::BeepAR(p);
      return;
    }
  }
}

// The printer is closed in either case to end the job; report is false when an earlier print error
// was already shown, so the operator does not get a second window.
void endPrintJob(Program& p, bool report) {
  const int code = p.machine.LinePrinter().Close();
  if (report) shell::CheckIo(p, code);
}

}  // namespace

void LoadEmeLocator(Program& p) {
  // Whatever went wrong, the menu computes for the default locator; an
  // unreadable file stays as it is.
  std::string locator;
  const bool read = shell::ReadOwnLocator(p, locator) == shell::OwnLocatorRead::kRead;
  p.OwnLocator = read ? locator : std::string(shell::kDefaultLocator);
}

void RunMoonLoop(Program& p, EmeState& s) {
  s.latitude = static_cast<double>(locator::LocatorLatitude(p.OwnLocator));
  s.longitude = static_cast<double>(locator::LocatorLongitude(p.OwnLocator));
  // Clears an ESC or 0 left by an earlier run, which would otherwise end the clock display at the
  // first extended key.
  s.lastKey = '1';
  if (s.mode == kClockDisplay) {
    followClock(p, s);
    return;
  }
  for (;;) {
    computePosition(s);
    s.timeText = FormatHours(s.ut, s.mode);
    if (s.mode == kOneMoment) return;
    WriteScreenListLine(p, s);
    // The line above shows the old time, so the step comes after it. Starting at 23:00 with 60
    // minutes, lines for 23 and 24 appear and 25 ends the list. The interval must be positive or
    // ut would never pass 24; ReadEmeInput sees to that.
    s.ut += s.interval / 60;
    if (s.mode == kPrinterList) {
      // A failed print line is noticed here one round later, after the next screen line. If it was
      // the last line of the list, the end branch below closes the printer instead.
      if (p.LastIoResult > 0) {
        endPrintJob(p, false);  // the error has been shown
        return;
      }
      WritePrinterListLine(p, s);
    }
    if (s.ut > 24) {
      // The printer gets its job before the operator is asked for RETURN.
      if (s.mode == kPrinterList) endPrintJob(p, p.LastIoResult == 0);
      shell::HideCursor(p);
      shell::WriteCentered(p, " Ins EME-Menü mit RETURN "_cp, 24);
      WaitForEnter(p);
      shell::RestoreCursor(p);
      return;
    }
  }
}

void EmeMenu(Program& p) {
  LoadEmeLocator(p);
  EmeState s;
  do {
    p.LastIoResult = 0;
    s.firstOutput = 0;
    drawEmeMenu(p, s);
    s.mode = static_cast<int16_t>(shell::ReadMenuChoice(p, shell::LayoutOf(shell::Menu::kEme)));
    switch (s.mode) {
      case kScreenList:
      case kPrinterList:
        ReadEmeInput(p, s);
        RunMoonLoop(p, s);
        break;
      case kClockDisplay:
        shell::ClearScreen(p);
        shell::HideCursor(p);
        RunMoonLoop(p, s);
        shell::RestoreCursor(p);
        break;
      case kOneMoment:
        ReadEmeInput(p, s);
        RunMoonLoop(p, s);
        ShowMoonScreen(p, s);
        shell::WriteCentered(p, "   Ins EME Menü mit RETURN    "_cp, 24);
        WaitForEnter(p);
        break;
      case kMoonPhases:
        ReadPhaseInput(p, s);
        s.phase = ComputeMoonPhase(s.day, s.month, s.year, s.phaseHours);
        ShowPhaseScreen(p, s);
        break;
      default:  // 0 ends the loop; anything else draws the menu again
        break;
    }
  } while (s.mode != kBackToMainMenu);
}

}  // namespace moon
