/*
 * Prints a range of QSOs as sheets of 56 lines, or writes them into a text file named at the
 * prompt. PrintLogSheets runs the job: it asks for range, target and station data, writes the page
 * heading, then reads the log record by record and sends one fixed-width line for each.
 * LogSheetOutput carries the target, the heading and the line counter through these steps; a null
 * file pointer in it means the printer. The first failed write ends the job.
 */
#include "logbook/log_sheets.h"

#include <cmath>

#include "logbook/qso_files.h"
#include "logbook/station_data.h"
#include "platform/cp437.h"
#include "platform/key_codes.h"
#include "shell/data_files.h"
#include "shell/file_error.h"
#include "shell/input_fields.h"
#include "shell/screen.h"

namespace logbook {
namespace {

using shell::CheckIo;
using shell::Program;

constexpr int kLinesPerSheet = 56;
constexpr std::size_t kLineWidth = 80;
constexpr char kExpandedLine = 14;
constexpr char kFormFeed = 12;

// Only shortens; filling up is PadRight's part, and a fixed column needs both.
std::string cut(std::string text, std::size_t length) {
  if (text.size() > length) text.resize(length);
  return text;
}

// One line with its CR LF, to the file or the printer.
int writeLine(Program& p, LogSheetOutput& out, std::string_view text) {
  if (out.file) return out.file->WriteLine(text);
  std::string line(text);
  line += "\r\n";
  return p.machine.LinePrinter().Write(line);
}

// Stops at the first line that fails, so a printer that does not answer is not tried again for the
// rest of a heading.
bool writeLines(Program& p, LogSheetOutput& out, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines)
    if (!CheckIo(p, writeLine(p, out, line))) return false;
  return true;
}

std::string askFileName(Program& p) {
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  for (;;) {
    std::string name;
    // Compared as text: an empty name, "0" and names whose first character sorts before '0', such
    // as ".PRT" or "-A", are asked for again. "1" passes and becomes "1.prt" below.
    do {
      shell::WriteCentered(p, "Es wird eine neue Datei angelegt. Bitte Namen eingeben mit Endung !",
                           10);
      shell::WriteCentered(p, "? ", 12);
      name = shell::UpperGerman(shell::ReadTextField(p, 25));
    } while (name <= "0");
    if (name.find('.') == std::string::npos) name += ".prt";
    // Tested after the ending is added, so that the name checked is the one the file will get.
    if (!shell::IsProgramDataFile(p.machine.Disk(), name)) return name;
    // A typo must not overwrite the logbook or another file of the program.
    shell::WriteAt(p, 2, 12, std::string(78, ' '));
    shell::WriteCentered(p, "Datei " + name + " gehört zum Programm. Bitte anderen Namen !"_cp, 14);
  }
}

// Step 6 and 7: stations.dat into the output's station data.
bool readStation(Program& p, LogSheetOutput& out) {
  platform::RecordFile file(p.machine.Disk(), kStationsFile, kStationRecordSize);
  // Any failed open leads to the message asking for the station data, held for two seconds; the
  // caller then gives up the job.
  if (int code = file.Reset(platform::Access::Read)) {
    CheckIo(p, code);
    shell::WriteCentered(p, " Datei mit Stationsdaten nicht gefunden !. Bitte anlegen", 20);
    p.machine.Delay(2000);
    return false;
  }
  return CheckIo(p, ReadStationData(file, out.station));
}

}  // namespace

// A short text comes out one longer than the width: "59" at width 3 gives four characters.
// LogSheetLine cuts seven columns back to their width and leaves the extra blank in the time, the
// mode and the two QSL marks.
std::string PadRight(std::string_view text, int width) {
  std::string out(text);
  if (static_cast<int>(text.size()) <= width)
    out.append(static_cast<std::size_t>(width - static_cast<int>(text.size()) + 1), ' ');
  return out;
}

std::string LogSheetLine(int32_t number, const QsoRecord& q) {
  std::string n = std::to_string(number);
  if (n.size() < 5) n.append(5 - n.size(), ' ');
  // The received report stands before the given one, as under RSi and RSa in the heading, while
  // the entry form asks for them the other way round. A changed width here needs the heading line
  // in WriteLogSheetHeader changed with it.
  std::string line = n + " " + cut(PadRight(q.call, 8), 8) + "  " + PadRight(q.utcTime, 5) + "  " +
                     cut(PadRight(q.date, 8), 8) + "  " + cut(PadRight(q.rstReceived, 3), 3) + " " +
                     cut(PadRight(q.rstGiven, 3), 3) + " " + cut(PadRight(q.opName, 8), 8) + "  " +
                     cut(PadRight(q.qth, 8), 8) + "  " + cut(PadRight(q.frequency, 4), 4) + "  " +
                     PadRight(q.mode, 3) + "  " + PadRight(q.qslSent, 1) + " " +
                     PadRight(q.qslReceived, 1);
  return cut(line, kLineWidth);
}

