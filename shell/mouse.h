// Menus operated with the mouse: item rows marked with a block, a left click
// on an entry picks it. Where the entries are is the menu's layout
// (shell/menu_layout.h); this is the driver side: pointer, window, waiting.
#pragma once

#include <cstdint>

#include "shell/menu_layout.h"
#include "shell/program.h"

namespace shell {

// Sets MouseEnabled from the driver; without one shows a message for 3 s.
void DetectMouse(Program& p);

void ShowMousePointer(Program& p);
void HideMousePointer(Program& p);
// The software text pointer: the character ch in black on the inverted background.
void SetMouseTextPointer(Program& p, uint8_t ch);
// Keeps the pointer within these cells.
void SetMouseWindow(Program& p, int firstColumn, int lastColumn, int firstRow, int lastRow);
// The pointer's cell and the button state word (bit 0 left, bit 1 right).
void ReadMouseCell(Program& p, int& column, int& row, int& buttons);

// The item of a menu of the given kind at a cell: 0..40, kMouseOff, or kNoItem.
int MenuItemAt(int kind, int column, int row);  // kind: a MenuKind

// Waits for a left click on an item row of a menu of the given kind and
// returns its value (0..highest, or kMouseOff). Without a driver it returns
// kMouseOff at once, after DetectMouse's message, with MouseEnabled false.
int MouseMenuPick(Program& p, int highest, int kind);

// Keeps the pointer in the layout's window and waits for a left click on
// one of its entries; returns the entry's value. The caller has found the
// driver.
int WaitForEntryClick(Program& p, const MenuLayout& layout);

void MarkMenuRows(Program& p, int column, int firstRow, int lastRow);
void ShowMouseHint(Program& p);

// The key a left click gives on the tracking screen's grid; the key as it
// was for a click on no row of the grid.
uint8_t TrackingGridKey(int column, int row, uint8_t key);

// One poll of the click grid of the tracking screen.
void PollMouseKey(Program& p, uint8_t& key);

// The choice of a menu: by mouse (rows marked at markColumn) when the mouse
// is on, else ReadMenuDigit(highest).
int ReadMenuChoice(Program& p, int highest, int kind, int markColumn, int firstRow, int lastRow);
// The same for a menu drawn from its layout: its highest value, its kind and
// the key column of its entries.
int ReadMenuChoice(Program& p, const MenuLayout& layout);
// The mouse half of a menu drawn from its layout: marks the key column of
// its entry rows, shows the hint and waits for a click; kMouseOff when there
// is no driver after all.
int PickMarkedEntry(Program& p, const MenuLayout& layout);

}  // namespace shell
