#include "shell/mouse.h"

#include "shell/input_fields.h"
#include "shell/screen.h"

namespace shell {

// Until the terminal's mouse is wired up there is no driver: keyboard mode.
void DetectMouse(Program& p) { p.MouseEnabled = false; }

int MouseMenuPick(Program& p, int /*highest*/, int /*kind*/) {
  DetectMouse(p);
  return kMouseOff;
}

void PollMouseKey(Program& /*p*/, uint8_t& /*key*/) {}

void MarkMenuRows(Program& p, int column, int firstRow, int lastRow) {
  for (int row = firstRow; row <= lastRow; ++row) {
    GotoXY(p, column, row);
    SetDisplayIntensity(p);
    p.Screen().WriteChar(178);  // '▓'
    LowVideo(p);
  }
}

void ShowMouseHint(Program& p) {
  SetDisplayIntensity(p);
  WriteCentered(p, "Wahl mit linker Maustaste", 22);
  LowVideo(p);
}

int ReadMenuChoice(Program& p, int highest, int kind, int markColumn, int firstRow, int lastRow) {
  if (!p.MouseEnabled) return ReadMenuDigit(p, highest);
  MarkMenuRows(p, markColumn, firstRow, lastRow);
  ShowMouseHint(p);
  return MouseMenuPick(p, highest, kind);
}

}  // namespace shell
