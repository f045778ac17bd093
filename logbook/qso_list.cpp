/*
 * Builds the QSO table one row per call from state.record, with state.listLine carrying the
 * position on the page from call to call. At zero the next line clears the screen and draws the
 * header first. A full page waits for Enter and sets the counter back to zero.
 */
#include "logbook/qso_list.h"

#include <string>

#include "platform/cp437.h"
#include "platform/key_codes.h"
#include "shell/input_fields.h"
#include "shell/screen.h"

namespace logbook {
namespace {

using shell::Program;
using shell::WriteAt;

constexpr int kLinesPerPage = 19;
constexpr int kHitHertz = 500;
constexpr int kHitMilliseconds = 200;

// Keeps a text inside its column: a call starts in column 9 and ends by 16, clear of the time at
// 18.
std::string cut8(const std::string& text) {
  return text.substr(0, 8);
}

}  // namespace

void WriteQsoListHeader(Program& p) {
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  shell::WriteCentered(p, "Wellwerk Logbuchdaten", 1);
  WriteAt(p, 3, 3, "QSO");
  WriteAt(p, 10, 3, "CALL");
  WriteAt(p, 19, 3, "UTC");
  WriteAt(p, 26, 3, "Datum");
  WriteAt(p, 34, 3, "RSTin");
  WriteAt(p, 40, 3, "RSTab");
  WriteAt(p, 48, 3, "Name");
  WriteAt(p, 58, 3, "QTH");
  WriteAt(p, 65, 3, "QRG");
  WriteAt(p, 70, 3, "Mode");
  WriteAt(p, 76, 3, "QSL");
  shell::GotoXY(p, 1, 5);
}

void WriteQsoListLine(Program& p, LogbookState& state, bool highlight) {
  ++state.listLine;
  if (state.listLine == 1) WriteQsoListHeader(p);
  const int row = state.listLine + 3;
  const QsoRecord& q = state.record;
  WriteAt(p, 3, row, cut8(std::to_string(state.qsoNumber)));
  WriteAt(p, 9, row, cut8(q.call));
  WriteAt(p, 18, row, cut8(q.utcTime));
  WriteAt(p, 25, row, cut8(q.date));
  WriteAt(p, 35, row, cut8(q.rstReceived));
  WriteAt(p, 41, row, cut8(q.rstGiven));
  WriteAt(p, 46, row, cut8(q.opName));
  WriteAt(p, 56, row, cut8(q.qth));
  WriteAt(p, 65, row, cut8(q.frequency));
  WriteAt(p, 71, row, cut8(q.mode));
  WriteAt(p, 76, row, cut8(q.qslSent));
  WriteAt(p, 78, row, cut8(q.qslReceived));

  if (highlight) {
    shell::InverseColors(p);
    // matchPosition counts from 1 and the call starts in column 9, so a match at position 3 is
    // marked from column 11.
    WriteAt(p, state.matchPosition + 8, row, state.searchText);
    shell::NormalColors(p);
    if (!state.listMode) {
      p.machine.PcSpeaker().Sound(kHitHertz);
      p.machine.Delay(kHitMilliseconds);
      p.machine.PcSpeaker().NoSound();
    }
  }

  if (state.listLine >= kLinesPerPage) {
    // Any other key paints the prompt again; the bar in columns 4 to 72 first covers what stood on
    // row 24.
    for (;;) {
      shell::LowVideo(p);
      WriteAt(p, 4, 24, std::string(69, static_cast<char>(205)));
      shell::SetDisplayIntensity(p);
      shell::WriteCentered(p, " Nächste Seite mit RETURN "_cp, 24);
      if (shell::ReadWholeKey(p).code == platform::key::kEnter) break;
    }
    state.listLine = 0;
    shell::ClearScreen(p);
  }
}

}  // namespace logbook
