/*
 * Runs the form for new QSOs and the form for editing one. EnterQsos raises QsoCount first and
 * uses it as the number of the QSO being typed, so the count has to come down again when
 * logfile.dat did not take the record. The form fills state.record and AppendQso stores it; on '1'
 * EditQso changes it in memory and EnterQsos stores it once more under its number. Both forms draw
 * their labels from one table of eleven fields.
 */
#include "logbook/qso_entry.h"

#include <array>
#include <string>

#include "logbook/call_index.h"
#include "platform/cp437.h"
#include "shell/field_editor.h"
#include "shell/file_error.h"
#include "shell/input_fields.h"
#include "shell/line_editor.h"
#include "shell/screen.h"

namespace logbook {
namespace {

using shell::CheckIo;
using shell::Program;
using shell::UpperGerman;
using shell::WriteAt;
using shell::edit::kDown;
using shell::edit::kEnd;
using shell::edit::kEnter;
using shell::edit::kEsc;
using shell::edit::kUp;

constexpr int kLabelColumn = 10;
constexpr int kValueColumn = 40;

// The eleven fields in screen order.
struct ScreenField {
  std::string QsoRecord::*member;
  const char* label;
};
// The order is relied on elsewhere: readNewQso has the matching rows written out, and EditQso cuts
// the time, mode and QSL marks by their indexes 1, 8, 9 and 10. Moving or adding a field means
// changing those too.
constexpr std::array<ScreenField, 11> kScreenFields{{
    {&QsoRecord::call, "Rufzeichen..................:"},
    {&QsoRecord::utcTime, "Uhrzeit in UTC..............:"},
    {&QsoRecord::date, "Datum.......................:"},
    {&QsoRecord::rstGiven, "Rapport gegeben.............:"},
    {&QsoRecord::rstReceived, "Rapport erhalten............:"},
    {&QsoRecord::opName, "Name der Station............:"},
    {&QsoRecord::qth, "QTH oder Land/Ort...........:"},
    {&QsoRecord::frequency, "Frequenz oder Satellit......:"},
    {&QsoRecord::mode, "Betriebsart SSB/FM etc......:"},
    {&QsoRecord::qslSent, "QSL Karte abgeschickt J/N...:"},
    {&QsoRecord::qslReceived, "QSL Karte eingegangen J/N...:"},
}};

// The labels at column 10, field i on row i + rowOffset.
void writeLabels(Program& p, int rowOffset) {
  // Offset 2 puts the call on row 3 and the last field on row 13; offset 5 gives rows 6 to 16. The
  // rows where the values are read or shown must match.
  for (std::size_t i = 0; i < kScreenFields.size(); ++i)
    WriteAt(p, kLabelColumn, static_cast<int>(i) + 1 + rowOffset, kScreenFields[i].label);
}

std::string readAt(Program& p, int row, int maxLength) {
  shell::GotoXY(p, kValueColumn, row);
  return shell::ReadTextField(p, maxLength);
}

// Exactly one blank counts as no answer; two blanks pass.
bool emptyOrBlank(const std::string& text) {
  return text.empty() || text == " ";
}

// Asked again while the answer is empty or a single blank.
std::string readRequired(Program& p, int row, int maxLength) {
  std::string text;
  do text = readAt(p, row, maxLength);
  while (emptyOrBlank(text));
  return text;
}

std::string readNameOrPlace(Program& p, int row) {
  std::string text = UpperGerman(readAt(p, row, 8));
  // An empty answer is kept as one blank, so this form does not leave the name or place empty.
  return text.empty() ? " " : text;
}

std::string readQsl(Program& p, int row) {
  for (;;) {
    // Raised to upper case before the test, so "j" and "n" pass. An empty answer is allowed as
    // well.
    std::string text = UpperGerman(readAt(p, row, 1));
    if (text.empty() || text == "J" || text == "N") return text;
  }
}

void drawEntryScreen(Program& p) {
  shell::DrawFrame(p);
  shell::WriteCentered(p, "* Dateneingabe Logbuchverwaltung *", 1);
  writeLabels(p, 2);
}

// Steps 4 to 7: the fields of a new QSO, row by row.
void readNewQso(Program& p, LogbookState& state) {
  QsoRecord& q = state.record;
  // In upper case before the lookup and the index, so that a call typed in small letters matches
  // the same call entered earlier.
  do q.call = UpperGerman(readAt(p, 3, 8));
  while (emptyOrBlank(q.call));

  // Looked up before the new call goes into its slot, so that this QSO is not found as its own
  // predecessor. 0 stands for no earlier QSO. The message only informs; the entry goes on.
  if (int32_t last = LastWorkedQso(p, q.call, p.QsoCount))
    WriteAt(p, 4, 20,
            "Station " + q.call + " bereits gearbeitet. Letzter Eintrag unter QSO Nr " +
                std::to_string(last));
  SetCallIndexSlot(p, p.QsoCount, q.call);
  state.key = q.call;

  q.utcTime = readRequired(p, 4, 5);
  q.date = readRequired(p, 5, 8);
  q.rstGiven = readRequired(p, 6, 3);
  q.rstReceived = readRequired(p, 7, 3);
  q.opName = readNameOrPlace(p, 8);
  q.qth = readNameOrPlace(p, 9);
  // Only an empty answer is refused here and for the mode; a single blank passes, unlike in the
  // time, date and reports.
  do q.frequency = UpperGerman(readAt(p, 10, 4));
  while (q.frequency.empty());
  do q.mode = UpperGerman(readAt(p, 11, 3));
  while (q.mode.empty());
  q.qslSent = readQsl(p, 12);
  q.qslReceived = readQsl(p, 13);
}

// The prompt after a stored QSO: "0", "1", Esc or End/F1.
uint8_t readNextStep(Program& p) {
  for (;;) {
    shell::HideCursor(p);
    shell::WriteCentered(p, "Nächster Satz mit 0 / Editieren mit 1 / Ende mit ESC"_cp, 24);
    uint8_t key = p.machine.ReadKey();
    shell::RestoreCursor(p);
    // The key is mapped first because kEsc and kEnd in the test are codes of the line editor.
    shell::MapEditKey(p, key);
    if (key == '0' || key == '1' || key == kEsc || key == kEnd) return key;
  }
}

bool endsField(uint8_t key) {
  return key == kUp || key == kEnter || key == kEnd || key == kDown || key == kEsc;
}

// After a failed store the count follows what logfile.dat holds, so that
// the next QSO goes right after the last one there instead of past a gap.
void countWhatIsStored(Program& p, QsoFiles& files) {
  int64_t records = 0;
  // Only ever lowers the count: 101 with 100 records in the file becomes 100, 101 with 101 records
  // stays. It also stays when the file is not open or its size cannot be read.
  if (files.log.IsOpen() && files.log.Size(records) == 0 && records < p.QsoCount)
    p.QsoCount = static_cast<int32_t>(records);
}

}  // namespace

bool AppendQso(Program& p, LogbookState& state, QsoFiles& files) {
  if (!files.log.IsOpen() || !files.index.IsOpen()) {
    if (!OpenQsoFiles(p, files)) {
      // Nothing was written, so the number taken by the caller is given back.
      --p.QsoCount;
      return false;
    }
  }
  const int32_t number = p.QsoCount;
  if (CheckIo(p, StoreQso(p, files, number, state.record))) return true;
  countWhatIsStored(p, files);
  // For number 101: with 100 records in the file the count is now 100 and the result false; with
  // 101 records the count is unchanged and the result true.
  return p.QsoCount == number;  // the record went out, only a later step failed
}

void EnterQsos(Program& p, LogbookState& state) {
  QsoFiles files(p.machine.Disk());
  shell::ClearScreen(p);
  state.qsosEntered = 0;
  for (;;) {
    drawEntryScreen(p);
    ++state.qsosEntered;
    // Raised before the form is read, because readNewQso uses it for the slot in the call index
    // and AppendQso for the record number.
    ++p.QsoCount;
    state.record = QsoRecord{};
    readNewQso(p, state);
    const bool stored = AppendQso(p, state, files);

    state.lastKey = readNextStep(p);
    if (state.lastKey == '1') {
      // A QSO that did not go out is still the new one: the edited form
      // takes its number, not that of the QSO before it.
      if (!stored) ++p.QsoCount;
      state.qsoNumber = p.QsoCount;
      // No file is held open while the operator edits. For a QSO already stored, the store after
      // the edit goes to the same number and so replaces its record.
      CloseQsoFiles(p, files);
      EditQso(p, state);
      if (!OpenQsoFiles(p, files)) {
        if (!stored) --p.QsoCount;
      } else if (!CheckIo(p, StoreQso(p, files, state.qsoNumber, state.record))) {
        countWhatIsStored(p, files);
      }
    }
    shell::ClearScreen(p);
    // EditQso leaves lastKey at '1', so an edit ends the entry just as Esc does; only '0' brings
    // the next empty form.
    if (state.lastKey != '0') break;
  }
  CloseQsoFiles(p, files);
  shell::RestoreCursor(p);
}

void EditQso(Program& p, LogbookState& state) {
  shell::RestoreCursor(p);
  shell::ClearScreen(p);
  shell::DrawFrame(p);

  std::array<std::string, 11> buffer;
  // The editor works on copies of at most 8 characters, and state.record stays as it was until the
  // form is left.
  for (std::size_t i = 0; i < buffer.size(); ++i)
    buffer[i] = (state.record.*kScreenFields[i].member).substr(0, 8);

  shell::WriteCentered(p, "QSO Daten editieren und neu abspeichern", 1);
  writeLabels(p, 5);
  for (std::size_t i = 0; i < buffer.size(); ++i)
    WriteAt(p, kValueColumn, static_cast<int>(i) + 6, buffer[i]);
  WriteAt(p, kLabelColumn, 5, "QSO Nummer..................: " + std::to_string(state.qsoNumber));
  shell::WriteCentered(p, " Editieren mit CTRL-Taste wie WORDSTAR. Ende mit ESC", 24);

  std::size_t field = 0;
  for (;;) {
    const shell::EditField layout{kValueColumn, static_cast<int>(field) + 6, 8, 8, 17};
    const uint8_t key = shell::EditFieldUntil(p, layout, buffer[field], endsField);
    // Esc does not discard anything: both keys take over what stands in the fields.
    if (key == kEnd || key == kEsc) break;
    // After the eleventh field comes the first again: (10 + 1) % 11 is 0.
    field = (field + 1) % buffer.size();
  }

  for (std::string& text : buffer) text = UpperGerman(text);
  // Screen order: 1 call, 2 utcTime, 9 mode, 10 qslSent, 11 qslReceived.
  buffer[1].resize(std::min<std::size_t>(buffer[1].size(), 5));
  // The form gives all fields the same width, so the shorter ones are cut here. Taking the minimum
  // keeps resize from filling a short text up with null bytes.
  buffer[8].resize(std::min<std::size_t>(buffer[8].size(), 3));
  buffer[9].resize(std::min<std::size_t>(buffer[9].size(), 1));
  buffer[10].resize(std::min<std::size_t>(buffer[10].size(), 1));
  for (std::size_t i = 0; i < buffer.size(); ++i) state.record.*kScreenFields[i].member = buffer[i];
  // Cut to the record's capacities, as stored.
  state.record = UnpackQsoRecord(PackQsoRecord(state.record));
  // Taken after the cut, so that the key is the call as the record will hold it.
  state.key = state.record.call;
}

}  // namespace logbook
