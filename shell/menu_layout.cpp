/*
 * Builds the fixed menu tables once and answers questions about them: which entry lies under a
 * cell, what it gives, and how the entries are drawn. One builder function per menu fills a
 * MenuLayout, most of them through centredMenu, which works out rows, key values and the mark
 * column from the texts; layouts() keeps the results for the life of the program. LayoutOf reaches
 * a table by its Menu value, LayoutOfKind by its kind number. The hit tests, range queries and
 * drawing functions take the table they are handed and change nothing in it.
 */
#include "shell/menu_layout.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

#include "platform/cp437.h"
#include "platform/key_codes.h"
#include "shell/screen.h"

namespace shell {
namespace {

// Also the fallback of PointerWindowOf, so a change here moves the pointer limits of kinds without
// a layout too.
constexpr PointerWindow kUsualWindow = {16, 64, 7, 17};

// How a menu turns the key in "(k)" into its value: digit menus take the
// code less '0' (so 'X' gives 40), letter menus the upper-case letter less
// 64 ('a' gives 1, 'x' 24).
enum class Keys { kDigits, kLetters };

int keyValue(char key, Keys keys) {
  // Through unsigned char, a CP437 character above 127 gives a positive code even where char is
  // signed.
  const int code = static_cast<unsigned char>(key);
  if (keys == Keys::kDigits) return code - '0';
  // Only lower-case letters are folded before 64 is taken off: 'n' goes from 110 to 78 to 14, and
  // 'N' gives 14 as well.
  return (code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code) - 64;
}

// The column WriteCentered gives the n-th character of a text.
int centredColumn(std::size_t length, std::size_t index) {
  // Columns count from 1 and the half length rounds down. A 49-character text starts at 40 - 24 +
  // 1 = 17, and its key at index 47 stands in column 64. The formula has to agree with
  // WriteCentered, otherwise the mouse marks would land beside the keys.
  return 40 - static_cast<int>(length / 2) + 1 + static_cast<int>(index);
}

// A menu of entries ending in their key "(k)", centred one every rowStep
// rows from firstRow; a click anywhere on an entry's row picks it.
MenuLayout centredMenu(int kind, PointerWindow window, int firstRow, int rowStep, Keys keys,
                       std::initializer_list<std::string_view> texts) {
  MenuLayout layout{kind, window, 0, {}};
  int row = firstRow;
  for (std::string_view utf8 : texts) {
    // Measured after the conversion: an umlaut takes two bytes in UTF-8 but one in CP437, so only
    // the CP437 length equals the number of screen columns.
    std::string text = platform::Cp(utf8);
    // The key is the last character but one, just before the ')'. A text needs at least two
    // characters, since the unsigned subtraction would wrap round for a shorter one.
    const std::size_t keyIndex = text.size() - 2;
    // Only the first text sets the mark column, and all marks of the menu use it. The other texts
    // therefore need their key in the same column, which equal lengths give.
    if (layout.entries.empty()) layout.markColumn = centredColumn(text.size(), keyIndex);
    const int value = keyValue(text[keyIndex], keys);
    // The column stays 0, so drawEntries centres the text, and the hot columns keep their defaults
    // of 1 to 80, which makes the whole row clickable. The value had to be read before this move
    // takes the text away.
    layout.entries.push_back({.text = std::move(text), .row = row, .value = value});
    row += rowStep;
  }
  return layout;
}

MenuLayout mainMenu() {
  // Eleven entries fill rows 7 to 17, and the window runs on to row 19 so that the pointer can
  // reach "Maus aus". The digits give themselves and 'X' gives 88 - 48 = 40, which makes 40 the
  // highest value of this menu.
  MenuLayout layout = centredMenu(kMainMenu, {16, 64, 7, 19}, 7, 1, Keys::kDigits,
                                  {
                                      "Satelliten berechnen..........................(1)",
                                      "Logbuch führen................................(2)",
                                      "QTH-Kenner berechnen/damit rechnen............(3)",
                                      "Antennen berechnen............................(4)",
                                      "EME Mondberechnungen..........................(5)",
                                      "Dateiverwaltung aufrufen......................(6)",
                                      "MS DOS Systemuhrzeit in UTC stellen...........(7)",
                                      "QTH-Kenner eingeben und auf Disk speichern....(8)",
                                      "Digitaluhr Daueranzeige.......................(9)",
                                      "Aufrufen von DOS/COMMAND.COM..................(0)",
                                      "Programmende..................................(X)",
                                  });
  // The click zone reaches one column left of the centred text's blank.
  layout.entries.push_back({.text = "Maus aus",
                            .row = 19,
                            .value = kMouseOff,
                            .firstHotColumn = 35,
                            .lastHotColumn = 45,
                            .mouseOnly = true});
  return layout;
}

MenuLayout logbookMenu() {
  // Nine entries stand on rows 8 to 16. Row 17 is still inside the window but holds no entry, so a
  // click there picks nothing.
  return centredMenu(kLogbookMenu, kUsualWindow, 8, 1, Keys::kDigits,
                     {
                         "QSO Daten eintragen und speichern..............(1)",
                         "Logbuch auf Bildschirm auflisten...............(2)",
                         "Logbuch über Drucker ausgeben..................(3)",
                         "QSO nach CALL suchen / listen / editieren......(4)",
                         "Einen bestimmten Datensatz suchen/editieren....(5)",
                         "Aufkleber mit QSO Daten für QSL drucken........(6)",
                         "Alle QSO Daten löschen.........................(7)",
                         "Stammdaten der eigenen Station eingeben........(8)",
                         "Zurück ins Hauptmenü...........................(0)",
                     });
}

MenuLayout antennaMenu() {
  return centredMenu(kAntennaMenu, kUsualWindow, 8, 1, Keys::kDigits,
                     {
                         "Länge von Koaxkabeltransformatoren............(1)",
                         "Wellenwiderstand für Lambda/4 Transformatoren.(2)",
                         "Daten für mechanische Lambda/4 Transformatoren(3)",
                         "Koaxverbindungsleitungen für Ant Stockung.....(4)",
                         "Phasenleitungen für zirkulare Antennen........(5)",
                         "Phasenkompensation für Kreuzyagis mit Versatz.(6)",
                         "Gewinnberechnung für Yagi-Antennen............(7)",
                         "Stockungsabstände für Yagis berechnen.........(8)",
                         "Helixantennen berechnen.......................(9)",
                         "Zurück ins Menü...............................(0)",
                     });
}

MenuLayout cardFileMenu() {
  // kCardFileMenu has the same number as kAntennaMenu, and LayoutOfKind finds the antenna table
  // first, so clicks looked up by kind are answered from there. This works because both tables
  // hold the values 1 to 9 and 0 on rows 8 to 17 in the same window; moving entries in one menu
  // means moving them in the other.
  return centredMenu(kCardFileMenu, kUsualWindow, 8, 1, Keys::kDigits,
                     {
                         "Datensätze eintragen und speichern............(1)",
                         "Datensätze schnell nach Index suchen..........(2)",
                         "Datensätze suchen / listen / editieren........(3)",
                         "Datensätze auf  Bildschirm auflisten..........(4)",
                         "Datensätze über Drucker ausgeben..............(5)",
                         "Einen bestimmten Datensatz listen/editieren...(6)",
                         "Adressenlabels drucken........................(7)",
                         "Alle Daten löschen............................(8)",
                         "Neue Eingabemaske erstellen...................(9)",
                         "Rückkehr ins Hauptmenü........................(0)",
                     });
}

MenuLayout qthMenu() {
  // Six entries two rows apart fill rows 7 to 17, and the rows between them answer no click. The
  // window is wider than the usual one because the texts are: the first has 62 characters, starts
  // in column 10 and has its key in column 70.
  return centredMenu(kQthMenu, {10, 70, 7, 17}, 7, 2, Keys::kDigits,
                     {
                         "QTH Kenner aus geografischen Koordinaten ermitteln.........(1)",
                         "Geografische Koordinaten aus QTH Kenner errechnen..........(2)",
                         "Entfernung, Richtung und Gegenrichtung aus QTH Kennern.....(3)",
                         "Entfernung,Richtung,Gegenrichtung aus geogr Koordinaten....(4)",
                         "Kontest abrechnen..........................................(5)",
                         "Ins Hauptmenü..............................................(0)",
                     });
}

MenuLayout emeMenu() {
  return centredMenu(kEmeMenu, kUsualWindow, 7, 2, Keys::kDigits,
                     {
                         "Mond fortlaufend berechnen (Bildschirm).......(1)",
                         "Mond fortlaufend als Liste über Drucker.......(2)",
                         "Mondberechnung zeitsynchron zur MSDOS Uhr.....(3)",
                         "Mond für bestimmten Zeitpunkt berechnen.......(4)",
                         "Mondphasen berechnen..........................(5)",
                         "Zurück ins Hauptmenü..........................(0)",
                     });
}

MenuLayout satelliteMenu() {
  // Sixteen entries fill rows 5 to 20. The letters a to o give 1 to 15 and x gives 24, so the
  // highest value is 24 although 16 to 23 belong to no entry.
  return centredMenu(kSatelliteMenu, {15, 64, 5, 20}, 5, 1, Keys::kLetters,
                     {
                         "Amsat Oscar 10.................................(a)",
                         "Amsat Oscar 11.................................(b)",
                         "Amsat Oscar 12 (J-Sat).........................(c)",
                         "Amsat Oscar 13 ................................(d)",
                         "Radio-Sputnik 10 (Rs10/11).....................(e)",
                         "Radio-Sputnik 12 (RS12/13).....................(f)",
                         "UOSAT 14.......................................(g)",
                         "UOSAT 15.......................................(h)",
                         "AMSAT OSCAR 16 (PACSAT)........................(i)",
                         "DOVE OSCAR 17..................................(j)",
                         "WEBER OSCAR 18.................................(k)",
                         "LU OSCAR 19....................................(l)",
                         "Fuji OSCAR 20..................................(m)",
                         "Keplerelemente für diese SAT eingeben/ändern...(n)",
                         "Satelliten selbst programmieren und berechnen..(o)",
                         "Zurück ins Dienstmenü..........................(x)",
                     });
}

MenuLayout elementEntryMenu() {
  // Starts one row lower than the satellite menu, so a letter found in both stands on different
  // rows: 'a' is on row 6 here and on row 5 there. Clicks are looked up by kind, hence the two
  // menus need separate kind numbers.
  return centredMenu(kElementEntryMenu, {15, 64, 5, 20}, 6, 1, Keys::kLetters,
                     {
                         "Amsat Oscar 10.................................(a)",
                         "Amsat Oscar 11.................................(b)",
                         "Amsat Oscar 12.(JSAT)..........................(c)",
                         "Amsat Oscar 13 ................................(d)",
                         "Radio-Sputnik 10 (RS10/11).....................(e)",
                         "Radio-Sputnik 12 (RS12/13).....................(f)",
                         "UOSAT OSCAR 14.................................(g)",
                         "UOSAT OSCAR 15.................................(h)",
                         "AMSAT OSCAR 16 ( PACSAT).......................(i)",
                         "DOVE OSCAR 17..................................(j)",
                         "WEBER OSCAR 18.................................(k)",
                         "LU OSCAR 19....................................(l)",
                         "FUJI OSCAR 20..................................(m)",
                         "Zurück ins Satelliten Menü.....................(x)",
                     });
}

MenuLayout ownSatelliteMenu() {
  // The values 1 to 4 and 0 stand on rows 8 to 16 in steps of two.
  return centredMenu(kOwnSatelliteMenu, kUsualWindow, 8, 2, Keys::kDigits,
                     {
                         "Satelliten programmieren/Datfiles anlegen.....(1)",
                         "Übersicht selbst programmierte Satelliten.....(2)",
                         "Selbst programmierte Satelliten berechnen.....(3)",
                         "Satelliten-Keplerdaten ändern.................(4)",
                         "Zurück ins Satelliten-Hauptmenü...............(0)",
                     });
}

MenuLayout programOptionsMenu() {
  // Seven entries two rows apart need rows 6 to 18, one row more at each end than the usual window
  // offers.
  return centredMenu(kProgramOptionsMenu, {16, 64, 6, 18}, 6, 2, Keys::kDigits,
                     {
                         "Zeitsynchron zur MSDOS Uhr berechnen...........(1)",
                         "Für einen bestimmten Zeitpunkt berechnen.......(2)",
                         "Sonnenwinkel zur Sat Z-Achse berechnen.........(3)",
                         "Keplersche Elemente anzeigen...................(4)",
                         "Satellitendaten als Liste ausdrucken...........(5)",
                         "Satellitendaten als Tagesliste über Bildschirm.(6)",
                         "Zurück ins Satelliten Menü.....................(0)",
                     });
}

// The bottom menu of single moments: two columns of entries and "Sat-Menü"
// between them; a click counts a little beyond the texts.
MenuLayout trackingBottomMenu() {
  // The text's own column is the left edge of the click zone, while the right edge is given
  // separately: "Sat-Menü.(0)" covers columns 35 to 46 and can be clicked up to 47.
  auto at = [](std::string_view utf8, int column, int row, int value, int lastHot) {
    return MenuEntry{.text = platform::Cp(utf8),
                     .column = column,
                     .row = row,
                     .value = value,
                     .firstHotColumn = column,
                     .lastHotColumn = lastHot};
  };
  // LayoutOfKind does not find kind 0, so this table is reached through LayoutOf. No key is parsed
  // from the texts here, so each value has to be kept equal to the digit shown.
  return {0,
          {8, 73, 17, 21},
          0,
          {
              at("15 min weiter.........(1)", 8, 17, 1, 34),
              at("Neue Uhrzeit..........(3)", 8, 19, 3, 34),
              at("Sat Daten ausdrucken..(5)", 8, 21, 5, 34),
              at("Neues Datum...........(2)", 49, 17, 2, 73),
              at("Zeitsynchron..........(4)", 49, 19, 4, 73),
              at("Sat-Parameter.........(6)", 49, 21, 6, 73),
              at("Sat-Menü.(0)", 35, 19, 0, 47),
          }};
}

// The tracking screen's clicks give keys: the letters of the DX places on
// rows 17-21 in five column bands, the buttons of row 23 and, on row 24
// under "Eigenes QTH", Ctrl-X.
MenuLayout trackingGrid() {
  using namespace platform::key;
  struct Band {
    int first, last;
  };
  // The bands leave gaps, such as columns 13 to 15, where a click hits no place.
  constexpr Band kPlaceBands[] = {{3, 12}, {16, 29}, {31, 48}, {50, 64}, {66, 78}};
  // One string per row and one letter per band, so each string needs as many letters as there are
  // bands. 'x' is left out because the "Eigenes QTH" button gives it.
  constexpr std::string_view kPlaceKeys[] = {"abcde", "fghij", "klmno", "pqrst", "uvwyz"};
  MenuLayout layout{0, {3, 78, 17, 23}, 0, {}};
  // Row and band meet in one letter: column 20 on row 18 has r = 1 and b = 1 and gives 'g'. These
  // entries carry no text, so drawEntries passes them over.
  for (std::size_t r = 0; r < std::size(kPlaceKeys); ++r)
    for (std::size_t b = 0; b < std::size(kPlaceBands); ++b)
      layout.entries.push_back({.row = 17 + static_cast<int>(r),
                                .value = static_cast<unsigned char>(kPlaceKeys[r][b]),
                                .firstHotColumn = kPlaceBands[b].first,
                                .lastHotColumn = kPlaceBands[b].last});
  const struct {
    std::string_view utf8;
    int column, lastHot;
    uint8_t key;
  } buttons[] = {
      {" SatInfo(▓)", 3, 13, kCtrlA},     {" Info aus (▓)", 16, 28, kCtrlX},
      {" Eigenes QTH  (▓)", 31, 48, 'x'}, {" Logbuch   (▓)", 50, 63, '1'},
      {" Sat-Menü (▓)", 66, 78, kEsc},
  };
  for (const auto& b : buttons)
    layout.entries.push_back({.text = platform::Cp(b.utf8),
                              .column = b.column,
                              .row = 23,
                              .value = b.key,
                              .firstHotColumn = b.column,
                              .lastHotColumn = b.lastHot});
  // Shares its columns with the "Eigenes QTH" button one row above but gives another key, so the
  // row decides between them.
  layout.entries.push_back({.row = 24, .value = kCtrlX, .firstHotColumn = 31, .lastHotColumn = 48});
  return layout;
}

// In the order of Menu.
const std::array<MenuLayout, std::size(kAllMenus)>& layouts() {
  // Built on the first call and not changed afterwards, so references and entry pointers taken
  // from it stay valid. A missing builder would still compile: the layouts after it would move up
  // one place and the last one would be empty.
  static const std::array<MenuLayout, std::size(kAllMenus)> all = {
      mainMenu(),
      logbookMenu(),
      antennaMenu(),
      cardFileMenu(),
      qthMenu(),
      emeMenu(),
      satelliteMenu(),
      elementEntryMenu(),
      ownSatelliteMenu(),
      programOptionsMenu(),
      trackingBottomMenu(),
      trackingGrid(),
  };
  return all;
}

void drawEntries(Program& p, const MenuLayout& layout, bool mouseOnly) {
  for (const MenuEntry& entry : layout.entries) {
    // Each call draws one of the two groups, so the callers can add the mouse entries on demand.
    // An entry without text serves as a click zone only.
    if (entry.mouseOnly != mouseOnly || entry.text.empty()) continue;
    if (entry.column == 0) {
      WriteCentered(p, entry.text, entry.row);
    } else {
      WriteAt(p, entry.column, entry.row, entry.text);
    }
  }
}

}  // namespace

const MenuLayout& LayoutOf(Menu menu) {
  // The enum value is the index and is not checked, so it has to be one of the enumerators.
  return layouts()[static_cast<std::size_t>(menu)];
}

const MenuLayout* LayoutOfKind(int kind) {
  // Without this test, kind 0 would match the tracking screen's bottom menu.
  if (kind <= 0) return nullptr;
  for (const MenuLayout& layout : layouts())
    if (layout.kind == kind) return &layout;
  return nullptr;
}

PointerWindow PointerWindowOf(int kind) {
  const MenuLayout* layout = LayoutOfKind(kind);
  // Kind 3 is such a case: no table carries it, so it gets columns 16 to 64 and rows 7 to 17.
  return layout ? layout->window : kUsualWindow;
}

const MenuEntry* EntryAt(const MenuLayout& layout, int column, int row) {
  // The first match wins, so zones on one row should not overlap. Mouse-only entries take part as
  // well: in the main menu column 35 on row 19 hits "Maus aus", while column 34 hits nothing.
  for (const MenuEntry& entry : layout.entries)
    if (entry.row == row && column >= entry.firstHotColumn && column <= entry.lastHotColumn)
      return &entry;
  return nullptr;
}

int EntryValueAt(const MenuLayout& layout, int column, int row) {
  // kNoItem is 99, which is also the code of 'c'. The tracking grid is therefore searched with
  // EntryAt, where nullptr cannot be mistaken for a key.
  const MenuEntry* entry = EntryAt(layout, column, row);
  return entry ? entry->value : kNoItem;
}

bool HasEntryOnRow(const MenuLayout& layout, int row) {
  // Columns play no part here, so a gap between two zones still lies on a row with entries;
  // TrackingGridKey relies on that difference.
  for (const MenuEntry& entry : layout.entries)
    if (entry.row == row) return true;
  return false;
}

int HighestValue(const MenuLayout& layout) {
  int highest = 0;
  // Counting kMouseOff, 100, would lift the limit above kNoItem, 99, and MouseMenuPick would then
  // accept a click on an empty cell.
  for (const MenuEntry& entry : layout.entries)
    if (entry.value != kMouseOff) highest = std::max(highest, entry.value);
  return highest;
}

int FirstEntryRow(const MenuLayout& layout) {
  // 25 lies below all rows of the tables, so any ordinary entry lowers it. A layout without one
  // gives 25 here and 0 from LastEntryRow, an empty range for MarkMenuRows.
  int row = 25;
  for (const MenuEntry& entry : layout.entries)
    if (!entry.mouseOnly) row = std::min(row, entry.row);
  return row;
}

int LastEntryRow(const MenuLayout& layout) {
  int row = 0;
  // Leaving out the mouse-only entries ends the main menu's marks at row 17; "Maus aus" on row 19
  // has no "(k)" to mark.
  for (const MenuEntry& entry : layout.entries)
    if (!entry.mouseOnly) row = std::max(row, entry.row);
  return row;
}

void DrawMenuEntries(Program& p, const MenuLayout& layout) {
  drawEntries(p, layout, false);
  if (p.MouseEnabled) drawEntries(p, layout, true);
}

void DrawMenuScreen(Program& p, std::string_view title, const MenuLayout& layout,
                    std::string_view prompt) {
  OpenTitledScreen(p, title, 2);
  // The same two passes as in DrawMenuEntries, with the prompt written between them.
  drawEntries(p, layout, false);
  WriteCentered(p, prompt, 22);
  if (p.MouseEnabled) drawEntries(p, layout, true);
}

}  // namespace shell
