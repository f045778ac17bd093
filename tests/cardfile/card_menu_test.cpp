/*
 * Runs the card file's menu, searches, lists, printing and deleting against a scripted machine,
 * then compares screens, tones, clock time and the exact bytes of the files. A test usually writes
 * its cards, opens them, queues the keys and calls one option. The menu tests call the menu alone,
 * since it does its own opening. Screens are collected while the program waits for input, so one
 * collected screen stands for one wait. Counting those screens shows how often a question or a hit
 * came up, and a check that the script is used up shows that no key was left over.
 */
#include "cardfile/card_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cardfile/card_files.h"
#include "cardfile/card_print.h"
#include "cardfile/card_search.h"
#include "platform/cp437.h"
#include "tests/cardfile/card_bytes.h"
#include "tests/support/fake_machine.h"

namespace cardfile {
namespace {

using fake::kEnd;
using fake::kEnter;
using fake::RowText;
using fake::TextAt;

using test::Centered;
using test::kDefaultLabel;
using test::kIndexLabel;
using test::RecordBytes;
using test::Short;
using Fields = std::vector<std::string>;  // the first fields; the rest a blank each

// Stands on row 24 while a hit waits for its answer. A hit takes one key, so the number of screens
// with this text is the number of hits shown.
const std::string kHitPrompt = " Weiter suchen (1) editieren (2) oder Dateimenü mit (0) ";

// GoogleTest builds a new fixture for each test, so keys, clock, tones and collected screens start
// afresh.
struct CardMenuTest : ::testing::Test {
  CardMenuTest() {
    // Colour 15 on background 0 is the attribute 0x0F that the highlight tests expect on unmarked
    // cells.
    m.program.ScreenForeground = 15;
    m.program.DisplayType = 3;
    // Every screen the program shows while it waits.
    m.console.OnPresent([this](const platform::TextScreen& s) { shots.push_back(s); });
  }
  // datei.dat and a matching datei.idx.
  void Cards(const std::vector<Fields>& cards) {
    // Both files are built in the same loop because card n and key n belong together by position
    // alone. A test that changes one must expect the other to follow.
    std::string data;
    std::string keys;
    for (const Fields& f : cards) {
      data += RecordBytes(f);
      // The key is the first 16 characters of field 2. A card given without a second field gets a
      // single blank, the same as its blank field in the record.
      keys += Short((f.size() > 1 ? f[1] : std::string(" ")).substr(0, 16), 16);
    }
    fake::WriteFileBytes("datei.dat", data);
    fake::WriteFileBytes("datei.idx", keys);
  }
  // Takes the opening steps for tests that call an option directly. Cards() has to come first, so
  // that the files are there to be read.
  void Open() {
    PrepareCardIndex(m.program, c);
    LoadCardMask(m.program, c);
  }
  // Passing requires the option to return and to have used every key. A key too many stays in the
  // script and fails the check; a key too few ends in fake::OutOfKeys. That is how the tests prove
  // which answers are refused.
  template <typename F>
  void Run(const std::string& keys, F option) {
    // The keys are queued before the call, since the option reads them while it runs.
    m.console.Keys(keys);
    option();
    EXPECT_TRUE(m.console.ScriptDone());
  }
  // The screens shown with `text` on the row.
  std::vector<platform::TextScreen> ShotsWith(int row, const std::string& text) const {
    // Matching screens are copied in the order shown. A screen that waited for three keys is found
    // three times.
    std::vector<platform::TextScreen> found;
    for (const auto& s : shots)
      if (RowText(s, row).find(text) != std::string::npos) found.push_back(s);
    return found;
  }
  fake::FakeMachine m;
  CardFile c;
  // back() is the screen at the last wait, not the final one. What the program draws after its
  // last key is only in m.Screen().
  std::vector<platform::TextScreen> shots;
};

// ---- the menu ----

// A datei.dat of more cards than CardCount can number: the window names it,
// and the card file is left at once, nothing written (no index, no mask)
// and no menu that could write over the cards or empty them.
TEST_F(CardMenuTest, ACardFileBeyondTheCountIsLeftAlone) {
  // resize_file needs an existing file, so an empty one is made first and then stretched: 40000
  // cards of 636 bytes are the 25440000 bytes named in the message.
  fake::WriteFileBytes("datei.dat", "");
  const auto bytes = static_cast<std::uintmax_t>(636 * 40000);
  std::filesystem::resize_file("datei.dat", bytes);
  // The single blank dismisses the window. Had a menu followed, there would be a second screen or
  // a missing key.
  Run(" ", [&] { CardFileMenu(m.program); });
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_NE(RowText(shots[0], 10).find("datei.dat: 25440000 Bytes,"), std::string::npos);
  EXPECT_TRUE(ShotsWith(2, "Dateiverwaltung").empty());
  EXPECT_EQ(std::filesystem::file_size("datei.dat"), bytes);
  EXPECT_FALSE(std::filesystem::exists("datei.idx"));
  EXPECT_FALSE(std::filesystem::exists("maske.dat"));
}

TEST_F(CardMenuTest, MenuLayoutCountAndLeaving) {
  Cards({{"A", "EINS"}, {"B", "ZWEI"}, {"C", "DREI"}});
  // x and F1 are no choices and must leave the menu waiting. If either ended it, the 0 would be
  // left in the script.
  Run("x" + fake::F(1) + "0", [&] { CardFileMenu(m.program); });
  ASSERT_FALSE(shots.empty());
  // The first screen is taken because the menu clears itself on leaving.
  const platform::TextScreen& menu = shots.front();
  EXPECT_EQ(Centered(menu, 2, "* Wellwerk Dateiverwaltung *"), " * Wellwerk Dateiverwaltung * ");
  EXPECT_EQ(TextAt(menu, 17, 7, 52), "Bisher gespeicherte Datensätze.................:  3 ");
  const char* const items[] = {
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
  };
  // The ten items fill rows 8 to 17 without a gap. The mouse tests click on these same rows: 8 is
  // the entry, 17 the way out.
  int row = 8;
  for (const char* item : items) {
    EXPECT_EQ(Centered(menu, row, item), std::string(" ") + item + " ") << row;
    ++row;
  }
  EXPECT_EQ(Centered(menu, 22, "Bitte Ihre Wahl ? "), " Bitte Ihre Wahl ?  ");
  EXPECT_EQ(RowText(m.Screen(), 2), std::string(80, ' ')) << "cleared on the way out";
}

TEST_F(CardMenuTest, FirstUseShowsNoCardsAndCreatesTheFiles) {
  Run("0", [&] { CardFileMenu(m.program); });
  EXPECT_EQ(TextAt(shots.front(), 17, 7, 51),
            "Bisher gespeicherte Datensätze.................:  0");
  EXPECT_EQ(fake::ReadFileBytes("datei.dat"), "");
  EXPECT_EQ(fake::ReadFileBytes("datei.idx"), "");
  // 324 bytes are twelve labels of 27 bytes, one for each of the twelve fields of a card.
  EXPECT_EQ(fake::ReadFileBytes("maske.dat").size(), 324u);
}

TEST_F(CardMenuTest, TheCountFollowsNewCards) {
  Run("1"
      "a" +
          kEnd +
          "0"
          "b" +
          kEnd + kEnd + "0",
      [&] { CardFileMenu(m.program); });
  // The last wait is the menu again, before the closing 0. The count must therefore be renewed on
  // return from the entry, not just when the menu is first opened.
  EXPECT_EQ(TextAt(shots.back(), 17, 7, 51), "Bisher gespeicherte Datensätze.................:  2");
}

TEST_F(CardMenuTest, MouseMarksTheRowsAndAClickOnRow17Leaves) {
  m.console.SetMouseSupport(true);
  m.program.MouseEnabled = true;
  // A click only after the menu has waited for it, so that it is shown.
  m.console.MouseAt(40, 20, 0);
  m.console.Pause(100);
  m.console.MouseAt(40, 17, 1);
  // Called without Run() because there are no keys to queue; the check that the script is used up
  // has to be made by hand.
  CardFileMenu(m.program);
  EXPECT_TRUE(m.console.ScriptDone());
  ASSERT_FALSE(shots.empty());
  // Character 178 is the dark shade block of code page 437. It has to stand in column 64 of all
  // ten item rows.
  for (int row = 8; row <= 17; ++row) EXPECT_EQ(fake::CharAt(shots.back(), 64, row), 178) << row;
}

TEST_F(CardMenuTest, MouseClickOnRow8OpensTheEntry) {
  m.console.SetMouseSupport(true);
  m.program.MouseEnabled = true;
  m.console.MouseAt(40, 8, 1);
  // The script holds nothing after the click, so the entry waits for a key that never comes and
  // the fake throws. The entry screen is still on display then and can be checked.
  EXPECT_THROW(CardFileMenu(m.program), fake::OutOfKeys);
  EXPECT_NE(RowText(m.Screen(), 1).find("Dateneingabe Dateiverwaltung WELLWERK Programm"),
            std::string::npos);
}

TEST_F(CardMenuTest, OptionNineOpensTheMaskEditorOnAClearedScreen) {
  Run("9" + kEnd + "0", [&] { CardFileMenu(m.program); });
  const auto editor = ShotsWith(1, "Neue Maske erstellen/editieren /speichern");
  ASSERT_FALSE(editor.empty());
  // Row 2 held the menu's heading, so any remainder of the menu would show here.
  EXPECT_EQ(TextAt(editor[0], 1, 2, 80), std::string(80, ' '));
  // The first label is 23 dots and two colons, 25 characters in a field for 26, and takes 27 bytes
  // in the file.
  EXPECT_EQ(fake::ReadFileBytes("maske.dat").substr(0, 27), Short(std::string(23, '.') + "::", 26));
}

// ---- searches ----

TEST_F(CardMenuTest, HighlightMatchMarksTheTextAndSounds) {
  // A field's text starts in column 28, so position 3 is column 27 + 3 = 30, and the four letters
  // end in column 33. Row 6 is passed as it is.
  HighlightMatch(m.program, "MAIN", 3, 6);
  EXPECT_EQ(TextAt(m.Screen(), 30, 6, 4), "MAIN");
  EXPECT_EQ(fake::AttrAt(m.Screen(), 30, 6), 0x70);
  EXPECT_EQ(fake::AttrAt(m.Screen(), 33, 6), 0x70);
  ASSERT_EQ(m.speaker.Tones().size(), 1u);
  EXPECT_EQ(m.speaker.Tones()[0].hertz, 500);
  EXPECT_EQ(m.speaker.Tones()[0].lengthMs, 200);
}

TEST_F(CardMenuTest, QuickSearchFindsInTheKeyAndHighlightsIt) {
  Cards({{"A", "DL1ABC"}, {"B", "DK9ZZ SCHMIDT"}, {"C", "DL2XYZ"}});
  Open();
  // Empty and single-blank texts are asked again; lower case is upper-cased.
  Run(kEnter + " " + kEnter + "zz s" + kEnter + "0", [&] { QuickSearchCards(m.program, c); });
  const auto hits = ShotsWith(24, kHitPrompt);
  ASSERT_EQ(hits.size(), 1u);
  const platform::TextScreen& hit = hits[0];
  EXPECT_EQ(TextAt(hit, 1, 3, 30), "Datensatz Nr............:  002");
  EXPECT_EQ(TextAt(hit, 1, 5, 40), kIndexLabel + "   DK9ZZ SCHMIDT");
  // "ZZ S" starts at character 4 of field 2: columns 31 to 34, inverse.
  EXPECT_EQ(fake::AttrAt(hit, 30, 5), 0x0F);
  for (int column = 31; column <= 34; ++column) EXPECT_EQ(fake::AttrAt(hit, column, 5), 0x70);
  EXPECT_EQ(fake::AttrAt(hit, 35, 5), 0x0F);
  // One tone for each hit: the refused empty and blank texts make no sound.
  EXPECT_EQ(m.speaker.Tones().size(), 1u);
  // Leaving with 0 keeps the card that was found as the current one.
  EXPECT_EQ(c.currentNumber, 2);
}

TEST_F(CardMenuTest, QuickSearchGoesOnWith1AndEndsWithTheMessage) {
  Cards({{"A", "DL1ABC"}, {"B", "DK9ZZ"}, {"C", "DL2XYZ"}});
  Open();
  const int64_t before = m.clock.SystemMillis();
  // "DL" is in cards 1 and 3. The first 1 goes on from card 1 to card 3, the second finds nothing
  // further and brings the message.
  Run("dl" + kEnter +
          "1"
          "1",
      [&] { QuickSearchCards(m.program, c); });
  const auto hits = ShotsWith(24, kHitPrompt);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(TextAt(hits[0], 28, 3, 3), "001");
  EXPECT_EQ(TextAt(hits[1], 28, 3, 3), "003");
  EXPECT_NE(RowText(m.Screen(), 10).find(" Datensatz nicht im Index gefunden !!!"),
            std::string::npos);
  // The message stays for 1000 ms, and each of the two hits sounds for 200 ms, so at least 1400 ms
  // must pass.
  EXPECT_GE(m.clock.SystemMillis() - before, 1000 + 2 * 200);
}

TEST_F(CardMenuTest, TextBeyondTheKeyIsFoundOnlyByTheFullSearch) {
  // "QRST" stands at characters 17-20 of field 2, past the 16 of the key.
  Cards({{"A", "ABCDEFGHIJKLMNOPQRST"}});
  Open();
  Run("qrst" + kEnter, [&] { QuickSearchCards(m.program, c); });
  EXPECT_TRUE(ShotsWith(24, kHitPrompt).empty());
  EXPECT_FALSE(ShotsWith(10, "Datensatz nicht im Index gefunden").empty());

  // Drops the quick search's screens, so that the hits counted below come from the full search
  // alone.
  shots.clear();
  Run("qrst" + kEnter + "0", [&] { SearchCards(m.program, c); });
  const auto hits = ShotsWith(24, kHitPrompt);
  ASSERT_EQ(hits.size(), 1u);
  // Characters 17 to 20 lie in columns 27 + 17 = 44 to 27 + 20 = 47.
  for (int column = 44; column <= 47; ++column) EXPECT_EQ(fake::AttrAt(hits[0], column, 5), 0x70);
  EXPECT_EQ(fake::AttrAt(hits[0], 43, 5), 0x0F);
}

TEST_F(CardMenuTest, FullSearchShowsARecordOncePerMatchingField) {
  Cards({{"HAUPTSTR 1", "DL1ABC", "AM HAUPTSTR"}, {"X", "Y", "HAUPTSTR"}});
  Open();
  // The 1 moves on within card 1, from field 1 to field 3. The 0 then leaves before card 2, whose
  // field 3 would match as well.
  Run("hauptstr" + kEnter +
          "1"
          "0",
      [&] { SearchCards(m.program, c); });
  const auto hits = ShotsWith(24, kHitPrompt);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(TextAt(hits[0], 28, 3, 3), "001");
  // Field n stands on row 3 + n, so field 1 is row 4 and field 3 is row 6. Only the field of the
  // current hit is inverse; the other match stays 0x0F.
  EXPECT_EQ(fake::AttrAt(hits[0], 28, 4), 0x70) << "field 1 from its first character";
  EXPECT_EQ(fake::AttrAt(hits[0], 31, 6), 0x0F);
  EXPECT_EQ(TextAt(hits[1], 28, 3, 3), "001") << "the same record again";
  EXPECT_EQ(fake::AttrAt(hits[1], 31, 6), 0x70) << "field 3 from its fourth character";
  EXPECT_EQ(fake::AttrAt(hits[1], 28, 4), 0x0F);
}

TEST_F(CardMenuTest, FullSearchChoice2StopsAtTheRecordAndEditsIt) {
  Cards({{"HAUPTSTR 1", "DL1ABC", "AM HAUPTSTR"}, {"X", "Y", "HAUPTSTR"}});
  Open();
  // 2 at the first hit: field 3 of this record is not shown; the editor
  // starts in field 2, where "neu" goes in front.
  Run("hauptstr" + kEnter + "2" + "neu" + kEnd, [&] { SearchCards(m.program, c); });
  EXPECT_EQ(ShotsWith(24, kHitPrompt).size(), 1u);
  // The whole file is compared, so the edit must land in record 1 and leave record 2 byte for byte
  // as it was. Typed letters are stored in upper case.
  EXPECT_EQ(fake::ReadFileBytes("datei.dat"),
            RecordBytes({"HAUPTSTR 1", "NEUDL1ABC", "AM HAUPTSTR"}) +
                RecordBytes({"X", "Y", "HAUPTSTR"}));
  // Field 2 is the source of the key, so an edit there has to reach datei.idx and the key held in
  // memory too.
  EXPECT_EQ(fake::ReadFileBytes("datei.idx"), Short("NEUDL1ABC", 16) + Short("Y", 16));
  EXPECT_EQ(c.Slot(1), "NEUDL1ABC");
  EXPECT_TRUE(ShotsWith(10, "Datensatz nicht gefunden").empty()) << "the search ended there";
}

TEST_F(CardMenuTest, FullSearchWithoutAHitShowsTheMessageForOneSecond) {
  Cards({{"A", "B"}});
  Open();
  const int64_t before = m.clock.SystemMillis();
  Run("nirgends" + kEnter, [&] { SearchCards(m.program, c); });
  EXPECT_NE(RowText(m.Screen(), 10).find(" Datensatz nicht gefunden !!!"), std::string::npos);
  // Exactly 1000 ms, since without a hit no tone adds to the time.
  EXPECT_EQ(m.clock.SystemMillis() - before, 1000);
  EXPECT_TRUE(m.speaker.Tones().empty());
}

TEST_F(CardMenuTest, QuickSearchChoice2EditsAndStoresBothFiles) {
  Cards({{"A", "DL1ABC"}, {"B", "DK9ZZ"}});
  Open();
  // Ctrl+Y empties the field before the new text: the result is DK0AA alone, where plain typing
  // would put it in front of DK9ZZ.
  Run("dk9" + kEnter + "2" + std::string(1, '\x19') + "dk0aa" + kEnd,
      [&] { QuickSearchCards(m.program, c); });
  EXPECT_EQ(fake::ReadFileBytes("datei.dat"),
            RecordBytes({"A", "DL1ABC"}) + RecordBytes({"B", "DK0AA"}));
  EXPECT_EQ(fake::ReadFileBytes("datei.idx"), Short("DL1ABC", 16) + Short("DK0AA", 16));
  EXPECT_EQ(c.Slot(2), "DK0AA");
}

// ---- listing and one record ----

TEST_F(CardMenuTest, ListingShowsTheRangeWithItsPrompt) {
  Cards({{"A", "EINS"}, {"B", "ZWEI"}, {"C", "DREI"}, {"D", "VIER"}});
  Open();
  // 0 and out-of-range numbers are asked again; "to" below "from" too.
  Run("0\r2\r1\r3\r" + kEnter + kEnter, [&] { ListCards(m.program, c); });
  const auto shown = ShotsWith(24, "Editieren (1) Nächster Satz mit RETURN");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(TextAt(shown[0], 1, 5, 31), kIndexLabel + "   ZWEI");
  EXPECT_EQ(TextAt(shown[1], 1, 5, 31), kIndexLabel + "   DREI");
  // The flag lives in the shared CardFile, so the listing must hand it back cleared for the
  // options that follow.
  EXPECT_FALSE(c.noPrompt);
}

TEST_F(CardMenuTest, ListingFromBeyondTheFileShowsNothing) {
  std::vector<Fields> ten;
  for (int n = 1; n <= 10; ++n) ten.push_back({"N", std::to_string(n)});
  Cards(ten);
  Open();
  // 12 is accepted although the file ends at 10; the range is then simply empty and no card waits
  // for a key.
  Run("12\r20\r", [&] { ListCards(m.program, c); });
  EXPECT_TRUE(ShotsWith(24, "Editieren (1)").empty());
}

TEST_F(CardMenuTest, ListingAnEmptyFileShowsItsMessageForASecond) {
  Open();
  const int64_t before = m.clock.SystemMillis();
  // Both numbers are read before the message appears, so an empty file still asks for the range.
  Run("1\r5\r", [&] { ListCards(m.program, c); });
  EXPECT_EQ(m.clock.SystemMillis() - before, 1000);
  EXPECT_NE(RowText(m.Screen(), 10).find("Datei ist leer, bitte Daten eingeben !!"),
            std::string::npos);
}

TEST_F(CardMenuTest, ListingEditsWith1AndWritesBack) {
  Cards({{"A", "EINS"}, {"B", "ZWEI"}});
  Open();
  // 1 opens card 1 in the editor, x goes in front of EINS, End stores it, and the listing carries
  // on with card 2, which Enter passes.
  Run("1\r2\r"
      "1"
      "x" +
          kEnd + kEnter,
      [&] { ListCards(m.program, c); });
  EXPECT_EQ(fake::ReadFileBytes("datei.dat"),
            RecordBytes({"A", "XEINS"}) + RecordBytes({"B", "ZWEI"}));
  EXPECT_EQ(fake::ReadFileBytes("datei.idx"), Short("XEINS", 16) + Short("ZWEI", 16));
}

TEST_F(CardMenuTest, OneRecordByNumberIsLoweredToTheLast) {
  Cards({{"A", "EINS"}, {"B", "ZWEI"}});
  Open();
  // 0 and 10000 are refused and asked again. 9999 is accepted and lowered to 2, the last card; the
  // final 0 leaves it.
  Run("0\r10000\r9999\r0", [&] { ShowCardByNumber(m.program, c); });
  const auto shown = ShotsWith(24, "Editieren (1) oder Dateimenü (0)");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(TextAt(shown[0], 1, 3, 31), "Datensatz Nr............:  002 ");
  EXPECT_EQ(TextAt(shown[0], 28, 5, 5), "ZWEI ");
}

TEST_F(CardMenuTest, OneRecordByNumberEdited) {
  Cards({{"A", "EINS"}, {"B", "ZWEI"}});
  Open();
  // The editor starts in field 2, so Enter moves to field 3. The b goes in front of the blank
  // there, which gives "B " and leaves the key untouched.
  Run("1\r1" + kEnter + "b" + kEnd, [&] { ShowCardByNumber(m.program, c); });
  EXPECT_EQ(fake::ReadFileBytes("datei.dat"),
            RecordBytes({"A", "EINS", "B "}) + RecordBytes({"B", "ZWEI"}));
  EXPECT_EQ(c.Slot(1), "EINS");
}

TEST_F(CardMenuTest, OneRecordOfAnEmptyFileIsAReadError) {
  Open();
  // The number is not lowered to 0 for an empty file: the read of card 1 fails with 100, the DOS
  // read error, and the blank dismisses the error window.
  Run("1\r ", [&] { ShowCardByNumber(m.program, c); });
  EXPECT_EQ(m.program.LastIoResult, 100);
  EXPECT_TRUE(ShotsWith(24, "Editieren (1) oder").empty());
}

// ---- printing ----

std::string PrintedRecord(int number, const Fields& fields) {
  // Builds one card as it should be printed: the number line, a blank line, twelve fields and a
  // blank line, 15 lines in all. Fields not given print as the single blank they are stored with.
  std::string out =
      "Satznummer.............................: " + std::to_string(number) + "\r\n\r\n";
  for (std::size_t k = 0; k < 12; ++k) {
    // Index 1 is field 2, the key field, which has a label of its own.
    const std::string label = k == 1 ? kIndexLabel : kDefaultLabel;
    out += label + (k < fields.size() ? fields[k] : std::string(" ")) + "\r\n";
  }
  return out + "\r\n";
}

TEST_F(CardMenuTest, PrintingNineRecordsPutsAFormFeedAfterEveryFourth) {
  std::vector<Fields> nine;
  for (int n = 1; n <= 9; ++n)
    nine.push_back({"NAME " + std::to_string(n), "KEY" + std::to_string(n)});
  Cards(nine);
  Open();
  Run("1\r9\r", [&] { PrintCards(m.program, c); });
  std::string expected;
  for (int n = 1; n <= 9; ++n) {
    expected += PrintedRecord(n, nine[static_cast<std::size_t>(n - 1)]);
    // Nine cards make two full pages and one card over; no form feed follows the ninth.
    if (n == 4 || n == 8) expected += "\f";
  }
  EXPECT_EQ(fake::ReadFileBytes("printer.out"), expected);
  // 15 lines a record: a page of four is 60 lines.
  EXPECT_EQ(std::count(expected.begin(),
                       expected.begin() + static_cast<std::ptrdiff_t>(expected.find('\f')), '\n'),
            60);
}

TEST_F(CardMenuTest, PrintingARangeBeyondTheFileIsLoweredToItsEnd) {
  Cards({{"A", "EINS"}, {"B", "ZWEI"}, {"C", "DREI"}});
  Open();
  // "to" is asked again below "from".
  Run("2\r1\r50\r", [&] { PrintCards(m.program, c); });
  // 50 is lowered to 3, so cards 2 and 3 are printed, keeping their own numbers.
  EXPECT_EQ(fake::ReadFileBytes("printer.out"),
            PrintedRecord(2, {"B", "ZWEI"}) + PrintedRecord(3, {"C", "DREI"}));
  EXPECT_FALSE(ShotsWith(8, "Bis zu welchem Datensatz (Nr).............? ").empty());
}

TEST_F(CardMenuTest, PrintingAnEmptyFilePrintsNothing) {
  Open();
  const int64_t before = m.clock.SystemMillis();
  Run("1\r9\r", [&] { PrintCards(m.program, c); });
  EXPECT_EQ(m.clock.SystemMillis() - before, 1000) << "the message stays a second";
  // The printer must not be opened before the file is known to hold cards, or an empty printer.out
  // would be left.
  EXPECT_FALSE(std::filesystem::exists("printer.out"));
  EXPECT_NE(RowText(m.Screen(), 10).find(" DATEI ist leer, bitte Daten eingeben !! "),
            std::string::npos);
}

TEST_F(CardMenuTest, APrinterThatCannotBeOpenedIsShownOnce) {
  Cards({{"A", "EINS"}});
  Open();
  std::filesystem::create_directory("printer.out");  // cannot be opened for writing
  // The blank dismisses the error window. A second window would need another key, which the script
  // lacks.
  Run("1\r1\r ", [&] { PrintCards(m.program, c); });
  EXPECT_EQ(m.program.LastIoResult, 160);
  EXPECT_EQ(ShotsWith(10, "Fehlercode: 160").size(), 1u);
}

TEST_F(CardMenuTest, AddressLabelsPrintFieldsOneToFiveOnly) {
  Cards({{"HANS MUELLER", "DL1ABC", "AM MARKT 3", "12345 STADT", "DEUTSCHLAND", "TEL 0123"},
         {"ERIKA", "DK9ZZ", "WEG 1", "99999 DORF", "", "NICHT"},
         {"DRITTE", "KARTE"}});
  Open();
  Run("1\r2\r", [&] { PrintAddressLabels(m.program, c); });
  // ESC G is sent once, before the first label. A label is always seven lines, five fields and two
  // blank ones; the empty field 5 of the second card still takes its line, so the labels keep
  // their spacing.
  EXPECT_EQ(fake::ReadFileBytes("printer.out"),
            "\x1bG"
            "HANS MUELLER\r\nDL1ABC\r\nAM MARKT 3\r\n12345 STADT\r\nDEUTSCHLAND\r\n\r\n\r\n"
            "ERIKA\r\nDK9ZZ\r\nWEG 1\r\n99999 DORF\r\n\r\n\r\n\r\n");
}

TEST_F(CardMenuTest, AddressLabelsOfAnEmptyFile) {
  Open();
  const int64_t before = m.clock.SystemMillis();
  Run("1\r2\r", [&] { PrintAddressLabels(m.program, c); });
  EXPECT_EQ(m.clock.SystemMillis() - before, 1000) << "the message stays a second";
  EXPECT_FALSE(std::filesystem::exists("printer.out"));
  EXPECT_NE(RowText(m.Screen(), 10).find("Datei ist leer. Bitte erst Daten eingeben"),
            std::string::npos);
}

// ---- deleting ----

TEST_F(CardMenuTest, NToTheDeleteQuestionKeepsEverything) {
  Cards({{"A", "EINS"}, {"B", "ZWEI"}});
  const std::string data = fake::ReadFileBytes("datei.dat");
  // x is no answer and the question stays; n returns to the menu, where 0 leaves.
  Run("8"
      "x"
      "n"
      "0",
      [&] { CardFileMenu(m.program); });
  EXPECT_EQ(fake::ReadFileBytes("datei.dat"), data);
  EXPECT_EQ(fake::ReadFileBytes("datei.idx"), Short("EINS", 16) + Short("ZWEI", 16));
  ASSERT_FALSE(ShotsWith(10, "Wollen Sie wirklich alles löschen ???? J/N").empty());
  EXPECT_EQ(TextAt(shots.back(), 17, 7, 51), "Bisher gespeicherte Datensätze.................:  2");
}

TEST_F(CardMenuTest, JDeletesAllCardsAndKeepsTheMask) {
  Cards({{"A", "EINS"}, {"B", "ZWEI"}});
  // Filled with M, unlike the mask the program creates itself, so that a rewritten mask would be
  // noticed.
  fake::WriteFileBytes("maske.dat", std::string(324, 'M'));
  // After the deletion the same menu run searches for a key that was there before. This shows that
  // the keys in memory are gone along with those in the file.
  Run("8"
      "j"
      "2"
      "eins" +
          kEnter + "0",
      [&] { CardFileMenu(m.program); });
  EXPECT_EQ(fake::ReadFileBytes("datei.dat"), "");
  EXPECT_EQ(fake::ReadFileBytes("datei.idx"), "");
  EXPECT_EQ(fake::ReadFileBytes("maske.dat"), std::string(324, 'M'));
  EXPECT_EQ(TextAt(shots.back(), 17, 7, 51), "Bisher gespeicherte Datensätze.................:  0");
  EXPECT_FALSE(ShotsWith(10, "Datensatz nicht im Index gefunden").empty())
      << "the quick search finds no key left";
}

TEST_F(CardMenuTest, AFailedDeleteChangesNothingElse) {
  Cards({{"A", "EINS"}, {"B", "ZWEI"}});
  Open();
  m.machine.Disk().Faults().Clear();
  // Armed after Open(), so that the fault is left for the deletion: the next open of datei.idx
  // fails with code 5.
  m.machine.Disk().Faults().Arm("datei.idx", platform::FileOp::Open, 1, 5);
  Run("J ", [&] { DeleteAllCards(m.program, c); });
  EXPECT_EQ(m.program.LastIoResult, 5);
  EXPECT_EQ(c.CardCount, 2);
  EXPECT_EQ(c.Slot(2), "ZWEI");
  // Both cards, 1272 bytes, are still there, so the failure on the index has to come before
  // datei.dat is emptied. In the other order the cards would be lost while the count still said 2.
  EXPECT_EQ(fake::ReadFileBytes("datei.dat").size(), 2 * 636u);
}

}  // namespace
}  // namespace cardfile
