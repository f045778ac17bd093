/*
 * Prints a range of records, either in full with the mask labels or as bare address labels. Both
 * jobs ask for the range, let OpenRange open datei.dat and lower the upper end to the last record,
 * then read and print one record at a time. A failed read or write stops the job through false
 * return values, and the printer is closed in either case. Field and label bytes go out as stored,
 * in CP437.
 */
#include "cardfile/card_print.h"

#include <string>
#include <string_view>

#include "cardfile/card_search.h"
#include "platform/cp437.h"
#include "shell/file_error.h"
#include "shell/screen.h"

namespace cardfile {
namespace {

using platform::RecordFile;
using shell::CheckIo;
using shell::Program;

constexpr char kLineEnd[] = "\r\n";
constexpr char kFormFeed = '\f';
constexpr char kDoubleStrikeOn[] = "\x1bG";
// Records on a page of 60 lines, 15 lines each.
constexpr int kRecordsPerPage = 4;
// Fields 1 to 5 hold the address.
constexpr int kAddressFields = 5;

bool print(Program& p, std::string_view bytes) {
  return CheckIo(p, p.machine.LinePrinter().Write(bytes));
}

bool printLine(Program& p, std::string_view line) {
  std::string bytes(line);
  // Text and line end are joined first so that they go out in a single write.
  bytes += kLineEnd;
  return print(p, bytes);
}

// The job goes to the printer (a pipe is closed, a file flushed); after a
// failure already shown nothing more is said.
void endPrintJob(Program& p, bool report) {
  // Closed even after a failure, since the job has to end either way; report only decides whether
  // the close's own result is shown.
  const int code = p.machine.LinePrinter().Close();
  if (report) CheckIo(p, code);
}

void showCentered(Program& p, std::string_view text, int row, bool inverse) {
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  if (inverse) shell::InverseColors(p);
  shell::WriteCentered(p, text, row);
  if (inverse) shell::NormalColors(p);
}

// The records from..to with their labels; false when an error ended it.
bool printRecords(Program& p, const CardFile& c, RecordFile& data, int from, int to) {
  // Counts the records on the current page: number line, blank line, twelve fields and a closing
  // blank line make 15 lines, so four records fill 60.
  int onPage = 0;
  CardRecord record;
  for (int j = from; j <= to; ++j) {
    ++onPage;
    if (!printLine(p, "Satznummer.............................: " + std::to_string(j)) ||
        !printLine(p, ""))
      return false;
    if (!ReadCard(p, data, j, record)) return false;
    for (int k = 1; k <= kCardFields; ++k)
      if (!printLine(p, c.mask.Label(k) + record.Field(k))) return false;
    if (!printLine(p, "")) return false;
    // The form feed follows a full page only. Records 1 to 6 give one after record 4, and the last
    // two leave their page without one.
    if (onPage >= kRecordsPerPage) {
      onPage = 0;
      if (!print(p, std::string(1, kFormFeed))) return false;
    }
  }
  return true;
}

bool printLabels(Program& p, RecordFile& data, int from, int to) {
  CardRecord record;
  for (int j = from; j <= to; ++j) {
    if (!ReadCard(p, data, j, record)) return false;
    // Five address lines and the two blank ones below make the seven lines of a label; a different
    // number would shift the following labels on the sheet.
    for (int k = 1; k <= kAddressFields; ++k)
      if (!printLine(p, record.Field(k))) return false;
    if (!printLine(p, "") || !printLine(p, "")) return false;
  }
  return true;
}

}  // namespace

void PrintCards(Program& p, CardFile& c) {
  showCentered(p, "Druckroutine druckt die Datensätze "_cp, 3, true);
  const int from = ReadRecordNumber(p, "Ab welchem Datensatz soll gedruckt werden ? ", 6, 1);
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  // The first number is the lowest one accepted here, so the range cannot be entered backwards.
  int to = ReadRecordNumber(p, "Bis zu welchem Datensatz (Nr).............? ", 8, from);
  showCentered(p, "Druckroutine läuft."_cp, 10, true);

  RecordFile data(p.machine.Disk(), kCardDataFile, kCardRecordSize);
  int64_t records = 0;
  // May lower the end below the start: from 5 to 9 with three records becomes 5 to 3, and the
  // print loop then runs zero times.
  if (!OpenRange(p, data, to, records)) return;
  if (records == 0) {
    showCentered(p, " DATEI ist leer, bitte Daten eingeben !! ", 10, false);
    ShowEmptyFilePause(p);
  } else {
    const bool printed = printRecords(p, c, data, from, to);
    endPrintJob(p, printed);
    if (!printed) return;
  }
  CheckIo(p, data.Close());
}

// The card file is not used, because the labels are printed without the mask and the records come
// straight from datei.dat.
void PrintAddressLabels(Program& p, CardFile&) {
  showCentered(p, "Adressenaufkleber drucken", 3, true);
  const int from =
      ReadRecordNumber(p, "Eingabe der Datensatznr ab der gedruckt werden soll.?", 8, 1);
  int to = ReadRecordNumber(p, "Eingabe der Satznr bis zu der gedruckt werden soll..?", 10, from);

  RecordFile data(p.machine.Disk(), kCardDataFile, kCardRecordSize);
  int64_t records = 0;
  if (!OpenRange(p, data, to, records)) return;
  if (records == 0) {
    showCentered(p, "Datei ist leer. Bitte erst Daten eingeben", 10, true);
    ShowEmptyFilePause(p);
    CheckIo(p, data.Close());
    return;
  }
  // Double strike stays on after the labels.
  const bool printed = print(p, kDoubleStrikeOn) && printLabels(p, data, from, to);
  endPrintJob(p, printed);
  if (!printed) return;
  CheckIo(p, data.Close());
}

}  // namespace cardfile