bool ReadPrintSetup(Program& p, LogbookState& state, LogSheetOutput& out) {
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  // An accepted 3.7 becomes 3. The start must be stored before the end is asked for, because the
  // second check reads it; PrintLogSheets relies on from <= to. Neither is compared with the
  // length of the log here.
  state.from = static_cast<int32_t>(std::trunc(
      shell::ReadAcceptedNumber(p, "Ab welcher QSO Nr soll ausgedruckt werden", 10, 5,
                                [](double v) { return shell::WholePartIn(v, 1, 10000); })));
  state.to = static_cast<int32_t>(std::trunc(shell::ReadAcceptedNumber(
      p, "Bis zu welcher QSO Nr...................:", 12, 5,
      [&](double v) { return shell::WholePartIn(v, state.from, 10000); })));
  shell::WriteCentered(p, "Druckausgabe in eine Datei umleiten J/N.:", 14);
  if (shell::ReadYesNo(p)) {
    out.fileName = askFileName(p);
    out.file = std::make_unique<platform::TextFile>(p.machine.Disk(), out.fileName);
    // The file stays in `out` when this or the station data fails, and the caller closes it if it
    // is open.
    if (!CheckIo(p, out.file->Rewrite())) return false;
  }
  return readStation(p, out);
}

bool WriteLogSheetHeader(Program& p, LogSheetOutput& out) {
  const StationData& s = out.station;
  out.header[0] = cut("       Logbuch der Station " + s.ownCall, kLineWidth);
  out.header[1] =
      cut("        " + s.ownerName + "         " + s.street + "         " + s.town, kLineWidth);
  out.header[2] = cut("        QTH-Kenner : " + s.stationLocator +
                          "   Sendeleistung :  " + s.txPower + "    Unterschrift....",
                      kLineWidth);
  out.header[3] = cut(
      "QSO    Call     UTC     Datum     RSi RSa   Name     QTH      QRG   Mode  QSL", kLineWidth);

  if (!out.file) {
    // The control byte is put before the title after the cut to 80 and does not enter header[0].
    // The joined temporary string lives until writeLines has returned, so the view of it stays
    // valid.
    if (!writeLines(p, out, {std::string(1, kExpandedLine) + out.header[0]})) return false;
    if (!writeLines(p, out, {"", "", out.header[1], "", out.header[2], "", "", out.header[3]}))
      return false;
    shell::ClearScreen(p);
    shell::DrawFrame(p);
    shell::InverseColors(p);
    shell::WriteCentered(p, "Druckroutine läuft !"_cp, 10);
    shell::NormalColors(p);
    return writeLines(p, out, {""});
  }
  // Replaces the printer's title, which is set for the expanded line. Eight heading lines, 56 QSOs
  // and the two line ends after them make 66 lines a page in the file.
  out.header[0] =
      cut("                         Logbuch der Amateurfunkstation " + s.ownCall, kLineWidth);
  shell::WriteCentered(p, "Datei " + out.fileName + " wird angelegt", 10);
  return writeLines(p, out,
                    {out.header[0], "", out.header[1], "", out.header[2], "", out.header[3], ""});
}

void PrintLogSheets(Program& p, LogbookState& state) {
  LogSheetOutput out;
  // With reportClose false the code of the close is dropped: those paths come from an error
  // already reported, and a second message would only follow it.
  auto finish = [&](bool reportClose) {
    // A print job ends here; a redirect file is closed.
    if (out.file) {
      if (out.file->IsOpen()) {
        const int code = out.file->Close();
        if (reportClose) CheckIo(p, code);
      }
    } else {
      const int code = p.machine.LinePrinter().Close();
      if (reportClose) CheckIo(p, code);
    }
  };
  if (!ReadPrintSetup(p, state, out)) {
    // Nothing has gone to the printer yet, so only a file may need closing.
    if (out.file && out.file->IsOpen()) out.file->Close();
    return;
  }
  out.sheetLine = 0;
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  if (!out.file) {
    shell::WriteCentered(p, " Wenn Drucker fertig RETURN ", 10);
    while (shell::ReadWholeKey(p).code != platform::key::kEnter) {
    }
  }
  if (!WriteLogSheetHeader(p, out)) return finish(false);

  platform::RecordFile log(p.machine.Disk(), kLogFile, kQsoRecordSize);
  int64_t qsos = 0;
  if (!CheckIo(p, log.Reset(platform::Access::Read)) || !CheckIo(p, log.Size(qsos)))
    return finish(false);
  const auto n = static_cast<int32_t>(qsos);
  // The heading is already out by now; an empty log adds no line to it, only the message on
  // screen.
  if (n == 0) {
    shell::ClearScreen(p);
    shell::DrawFrame(p);
    shell::WriteCentered(p, "Logbuchdatei ist leer, bitte Daten eingeben !!", 10);
    p.machine.Delay(1000);
  } else {
    // With 30 QSOs in the log, a range of 50 to 60 becomes 30 to 30 and prints the last QSO. As
    // from <= to held before, it still holds after both cuts.
    if (state.from > n) state.from = n;
    if (state.to > n) state.to = n;
    for (int32_t j = state.from; j <= state.to; ++j) {
      state.qsoNumber = j;
      ++out.sheetLine;
      if (!CheckIo(p, ReadQso(log, j, state.record))) return finish(false);
      if (!CheckIo(p, writeLine(p, out, LogSheetLine(j, state.record)))) return finish(false);
      // The 56th line completes a sheet, so QSO 57 of a range from 1 comes first under the next
      // heading. The heading does not touch the counter, which has to be set back here.
      if (out.sheetLine >= kLinesPerSheet) {
        out.sheetLine = 0;
        const int code = out.file ? out.file->Write("\r\n\r\n")
                                  : p.machine.LinePrinter().Write(std::string(1, kFormFeed));
        if (!CheckIo(p, code)) return finish(false);
        if (!WriteLogSheetHeader(p, out)) return finish(false);
      }
    }
  }
  CheckIo(p, log.Close());
  finish(true);
}

}  // namespace logbook
