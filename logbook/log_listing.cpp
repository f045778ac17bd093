/*
 * Asks for a range of QSO numbers, cuts it to the log and writes one list line per QSO read from
 * the file, then waits for RETURN.
 */
#include "logbook/log_listing.h"

#include <cmath>

#include "logbook/qso_files.h"
#include "logbook/qso_list.h"
#include "platform/key_codes.h"
#include "shell/file_error.h"
#include "shell/input_fields.h"
#include "shell/screen.h"

namespace logbook {

using shell::CheckIo;
using shell::Program;

void ListQsos(Program& p, LogbookState& state) {
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  // The test rounds just as the result does: 0.6 becomes 1 and passes, 0.4 becomes 0 and is not
  // accepted.
  state.from = static_cast<int32_t>(
      std::nearbyint(shell::ReadAcceptedNumber(p, "Ab welcher QSO Nr soll aufgelistet werden ?", 10,
                                               4, [](double v) { return std::nearbyint(v) > 0; })));
  state.to = static_cast<int32_t>(
      std::trunc(shell::ReadAcceptedNumber(p, "Bis zu welcher QSO Nr.....................?", 12, 4,
                                           [&](double v) { return std::trunc(v) >= state.from; })));

  platform::RecordFile log(p.machine.Disk(), kLogFile, kQsoRecordSize);
  if (!CheckIo(p, log.Reset(platform::Access::Read))) return;
  shell::ClearScreen(p);
  int64_t qsos = 0;
  if (!CheckIo(p, log.Size(qsos))) return;
  const auto n = static_cast<int32_t>(qsos);
  if (state.to > n) state.to = n;
  // A start past the end lists the last QSO alone: 200 to 300 in a log of 120 becomes 120 to 120.
  // In an empty log both become 0.
  if (state.from > n) state.from = state.to = n;

  if (n > 0) {
    state.listLine = 0;
    for (int32_t j = state.from; j <= state.to; ++j) {
      if (!CheckIo(p, ReadQso(log, j, state.record))) return;
      state.qsoNumber = j;
      WriteQsoListLine(p, state, false);
    }
  } else {
    shell::ClearScreen(p);
    shell::DrawFrame(p);
    shell::WriteCentered(p, "Datei ist leer, bitte Daten eingeben !!", 10);
  }
  CheckIo(p, log.Close());
  shell::WriteCentered(p, "Ins Hauptmenue mit RETURN", 24);
  while (shell::ReadWholeKey(p).code != platform::key::kEnter) {
  }
}

}  // namespace logbook
