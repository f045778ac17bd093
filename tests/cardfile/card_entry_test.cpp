/*
 * Drives the card entry, display, editor and mask screens with scripted keys on a fake machine,
 * then compares screen cells and the bytes in datei.dat, datei.idx and maske.dat. A test first
 * writes the files it needs, then calls Open to load them into the shared CardFile, arms a disk
 * fault if it wants one, and runs a screen. A screen meant to finish gets exactly the keys it
 * needs; one to be inspected midway is stopped by running out of keys. Display and editor tests
 * set the current card by hand.
 */
#include "cardfile/card_entry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cardfile/card_files.h"
#include "platform/cp437.h"
#include "tests/cardfile/card_bytes.h"
#include "tests/support/fake_machine.h"

namespace cardfile {
namespace {

using fake::kEnd;
using fake::kEnter;
using fake::kEsc;
using fake::TextAt;

using test::Centered;
using test::kDefaultLabel;
using test::kIndexLabel;
using test::RecordBytes;
using test::Short;

// Centered reads two cells more than the text has, so a text that is shifted by one or followed by
// leftovers fails. The 33 cells of "Eingabe vorzeitig beenden mit END" are read from column 40 -
// 16 = 24, 35 cells wide, and the text itself must fill columns 25 to 57. Cells are counted after
// the conversion to CP437, so an umlaut counts as one.
void ExpectCentered(const platform::TextScreen& s, int row, const std::string& text) {
  EXPECT_EQ(Centered(s, row, text), " " + text + " ") << "row " << row;
}

// GoogleTest builds a new fixture for each test, so machine, files and CardFile are not carried
// over from one test to the next.
struct CardEntryTest : ::testing::Test {
  CardEntryTest() {
    // Foreground 15 gives the normal attribute 0x0F that EntryScreenLayout looks for.
    m.program.ScreenForeground = 15;
    m.program.DisplayType = 3;
  }
  // The card file as its menu opens it; faults armed after this count from
  // the first operation of the screen under test.
  void Open() {
    // The index is read here, so a test that starts with existing cards has to write datei.dat and
    // datei.idx before it calls Open.
    PrepareCardIndex(m.program, c);
    LoadCardMask(m.program, c);
    m.machine.Disk().Faults().Clear();
  }
  // The whole script must be queued first, because EnterCards returns only when the operator
  // leaves. Too few keys throw OutOfKeys; keys left over mean that the screen ended too early,
  // which the last check reports.
  void Enter(const std::string& keys) {
    m.console.Keys(keys);
    EnterCards(m.program, c);
    EXPECT_TRUE(m.console.ScriptDone());
  }
  // Runs until the script runs out: the screen then shows what the
  // operator sees at that point.
  template <typename F>
  void RunUntilKeysRunOut(const std::string& keys, F run) {
    m.console.Keys(keys);
    // The exception is required: a screen that returns by itself instead of asking for one more
    // key fails here. It unwinds the screen code at the key request, so nothing that would follow
    // the next key has happened.
    EXPECT_THROW(run(), fake::OutOfKeys);
  }
  // A reference to the live screen of the machine, so it shows what the last run left there.
  const platform::TextScreen& Screen() { return m.Screen(); }
  fake::FakeMachine m;
  CardFile c;
};

TEST_F(CardEntryTest, EntryScreenLayout) {
  Open();
  RunUntilKeysRunOut("", [&] { EnterCards(m.program, c); });
  ExpectCentered(Screen(), 1, " Dateneingabe Dateiverwaltung WELLWERK Programm ");
  // The title has 48 cells and so starts at column 40 - 24 + 1 = 17; this is its own leading
  // blank, which belongs to the inverse part.
  EXPECT_EQ(fake::AttrAt(Screen(), 17, 1), 0x70) << "title in inverse colours";
  EXPECT_EQ(fake::AttrAt(Screen(), 1, 4), 0x0F) << "the rest in normal colours";
  // The label, two blanks and the dotted line from column 27; the blank at
  // column 28 moves the input to column 29.
  EXPECT_EQ(TextAt(Screen(), 1, 4, 79), kDefaultLabel + "  . " + std::string(47, '.') + "!   ");
  // Field 2 is not being entered yet, so its dotted line is still whole from column 27 on, without
  // the blank that row 4 has at column 28.
  EXPECT_EQ(TextAt(Screen(), 1, 5, 28), kIndexLabel + "  ..");
  // Field k stands on row k + 3, which puts the twelfth and last label on row 15.
  EXPECT_EQ(TextAt(Screen(), 1, 15, 24), kDefaultLabel);
  ExpectCentered(Screen(), 24, "Eingabe vorzeitig beenden mit END");
  EXPECT_EQ(Screen().WhereX(), 29);
  EXPECT_EQ(Screen().WhereY(), 4);
}

// The first End closes the card while field 3 is being typed, the second answers the prompt that
// follows each card. Fields 4 to 12 are stored as one blank each, which RecordBytes fills in.
TEST_F(CardEntryTest, ACardEnteredGivesItsRecordByteForByte) {
  Open();
  // Fields 1-3 typed (3 ended with End), the rest never reached.
  Enter("hans" + kEnter + "dl1abc" + kEnter + "am markt 3" + kEnd + kEnd);
  EXPECT_EQ(fake::ReadFileBytes("datei.dat"), RecordBytes({"HANS", "DL1ABC", "AM MARKT 3"}));
  EXPECT_EQ(fake::ReadFileBytes("datei.idx"), Short("DL1ABC", 16));
  EXPECT_EQ(c.CardCount, 1);
  EXPECT_EQ(c.Slot(1), "DL1ABC");
}

// A field that was reached and left empty is stored with length 0, while a field never reached is
// stored as one blank with length 1. Enter in field 12 finishes the card by itself, so the single
// End at the close already answers the prompt.
TEST_F(CardEntryTest, EscAndEnterMoveOnAndAnEmptyFieldStaysEmpty) {
  Open();
  std::string keys = "a" + kEsc + kEnter;  // field 2 reached but left empty
  for (int k = 3; k <= 12; ++k) keys += std::to_string(k) + kEnter;
  Enter(keys + kEnd);
  std::string expected = Short("A", 52) + Short("", 52);
  for (int k = 3; k <= 12; ++k) expected += Short(std::to_string(k), 52);
  EXPECT_EQ(fake::ReadFileBytes("datei.dat"), expected);
  EXPECT_EQ(fake::ReadFileBytes("datei.idx"), Short("", 16));
}

TEST_F(CardEntryTest, EndInField1LeavesEveryOtherFieldABlank) {
  Open();
  // Field 2 is never reached and therefore holds one blank. The key is taken from it like any
  // other text, so it has length 1 and is not empty.
  Enter("dk0xy" + kEnd + kEnd);
  EXPECT_EQ(fake::ReadFileBytes("datei.dat"), RecordBytes({"DK0XY"}));
  EXPECT_EQ(fake::ReadFileBytes("datei.idx"), Short(" ", 16)) << "the key is one blank";
  EXPECT_EQ(c.Slot(1), " ");
}

// Only the key is cut: the record keeps all 26 characters, since a field has room for 52 and a key
// for 16.
TEST_F(CardEntryTest, ALongIndexFieldTypedGivesItsFirst16CharactersAsKey) {
  Open();
  // 26 characters typed into field 2; the key keeps "MUELLER-LUEDENSC".
  Enter("dl1abc" + kEnter + "mueller-luedenscheidt hans" + kEnd + kEnd);
  EXPECT_EQ(fake::ReadFileBytes("datei.dat"),
            RecordBytes({"DL1ABC", "MUELLER-LUEDENSCHEIDT HANS"}));
  EXPECT_EQ(fake::ReadFileBytes("datei.idx"), Short("MUELLER-LUEDENSC", 16));
  EXPECT_EQ(c.Slot(1), "MUELLER-LUEDENSC");
}

TEST_F(CardEntryTest, SeveralCardsInOneGoAndAfterAReopening) {
  Open();
  // The "0" between the cards answers the prompt and is not part of the name "zwei".
  Enter("eins" + kEnter + "schulze" + kEnd + "0" + "zwei" + kEnter + "meier" + kEnd + kEnd);
  EXPECT_EQ(c.CardCount, 2);
  // The prompt takes neither Esc nor other keys; "0" goes on with a new card.
  Enter("drei" + kEnter + "lehmann" + kEnd + kEsc + "x" + kEnd);
  EXPECT_EQ(fake::ReadFileBytes("datei.dat"), RecordBytes({"EINS", "SCHULZE"}) +
                                                  RecordBytes({"ZWEI", "MEIER"}) +
                                                  RecordBytes({"DREI", "LEHMANN"}));
  // Keys lie in the order of the records, 17 bytes each, so the three cards give 51 bytes here
  // beside 3 * 636 = 1908 bytes in datei.dat.
  EXPECT_EQ(fake::ReadFileBytes("datei.idx"),
            Short("SCHULZE", 16) + Short("MEIER", 16) + Short("LEHMANN", 16));
  // A CardFile of its own knows nothing of c, so its count and keys can only come from the files.
  CardFile again;
  PrepareCardIndex(m.program, again);
  EXPECT_EQ(again.CardCount, 3);
  EXPECT_EQ(again.Slot(3), "LEHMANN");
}

TEST_F(CardEntryTest, ThePromptFollowsEachCard) {
  Open();
  // The End closes the card and no answer to the prompt follows, so the run stops with the prompt
  // on the screen.
  RunUntilKeysRunOut("x" + kEnd, [&] { EnterCards(m.program, c); });
  ExpectCentered(Screen(), 24, "Weiter eingeben 0 / Editieren mit 1 / Speichern mit END");
  // Already on the device when the prompt shows.
  EXPECT_EQ(fake::ReadFileBytes("datei.dat"), RecordBytes({"X"}));
  EXPECT_EQ(fake::ReadFileBytes("datei.idx"), Short(" ", 16));
}

TEST_F(CardEntryTest, LowerCaseIsStoredInCapitalsWithUmlauts) {
  Open();
  // The _cp literals are CP437 with one byte a character, so the length byte of MÜLLER is 6; as
  // UTF-8 it would be 7. The sharp s has no capital in that code page and stays as typed.
  Enter("müller"_cp + kEnter + "jörg bäcker straße"_cp + kEnd + kEnd);
  EXPECT_EQ(fake::ReadFileBytes("datei.dat"), RecordBytes({"MÜLLER"_cp, "JÖRG BÄCKER STRAßE"_cp}));
}

TEST_F(CardEntryTest, AnOverlongFieldKeeps51CharactersAndTheEditor50) {
  Open();
  const std::string typed =
      "ABCDEFGHIJ"
      "KLMNOPQRST"
      "UVWXYZABCD"
      "EFGHIJKLMN"
      "OPQRSTUVWX"
      "YZABCDEFGH";  // 60
  Enter(typed + kEnd + kEnd);
  // Of the 60 characters the last 9 are dropped. The field could hold 52, so the limit of 51 comes
  // from the entry and not from the record.
  EXPECT_EQ(fake::ReadFileBytes("datei.dat"), RecordBytes({typed.substr(0, 51)}));
  EXPECT_EQ(fake::RowText(Screen(), 4), std::string(80, ' ')) << "cleared after the prompt";
}

TEST_F(CardEntryTest, TheEditorPathCutsTo50AndStoresTheEditedCard) {
  Open();
  const std::string typed = std::string(30, 'A') + std::string(30, 'B');
  // "1" at the prompt opens the record editor; End there stores at once.
  Enter(typed + kEnter + "key" + kEnd + "1" + kEnd);
  EXPECT_EQ(fake::ReadFileBytes("datei.dat"),
            RecordBytes({std::string(30, 'A') + std::string(20, 'B'), "KEY"}));
  EXPECT_EQ(fake::ReadFileBytes("datei.idx"), Short("KEY", 16));
  // The edited card takes the place of the one just entered; a second record would show both here
  // and in the file length.
  EXPECT_EQ(c.CardCount, 1);
}

TEST_F(CardEntryTest, BackspaceAtAnEmptyEntryRedrawsTheDottedPicture) {
  Open();
  RunUntilKeysRunOut(fake::kBackspace, [&] { EnterCards(m.program, c); });
  // The picture is drawn again from the input column 29 instead of from column 26, so its "!"
  // moves from column 76 to column 79. The cursor then goes back to column 29.
  EXPECT_EQ(TextAt(Screen(), 29, 4, 51), " " + std::string(49, '.') + "!");
  EXPECT_EQ(Screen().WhereX(), 29);
}

TEST_F(CardEntryTest, DeletingKeysTakeTheLastCharacter) {
  Open();
  // Backspace, Left and Del remove from the end; Ctrl-Y clears the field.
  Enter("abcd" + fake::kBackspace + fake::kLeft + "x" + fake::kDel + kEnter + "k1" +
        std::string(1, '\x19') + "k2" + kEnd + kEnd);
  EXPECT_EQ(fake::ReadFileBytes("datei.dat"), RecordBytes({"AB", "K2"}));
}

TEST_F(CardEntryTest, BackspaceRightOfTheStartBlanksOneCell) {
  Open();
  RunUntilKeysRunOut("abc" + fake::kBackspace, [&] { EnterCards(m.program, c); });
  // The three letters stood in columns 29 to 31. Only column 31 is blanked, the dot in column 32
  // was never overwritten, and the cursor waits on the blanked cell.
  EXPECT_EQ(TextAt(Screen(), 29, 4, 4), "ab .");
  EXPECT_EQ(Screen().WhereX(), 31);
}

TEST_F(CardEntryTest, HomeRedrawsThePictureAndEmptiesTheText) {
  Open();
  // Home gives the same picture and cursor as Backspace at an empty entry, although three letters
  // had been typed.
  RunUntilKeysRunOut("abc" + fake::kHome, [&] { EnterCards(m.program, c); });
  EXPECT_EQ(TextAt(Screen(), 29, 4, 51), " " + std::string(49, '.') + "!");
  EXPECT_EQ(Screen().WhereX(), 29);
}

TEST_F(CardEntryTest, AFailedRecordWriteIsShownAndKeepsTheEarlierCards) {
  // One row for each place where storing the second card can fail, with the state that has to
  // remain afterwards.
  struct Case {
    const char* file;
    int nth;  // write-counted operation of that file: a write or a flush
    int code;
    int count;  // records counted after the second card
    std::string idx;
  };
  const std::string first = RecordBytes({"EINS", "ALPHA"});
  const Case cases[] = {
      {"datei.dat", 3, 101, 1, Short("ALPHA", 16)},  // the second record's write
      // Its flush: not counted, but datei.idx is rebuilt from what datei.dat
      // holds, the record whose flush failed included.
      {"datei.dat", 4, 101, 1, Short("ALPHA", 16) + Short("BETA", 16)},
      // The second key's write: datei.idx is rebuilt from the records at once.
      {"datei.idx", 3, 101, 2, Short("ALPHA", 16) + Short("BETA", 16)},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(std::string(t.file) + " " + std::to_string(t.nth));
    // Each case gets its own machine, so neither files nor fault counts of the case before reach
    // it.
    fake::FakeMachine fm;
    fm.program.ScreenForeground = 15;
    CardFile cf;
    PrepareCardIndex(fm.program, cf);
    LoadCardMask(fm.program, cf);
    // The opening may have written files itself. Counted from here, the first card takes
    // operations 1 and 2 of each file, write and flush, and the second card takes 3 and 4.
    fm.machine.Disk().Faults().Clear();
    fm.machine.Disk().Faults().Arm(t.file, platform::FileOp::Write, t.nth, t.code);
    bool promptAfterWindow = false;
    bool windowSeen = false;
    // The error window is gone when EnterCards returns, so each presented screen is looked at. The
    // prompt counts only once the window has been seen, otherwise the prompt after the first card
    // would satisfy the check.
    fm.console.OnPresent([&](const platform::TextScreen& s) {
      if (fake::RowText(s, 11).find("Disketten/Festplatten-Schreibfehler!") != std::string::npos)
        windowSeen = true;
      if (windowSeen && fake::RowText(s, 24).find("Weiter eingeben 0") != std::string::npos)
        promptAfterWindow = true;
    });
    // The blank after the second card closes the error window; the last End answers the prompt.
    fm.console.Keys("eins" + kEnter + "alpha" + kEnd + "0" + "zwei" + kEnter + "beta" + kEnd + " " +
                    kEnd);
    EnterCards(fm.program, cf);
    EXPECT_TRUE(fm.console.ScriptDone());
    EXPECT_TRUE(windowSeen);
    EXPECT_TRUE(promptAfterWindow) << "the prompt still follows";
    EXPECT_EQ(cf.CardCount, t.count);
    const std::string data = fake::ReadFileBytes("datei.dat");
    // 636 is one record, 12 fields of 53 bytes. The comparison stops there because two of the
    // cases leave the second record behind it.
    EXPECT_EQ(data.substr(0, 636), first) << "the earlier card is untouched";
    // Only a failed record write must leave nothing of the second card. After a failed flush its
    // bytes are in the file, although it is not counted.
    if (t.nth == 3 && std::string(t.file) == "datei.dat") {
      EXPECT_EQ(data, first);
    }
    EXPECT_EQ(fake::ReadFileBytes("datei.idx"), t.idx);
    // True only for the fault in datei.idx: the second record was already stored and counted when
    // its key failed.
    if (t.count == 2) {
      EXPECT_EQ(cf.Slot(2), "BETA") << "the stored record's key is known";
      CardFile again;
      PrepareCardIndex(fm.program, again);
      EXPECT_EQ(fake::ReadFileBytes("datei.idx"), Short("ALPHA", 16) + Short("BETA", 16))
          << "the short index is rebuilt";
    }
  }
}

TEST_F(CardEntryTest, AfterAFailedWriteTheNextCardTakesItsPlace) {
  Open();
  // The fault strikes the first write only, so the second card goes through. It lands in record 1
  // because the failed card was not counted, and no gap is left in either file.
  m.machine.Disk().Faults().Arm("datei.dat", platform::FileOp::Write, 1, 101);
  Enter("eins" + kEnd + " " + "0" + "zwei" + kEnd + kEnd);
  EXPECT_EQ(c.CardCount, 1);
  EXPECT_EQ(fake::ReadFileBytes("datei.dat"), RecordBytes({"ZWEI"}));
  EXPECT_EQ(fake::ReadFileBytes("datei.idx"), Short(" ", 16));
}

TEST_F(CardEntryTest, ATornRecordFileIsContinuedAtItsLastWholeRecord) {
  const std::string whole = RecordBytes({"A", "ALT"});
  // The 100 stray bytes make no whole record, so the count is 1 and agrees with the single key in
  // the index.
  fake::WriteFileBytes("datei.dat", whole + std::string(100, 'x'));
  fake::WriteFileBytes("datei.idx", Short("ALT", 16));
  Open();
  ASSERT_EQ(c.CardCount, 1);
  Enter("b" + kEnter + "neu" + kEnd + kEnd);
  // The new record is written at offset 636, right over the torn rest. It is longer than those 100
  // bytes, so none of them remain and the file ends at 1272 bytes.
  EXPECT_EQ(fake::ReadFileBytes("datei.dat"), whole + RecordBytes({"B", "NEU"}));
  EXPECT_EQ(fake::ReadFileBytes("datei.idx"), Short("ALT", 16) + Short("NEU", 16));
}

TEST_F(CardEntryTest, AFailedOpenStoresNothing) {
  Open();
  m.machine.Disk().Faults().Arm("datei.idx", platform::FileOp::Open, 1, 5);
  Enter("eins" + kEnd + " " + kEnd);
  EXPECT_EQ(m.program.LastIoResult, 5);
  EXPECT_EQ(c.CardCount, 0);
  // The fault hits only the index, yet datei.dat stays empty too: no record is stored without its
  // key.
  EXPECT_EQ(fake::ReadFileBytes("datei.dat"), "");
}

// ---- record display and editor ----

void SetCard(CardFile& c, std::initializer_list<std::string> fields) {
  int k = 1;
  // Fields not given hold one blank, as in a card whose entry ended early. Nothing goes to disk,
  // so a test that writes back must have the matching record in datei.dat itself.
  c.current.fields.fill(" ");
  for (const std::string& f : fields) c.current.Field(k++) = f;
  // Keeps the key in step with field 2, as it would be for a card that was read.
  c.currentKey = CardKeyOf(c.current);
}

TEST_F(CardEntryTest, ShowCardLayoutWithoutPrompt) {
  Open();
  SetCard(c, {"OTTO", "DL7ZZ", "BERLIN"});
  c.noPrompt = true;
  // No keys are scripted, so with noPrompt set ShowCard has to return without asking for one; a
  // request would throw OutOfKeys.
  ShowCard(m.program, c, 7);
  ExpectCentered(Screen(), 1, " Ausgabe der Datensätze ");
  EXPECT_EQ(TextAt(Screen(), 1, 3, 31), "Datensatz Nr............:  007 ");
  // The label takes 24 cells and three blanks follow, so the text starts at column 28.
  EXPECT_EQ(TextAt(Screen(), 1, 4, 32), kDefaultLabel + "   OTTO ");
  EXPECT_EQ(TextAt(Screen(), 1, 5, 33), kIndexLabel + "   DL7ZZ ");
  EXPECT_EQ(TextAt(Screen(), 28, 6, 7), "BERLIN ");
  EXPECT_EQ(fake::RowText(Screen(), 24), std::string(80, ' ')) << "no prompt";
}

TEST_F(CardEntryTest, ShowCardEnterGoesOnWithoutWriting) {
  Open();
  SetCard(c, {"OTTO", "DL7ZZ"});
  // "x" is no answer to the prompt: ShowCard ignores it and asks again, which is where the script
  // runs out.
  RunUntilKeysRunOut("x", [&] { ShowCard(m.program, c, 1); });
  ExpectCentered(Screen(), 24, " Editieren (1) Nächster Satz mit RETURN ");
  m.console.Keys(kEnter);
  ShowCard(m.program, c, 1);
  EXPECT_EQ(fake::ReadFileBytes("datei.dat"), "");
  EXPECT_EQ(fake::RowText(Screen(), 5), std::string(80, ' ')) << "cleared";
}

TEST_F(CardEntryTest, ShowCardEditsAndWritesBackRecordAndKey) {
  fake::WriteFileBytes("datei.dat", RecordBytes({"A", "ERSTER"}) + RecordBytes({"B", "ZWEITER"}));
  fake::WriteFileBytes("datei.idx", Short("ERSTER", 16) + Short("ZWEITER", 16));
  Open();
  SetCard(c, {"B", "ZWEITER"});
  // The editor starts in field 2: Ctrl-Y empties it, "neu" is typed in.
  m.console.Keys("1" + std::string(1, '\x19') + "neu" + kEnd);
  ShowCard(m.program, c, 2);
  EXPECT_TRUE(m.console.ScriptDone());
  // Record and key are replaced in place, at offset 636 in datei.dat and offset 17 in datei.idx;
  // the first card keeps its bytes.
  EXPECT_EQ(fake::ReadFileBytes("datei.dat"),
            RecordBytes({"A", "ERSTER"}) + RecordBytes({"B", "NEU"}));
  EXPECT_EQ(fake::ReadFileBytes("datei.idx"), Short("ERSTER", 16) + Short("NEU", 16));
  EXPECT_EQ(c.Slot(2), "NEU");
}

TEST_F(CardEntryTest, EditCardLayoutStartsInField2) {
  Open();
  SetCard(c, {"OTTO", "DL7ZZ"});
  RunUntilKeysRunOut("", [&] { EditCard(m.program, c, 7); });
  EXPECT_EQ(TextAt(Screen(), 1, 2, 30), "Datensatznummer.........: 007 ");
  EXPECT_EQ(TextAt(Screen(), 1, 5, 33), kIndexLabel + "   DL7ZZ ");
  ExpectCentered(Screen(), 24, " Editieren mit der CTRL-Taste wie WORDSTAR. Ende mit END / F1 ");
  // The editor works on the text where it is shown, from column 28, one column left of the input
  // in the entry screen.
  EXPECT_EQ(Screen().WhereX(), 28);
  EXPECT_EQ(Screen().WhereY(), 5);
}

TEST_F(CardEntryTest, EditCardEscDoesNothingAndEndStores) {
  Open();
  SetCard(c, {"otto", "DL7ZZ", "BERLIN"});
  // Typing inserts at the cursor in front of the old text; Esc neither
  // leaves nor moves; Enter goes to field 3, Down to 4, Up to 5.
  m.console.Keys("x" + kEsc + "y" + kEnter + fake::kRight + fake::kRight + "w" + fake::kDown + "v" +
                 fake::kUp + "5" + kEnd);
  EditCard(m.program, c, 1);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_EQ(c.current.Field(2), "XYDL7ZZ");
  // Moving right past the counted length appends blanks, which stay.
  EXPECT_EQ(c.current.Field(3), "BEWRLIN  ");
  // The field held one blank, and the typed letter was inserted in front of it.
  EXPECT_EQ(c.current.Field(4), "V ");
  EXPECT_EQ(c.current.Field(5), "5 ");
  EXPECT_EQ(c.current.Field(1), "OTTO") << "every field upper-cased";
  // The key follows the edited field 2, so callers need not derive it again.
  EXPECT_EQ(c.currentKey, "XYDL7ZZ");
}

TEST_F(CardEntryTest, EditCardWrapsFromField12ToField1) {
  Open();
  SetCard(c, {"A", "B"});
  // Editing starts in field 2, so ten Enters reach field 12 and the eleventh goes on to field 1,
  // where "z" is inserted in front of "A".
  m.console.Keys(std::string(11, '\r') + "z" + kEnd);
  EditCard(m.program, c, 1);
  EXPECT_EQ(c.current.Field(1), "ZA");
}

TEST_F(CardEntryTest, EditCardKeepsAtMost50Characters) {
  Open();
  SetCard(c, {"A", std::string(49, 'K')});
  m.console.Keys("123" + kEnd);
  EditCard(m.program, c, 1);
  // Typing inserts; what passes 50 characters drops off the end.
  EXPECT_EQ(c.current.Field(2), "123" + std::string(47, 'K'));
  EXPECT_EQ(c.currentKey, "123" + std::string(13, 'K'));
}

// ---- mask editor ----

TEST_F(CardEntryTest, EditMaskScreen) {
  Open();
  RunUntilKeysRunOut("", [&] { EditMask(m.program, c); });
  ExpectCentered(Screen(), 1, " Neue Maske erstellen/editieren /speichern ");
  EXPECT_EQ(TextAt(Screen(), 1, 4, 24), kDefaultLabel);
  // The help text starts at column 31, clear of a label, which has room for 26 characters at most.
  EXPECT_EQ(TextAt(Screen(), 31, 3, 47), "Sie können die nebenstehende Maske unverändert ");
  EXPECT_EQ(TextAt(Screen(), 31, 4, 50), "übernehmen, indem Sie einfach  END / F1  drücken. ");
  EXPECT_EQ(TextAt(Screen(), 31, 10, 50), " Abspeichern und ins Dateimenü mit Taste END o.F1.");
  EXPECT_EQ(TextAt(Screen(), 31, 11, 50), std::string(50, ' '));
  EXPECT_EQ(TextAt(Screen(), 31, 17, 48), "Bitte die Maske daraufhin anlegen.  Stationsbüro");
  ExpectCentered(Screen(), 20, " Das Indexfeld ist Feld Nr 2 mit *** gekennzeichnet");
  ExpectCentered(Screen(), 24, " Editieren mit der CTRL-Taste wie WORDSTAR. Ende mit END / F1 ");
  EXPECT_EQ(Screen().WhereX(), 1);
  EXPECT_EQ(Screen().WhereY(), 5) << "editing starts on line 2";
}

TEST_F(CardEntryTest, EditMaskSavesTheNormalizedLabels) {
  Open();
  const std::string ctrlY(1, '\x19');
  // Line 2 cleared and typed; Enter through lines 3-12 (line 5 cleared and
  // given 25 characters); line 1 cleared and typed, End saves.
  std::string keys = ctrlY + "rufzeichen" + kEnter + kEnter + kEnter + ctrlY +
                     "abcdefghijklmnopqrstuvwxyz" + kEnter;
  for (int line = 6; line <= 12; ++line) keys += kEnter;
  keys += ctrlY + "name" + kEnd;
  m.console.Keys(keys);
  EditMask(m.program, c);
  EXPECT_TRUE(m.console.ScriptDone());
  std::string expected;
  for (int k = 1; k <= 12; ++k) {
    // An untouched label has 24 characters, its own colon included. Saving fills a label up to 24
    // and then adds a colon, so these end in two.
    std::string label = std::string(23, '.') + "::";
    if (k == 1) label = "NAME" + std::string(20, '.') + ":";
    if (k == 2) label = "RUFZEICHEN" + std::string(14, '*') + ":";
    // The 26th letter typed, Z, is not taken, and a label of 25 characters gets no further colon.
    if (k == 5) label = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    expected += Short(label, 26);
  }
  EXPECT_EQ(fake::ReadFileBytes("maske.dat"), expected);
  EXPECT_EQ(PackCardMask(c.mask), expected) << "the mask in use is the one saved";
}

TEST_F(CardEntryTest, EditMaskLinesEndWithCtrlCaretAndCtrlUnderscore) {
  Open();
  // The literals are kept apart because a hex escape takes in every hex digit that follows:
  // "\x1ea" would be read as one escape and not as a control key and the letter a.
  m.console.Keys(
      "\x1e"
      "a"
      "\x1f"
      "b" +
      kEnd);
  EditMask(m.program, c);
  // Typed in front of a default label: 25 characters, kept as they are.
  EXPECT_EQ(c.mask.Label(3), "A" + std::string(23, '.') + ":");
  EXPECT_EQ(c.mask.Label(4), "B" + std::string(23, '.') + ":");
  EXPECT_EQ(c.mask.Label(5), std::string(23, '.') + "::");
}

TEST_F(CardEntryTest, EditMaskKeepsTheIndexMark) {
  Open();
  m.console.Keys(kEnd);
  EditMask(m.program, c);
  EXPECT_EQ(c.mask.Label(2), "*I*" + std::string(20, '.') + "::");
}

TEST_F(CardEntryTest, AFailedMaskWriteKeepsTheOldFile) {
  Open();
  // Open has already created maske.dat with the default mask, so there is an old file to keep.
  const std::string old = fake::ReadFileBytes("maske.dat");
  m.machine.Disk().Faults().Arm("maske.dat", platform::FileOp::Write, 1, 101);
  m.console.Keys("x" + kEnd + " ");
  EditMask(m.program, c);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_EQ(m.program.LastIoResult, 101);
  EXPECT_EQ(fake::ReadFileBytes("maske.dat"), old);
  // Counts the files in the working directory, so a half-written file left beside the mask would
  // be noticed.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(".")) files += e.is_regular_file();
  EXPECT_EQ(files, 3) << "datei.dat, datei.idx, maske.dat and nothing beside them";
}

}  // namespace
}  // namespace cardfile
