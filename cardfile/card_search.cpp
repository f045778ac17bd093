/*
 * Finds, shows and edits cards of the card file. The two searches walk from record 1 and show each
 * hit with a question: go on, edit or leave. The listing and the display by number first lower the
 * number asked for to the last record. The options share the CardFile: a record is read into
 * c.current before it is shown, since both the display and the marking of a hit work from it, and
 * an edited card goes back through WriteCard. A failed file call ends the option at once.
 */
#include "cardfile/card_search.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "cardfile/card_entry.h"
#include "platform/cp437.h"
#include "shell/file_error.h"
#include "shell/input_fields.h"
#include "shell/screen.h"

namespace cardfile {
namespace {

using platform::RecordFile;
using shell::CheckIo;
using shell::Program;

constexpr int kHighestRecordNumber = 9999;
constexpr int kHitHertz = 500;
constexpr int kHitMilliseconds = 200;

const char kHitPrompt[] = " Weiter suchen (1) editieren (2) oder Dateimenü mit (0) ";

// The position (from 1) of text in field, 0 when it is not there.
int positionIn(const std::string& field, const std::string& text) {
  // find counts from 0, so a text at the very start gives 1, which leaves 0 free to mean no match.
  const std::size_t at = field.find(text);
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

// Asks until the text is neither empty nor a single blank (or anything else
// that does not sort after one blank); upper-cased.
std::string readSearchText(Program& p, int questionRow, int fieldLength) {
  std::string text;
  do {
    shell::WriteCentered(p, "Bitte beliebigen Suchbegriff oder dessen Abkürzung eingeben! "_cp, 7);
    shell::WriteCentered(p, "?", questionRow);
    // Only the first twelve characters count, even where the field takes sixteen. Two blanks sort
    // after one blank and are accepted as a search text.
    text = shell::ReadTextField(p, fieldLength).substr(0, 12);
  } while (!(text > " "));
  return shell::UpperGerman(text);
}

// The current record as hit `row` shows it, marked, and the question that
// follows; 0, 1 or 2.
int showHit(Program& p, CardFile& c, int n, const std::string& text, int k) {
  // The flag is on only while ShowCard draws; the question on row 24 takes the operator's answer
  // instead.
  c.noPrompt = true;
  shell::ClearScreen(p);
  ShowCard(p, c, n);
  // Field k stands on row k + 3, so a hit in field 2 is marked on row 5.
  HighlightMatch(p, text, positionIn(c.current.Field(k), text), k + 3);
  c.noPrompt = false;
  shell::WriteCentered(p, platform::Cp(kHitPrompt), 24);
  return shell::ReadMenuDigit(p, 2);
}

// The delay holds the message on the screen before the option returns to a menu that redraws it.
void showNotFound(Program& p, std::string_view message) {
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  shell::WriteCentered(p, message, 10);
  p.machine.Delay(1000);
}

// When the first close fails, the second is not tried, so the operator sees one error at most.
void closeBoth(Program& p, RecordFile& first, RecordFile& second) {
  if (!CheckIo(p, first.Close())) return;
  CheckIo(p, second.Close());
}

void openTitledBox(Program& p, std::string_view title, bool inverse) {
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  if (inverse) shell::InverseColors(p);
  shell::WriteCentered(p, title, 3);
  if (inverse) shell::NormalColors(p);
}

}  // namespace

void HighlightMatch(Program& p, std::string_view text, int position, int row) {
  shell::InverseColors(p);
  // Field text starts in column 28: position 1 gives column 28, position 5 gives column 32.
  shell::WriteAt(p, position + 27, row, text);
  shell::NormalColors(p);
  p.machine.PcSpeaker().Sound(kHitHertz);
  p.machine.Delay(kHitMilliseconds);
  p.machine.PcSpeaker().NoSound();
}

int ReadRecordNumber(Program& p, std::string_view prompt, int row, int lowest) {
  const double value = shell::ReadAcceptedNumber(p, prompt, row, 5, [&](double v) {
    return shell::WholePartIn(v, lowest, kHighestRecordNumber);
  });
  // The accepted value already lies in lowest..9999, so the cast cannot overflow; 12.7 becomes
  // record 12.
  return static_cast<int>(std::trunc(value));
}

void ShowEmptyFilePause(Program& p) {
  p.machine.Delay(1000);
}

bool OpenRange(Program& p, RecordFile& data, int& to, int64_t& records) {
  if (!CheckIo(p, data.Reset(platform::Access::Read))) return false;
  if (!CheckIo(p, data.Size(records))) return false;
  // With 120 records a `to` of 500 becomes 120, and with an empty file it becomes 0. The cast fits
  // because records is below an int here.
  if (to > records) to = static_cast<int>(records);
  return true;
}

void QuickSearchCards(Program& p, CardFile& c) {
  openTitledBox(p, " Datensätze nach Indexfeld schnell suchen/listen/editieren "_cp, true);
  shell::KeyedRecordStore store(p.machine.Disk(), kCardStore);
  RecordFile& data = store.Data();
  RecordFile& index = store.Index();
  if (!CheckIo(p, data.Reset())) return;
  if (!CheckIo(p, index.Reset())) return;
  const std::string text = readSearchText(p, 9, 16);
  shell::ClearScreen(p);

  int64_t keys = 0;
  if (!CheckIo(p, index.Size(keys))) return;
  for (int i = 1;; ++i) {
    // Tested before the slot is read, so an empty index goes straight to the message. It also ends
    // a search whose earlier hits were all passed with 1.
    if (i > keys) {
      showNotFound(p, " Datensatz nicht im Index gefunden !!!");
      closeBoth(p, data, index);
      return;
    }
    if (c.Slot(i).find(text) == std::string::npos) continue;
    // Key i belongs to record i, so the place in the key table is also the record number to read.
    if (!ReadCard(p, data, i, c.current)) return;
    c.currentNumber = i;
    const int choice = showHit(p, c, i, text, kIndexField);
    if (choice == 0) {
      closeBoth(p, data, index);
      return;
    }
    if (choice == 2) break;
  }

  EditCard(p, c, c.currentNumber);
  // Any result but Stored::Both leaves without the closing calls below.
  if (WriteCard(p, c, store, c.currentNumber, c.current, c.currentKey) != Stored::Both) return;
  closeBoth(p, data, index);
}

void SearchCards(Program& p, CardFile& c) {
  openTitledBox(p, " Datensätze suchen/listen/editieren "_cp, false);
  shell::KeyedRecordStore store(p.machine.Disk(), kCardStore);
  RecordFile& data = store.Data();
  RecordFile& index = store.Index();
  if (!shell::OpenStore(p, store)) return;
  const std::string text = readSearchText(p, 8, 12);
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  shell::WriteCentered(p, "Datensatz wird gesucht. Bitte Geduld !", 10);

  int64_t records = 0;
  if (!CheckIo(p, data.Size(records))) return;
  for (int i = 1;; ++i) {
    if (i > records) {
      showNotFound(p, " Datensatz nicht gefunden !!!");
      break;
    }
    if (!ReadCard(p, data, i, c.current)) return;
    // Starts at 1 for every card, so that a card without a hit simply leads on to the next one.
    int choice = 1;
    // Answer 1 goes on with the next field of the same card, so a text in fields 1 and 4 shows the
    // card twice. Answer 2 ends this loop with c.current still holding the card to edit.
    for (int k = 1; k <= kCardFields && choice == 1; ++k) {
      if (c.current.Field(k).find(text) == std::string::npos) continue;
      c.currentNumber = i;
      choice = showHit(p, c, i, text, k);
      if (choice == 0) {
        closeBoth(p, data, index);
        return;
      }
    }
    if (choice == 2) {
      EditCard(p, c, i);
      if (WriteCard(p, c, store, i, c.current, c.currentKey) != Stored::Both) return;
      break;
    }
  }
  closeBoth(p, data, index);
}

void ListCards(Program& p, CardFile& c) {
  c.noPrompt = false;
  openTitledBox(p, "Datensätze auflisten"_cp, true);
  const int from = ReadRecordNumber(p, "Ab welcher Datensatz Nr soll aufgelistet werden ? ", 6, 1);
  // The first number is the lowest one accepted here, so the range cannot run backwards.
  int to = ReadRecordNumber(p, "Bis zu welchem Datensatz (Nr)...................? ", 8, from);
  RecordFile data(p.machine.Disk(), kCardDataFile, kCardRecordSize);
  int64_t records = 0;
  if (!OpenRange(p, data, to, records)) return;
  shell::ClearScreen(p);
  if (records == 0) {
    shell::ClearScreen(p);
    shell::DrawFrame(p);
    shell::InverseColors(p);
    shell::WriteCentered(p, "Datei ist leer, bitte Daten eingeben !!", 10);
    shell::NormalColors(p);
    ShowEmptyFilePause(p);
    CheckIo(p, data.Close());
    return;
  }
  // If `from` lies past the last record, for example 50 in a file of 20, `to` is now 20 and no
  // card is shown.
  for (int j = from; j <= to; ++j) {
    if (!ReadCard(p, data, j, c.current)) return;
    c.currentNumber = j;
    ShowCard(p, c, j);
  }
  CheckIo(p, data.Close());
}

void ShowCardByNumber(Program& p, CardFile& c) {
  openTitledBox(p, "Bestimmten Datensatz auflisten und editieren ", true);
  int n = ReadRecordNumber(p, "Welcher Datensatz (Nr.) soll aufgelistet werden", 8, 1);
  shell::KeyedRecordStore store(p.machine.Disk(), kCardStore);
  RecordFile& data = store.Data();
  RecordFile& index = store.Index();
  if (!shell::OpenStore(p, store)) return;
  int64_t records = 0;
  if (!CheckIo(p, data.Size(records))) return;
  // Asking for 500 in a file of 20 shows record 20, and an edit then goes to that record, not to
  // the number typed.
  if (n > records) n = static_cast<int>(records);
  // An empty datei.dat has no record to lower the number to: the read
  // fails and says so.
  if (!ReadCard(p, data, n, c.current)) return;
  c.currentNumber = n;
  c.noPrompt = true;
  shell::ClearScreen(p);
  ShowCard(p, c, n);
  c.noPrompt = false;
  shell::WriteCentered(p, "Editieren (1) oder Dateimenü (0)"_cp, 24);
  if (shell::ReadMenuDigit(p, 1) == 1) {
    EditCard(p, c, n);
    if (WriteCard(p, c, store, n, c.current, c.currentKey) != Stored::Both) return;
  }
  closeBoth(p, data, index);
}

}  // namespace cardfile
