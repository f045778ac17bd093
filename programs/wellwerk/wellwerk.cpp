/*
 * Carries the program from start-up to its closing beep, with the main menu in between.
 * RunWellwerk brings the shared Program object up in a fixed order, shows the start screen for 2.5
 * seconds and then calls MainMenu until QuitRequested is set. MainMenu handles one choice per
 * call, and the chosen subsystem works on the same Program. The two parameter letters read first
 * decide later whether the mouse may be used and whether sound is on.
 */
#include "programs/wellwerk/wellwerk.h"

#include "antenna/antenna_menu.h"
#include "cardfile/card_menu.h"
#include "locator/locator_conversions.h"
#include "locator/qth_menu.h"
#include "logbook/call_index.h"
#include "logbook/import_journal.h"
#include "logbook/logbook_menu.h"
#include "moon/eme_menu.h"
#include "platform/cp437.h"
#include "platform/key_codes.h"
#include "satellite/satellite_menu.h"
#include "shell/data_files.h"
#include "shell/input_fields.h"
#include "shell/menu_layout.h"
#include "shell/mouse.h"
#include "shell/screen.h"
#include "shell/signals.h"
#include "shell/system_services.h"

namespace wellwerk {
namespace {

using shell::Program;

using namespace platform::key;

// An absent or empty parameter gives the default letter, and a to z become capitals, so the tests
// further down need to compare with 'X' and 'S' only.
char firstLetter(const std::vector<std::string>& args, std::size_t index, char absent) {
  if (index >= args.size() || args[index].empty()) return absent;
  char c = args[index][0];
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

void drawMainMenu(Program& p) {
  shell::DrawMenuScreen(p, "* Wellwerk QQ0QQ *", shell::LayoutOf(shell::Menu::kMain),
                        "Bitte Ihre Wahl ?");
}

// The key of the chosen item, by mouse or keyboard; 0 means "draw again".
uint8_t chooseItem(Program& p) {
  for (;;) {
    drawMainMenu(p);
    if (p.MouseEnabled) {
      int value = shell::PickMarkedEntry(p, shell::LayoutOf(shell::Menu::kMain));
      if (value == shell::kMouseOff) continue;  // back in keyboard mode
      // The picked item number becomes the digit key for the same item, 7 giving '7', so MainMenu
      // needs one switch for mouse and keyboard.
      return static_cast<uint8_t>('0' + value);
    }
    for (;;) {
      uint8_t key = shell::ReadWholeKey(p).code;  // an extended key is ignored whole
      // A key outside this set is dropped without drawing the menu again.
      if (key == kCtrlA || (key >= '0' && key <= '9') || key == 'X' || key == 'x') return key;
    }
  }
}

}  // namespace

void ReadParameters(Program& p, const std::vector<std::string>& args) {
  p.ParamLetter1 = firstLetter(args, 0, 'M');
  p.ParamLetter2 = firstLetter(args, 1, '0');
}

void ShowSplash(Program& p, SplashMode mode) {
  shell::HideCursor(p);
  shell::ClearScreen(p);
  shell::SetDisplayIntensity(p);
  shell::InitBigFont(p);
  if (mode == SplashMode::BigClock) {
    shell::BigClock(p);
    shell::RestoreCursor(p);
    return;
  }
  shell::DrawBigText(p, 12, 2, "Wellwerk", true);
  shell::DrawBigText(p, 12, 15, " QQ0QQ", true);
  shell::InverseColors(p);
  shell::WriteCentered(p, "Wellwerk Version 5.6 für MS-DOS"_cp, 12);
  shell::NormalColors(p);
  shell::RestoreCursor(p);
}

void MainMenu(Program& p) {
  for (;;) {
    uint8_t key = chooseItem(p);
    switch (key) {
      case '0':
        shell::DosShell(p);
        return;
      case '1':
        satellite::SatelliteMenu(p);
        return;
      case '2':
        logbook::LogbookMenu(p);
        return;
      case '3':
        locator::QthMenu(p);
        return;
      case '4':
        antenna::AntennaMenu(p);
        return;
      case '5':
        moon::EmeMenu(p);
        return;
      case '6':
        cardfile::CardFileMenu(p);
        return;
      case '7':
        shell::SetDosDateTime(p);
        return;
      case '8':
        shell::EnterOwnQth(p);
        return;
      case '9':
        ShowSplash(p, SplashMode::BigClock);
        return;
      case 'X':
      case 'x':
        p.QuitRequested = true;
        return;
      case kCtrlA:
        // With X as first parameter the mouse stays off; the return leads back here through the
        // loop in RunWellwerk.
        if (p.ParamLetter1 == 'X') return;
        p.MouseEnabled = true;
        continue;  // the menu again, now in mouse mode
      default:
        return;
    }
  }
}

int RunWellwerk(Program& p, const std::vector<std::string>& args) {
  ReadParameters(p, args);
  p.MouseEnabled = false;
  if (p.ParamLetter1 != 'X') shell::DetectMouse(p);
  shell::RemoveStaleTemporaryFiles();
  shell::LoadColors(p);
  logbook::RecoverInterruptedImport(p);  // before the index is counted
  // Leaving here comes before the start screen, and the caller gets the exit status for an
  // unusable logbook.
  if (!logbook::PrepareCallIndex(p)) return kExitLogbookUnusable;
  shell::SetDisplayIntensity(p);
  ShowSplash(p, SplashMode::StartScreen);
  if (p.MouseEnabled) {
    shell::HideCursor(p);
    shell::WriteCentered(p, "Maussteuerung ist aktiviert", 24);
  } else {
    shell::WriteCentered(p, "Maussteuerung nicht aktiv", 24);
    shell::HideCursor(p);
  }
  p.machine.Delay(2500);
  shell::RestoreCursor(p);
  // An S in either place mutes: "wellwerk x s" gives the letters X and S, so the run has neither
  // mouse nor sound.
  p.SoundEnabled = !(p.ParamLetter1 == 'S' || p.ParamLetter2 == 'S');

  p.QuitRequested = false;
  while (!p.QuitRequested) {
    MainMenu(p);
    shell::SetDisplayIntensity(p);
  }

  shell::BeepSK(p);
  // These colours outlive the function: main passes the screen's attribute on to the terminal when
  // QuitRequested is set.
  p.Screen().TextBackground(0);
  p.Screen().TextColor(14);
  shell::ClearScreen(p);
  p.machine.Present();
  return 0;
}

}  // namespace wellwerk
