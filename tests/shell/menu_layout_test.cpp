#include "shell/menu_layout.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "antenna/antenna_menu.h"
#include "cardfile/card_menu.h"
#include "locator/qth_menu.h"
#include "logbook/logbook_menu.h"
#include "moon/eme_menu.h"
#include "platform/cp437.h"
#include "programs/wellwerk/wellwerk.h"
#include "satellite/element_entry.h"
#include "satellite/own_satellites.h"
#include "satellite/satellite_menu.h"
#include "satellite/tracking_screen.h"
#include "shell/mouse.h"
#include "tests/support/fake_machine.h"

namespace shell {
namespace {

constexpr int kLeft = 1;
constexpr uint8_t kMark = 178;  // '▓'

// Each menu as the program opens it; the last entry of every table leaves.
struct MenuRun {
  Menu menu;
  const char* name;
  std::function<void(Program&)> open;
};

const MenuRun kRuns[] = {
    {Menu::kMain, "main", [](Program& p) { wellwerk::MainMenu(p); }},
    {Menu::kLogbook, "logbook", [](Program& p) { logbook::LogbookMenu(p); }},
    {Menu::kAntenna, "antenna", [](Program& p) { antenna::AntennaMenu(p); }},
    {Menu::kCardFile, "card file", [](Program& p) { cardfile::CardFileMenu(p); }},
    {Menu::kQth, "QTH", [](Program& p) { locator::QthMenu(p); }},
    {Menu::kEme, "EME", [](Program& p) { moon::EmeMenu(p); }},
    {Menu::kSatellite, "satellite", [](Program& p) { satellite::SatelliteMenu(p); }},
    {Menu::kElementEntry, "element entry",
     [](Program& p) {
       satellite::SatelliteContext ctx;
       satellite::EnterElementSet(p, ctx, false);
     }},
    {Menu::kOwnSatellite, "own satellites",
     [](Program& p) {
       satellite::SatelliteContext ctx;
       satellite::OwnSatelliteMenu(p, ctx);
     }},
    {Menu::kProgramOptions, "program options",
     [](Program& p) {
       satellite::SatelliteContext ctx;
       ctx.SatelliteName = "OSCAR 10";
       satellite::ProgramOptionsMenu(p, ctx);
     }},
    {Menu::kTrackingBottom, "tracking bottom menu",
     [](Program& p) {
       satellite::SatelliteContext ctx;
       satellite::BottomMenu(p, ctx);
     }},
};

// The cells an entry covers: its text where it is placed, or centred with
// the blank WriteCentered puts each side.
int firstDrawnColumn(const MenuEntry& e) {
  return e.column ? e.column : 40 - static_cast<int>(e.text.size() / 2);
}
int firstTextColumn(const MenuEntry& e) {
  return e.column ? e.column : firstDrawnColumn(e) + 1;
}
int lastDrawnColumn(const MenuEntry& e) {
  const int last = firstTextColumn(e) + static_cast<int>(e.text.size()) - 1;
  return e.column ? last : last + 1;
}

// The entry drawn over a cell, if any.
const MenuEntry* drawnAt(const MenuLayout& layout, int column, int row) {
  for (const MenuEntry& e : layout.entries)
    if (e.row == row && column >= firstDrawnColumn(e) && column <= lastDrawnColumn(e)) return &e;
  return nullptr;
}

const MenuEntry& leaveEntry(const MenuLayout& layout) {
  for (auto it = layout.entries.rbegin(); it != layout.entries.rend(); ++it)
    if (!it->mouseOnly) return *it;
  return layout.entries.back();
}

// The screen of a menu while its mouse pick waits, opened by the program
// itself with the mouse on; the click on its last entry leaves it.
std::optional<platform::TextScreen> drawnByTheProgram(const MenuRun& run) {
  fake::FakeMachine m;
  m.console.SetMouseSupport(true);
  m.program.MouseEnabled = true;
  std::optional<platform::TextScreen> shot;
  m.console.OnPresent([&](const platform::TextScreen& s) {
    if (m.machine.Mouse().Pointer().visible) shot = s;
  });
  const MenuEntry& leave = leaveEntry(LayoutOf(run.menu));
  m.console.Pause(10);
  m.console.MouseAt(40, leave.row, kLeft);
  run.open(m.program);
  EXPECT_TRUE(m.console.ScriptDone()) << run.name;
  return shot;
}

TEST(MenuLayout, EveryMenuDrawsItsTableAndMarksTheKeys) {
  for (const MenuRun& run : kRuns) {
    SCOPED_TRACE(run.name);
    const MenuLayout& layout = LayoutOf(run.menu);
    const std::optional<platform::TextScreen> shot = drawnByTheProgram(run);
    ASSERT_TRUE(shot.has_value()) << "no pick waited";
    for (const MenuEntry& e : layout.entries) {
      SCOPED_TRACE(platform::CpToUtf8(e.text));
      if (e.column == 0) {
        EXPECT_EQ(shot->GetCell(firstDrawnColumn(e), e.row).ch, ' ');
        EXPECT_EQ(shot->GetCell(lastDrawnColumn(e), e.row).ch, ' ');
      }
      for (std::size_t i = 0; i < e.text.size(); ++i) {
        const int column = firstTextColumn(e) + static_cast<int>(i);
        const uint8_t want = static_cast<uint8_t>(e.text[i]);
        const uint8_t got = shot->GetCell(column, e.row).ch;
        if (layout.markColumn != 0 && column == layout.markColumn && !e.mouseOnly) {
          // The block covers the key of "(k)".
          EXPECT_EQ(got, kMark) << "column " << column;
          ASSERT_GE(i, 1u);
          EXPECT_EQ(e.text[i - 1], '(');
          EXPECT_EQ(e.text[i + 1], ')');
        } else {
          EXPECT_EQ(got, want) << "column " << column;
        }
      }
    }
    if (layout.markColumn == 0) continue;
    for (int row = FirstEntryRow(layout); row <= LastEntryRow(layout); ++row)
      EXPECT_EQ(shot->GetCell(layout.markColumn, row).ch, kMark) << "row " << row;
  }
}

// A pick of the menu, as the menus make it, after the scripted clicks; the
// tracking screen's bottom menu finds the driver and waits for a click.
int pick(fake::FakeMachine& m, const MenuLayout& layout) {
  if (layout.kind != 0) return PickMarkedEntry(m.program, layout);
  DetectMouse(m.program);
  return WaitForEntryClick(m.program, layout);
}

TEST(MenuLayout, EveryDrawnCellOfAnEntryPicksIt) {
  for (const MenuRun& run : kRuns) {
    SCOPED_TRACE(run.name);
    const MenuLayout& layout = LayoutOf(run.menu);
    fake::FakeMachine m;
    m.console.SetMouseSupport(true);
    for (const MenuEntry& e : layout.entries) {
      for (int column = firstDrawnColumn(e); column <= lastDrawnColumn(e); ++column) {
        // Cells beyond the pointer window are reached at its edge.
        m.console.MouseAt(column, e.row, kLeft);
        ASSERT_EQ(pick(m, layout), e.value) << "column " << column << " row " << e.row;
      }
    }
  }
}

TEST(MenuLayout, AClickBesideTheEntriesPicksNothing) {
  // Hot cells beside what is drawn: "Maus aus" takes the column before its
  // leading blank; the bottom menu's entries reach a little to the right.
  const struct {
    Menu menu;
    int row, firstColumn, lastColumn, value;
  } hotButBlank[] = {
      {Menu::kMain, 19, 35, 35, kMouseOff},   {Menu::kTrackingBottom, 17, 33, 34, 1},
      {Menu::kTrackingBottom, 19, 33, 34, 3}, {Menu::kTrackingBottom, 21, 33, 34, 5},
      {Menu::kTrackingBottom, 19, 47, 47, 0},
  };
  int beside = 0;  // the satellite menus fill their windows' rows
  for (const MenuRun& run : kRuns) {
    SCOPED_TRACE(run.name);
    const MenuLayout& layout = LayoutOf(run.menu);
    const MenuEntry& leave = leaveEntry(layout);
    fake::FakeMachine m;
    m.console.SetMouseSupport(true);
    const PointerWindow& w = layout.window;
    for (int row = w.firstRow; row <= w.lastRow; ++row) {
      for (int column = w.firstColumn; column <= w.lastColumn; ++column) {
        if (drawnAt(layout, column, row)) continue;
        int want = kNoItem;
        for (const auto& h : hotButBlank)
          if (h.menu == run.menu && h.row == row && column >= h.firstColumn &&
              column <= h.lastColumn)
            want = h.value;
        m.console.MouseAt(column, row, kLeft);
        if (want != kNoItem) {
          EXPECT_EQ(pick(m, layout), want) << "column " << column << " row " << row;
          continue;
        }
        // Nothing there: the pick waits for the next click.
        m.console.Pause(1);
        m.console.MouseAt(40, leave.row, kLeft);
        ASSERT_EQ(pick(m, layout), leave.value) << "column " << column << " row " << row;
        ++beside;
      }
    }
  }
  EXPECT_GT(beside, 500);
}

TEST(MenuLayout, TheTrackingScreensButtonsAndPlacesGiveTheirKeys) {
  fake::FakeMachine m;
  m.program.MouseEnabled = true;
  satellite::DrawDxTable(m.program);
  const MenuLayout& grid = LayoutOf(Menu::kTrackingGrid);
  int buttons = 0;
  for (const MenuEntry& e : grid.entries) {
    if (e.text.empty()) continue;
    ++buttons;
    for (std::size_t i = 0; i < e.text.size(); ++i) {
      const int column = e.column + static_cast<int>(i);
      EXPECT_EQ(m.Screen().GetCell(column, e.row).ch, static_cast<uint8_t>(e.text[i]))
          << column << "," << e.row;
      EXPECT_EQ(TrackingGridKey(column, e.row, 'q'), e.value) << column << "," << e.row;
    }
  }
  EXPECT_EQ(buttons, 5);
  // The places come from the satellite's table; in mouse mode a block
  // covers the key of each "(k)", and a click on that block gives the key.
  for (const satellite::DxPlace& place : satellite::kDxPlaces) {
    const std::string text = place.text;
    const std::size_t at = text.find(std::string("(") + place.key + ")");
    ASSERT_NE(at, std::string::npos) << text;
    const int column = place.column + static_cast<int>(at) + 1;
    EXPECT_EQ(m.Screen().GetCell(column, place.row).ch, kMark) << text;
    EXPECT_EQ(TrackingGridKey(column, place.row, 'q'), place.key) << text;
  }
}

TEST(MenuLayout, KindsSharedByTwoMenusHaveTheSameHotCells) {
  for (Menu a : kAllMenus) {
    for (Menu b : kAllMenus) {
      const MenuLayout& la = LayoutOf(a);
      const MenuLayout& lb = LayoutOf(b);
      if (a == b || la.kind != lb.kind || la.kind == 0) continue;
      EXPECT_EQ(la.markColumn, lb.markColumn);
      for (int row = 1; row <= 25; ++row)
        for (int column = 1; column <= 80; ++column)
          ASSERT_EQ(EntryValueAt(la, column, row), EntryValueAt(lb, column, row))
              << "kind " << la.kind << " at " << column << "," << row;
    }
  }
}

TEST(MenuLayout, MouseOnlyEntriesAppearOnlyInMouseMode) {
  for (bool mouse : {false, true}) {
    fake::FakeMachine m;
    m.program.MouseEnabled = mouse;
    DrawMenuScreen(m.program, "T", LayoutOf(Menu::kMain), "P");
    EXPECT_EQ(fake::TextAt(m.Screen(), 36, 19, 10), mouse ? " Maus aus " : std::string(10, ' '));
    EXPECT_EQ(fake::TextAt(m.Screen(), 16, 17, 51),
              " Programmende..................................(X) ");
  }
}

}  // namespace
}  // namespace shell
