#include "moon/eme_menu.h"

#include <cstdint>

#include "locator/locator_conversions.h"
#include "platform/cp437.h"
#include "platform/dos_result.h"
#include "platform/key_codes.h"
#include "shell/file_error.h"
#include "shell/input_fields.h"
#include "shell/mouse.h"
#include "shell/own_qth_file.h"
#include "shell/screen.h"
#include "shell/signals.h"

namespace moon {
namespace {

using shell::Program;

constexpr int kHighestItem = 5;
constexpr int kMarkColumn = 64;
constexpr int kFirstItemRow = 7;
constexpr int kLastItemRow = 17;

void drawEmeMenu(Program& p, EmeState& s) {
  s.pageLine = 0;
  shell::DrawMenuScreen(p, "* Wellwerk EME Optionen *",
                        {
                            "Mond fortlaufend berechnen (Bildschirm).......(1)",
                            "Mond fortlaufend als Liste über Drucker.......(2)"_cp,
                            "Mondberechnung zeitsynchron zur MSDOS Uhr.....(3)",
                            "Mond für bestimmten Zeitpunkt berechnen.......(4)"_cp,
                            "Mondphasen berechnen..........................(5)",
                            "Zurück ins Hauptmenü..........................(0)"_cp,
                        },
                        kFirstItemRow, 2, "Bitte Ihre Wahl ");
}

void computePosition(EmeState& s) {
  s.position =
      ComputeMoonPosition(DayNumber1900(s.day, s.month, s.year), s.ut, s.latitude, s.longitude);
}

// Mode 3: recomputed whenever the second of the clock changes; between the
// seconds the terminal waits for a key, so ESC or 0 end it at once.
void followClock(Program& p, EmeState& s) {
  s.timeText.clear();  // the first second is always shown
  for (;;) {
    ReadClockTime(p, s);
    const std::string text = FormatHours(s.ut, kClockDisplay);
    if (text != s.timeText) {
      computePosition(s);
      s.timeText = text;
      ShowMoonScreen(p, s);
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

void endPrintJob(Program& p, bool report) {
  const int code = p.machine.LinePrinter().Close();
  if (report) shell::CheckIo(p, code);
}

}  // namespace

void LoadEmeLocator(Program& p) {
  std::string locator;
  const int code = shell::LoadOwnQthFile(p.machine.Disk(), locator);
  p.LastIoResult = static_cast<int16_t>(code);
  if (code == platform::kOk) {
    p.OwnLocator = locator;
    return;
  }
  p.OwnLocator = shell::kDefaultLocator;
  if (code != platform::kFileNotFound) {
    // The file is there but unreadable: it stays as it is, and the menu
    // computes for the default locator.
    shell::ShowFileError(p, code);
    return;
  }
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  shell::WriteCentered(p, "Keinen QTH-Kenner! Bitte eingeben mit Option 8 des Hauptmenüs"_cp, 10);
  if (!shell::CheckIo(p, shell::StoreOwnQthFile(p.machine.Disk(), p.OwnLocator))) return;
  p.machine.Delay(1000);
}

void RunMoonLoop(Program& p, EmeState& s) {
  s.latitude = static_cast<double>(locator::LocatorLatitude(p.OwnLocator));
  s.longitude = static_cast<double>(locator::LocatorLongitude(p.OwnLocator));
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
    s.ut += s.interval / 60;
    if (s.mode == kPrinterList) {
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
    s.mode = static_cast<int16_t>(shell::ReadMenuChoice(p, kHighestItem, shell::kEmeMenu,
                                                        kMarkColumn, kFirstItemRow, kLastItemRow));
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
