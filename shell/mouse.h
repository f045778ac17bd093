// Menus operated with the mouse: item rows marked with a block, a left click
// on a row picks the item; the layout of each menu is its menu kind.
#pragma once

#include <cstdint>

#include "shell/program.h"

namespace shell {

// Value of the "Maus aus" click of the main menu.
inline constexpr int kMouseOff = 100;

// Sets MouseEnabled from the driver; without one shows a message for 3 s.
void DetectMouse(Program& p);

// Waits for a left click on an item row of a menu of the given kind and
// returns its value (0..highest, or kMouseOff).
int MouseMenuPick(Program& p, int highest, int kind);

void MarkMenuRows(Program& p, int column, int firstRow, int lastRow);
void ShowMouseHint(Program& p);

// One poll of the click grid of the tracking screen.
void PollMouseKey(Program& p, uint8_t& key);

// The choice of a menu: by mouse (rows marked at markColumn) when the mouse
// is on, else ReadMenuDigit(highest).
int ReadMenuChoice(Program& p, int highest, int kind, int markColumn, int firstRow, int lastRow);

}  // namespace shell
