/*
 * Prints a label for each QSO of a range that is not yet marked as sent, and sets the mark in
 * logfile.dat. PrintQslLabels reads the range, then takes one record at a time through ReadQso,
 * QslLabel and the printer and writes it back in place. Once the printer is in use, the ways out
 * go through the local finish, which flushes the marks and closes the printer.
 */
#include "logbook/qsl_labels.h"

#include <cmath>

#include "logbook/logbook_screen.h"
#include "logbook/qso_files.h"
#include "platform/cp437.h"
#include "platform/key_codes.h"
#include "shell/file_error.h"
#include "shell/input_fields.h"
#include "shell/screen.h"

namespace logbook {
namespace {

using shell::CheckIo;
using shell::Program;

// Epson control codes.
const std::string kEsc = "\x1b";
// This and the codes below are built from kEsc, which must stay defined above them, since these
// strings are initialised in the order they are written.
const std::string kReset = kEsc + "@";
const std::string kDoubleStrikeOn = kEsc + "G";
const std::string kDoubleStrikeOff = kEsc + "H";
const std::string kUnderlineOn = kEsc + "-" + std::string(1, '\x01');
// The zero byte is given by count because in a plain literal it would end the string.
const std::string kUnderlineOff = kEsc + "-" + std::string(1, '\0');
const std::string kExpandedLine = "\x0e";
const std::string kLineEnd = "\r\n";

int32_t readQsoNumber(Program& p, std::string_view prompt, int row, int32_t lowest) {
  return static_cast<int32_t>(std::trunc(shell::ReadAcceptedNumber(
      p, prompt, row, 5, [&](double v) { return shell::WholePartIn(v, lowest, 10000); })));
}

}  // namespace

// Five data lines, the greeting and three empty lines make the nine of a label; one line more or
// less would shift the labels after it. Expanded print ends by itself with the line, but
// underlining has to be switched off.
std::string QslLabel(const QsoRecord& q) {
  return "CONFIRM QSO WITH.: " + kUnderlineOn + kExpandedLine + q.call + kLineEnd + kUnderlineOff +
         "DAY/MONTH/YEAR...: " + q.date + kLineEnd + "UNIVERSAL TIME...: " + q.utcTime + kLineEnd +
         "TWO WAY QSO IN...: " + q.mode + kLineEnd + "MHZ OR SAT/UR RST: " + q.frequency + " / " +
         q.rstGiven + kLineEnd + "Pse QSL/TNX QSL, VY 73 " + kLineEnd + kLineEnd + kLineEnd +
         kLineEnd;
}

void PrintQslLabels(Program& p, LogbookState& state) {
  OpenFramedTitle(p, "Etiketten für die QSL Karte drucken"_cp, 4);
  shell::WriteCentered(p, "Bitte Etiketten in den Drucker einziehen", 24);
  state.from = readQsoNumber(p, "Eingabe der QSO Nr ab der gedruckt werden soll......?", 8, 1);
  state.to =
      readQsoNumber(p, "Eingabe der QSO Nr bis zu der gedruckt werden soll..?", 10, state.from);

  platform::RecordFile log(p.machine.Disk(), kLogFile, kQsoRecordSize);
  int64_t qsos = 0;
  if (!CheckIo(p, log.Reset()) || !CheckIo(p, log.Size(qsos))) return;
  // Only the end is lowered: with 40 QSOs, 30 to 60 stops at 40, while 50 to 60 gives the loop
  // below nothing to do.
  if (state.to > qsos) state.to = static_cast<int32_t>(qsos);
  if (qsos == 0) {
    OpenFramedTitle(p, "Datei ist leer. Bitte erst Daten eingeben", 10);
    CheckIo(p, log.Close());
    // Long enough to be read before the menu comes back.
    p.machine.Delay(1000);
    return;
  }

  platform::Printer& printer = p.machine.LinePrinter();
  bool marked = false;
  // Whatever was marked is on the device before the menu returns, and the
  // print job ends.
  auto finish = [&](bool reportErrors) {
    const int flushed = marked ? log.Flush() : 0;
    const int closed = printer.Close();
    if (reportErrors) {
      if (CheckIo(p, flushed)) CheckIo(p, closed);
    } else if (flushed) {
      // Shown even after another error, because marks already written may not have reached the
      // device.
      CheckIo(p, flushed);
    }
  };

  if (!CheckIo(p, printer.Write(kReset + kDoubleStrikeOn))) return finish(false);
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  shell::WriteCentered(p, " Wenn Drucker fertig RETURN ", 10);
  while (shell::ReadWholeKey(p).code != platform::key::kEnter) {
  }

  for (int32_t i = state.from; i <= state.to; ++i) {
    state.qsoNumber = i;
    if (!CheckIo(p, ReadQso(log, i, state.record))) return finish(false);
    if (state.record.qslSent != "J") {
      // A failed label returns before the mark is set, so this QSO is still open for the next run.
      if (!CheckIo(p, printer.Write(QslLabel(state.record)))) return finish(false);
    }
    state.record.qslSent.assign(1, 'J');
    // ReadQso left the position behind record i, so it is set back; otherwise the mark would land
    // on the next QSO.
    if (!CheckIo(p, log.Seek(i - 1)) || !CheckIo(p, log.Write(PackQsoRecord(state.record))))
      return finish(false);
    marked = true;
  }
  if (!CheckIo(p, printer.Write(kDoubleStrikeOff))) return finish(false);
  finish(true);
  CheckIo(p, log.Close());
}

}  // namespace logbook
