/*
 * Runs the mouse side of the menus: it sets up the driver, turns pointer pixels into text cells
 * and waits until a left click lands on an entry of a menu table. ReadMenuChoice decides between
 * keyboard and mouse by MouseEnabled, which DetectMouse sets and a "Maus aus" pick clears. The
 * tracking grid goes another way: PollMouseKey looks at the mouse once per call, turns a click
 * into a key code and keeps its state in MousePollCounter.
 */
#include "shell/mouse.h"

#include "platform/key_codes.h"
#include "platform/mouse_driver.h"
#include "shell/input_fields.h"
#include "shell/screen.h"

namespace shell {
namespace {

using namespace platform::key;
// The pointer: '?' in black on the inverted background.
constexpr uint16_t kPointerScreenMask = 0xF000;
constexpr uint16_t kPointerCursorMask = 0xF000;
constexpr uint8_t kPointerCharacter = '?';

platform::MouseDriver& driver(Program& p) {
  return p.machine.Mouse();
}

}  // namespace

void DetectMouse(Program& p) {
  p.MouseEnabled = false;
  if (driver(p).Reset() == platform::kMouseInstalled) {
    p.MouseEnabled = true;
  } else {
    WriteAt(p, 6, 8, "Maus nicht installiert !!!!");
    p.machine.Delay(3000);
  }
  // Reached with or without a driver. Showing and then hiding leaves the pointer hidden, so
  // callers show it themselves.
  SetMouseTextPointer(p, kPointerCharacter);
  ShowMousePointer(p);
  HideMousePointer(p);
}

void ShowMousePointer(Program& p) {
  driver(p).ShowPointer();
}

void HideMousePointer(Program& p) {
  driver(p).HidePointer();
}

void SetMouseTextPointer(Program& p, uint8_t ch) {
  SetDisplayIntensity(p);
  // The driver ANDs the cell with the first mask and XORs it with the second. Adding '?' (0x3F)
  // makes the second 0xF03F, so a grey 'A' on black, 0x0741, becomes 0x0000 and then 0xF03F.
  driver(p).SetTextPointer(0, kPointerScreenMask, kPointerCursorMask + ch);
  LowVideo(p);
}

void SetMouseWindow(Program& p, int firstColumn, int lastColumn, int firstRow, int lastRow) {
  using platform::PixelFromCell;
  driver(p).SetHorizontalLimits(PixelFromCell(firstColumn), PixelFromCell(lastColumn));
  driver(p).SetVerticalLimits(PixelFromCell(firstRow), PixelFromCell(lastRow));
}

void ReadMouseCell(Program& p, int& column, int& row, int& buttons) {
  platform::MouseState state = driver(p).ReadState();
  buttons = state.buttons;
  column = platform::CellFromPixel(state.x);
  row = platform::CellFromPixel(state.y);
}

int MenuItemAt(int kind, int column, int row) {
  const MenuLayout* layout = LayoutOfKind(kind);
  return layout ? EntryValueAt(*layout, column, row) : kNoItem;
}

int MouseMenuPick(Program& p, int highest, int kind) {
  DetectMouse(p);  // the driver is reset on every pick
  // Without a driver there is nothing to wait for: back to the keyboard.
  if (!p.MouseEnabled) return kMouseOff;
  ShowMousePointer(p);
  const PointerWindow w = PointerWindowOf(kind);
  SetMouseWindow(p, w.firstColumn, w.lastColumn, w.firstRow, w.lastRow);
  int choice = kNoItem;
  for (;;) {
    // Hiding only when shown keeps the screen unchanged while the pick waits.
    if (p.Screen().Cursor() != platform::CursorShape::Hidden) HideCursor(p);
    int column = 0;
    int row = 0;
    int buttons = 0;
    ReadMouseCell(p, column, row, buttons);
    choice = MenuItemAt(kind, column, row);
    // kMouseOff is named separately because it lies above the range of ordinary picks. highest has
    // to stay below kNoItem, or an empty cell would count as a pick.
    if (buttons == platform::kLeftButton &&
        ((choice >= 0 && choice <= highest) || choice == kMouseOff))
      break;
    p.machine.WaitForMouse();
  }
  if (choice == kMouseOff) p.MouseEnabled = false;
  HideMousePointer(p);
  RestoreCursor(p);
  return choice;
}

// Takes the layout itself, since kind 0 cannot be looked up by number. The loop ends only with a
// left click on an entry, and the driver is not reset first.
int WaitForEntryClick(Program& p, const MenuLayout& layout) {
  const PointerWindow& w = layout.window;
  SetMouseWindow(p, w.firstColumn, w.lastColumn, w.firstRow, w.lastRow);
  ShowMousePointer(p);
  const MenuEntry* chosen = nullptr;
  for (;;) {
    int column = 0;
    int row = 0;
    int buttons = 0;
    ReadMouseCell(p, column, row, buttons);
    chosen = EntryAt(layout, column, row);
    if (buttons == platform::kLeftButton && chosen) break;
    p.machine.WaitForMouse();
  }
  HideMousePointer(p);
  return chosen->value;
}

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

uint8_t TrackingGridKey(int column, int row, uint8_t key) {
  const MenuLayout& grid = LayoutOf(Menu::kTrackingGrid);
  // A row without entries, such as 22, leaves the key alone, while a gap in an occupied row, such
  // as column 14 on row 18, gives 0.
  if (!HasEntryOnRow(grid, row)) return key;
  const MenuEntry* entry = EntryAt(grid, column, row);
  return entry ? static_cast<uint8_t>(entry->value) : 0;
}

void PollMouseKey(Program& p, uint8_t& key) {
  int buttons = 0;
  ++p.MousePollCounter;
  // Goes back to 2 and not to 0, because a value below 2 would set up the driver again in the
  // middle of polling.
  if (p.MousePollCounter > 60000) p.MousePollCounter = 2;
  // The first poll after a reset of the counter sets the driver up again.
  if (p.MousePollCounter < 2) {
    DetectMouse(p);
    const PointerWindow& w = LayoutOf(Menu::kTrackingGrid).window;
    SetMouseWindow(p, w.firstColumn, w.lastColumn, w.firstRow, w.lastRow);
    ShowMousePointer(p);
  }
  int column = 0;
  int row = 0;
  ReadMouseCell(p, column, row, buttons);
  if (buttons > platform::kLeftButton) {
    key = kEsc;
    HideMousePointer(p);
    p.MousePollCounter = 0;
  }
  if (buttons == platform::kLeftButton) key = TrackingGridKey(column, row, key);
  // Also applies when the caller's key comes in as one of these two. The zeroed counter makes the
  // next poll run the setup again.
  if (key == kEsc || key == '1') {
    p.MousePollCounter = 0;
    HideMousePointer(p);
  }
}

namespace {

int pickMarked(Program& p, int highest, int kind, int markColumn, int firstRow, int lastRow) {
  MarkMenuRows(p, markColumn, firstRow, lastRow);
  ShowMouseHint(p);
  return MouseMenuPick(p, highest, kind);
}

}  // namespace

int PickMarkedEntry(Program& p, const MenuLayout& layout) {
  // For the antenna menu this passes 9, kind 2, column 64 and rows 8 to 17. Without a driver the
  // caller gets kMouseOff, as there is no keyboard fallback here.
  return pickMarked(p, HighestValue(layout), layout.kind, layout.markColumn, FirstEntryRow(layout),
                    LastEntryRow(layout));
}

int ReadMenuChoice(Program& p, const MenuLayout& layout) {
  return ReadMenuChoice(p, HighestValue(layout), layout.kind, layout.markColumn,
                        FirstEntryRow(layout), LastEntryRow(layout));
}

int ReadMenuChoice(Program& p, int highest, int kind, int markColumn, int firstRow, int lastRow) {
  if (!p.MouseEnabled) return ReadMenuDigit(p, highest);
  const int choice = pickMarked(p, highest, kind, markColumn, firstRow, lastRow);
  // No driver after all: this menu takes its key from the keyboard.
  if (choice == kMouseOff && kind != kMainMenu) return ReadMenuDigit(p, highest);
  // The main menu hands kMouseOff on to its caller, whether it came from the click or from a
  // missing driver.
  return choice;
}

}  // namespace shell
