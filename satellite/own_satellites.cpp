/*
 * Drives the operator's dialogues for own satellites, from a typed name to an element file and its
 * registry record. OwnSatelliteMenu loops over four dialogues; three of them ask for a name, probe
 * the name plus .DAT on the disk and branch on the DOS code, where 2 means missing and other
 * nonzero codes are shown as errors. They leave names and satellite code in the shared
 * SatelliteContext before EnterElementSet or the caller goes on, and OwnMenuAgain tells the menu
 * that a selection ended without a file. The list works from the registry alone.
 */
#include "satellite/own_satellites.h"

#include <vector>

#include "platform/cp437.h"
#include "platform/dos_result.h"
#include "platform/files.h"
#include "platform/key_codes.h"
#include "satellite/element_entry.h"
#include "satellite/element_files.h"
#include "shell/file_error.h"
#include "shell/input_fields.h"
#include "shell/line_editor.h"
#include "shell/menu_layout.h"
#include "shell/mouse.h"
#include "shell/screen.h"

namespace satellite {
namespace {

using platform::key::kEnter;
using platform::key::kEsc;
using shell::Program;

constexpr char kAgainOrEnd[] = "Noch einmal mit Return, Ende mit ESC";
// Eighteen names from row 5 reach down to row 22, above the prompt on row 24. A page of 128 fills
// seven columns and two rows of the eighth, which starts at column 73, so an eight-character name
// there ends at column 80.
constexpr int kNamesPerColumn = 18;
constexpr int kNamesPerPage = 128;

bool isNameCharacter(uint8_t key) {
  return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') || key == '_' ||
         (key >= 'a' && key <= 'z');
}

bool endsName(uint8_t key) {
  return key == kEnter;
}
constexpr shell::LineKeys kNameKeys{isNameCharacter, endsName};

void waitForEnter(Program& p) {
  while (shell::ReadWholeKey(p).code != kEnter) {
  }
}

// The name after the prompt on row 8, upper-cased; asked again while empty.
std::string askName(Program& p, std::string_view prompt) {
  for (;;) {
    shell::WriteCentered(p, prompt, 8);
    // ReadNameField starts where the prompt left the cursor. Upper-casing lets a typed oscar13
    // match the OSCAR13 that ChangeOwnSatellite compares with.
    std::string name = shell::UpperGerman(ReadNameField(p, kOwnNameLength));
    if (!name.empty()) return name;
  }
}

// Whether the element file is there: 0 (it is, closed again), 2 (missing)
// or the code that stopped the look.
int probeElementFile(Program& p, const std::string& fileName) {
  platform::RecordFile file(p.machine.Disk(), fileName, orbit::kElementRecordSize);
  int code = file.Reset(platform::Access::Read);
  if (code == 0) code = file.Close();
  p.LastIoResult = static_cast<int16_t>(code);
  return code;
}

// One key after a message: false for ESC.
bool askAgain(Program& p) {
  shell::WriteCentered(p, kAgainOrEnd, 22);
  return shell::ReadWholeKey(p).code != kEsc;
}

// Appends the name to satname.dat (created when missing), flushed.
bool registerName(Program& p, const std::string& name) {
  return shell::CheckIo(p, AppendSatelliteName(p.machine.Disk(), name));
}

}  // namespace

// EnterLine runs the key loop and calls back into three lambdas that change text and screen
// together. Start column and row are taken before anything is typed, so the field can be blanked
// from its beginning.
std::string ReadNameField(Program& p, int maxLength) {
  const int start = p.Screen().WhereX();
  const int row = p.Screen().WhereY();
  auto blankField = [&](int cells) {
    shell::WriteAt(p, start, row, std::string(static_cast<std::size_t>(cells), ' '));
    shell::GotoXY(p, start, row);
  };
  std::string text;
  auto type = [&](uint8_t key) {
    // A full field swallows further characters without echo: with maxLength 8, the ninth changes
    // neither text nor screen.
    if (static_cast<int>(text.size()) >= maxLength) return;
    text.push_back(static_cast<char>(key));
    shell::Write(p, std::string(1, static_cast<char>(key)));
  };
  auto deleteLeft = [&] {
    if (p.Screen().WhereX() > start && !text.empty()) {
      text.pop_back();
      shell::Write(p, "\b \b");
    } else {
      // With nothing left to delete, the field is reset as a whole. The extra cell is the one
      // where the cursor stands after a full field.
      blankField(maxLength + 1);
      text.clear();
    }
  };
  auto clear = [&] {
    blankField(maxLength);
    text.clear();
  };
  shell::EnterLine(p, kNameKeys, type, deleteLeft, clear);
  return text;
}

void OwnSatelliteMenu(Program& p, SatelliteContext& ctx) {
  for (;;) {
    ctx.OwnMenuAgain = false;
    const shell::MenuLayout& menu = shell::LayoutOf(shell::Menu::kOwnSatellite);
    shell::DrawMenuScreen(p, "* Selbst weitere Satelliten programmieren und berechnen *", menu,
                          "Bitte Ihre Wahl ?");
    switch (shell::ReadMenuChoice(p, menu)) {
      case 1:
        CreateOwnSatellite(p, ctx);
        break;
      case 2:
        ListOwnSatellites(p);
        break;
      case 3:
        SelectOwnSatellite(p, ctx);
        // When the flag is unset, ctx names an element file that could be opened, and the caller
        // can compute from it. Otherwise an error or ESC ended the selection and the menu is drawn
        // again.
        if (!ctx.OwnMenuAgain) return;
        break;
      case 4:
        ChangeOwnSatellite(p, ctx);
        break;
      case 0:
        ctx.BackToMainMenu = true;
        return;
      default:
        break;
    }
  }
}

void CreateOwnSatellite(Program& p, SatelliteContext& ctx) {
  for (;;) {
    shell::OpenTitledScreen(p, "* Satelliten selbst programmieren und Daten eingeben *", 2);
    const std::string name = askName(p, "Gewünschten Satelliten-Namen eingeben.........: ? "_cp);
    // SatelliteName carries the extension here and in ChangeOwnSatellite; SelectOwnSatellite puts
    // the bare name there and the file name into DataFileName.
    ctx.SatelliteName = name + ".DAT";
    ctx.SatelliteCode = orbit::kOwnSatelliteCode;
    const int code = probeElementFile(p, ctx.SatelliteName);
    if (code == 2) {
      // Registered only once the element file is complete on the disk: the
      // registry never names a satellite whose set was not stored.
      if (EnterElementSet(p, ctx, true)) registerName(p, name);
      return;
    }
    if (code != 0) {
      shell::ShowFileError(p, code);
      return;
    }
    shell::WriteCentered(p, "Für "_cp + name + " ist ein Datfile schon vorhanden !!!", 12);
    if (!askAgain(p)) return;
  }
}

void ListOwnSatellites(Program& p) {
  shell::HideCursor(p);
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  shell::InverseColors(p);
  shell::WriteCentered(p, "* Liste der bereits von Ihnen programmierten Satelliten *", 2);
  shell::NormalColors(p);
  std::vector<std::string> names;
  const int code = ReadSatelliteNames(p.machine.Disk(), names);
  p.LastIoResult = static_cast<int16_t>(code);
  if (code == platform::kTooLarge) {
    // Opened with a record size of 1 to get the length in bytes for the message; bytes stays 0 if
    // the file cannot be opened.
    platform::RecordFile file(p.machine.Disk(), kSatelliteNameFile, 1);
    int64_t bytes = 0;
    if (file.Reset(platform::Access::Read) == 0) file.Length(bytes);
    shell::ShowTooManyRecords(p, kSatelliteNameFile, bytes);
    shell::RestoreCursor(p);
    return;
  }
  // Code 2 passes, because a registry that does not exist yet counts as an empty list.
  if (code != 0 && code != 2) {
    shell::ShowFileError(p, code);
    shell::RestoreCursor(p);
    return;
  }
  if (names.empty()) {
    // An existing registry without names is left alone; a missing one is created empty.
    if (code == 2) {
      platform::RecordFile file(p.machine.Disk(), kSatelliteNameFile, kSatelliteNameRecordSize);
      int created = file.Rewrite();
      if (created == 0) created = file.Close();
      if (!shell::CheckIo(p, created)) {
        shell::RestoreCursor(p);
        return;
      }
    }
    shell::WriteCentered(p, "Noch keine eigenen Satelliten programmiert ", 10);
    p.machine.Delay(2000);
    shell::RestoreCursor(p);
    return;
  }
  int onPage = 0;
  for (const std::string& name : names) {
    // Tested before a name is written, so the page turns only when another name follows: exactly
    // 128 names need no second page.
    if (onPage == kNamesPerPage) {
      shell::WriteCentered(p, "Nächste Seite mit RETURN "_cp, 24);
      waitForEnter(p);
      shell::ClearScreen(p);
      shell::DrawFrame(p);
      onPage = 0;
    }
    // Names run down each column, with columns ten cells apart: onPage 20 gives column 3 + 10 * 1
    // = 13 and row 5 + 2 = 7.
    const int column = 3 + 10 * (onPage / kNamesPerColumn);
    const int row = 5 + onPage % kNamesPerColumn;
    shell::WriteAt(p, column, row, name);
    ++onPage;
  }
  shell::WriteCentered(p, "Zurück ins Satellitenmenü mit Return"_cp, 24);
  waitForEnter(p);
  shell::RestoreCursor(p);
}

void SelectOwnSatellite(Program& p, SatelliteContext& ctx) {
  for (;;) {
    ctx.OwnMenuAgain = false;
    shell::OpenTitledScreen(p, "* Selbst einprogrammierte Satelliten berechnen *", 2);
    const std::string name = askName(p, "Gewünschten Satelliten-Namen eingeben.........: "_cp);
    ctx.SatelliteName = name;
    ctx.DataFileName = name + ".DAT";
    ctx.SatelliteCode = orbit::kOwnSatelliteCode;
    const int code = probeElementFile(p, ctx.DataFileName);
    if (code == 0) return;
    if (code != 2) {
      // Nothing to compute from: back to the own-satellite menu.
      shell::ShowFileError(p, code);
      ctx.OwnMenuAgain = true;
      return;
    }
    shell::WriteCentered(
        p, "Für "_cp + name + " ist noch kein Datfile angelegt. Bitte erst eingeben", 12);
    if (!askAgain(p)) {
      // Without the flag the menu would take this return for a finished selection and leave.
      ctx.OwnMenuAgain = true;
      return;
    }
  }
}

void ChangeOwnSatellite(Program& p, SatelliteContext& ctx) {
  shell::OpenTitledScreen(p, "* Keplerdaten für programmierte Satelliten ändern *"_cp, 2);
  const std::string name = askName(p, "Gewünschten Satelliten-Namen eingeben..........: ? "_cp);
  ctx.SatelliteName = name + ".DAT";
  ctx.SatelliteCode = orbit::kOwnSatelliteCode;
  const int code = probeElementFile(p, ctx.SatelliteName);
  if (code != 0 && code != 2) {
    shell::ShowFileError(p, code);
    return;
  }
  const bool missing = code == 2;
  if (missing) {
    shell::WriteCentered(
        p, "Für "_cp + name + " ist noch kein Datfile vorhanden. Wird angelegt !!!", 12);
    p.machine.Delay(1000);
  }
  // Only OSCAR 13 has a transponder schedule to ask for.
  ctx.SatelliteCode = name == "OSCAR13" ? orbit::kOscar13Code : orbit::kOwnSatelliteCode;
  // The name is registered after the set has been entered, and only if the file was missing
  // before, so changing an existing satellite adds no second record.
  if (EnterElementSet(p, ctx, true) && missing) registerName(p, name);
}

}  // namespace satellite
