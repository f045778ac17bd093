// The menus as tables: each menu's entries, the rows they stand on, the key
// column the mouse marks, the pointer window and what a click on an entry
// gives. The menus draw their entries from these tables and the mouse hit
// test reads the same tables, so what is shown is what is hit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/program.h"

namespace shell {

// The layout numbers of the menus operated with the mouse.
enum MenuKind : int {
  kLogbookMenu = 1,
  kAntennaMenu = 2,
  kCardFileMenu = 2,  // laid out as the antenna menu
  kQthMenu = 4,
  kEmeMenu = 5,
  kMainMenu = 6,
  kElementEntryMenu = 7,
  kSatelliteMenu = 8,
  kOwnSatelliteMenu = 9,
  kProgramOptionsMenu = 11,
};

// Value of the "Maus aus" click of the main menu.
inline constexpr int kMouseOff = 100;
// No item at a place of a menu.
inline constexpr int kNoItem = 99;

// The cells the mouse pointer is kept within while a menu waits for a click.
struct PointerWindow {
  int firstColumn, lastColumn, firstRow, lastRow;
};

struct MenuEntry {
  std::string text = {};  // CP437; empty: the screen draws what stands there
  int column = 0;         // of the text; 0: centred on the row
  int row = 0;
  int value = kNoItem;  // what picking the entry gives (a key on the tracking screen)
  // The columns of the row a click counts in.
  int firstHotColumn = 1;
  int lastHotColumn = 80;
  bool mouseOnly = false;  // shown only while the mouse operates the menu
};

struct MenuLayout {
  int kind;  // a MenuKind; 0 for the tracking screen's own layouts
  PointerWindow window;
  int markColumn;  // the column of the key in the entries' "(k)"; 0: no marks
  std::vector<MenuEntry> entries;
};

// The menus with a layout; the card file shares the antenna menu's kind.
// The tracking screen has two: its bottom menu and its click grid (the DX
// places, drawn from the satellite's table, and the buttons of row 23).
enum class Menu {
  kMain,
  kLogbook,
  kAntenna,
  kCardFile,
  kQth,
  kEme,
  kSatellite,
  kElementEntry,
  kOwnSatellite,
  kProgramOptions,
  kTrackingBottom,
  kTrackingGrid,
};
inline constexpr Menu kAllMenus[] = {
    Menu::kMain,
    Menu::kLogbook,
    Menu::kAntenna,
    Menu::kCardFile,
    Menu::kQth,
    Menu::kEme,
    Menu::kSatellite,
    Menu::kElementEntry,
    Menu::kOwnSatellite,
    Menu::kProgramOptions,
    Menu::kTrackingBottom,
    Menu::kTrackingGrid,
};

const MenuLayout& LayoutOf(Menu menu);
// The layout a menu-kind number stands for; nullptr for a number without one.
const MenuLayout* LayoutOfKind(int kind);
// The pointer window of a kind; kinds without a layout get the usual one.
PointerWindow PointerWindowOf(int kind);

// The entry whose hot cells hold (column, row), or nullptr.
const MenuEntry* EntryAt(const MenuLayout& layout, int column, int row);
// Its value, or kNoItem (for the menus, whose values stay below kNoItem).
int EntryValueAt(const MenuLayout& layout, int column, int row);
// Whether any entry has hot cells on the row.
bool HasEntryOnRow(const MenuLayout& layout, int row);
// The highest value a pick of the menu accepts ("Maus aus" aside).
int HighestValue(const MenuLayout& layout);
// The rows from the first to the last entry drawn in either mode, which the
// mouse mode marks at the key column.
int FirstEntryRow(const MenuLayout& layout);
int LastEntryRow(const MenuLayout& layout);

// The entries at their places; the mouse-only ones when the mouse is on.
void DrawMenuEntries(Program& p, const MenuLayout& layout);
// A menu screen: the title on row 2, the entries, the prompt centred on row
// 22 and, in mouse mode, the mouse-only entries.
void DrawMenuScreen(Program& p, std::string_view title, const MenuLayout& layout,
                    std::string_view prompt);

}  // namespace shell
