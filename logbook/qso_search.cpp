/*
 * Runs three logbook dialogs: search by call, display by number, and deletion of everything. The
 * two lookups open both files, leave the QSO they find in the shared LogbookState for the list
 * line and the editor, and close the files on each way out. The search matches against the calls
 * in memory and reads logfile.dat only for a hit. Deletion empties logfile.dat first and lets the
 * memory and the other files follow.
 */
#include "logbook/qso_search.h"

#include <cmath>
#include <string>

#include "logbook/call_index.h"
#include "logbook/kept_values.h"
#include "logbook/logbook_screen.h"
#include "logbook/qso_entry.h"
#include "logbook/qso_files.h"
#include "logbook/qso_list.h"
#include "platform/byte_files.h"
#include "platform/cp437.h"
#include "platform/key_codes.h"
#include "shell/file_error.h"
#include "shell/input_fields.h"
#include "shell/screen.h"

namespace logbook {
namespace {

using shell::CheckIo;
using shell::Program;

// Edits the current QSO and stores it under its number.
bool editAndStore(Program& p, LogbookState& state, QsoFiles& files) {
  // The editor changes state.record in place, and qsoNumber must still be the number it was read
  // from, or another QSO would be overwritten.
  EditQso(p, state);
  shell::RestoreCursor(p);
  return CheckIo(p, StoreQso(p, files, state.qsoNumber, state.record));
}

}  // namespace

void SearchQsosByCall(Program& p, LogbookState& state) {
  OpenFramedTitle(p, "QSO suchen /auflisten und editieren", 4);
  QsoFiles files(p.machine.Disk());
  if (!OpenQsoFiles(p, files)) {
    // Opening can fail with one of the two files already open, so the close is needed here too.
    CloseQsoFiles(p, files);
    return;
  }
  int64_t keys = 0;
  if (!CheckIo(p, files.index.Size(keys))) {
    CloseQsoFiles(p, files);
    return;
  }

  shell::WriteCentered(p, "Gesuchtes Rufzeichen oder dessen Abkürzung eingeben"_cp, 10);
  // Upper-cased because the comparison below is exact. An empty text is found at position 0 of
  // every call, so it would list them all.
  state.searchText = shell::UpperGerman(shell::ReadTextField(p, 8));

  shell::HideCursor(p);
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  shell::WriteCentered(p, " QSO wird gesucht. Bitte Geduld !", 10);

  for (int64_t i = 1;; ++i) {
    if (i > keys) {
      shell::HideCursor(p);
      shell::DrawFrame(p);
      const std::string text = state.listMode
                                   ? "Kein weiteres QSO gefunden !!!. Ins Hauptmenü mit ESC"_cp
                                   : "QSO nicht gefunden !!!. Ins Logbuchmenü mit ESC !"_cp;
      // The message is written again after each key other than ESC.
      do shell::WriteCentered(p, text, 22);
      while (shell::ReadWholeKey(p).code != platform::key::kEsc);
      break;
    }
    state.qsoNumber = static_cast<int32_t>(i);
    const std::string_view call = CallIndexSlot(p, state.qsoNumber);
    const std::size_t at = call.find(state.searchText);
    // Without a match nothing is read from disk.
    if (at == std::string_view::npos) continue;

    if (!CheckIo(p, ReadQso(files.log, state.qsoNumber, state.record))) break;
    // Counted from 1: "AB" in "DL1AB" is found at 3 and marked from 4.
    state.matchPosition = static_cast<int>(at) + 1;
    WriteQsoListLine(p, state, true);
    shell::HideCursor(p);
    if (state.listMode) continue;

    shell::WriteCentered(p, "Weiter suchen (1) Liste (2) Editieren (3) Hauptmenü mit (0)"_cp, 24);
    const uint8_t key = shell::ReadWholeKey(p).code;
    // Keys that are not digits count as 0 and end the search; 1 and 4 to 9 go on to the next hit.
    const int choice = (key >= '0' && key <= '9') ? key - '0' : 0;
    if (choice == 0) break;
    // From here on hits follow one another without this prompt.
    if (choice == 2) {
      state.listMode = true;
    } else if (choice == 3) {
      editAndStore(p, state, files);
      break;
    } else {
      shell::RestoreCursor(p);
    }
  }
  CloseQsoFiles(p, files);
}

void ShowQsoByNumber(Program& p, LogbookState& state) {
  OpenFramedTitle(p, "Bestimmtes QSO auflisten und editieren", 3);
  // The whole part decides: 12.7 shows QSO 12.
  const double entry =
      shell::ReadAcceptedNumber(p, "Welcher Datensatz (Nr.) soll aufgelistet werden", 8, 5,
                                [](double v) { return shell::WholePartIn(v, 1, 10000); });
  shell::HideCursor(p);
  state.qsoNumber = static_cast<int32_t>(std::trunc(entry));

  QsoFiles files(p.machine.Disk());
  int64_t qsos = 0;
  // An empty log shows no line and falls through to the close, as a failed open does.
  if (OpenQsoFiles(p, files) && CheckIo(p, files.log.Size(qsos)) && qsos > 0) {
    // With 120 QSOs, an entry of 500 shows number 120.
    if (state.qsoNumber > qsos) state.qsoNumber = static_cast<int32_t>(qsos);
    if (CheckIo(p, ReadQso(files.log, state.qsoNumber, state.record))) {
      WriteQsoListLine(p, state, false);
      state.listLine = 0;
      shell::WriteCentered(p, "Editieren (1) oder Logbuchmenü (0)"_cp, 24);
      if (shell::ReadMenuDigit(p, 1) == 1) editAndStore(p, state, files);
    }
  }
  shell::RestoreCursor(p);
  CloseQsoFiles(p, files);
}

void DeleteAllQsos(Program& p, LogbookState&) {
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  shell::WriteCentered(p, "Wollen Sie wirklich alles löschen ???? J/N"_cp, 10);
  // A small j counts as well; anything else leaves the files untouched.
  if (shell::UpperGerman(shell::ReadTextField(p, 1)) != "J") return;

  QsoFiles files(p.machine.Disk());
  // Once logfile.dat is empty the logbook is empty, whatever log.idx says:
  // a log.idx left longer is rebuilt at the next start.
  if (!CheckIo(p, files.log.Rewrite())) return;
  const bool emptied = CheckIo(p, files.log.Flush()) && CheckIo(p, files.log.Close());
  // Memory follows as soon as the rewrite has succeeded, even if the flush or close failed; only
  // the steps after this depend on emptied.
  p.QsoCount = 0;
  p.CallIndex.clear();
  p.CallIndex.shrink_to_fit();
  if (!emptied) return;
  if (CheckIo(p, files.index.Rewrite()) && CheckIo(p, files.index.Flush()))
    CheckIo(p, files.index.Close());
  // What imports kept goes with the QSOs. Silently: a value left behind
  // matches no record of a new QSO, whose bytes it would have to repeat.
  int64_t kept = 0;
  // Reached even when emptying log.idx failed. A length that cannot be read, or is 0, leaves the
  // file alone.
  if (platform::FileLength(p.machine.Disk(), kKeptFile, kept) == 0 && kept > 0)
    platform::TruncateFile(p.machine.Disk(), kKeptFile, 0);
}

}  // namespace logbook
