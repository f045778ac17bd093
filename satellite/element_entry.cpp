/*
 * Lets the operator type the nine elements of a satellite's orbit and stores them as an element
 * file. EnterElementSet either runs one entry for a satellite the caller has named or loops over
 * the menu of built-in ones; enterOneSet then takes the set through reading, confirming,
 * completing and writing. Values go straight into ctx.Elements as they are typed, so the context
 * has already changed when a write fails. ctx.SatelliteCode must be set before the fields are
 * read, because the decay default and the schedule questions depend on it.
 */
#include "satellite/element_entry.h"

#include <array>
#include <string>

#include "platform/cp437.h"
#include "platform/key_codes.h"
#include "satellite/built_in_satellites.h"
#include "satellite/element_files.h"
#include "shell/file_error.h"
#include "shell/input_fields.h"
#include "shell/menu_layout.h"
#include "shell/mouse.h"
#include "shell/screen.h"

namespace satellite {
namespace {

using shell::Program;

constexpr int kEndChoice = 24;  // 'X' - 64

// A label is 46 characters long, so from column 13 it ends at 58 and the value starts right behind
// it at 59. The 18 blanks cover the longest field, up to column 76.
constexpr int kLabelColumn = 13;
constexpr int kValueColumn = 59;
constexpr int kBlankCells = 18;

struct FieldLayout {
  const char* label;
  int maxLength;
};
constexpr std::array<FieldLayout, 9> kFields = {{
    {"1 Epochzeit (epochtime)....................:  ", 18},
    {"2 Inklination..............................:  ", 8},
    {"3 Raan (RA of node)........................:  ", 9},
    {"4 Exzentrizitaet (eccentricity)............:  ", 12},
    {"5 Argument des Perig (arg of perigee)......:  ", 8},
    {"6 Mean Anomaly (mittlere Anomalie).........:  ", 8},
    {"7 Mean Motion (mittlere Bewegung)..........:  ", 18},
    {"8 Decay rate (Wenn unbekannt, dann RETURN).:  ", 12},
    {"9 Umlaufnummer (epoch revolution)..........:  ", 7},
}};

// Fields stand on every second row: field 1 on row 4, field 9 on row 20.
int fieldRow(int field) {
  return 4 + 2 * (field - 1);
}

// Fields are numbered from 1 and the table from 0; a number outside 1 to 9 would read past the
// table, so callers must check it first.
const FieldLayout& layoutOf(int field) {
  return kFields[static_cast<std::size_t>(field - 1)];
}

void drawEntryMenu(Program& p) {
  shell::DrawMenuScreen(p, "* Dateneingaberoutine für Keplerelemente *"_cp,
                        shell::LayoutOf(shell::Menu::kElementEntry), "Bitte Ihre Wahl ?");
}

// Reads field n at its place until its rule accepts the value.
void readField(Program& p, SatelliteContext& ctx, int field, bool correcting) {
  const int row = fieldRow(field);
  double value = 0;
  do {
    // Blanking the cells first wipes a refused or earlier value, which would otherwise show behind
    // a shorter new one.
    shell::GotoXY(p, kValueColumn, row);
    shell::Write(p, std::string(kBlankCells, ' '));
    shell::GotoXY(p, kValueColumn, row);
    value = shell::ReadNumberField(p, layoutOf(field).maxLength);
  } while (!orbit::AcceptsElementValue(field, value, correcting));
  orbit::ElementField(ctx.Elements, field) = value;
  if (field == 8) orbit::DefaultDecay(ctx.Elements, ctx.SatelliteCode);
}

// Waits for RETURN (true) or ESC (false).
bool waitForStart(Program& p) {
  for (;;) {
    const shell::WholeKey key = shell::ReadWholeKey(p);
    if (key.code == platform::key::kEnter) return true;
    if (key.code == platform::key::kEsc) return false;
  }
}

void confirmEntries(Program& p, SatelliteContext& ctx) {
  shell::SetDisplayIntensity(p);
  for (;;) {
    shell::WriteCentered(p, "  Sind alle Eingaben richtig ?? J/N   ", 24);
    if (shell::ReadYesNo(p)) return;
    shell::WriteCentered(p, " Welche Eingabe ist falsch ? Bitte Nr ", 24);
    const int field = shell::ReadMenuDigit(p, orbit::kLastElementField);
    // A digit below the first field number corrects nothing, and the question whether all is right
    // comes again.
    if (field >= orbit::kFirstElementField) CorrectElementField(p, ctx, field);
  }
}

void askSchedule(Program& p, orbit::KeplerElementSet& e) {
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  shell::InverseColors(p);
  shell::WriteCentered(p, "Zusatzdaten für OSCAR 13 eingeben"_cp, 4);
  shell::NormalColors(p);
  shell::WriteCentered(p, "Wenn nicht bekannt, bitte nur RETURN drücken"_cp, 6);
  // Each prompt is paired with a pointer to the member its answer fills, so a further question
  // needs only a further row here.
  const struct {
    const char* prompt;
    double orbit::KeplerElementSet::*value;
  } questions[] = {
      {"MA Wert des Transpondereinschaltpunktes....: ", &orbit::KeplerElementSet::MaTransponderOn},
      {"MA Wert für Beginn von Mode JL.............: ", &orbit::KeplerElementSet::MaModeJlStart},
      {"MA Wert für Ende Mode JL...................: ", &orbit::KeplerElementSet::MaModeJlEnd},
      {"MA Wert des Transponderabschaltpunktes.....: ", &orbit::KeplerElementSet::MaTransponderOff},
  };
  int row = 8;
  for (const auto& q : questions) {
    shell::WriteCentered(p, platform::Cp(q.prompt), row);
    e.*q.value = shell::ReadNumberField(p, 3);
    row += 2;
  }
}

// One set for the file; false when the operator left with ESC or the file
// could not be written.
bool enterOneSet(Program& p, SatelliteContext& ctx, const std::string& fileName) {
  orbit::KeplerElementSet& e = ctx.Elements;
  // ctx.Elements may still hold the schedule of the satellite entered before, and only OSCAR 13 is
  // asked for a new one.
  e.MaTransponderOn = e.MaModeJlStart = e.MaModeJlEnd = e.MaTransponderOff = 0;

  shell::ClearScreen(p);
  shell::DrawFrame(p);
  shell::InverseColors(p);
  shell::WriteCentered(
      p, "Datei " + fileName + " wird angelegt. Bitte Diskette schreibbereit machen", 2);
  shell::NormalColors(p);
  for (int field = orbit::kFirstElementField; field <= orbit::kLastElementField; ++field)
    shell::WriteAt(p, kLabelColumn, fieldRow(field), layoutOf(field).label);
  shell::WriteCentered(p, "Beginn mit RETURN. Ausstieg mit ESC", 24);
  // ESC ends the entry here, before a field is read or the file is touched.
  if (!waitForStart(p)) return false;
  shell::DrawFrame(p);

  for (int field = orbit::kFirstElementField; field <= orbit::kLastElementField; ++field)
    readField(p, ctx, field, false);
  confirmEntries(p, ctx);

  if (ctx.SatelliteCode == orbit::kOscar13Code) askSchedule(p, e);
  // The defaults come after the questions so that they work on the operator's answers, and both
  // this and the epoch date must be done before the set is packed into the file.
  orbit::ApplyScheduleDefaults(e);
  orbit::DecodeEpochDate(e);
  // Kept in step with the stored set, as LoadElementSet does after reading one.
  ctx.FileMeanMotion = e.MeanMotion;
  ctx.DataFileName = fileName;

  if (!shell::CheckIo(p, StoreElementSetFile(p.machine.Disk(), fileName, e))) return false;
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  shell::WriteCentered(p, "Datendatei angelegt mit Namen : " + fileName, 10);
  p.machine.Delay(2000);
  return true;
}

}  // namespace

int ReadLetterChoice(Program& p, int lastLetterItem, const shell::MenuLayout& menu) {
  auto accepted = [lastLetterItem](int choice) {
    return (choice >= 1 && choice <= lastLetterItem) || choice == kEndChoice;
  };
  if (p.MouseEnabled) {
    const int choice = shell::PickMarkedEntry(p, menu);
    if (accepted(choice)) return choice;
    // No driver after all: the keyboard chooses.
  }
  for (;;) {
    const shell::WholeKey key = shell::ReadWholeKey(p);
    // The code of an extended key could pass for a letter, so the whole key is skipped.
    if (key.Extended()) continue;
    const std::string upper = shell::UpperGerman(std::string(1, static_cast<char>(key.code)));
    // 'A' is 65, so a gives 1, m gives 13 and x gives 24. A digit such as '1' (49) gives -15 and
    // is refused.
    const int choice = static_cast<unsigned char>(upper[0]) - 64;
    if (accepted(choice)) return choice;
  }
}

void CorrectElementField(Program& p, SatelliteContext& ctx, int field) {
  // The number may come from any caller, and outside the nine fields there is no layout to look
  // up.
  if (field < orbit::kFirstElementField || field > orbit::kLastElementField) return;
  shell::WriteAt(p, kLabelColumn, fieldRow(field), layoutOf(field).label);
  readField(p, ctx, field, true);
}

bool EnterElementSet(Program& p, SatelliteContext& ctx, bool fromOwnMenu) {
  if (fromOwnMenu) return enterOneSet(p, ctx, shell::UpperGerman(ctx.SatelliteName));
  for (;;) {
    drawEntryMenu(p);
    const int choice = ReadLetterChoice(p, 13, shell::LayoutOf(shell::Menu::kElementEntry));
    if (choice == kEndChoice) return false;
    const BuiltInSatellite& satellite = kBuiltInSatellites[static_cast<std::size_t>(choice - 1)];
    ctx.SatelliteCode = satellite.code;
    // ESC or a failed write leaves the entry menu as well; only a stored set leads back to it.
    if (!enterOneSet(p, ctx, shell::UpperGerman(satellite.entryFile))) return false;
  }
}

}  // namespace satellite
