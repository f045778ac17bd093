/*
 * Puts cards and the card mask on the text screen for typing, viewing and changing, and hands the
 * results to the store functions of card_files. All screens share one CardFile: the entry and edit
 * loops fill c.current and then derive c.currentKey from it, and that pair is what gets written.
 * New cards go through a store that stays open from card to card, while an edited card is written
 * by StoreCard, which opens the files for itself. The mask editor works on copies of the labels
 * and replaces c.mask and its file once editing ends.
 */
#include "cardfile/card_entry.h"

#include <array>
#include <cstddef>

#include "platform/cp437.h"
#include "shell/field_editor.h"
#include "shell/file_error.h"
#include "shell/input_fields.h"
#include "shell/line_editor.h"
#include "shell/screen.h"

namespace cardfile {
namespace {

using shell::Program;

using shell::edit::kDown;
using shell::edit::kEnd;
using shell::edit::kEnter;
using shell::edit::kEsc;
using shell::edit::kUp;

// Labels stand at column 1, field values at column 28, field k on row k + 3.
constexpr int kValueColumn = 28;
constexpr int rowOf(int k) {
  return k + 3;
}

// Entry keeps up to 51 characters; the record editor and the mask editor
// work on 50 and 25.
constexpr int kEntryLength = 51;
constexpr int kEditLength = 50;
constexpr int kEditBlankWidth = 51;
constexpr int kLabelLength = 25;
constexpr int kLabelBlankWidth = 31;

// 50 characters: 49 dots and the closing mark. With the blank that drawEmptyEntry puts in front,
// the picture covers 51 columns, as many as kEntryLength allows.
const std::string kEntryDots = std::string(49, '.') + "!";

const char kEditHelp[] = " Editieren mit der CTRL-Taste wie WORDSTAR. Ende mit END / F1 ";

bool endsCardLine(uint8_t key) {
  return key == kEnter || key == kEnd || key == kEsc;
}
constexpr shell::LineKeys kCardLineKeys{shell::IsPrintableKey, endsCardLine};

// kEsc is not among these keys, although it does end a line of card entry.
bool endsCardField(uint8_t key) {
  return key == kUp || key == kEnter || key == kEnd || key == kDown;
}
// The mask editor also ends a field on codes 30 and 31.
bool endsMaskField(uint8_t key) {
  return endsCardField(key) || key == 30 || key == 31;
}

void writeLabels(Program& p, const CardMask& mask) {
  for (int k = 1; k <= kCardFields; ++k) shell::WriteAt(p, 1, rowOf(k), mask.Label(k));
}

// The empty field's picture, from the start column on.
void drawEmptyEntry(Program& p, int column, int row) {
  shell::WriteAt(p, column, row, " " + kEntryDots);
  // Writing has moved the cursor to the picture's end; it must return to the leading blank, where
  // the first character goes.
  shell::GotoXY(p, column, row);
}

}  // namespace

CardLine ReadCardLine(Program& p) {
  platform::TextScreen& screen = p.Screen();
  // The caller places the cursor, and this column becomes the left edge for deleting and
  // redrawing. EnterCards leaves it at 29, so 51 characters fill columns 29 to 79.
  const int start = screen.WhereX();
  CardLine line;
  int count = 0;
  // Keys beyond the 51st are dropped. The text, its count and the cursor column advance together,
  // which deleteLeft relies on when it compares the column with `start`.
  auto type = [&](uint8_t key) {
    if (count >= kEntryLength) return;
    ++count;
    line.text.push_back(static_cast<char>(key));
    screen.WriteChar(key);
  };
  auto deleteLeft = [&] {
    if (!line.text.empty()) line.text.pop_back();
    const int x = screen.WhereX();
    const int y = screen.WhereY();
    // Right of the start, the last character's cell is blanked and the cursor put back on it,
    // since writing the blank moved it on. At the start nothing is left to delete, so the whole
    // dotted picture is drawn afresh.
    if (x > start) {
      shell::WriteAt(p, x - 1, y, " ");
      shell::GotoXY(p, x - 1, y);
      --count;
    } else {
      drawEmptyEntry(p, start, y);
      count = 0;
    }
  };
  auto clear = [&] {
    drawEmptyEntry(p, start, screen.WhereY());
    line.text.clear();
    count = 0;
  };
  line.key = shell::EnterLine(p, kCardLineKeys, type, deleteLeft, clear);
  return line;
}

Stored AppendCard(Program& p, CardFile& c, shell::KeyedRecordStore& files) {
  // The first card finds the store closed and opens it; later cards reuse it. If opening fails,
  // CardCount stays as it was.
  if (!files.Data().IsOpen() || !files.Index().IsOpen()) {
    if (!shell::OpenStore(p, files)) return Stored::Nothing;
  }
  // Placed by number rather than at the file's end, so that a record that
  // failed to go out is not counted and the next one takes its place.
  const int n = c.CardCount + 1;
  const Stored stored = WriteCard(p, c, files, n, c.current, c.currentKey);
  // With CardCount 7 the card is written as number 8. Stored::Nothing leaves 7, so the next card
  // gets 8 again; RecordOnly counts, because the record itself is there.
  if (stored != Stored::Nothing) c.CardCount = n;
  return stored;
}

void EnterCards(Program& p, CardFile& c) {
  shell::ClearScreen(p);
  LoadCardMask(p, c);
  // Declared outside the loop so that the files stay open between cards.
  shell::KeyedRecordStore files(p.machine.Disk(), kCardStore);
  for (;;) {
    shell::InverseColors(p);
    shell::WriteCentered(p, " Dateneingabe Dateiverwaltung WELLWERK Programm ", 1);
    shell::NormalColors(p);
    for (int k = 1; k <= kCardFields; ++k)
      shell::WriteAt(p, 1, rowOf(k), c.mask.Label(k) + "  " + kEntryDots + "  ");
    // Fields that END skips are stored as one blank; without this they would carry over the text
    // of the previous card.
    c.current.fields.fill(" ");
    shell::WriteCentered(p, "Eingabe vorzeitig beenden mit END", 24);

    for (int k = 1; k <= kCardFields; ++k) {
      // The blank moves the input one column right of the value column.
      shell::WriteAt(p, kValueColumn, rowOf(k), " ");
      const CardLine line = ReadCardLine(p);
      c.current.Field(k) = shell::UpperGerman(line.text);
      // Tested after the assignment, so text typed before END is kept. END only cuts the input
      // short: the card is still appended, even from field 1.
      if (line.key == kEnd) break;
    }
    c.currentKey = CardKeyOf(c.current);
    // Taken before AppendCard, which raises CardCount on success. Afterwards CardCount + 1 would
    // name the following card.
    const int number = c.CardCount + 1;
    AppendCard(p, c, files);

    shell::WriteCentered(p, "Weiter eingeben 0 / Editieren mit 1 / Speichern mit END", 24);
    uint8_t key = 0;
    do {
      key = shell::ReadEditKey(p);
    } while (key != '0' && key != '1' && key != kEnd);
    shell::ClearScreen(p);

    if (key == '1') {
      c.currentNumber = number;
      // StoreCard opens a store of its own on the same two files, so this one is closed first.
      shell::CloseStore(p, files);
      EditCard(p, c, number);
      // Also stores a record whose first write failed: it gets the number
      // it was shown under.
      const Stored stored = StoreCard(p, c, number, c.current, c.currentKey);
      // True only if the append had failed: with CardCount still 7 and number 8, the count now
      // becomes 8. After a successful append it is 8 already and stays.
      if (stored != Stored::Nothing && number > c.CardCount) c.CardCount = number;
      if (stored != Stored::Both) return;
      // An edited card also ends the entry, by way of the branch below.
      key = kEnd;
    }
    shell::ClearScreen(p);
    if (key == kEnd) {
      shell::CloseStore(p, files);
      return;
    }
  }
}

// Shows what c.current holds; n serves only as the number displayed and the place to store to, so
// the caller must have loaded the matching record.
void ShowCard(Program& p, CardFile& c, int n) {
  shell::InverseColors(p);
  shell::WriteCentered(p, " Ausgabe der Datensätze "_cp, 1);
  shell::NormalColors(p);
  writeLabels(p, c.mask);
  shell::WriteAt(p, 1, 3, "Datensatz Nr............:  00" + std::to_string(n));
  for (int k = 1; k <= kCardFields; ++k)
    shell::WriteAt(p, kValueColumn, rowOf(k), c.current.Field(k));
  // Leaves before the prompt and before the screen is cleared, so the card stays visible for the
  // caller.
  if (c.noPrompt) return;

  shell::WriteCentered(p, " Editieren (1) Nächster Satz mit RETURN "_cp, 24);
  uint8_t key = 0;
  do {
    key = shell::ReadWholeKey(p).code;
  } while (key != kEnter && key != '1');
  if (key == '1') {
    EditCard(p, c, n);
    StoreCard(p, c, n, c.current, c.currentKey);
  }
  shell::ClearScreen(p);
}

void EditCard(Program& p, CardFile& c, int n) {
  shell::ClearScreen(p);
  // Editing runs on copies of at most 50 characters per field. c.current changes only after the
  // loop, when all twelve are written back.
  std::array<std::string, kCardFields> buffer;
  for (int k = 1; k <= kCardFields; ++k)
    buffer[static_cast<std::size_t>(k - 1)] = c.current.Field(k).substr(0, kEditLength);

  shell::WriteAt(p, 1, 2, "Datensatznummer.........: 00" + std::to_string(n) + " ");
  writeLabels(p, c.mask);
  for (int k = 1; k <= kCardFields; ++k)
    shell::WriteAt(p, kValueColumn, rowOf(k), buffer[static_cast<std::size_t>(k - 1)]);
  shell::WriteCentered(p, kEditHelp, 24);

  // Editing starts in field 2, the index field, not at the top.
  int k = kIndexField;
  for (;;) {
    const shell::EditField layout{kValueColumn, rowOf(k), kEditLength, kEditLength,
                                  kEditBlankWidth};
    const uint8_t key =
        shell::EditFieldUntil(p, layout, buffer[static_cast<std::size_t>(k - 1)], endsCardField);
    if (key == kEnd) break;
    // Each ending key other than kEnd leads on to the next field and wraps at the last: 2 % 12 + 1
    // = 3, 12 % 12 + 1 = 1.
    k = k % kCardFields + 1;
  }

  for (int f = 1; f <= kCardFields; ++f)
    c.current.Field(f) = shell::UpperGerman(buffer[static_cast<std::size_t>(f - 1)]);
  // Field 2 may have changed, and StoreCard takes the key separately from the record, so both must
  // be brought into step here.
  c.currentKey = CardKeyOf(c.current);
}

// Edits the labels found in c.mask and does not read maske.dat itself; the caller must have loaded
// the mask.
void EditMask(Program& p, CardFile& c) {
  std::array<std::string, kCardFields> buffer;
  for (int k = 1; k <= kCardFields; ++k)
    buffer[static_cast<std::size_t>(k - 1)] = c.mask.Label(k).substr(0, kLabelLength);

  shell::WriteCentered(p, " Neue Maske erstellen/editieren /speichern ", 1);
  for (int k = 1; k <= kCardFields; ++k)
    shell::WriteAt(p, 1, rowOf(k), buffer[static_cast<std::size_t>(k - 1)]);
  // Each text names its own screen row, so a gap such as row 11 needs no entry. Row 20 is taken by
  // the note on the index field.
  static const std::pair<int, const char*> kHelp[] = {
      {3, "Sie können die nebenstehende Maske unverändert"},
      {4, "übernehmen, indem Sie einfach  END / F1  drücken."},
      {5, "Änderungen machen Sie am besten wie folgt:"},
      {6, "- mit Taste CTRL+Y eine Zeile der Maske löschen"},
      {7, "- neuen Text einschreiben und  RETURN drücken"},
      {8, "- nächste Zeile löschen,Text schreiben u.s.w."},
      {9, "Editieren des Textes wie bei WORDSTAR mit CTRL ."},
      {10, " Abspeichern und ins Dateimenü mit Taste END o.F1."},
      {12, "Die Punkte und den Doppelpunkt setzt das Programm."},
      {13, "Die Eingabelänge ist auf 25 Anschläge begrenzt."},
      {14, "Alle Zeichen sind zugelassen."},
      {15, "Die ersten 5 Felder werden beim Adressenlabel-"},
      {16, "druck auf das Etikett ohne Maske ausgedruckt."},
      {17, "Bitte die Maske daraufhin anlegen.  Stationsbüro"},
  };
  for (const auto& [row, text] : kHelp) shell::WriteAt(p, 31, row, platform::Cp(text));
  shell::WriteCentered(p, " Das Indexfeld ist Feld Nr 2 mit *** gekennzeichnet", 20);
  shell::WriteCentered(p, kEditHelp, 24);

  int k = kIndexField;
  for (;;) {
    const shell::EditField layout{1, rowOf(k), kLabelLength, kLabelLength, kLabelBlankWidth};
    const uint8_t key =
        shell::EditFieldUntil(p, layout, buffer[static_cast<std::size_t>(k - 1)], endsMaskField);
    if (key == kEnd) break;
    k = k % kCardFields + 1;
  }

  // The cut to 26 keeps each label within the ShortString it is packed into.
  for (int f = 1; f <= kCardFields; ++f)
    c.mask.Label(f) =
        shell::UpperGerman(buffer[static_cast<std::size_t>(f - 1)]).substr(0, kMaskLabelCapacity);
  // Comes before storing, so that maske.dat receives the padded labels and not the bare typed
  // ones.
  NormalizeMaskLabels(c.mask);
  StoreCardMask(p, c.mask);
}

}  // namespace cardfile
