/*
 * Turns the logbook into ADIF text and takes ADIF records into the logbook. An export reads the
 * log, the station data and the kept values and builds the whole text in the report; an unreadable
 * log or a selection without QSOs stops it, while trouble with the other two files only adds a
 * message. An import first undoes an interrupted one, then reads the log and takes the records one
 * by one through conversion, duplicate check and append. Its appender exists from the first
 * accepted QSO on and is finished after the last record; a failure in between rolls it back.
 */
#include "logbook/adif_transfer.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "logbook/adif_qso.h"
#include "logbook/import_journal.h"
#include "logbook/kept_values.h"
#include "logbook/qso_batch.h"
#include "logbook/station_data.h"
#include "platform/cp437.h"
#include "platform/dos_result.h"
#include "shell/file_error.h"
#include "shell/own_qth_file.h"

namespace logbook::adif {
namespace {

constexpr char kAdifVersion[] = "3.1.4";
constexpr char kProgramVersion[] = "5.6";

std::string ioFailure(const char* file, int code) {
  return std::string(file) + ": " + shell::FileErrorLine(code);
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (const std::string& part : parts) {
    if (!out.empty()) out += separator;
    out += part;
  }
  return out;
}

std::string qsoWord(int64_t n) {
  return std::to_string(n) + (n == 1 ? " QSO" : " QSOs");
}

// "10.000": numbers of that size as the logbook menu writes them.
std::string grouped(int64_t n) {
  // A dot goes before a digit when the digits from there to the end are a multiple of three: for
  // 10000 that is index 2 (5 - 2 = 3), giving "10.000". The test for i > 0 keeps 100000 from
  // starting with a dot. A minus sign would count as a digit, so n must not be negative.
  std::string digits = std::to_string(n), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
    out += digits[i];
  }
  return out;
}

// A text of the input for a message: its control characters and bytes
// that are no UTF-8 shown as blanks and letters, and not too long.
std::string shown(std::string_view value) {
  constexpr std::size_t kShown = 40;
  // Cut before the conversion, so a huge field costs no more than a short one. The limit counts
  // bytes of the input: 40 are shown whole, with 41 the last is replaced by the ellipsis.
  std::string out = DisplayOfAdifText(value.substr(0, kShown));
  if (value.size() > kShown) out += "…";
  return out;
}

// "QQ1AB 20261222 1130", what the file says of a QSO, for messages.
std::string describe(const Record& record) {
  std::vector<std::string> parts;
  for (const char* name : {"CALL", "QSO_DATE", "TIME_ON"})
    if (const Field* f = record.Find(name)) parts.push_back(shown(f->value));
  // Fields the record lacks are skipped; the fallback text appears only when all three are
  // missing.
  return parts.empty() ? std::string("ohne Rufzeichen") : join(parts, " ");
}

}  // namespace

// False comes with report.failure set. Messages gathered up to then stay in the report either way.
bool ExportLog(platform::Files& files, const ExportRequest& request, ExportReport& report) {
  report = ExportReport{};
  QsoLog log;
  if (int code = ReadQsoLog(files, log)) {
    report.failure = ioFailure("logfile.dat", code);
    return false;
  }
  StationData station;
  platform::RecordFile stations(files, kStationsFile, kStationRecordSize);
  int stationCode = stations.Reset(platform::Access::Read);
  // The read happens only when the file could be opened, so stationCode holds the first error of
  // the two steps and present means that both succeeded.
  if (stationCode == 0) stationCode = ReadStationData(stations, station);
  const bool present = stationCode == 0;
  const auto count = static_cast<int64_t>(log.qsos.size());
  // QSO numbers start at 1. With 3 QSOs, a request from 0 to the maximum becomes 1 to 3; a request
  // from 5 stays at 5 while the end becomes 3, and first > last reports the empty range.
  const int64_t first = std::max<int64_t>(request.from, 1);
  const int64_t last = std::min(request.to, count);
  if (count == 0) {
    report.failure = "Das Logbuch ist leer.";
    return false;
  }
  if (first > last) {
    report.failure =
        "Keine QSOs im Bereich " + std::to_string(request.from) + " bis " +
        (request.to == std::numeric_limits<int64_t>::max() ? std::string("Ende")
                                                           : std::to_string(request.to)) +
        " (das Logbuch hat " + qsoWord(count) + ").";
    return false;
  }
  // The QSOs matter more than the own station's data: without it they
  // are written all the same.
  if (stationCode != 0 && stationCode != platform::kFileNotFound)
    report.messages.push_back(ioFailure("stations.dat", stationCode) +
                              "; STATION_CALLSIGN und MY_GRIDSQUARE nur aus logfile.ext.");
  // This only adds a message: the station data goes to ExportQso unchanged, and the callsign in it
  // is still of use.
  if (present && !station.stationLocator.empty() &&
      !shell::IsValidWorldLocator(station.stationLocator))
    report.messages.push_back("stations.dat: QTH-Kenner „" +
                              platform::CpToUtf8(station.stationLocator) +
                              "“ ist kein Locator, MY_GRIDSQUARE nur aus logfile.ext.");

  // So are they without what logfile.ext keeps for them.
  KeptValues kept;
  // Only the entries of the exported range are asked for, so the counts reported below belong to
  // this selection.
  KeptSelection selection;
  selection.from = first;
  selection.to = last;
  // Not fatal: whatever was read into kept before the error is still used in the loop.
  if (int code = ReadKeptValues(files, selection, kept))
    report.messages.push_back(ioFailure(kKeptFile, code) +
                              "; die QSOs gehen ohne die dort aufbewahrten Werte hinaus, soweit "
                              "sie nicht gelesen wurden.");
  if (kept.damagedLines > 0)
    report.messages.push_back(
        std::string(kKeptFile) + ": " + std::to_string(kept.damagedLines) +
        (kept.damagedLines == 1 ? " beschädigte Zeile" : " beschädigte Zeilen") + " übergangen" +
        (kept.wholeLines ? "" : " (das Ende ist abgeschnitten)") +
        "; die Werte darin fehlen im Export.");
  if (kept.strayFields > 0)
    report.messages.push_back(std::string(kKeptFile) + ": " + std::to_string(kept.strayFields) +
                              (kept.strayFields == 1 ? " Feld" : " Felder") +
                              " ohne ihren QSO-Eintrag übergangen.");

  std::vector<Field> header{
      {"ADIF_VER", kAdifVersion, ""},
      {"CREATED_TIMESTAMP", request.createdTimestamp, ""},
      {"PROGRAMID", "WELLWERK", ""},
      {"PROGRAMVERSION", kProgramVersion, ""},
  };
  report.text = FormatHeader("Wellwerk-Logbuch im ADIF-Format\n", header);
  // 240 bytes for each QSO is an estimate that saves reallocations while appending; longer records
  // simply make the string grow.
  report.text.reserve(report.text.size() + static_cast<std::size_t>(last - first + 1) * 240);
  std::vector<int64_t> changed;  // QSOs changed since their import
  for (int64_t n = first; n <= last; ++n) {
    const QsoRecord& qso = log.qsos[static_cast<std::size_t>(n - 1)];
    if (request.since) {
      // The comparison goes by year, then month, then day, and is strict, so a QSO of the very day
      // in request.since is exported. A QSO whose date cannot be parsed has nothing to compare and
      // is left out when a start date is given.
      const std::optional<Date> date = ParseTypedDate(qso.date);
      if (!date || std::tie(date->year, date->month, date->day) <
                       std::tie(request.since->year, request.since->month, request.since->day))
        continue;
    }
    // The current record bytes are passed along because kept values count only while the record is
    // unchanged. A null result therefore has two meanings, told apart below: an entry under this
    // number means the QSO was changed since its import, no entry means nothing was kept for it.
    const std::vector<Field>* values = KeptFieldsOf(kept, n, log.Record(n));
    if (values) {
      ++report.withKeptValues;
    } else if (kept.qsos.count(n) > 0) {
      changed.push_back(n);
    }
    const ExportedQso e = ExportQso(qso, present ? &station : nullptr, values);
    AppendRecord(report.text, e.record);
    ++report.written;
    if (!e.notes.empty()) {
      ++report.incomplete;
      report.messages.push_back("QSO " + std::to_string(n) + " unvollständig: " +
                                join(e.notes, "; ") + " (Text in APP_WELLWERK-Feldern)");
    }
  }
  if (!changed.empty()) {
    std::vector<std::string> numbers;
    // At most 20 numbers are named: with 21 changed QSOs the message lists 20 and ends in an
    // ellipsis.
    for (std::size_t i = 0; i < changed.size() && i < 20; ++i)
      numbers.push_back(std::to_string(changed[i]));
    if (changed.size() > 20) numbers.push_back("…");
    report.messages.push_back(
        (changed.size() == 1 ? "QSO " : "QSOs ") + join(numbers, ", ") +
        (changed.size() == 1 ? " ist" : " sind") +
        " seit dem Import geändert und geht aus dem Datensatz allein hinaus, ohne die Werte "
        "aus logfile.ext.");
    if (changed.size() != 1) {
      // The message above is built with the singular verb, so the search finds it; the 8 is the
      // length of "geht aus". Whoever rewords that text must adapt this replacement too.
      std::string& m = report.messages.back();
      m.replace(m.find("geht aus"), 8, "gehen aus");
    }
  }
  // Here first <= last holds, so the loop ran at least once, and its only way to skip a QSO is the
  // date test. Nothing written thus implies that request.since is set, which is why it can be read
  // without a check.
  if (report.written == 0) {
    char day[16];
    std::snprintf(day, sizeof day, "%04d-%02d-%02d", request.since->year, request.since->month,
                  request.since->day);
    report.failure = "Keine QSOs ab " + std::string(day) + " im Bereich " + std::to_string(first) +
                     " bis " + std::to_string(last) + ".";
    // The header is already in the text; clearing it keeps a failed export from handing out a file
    // without QSOs.
    report.text.clear();
    return false;
  }
  report.summary = qsoWord(report.written) + " geschrieben, davon " +
                   std::to_string(report.incomplete) + " unvollständig.";
  return true;
}

namespace {

// Reads the logbook for an import; false with `failure` set when it cannot
// be read or its index does not match it.
bool readLogForImport(platform::Files& files, QsoLog& log, std::string& failure) {
  if (int code = ReadQsoLog(files, log)) {
    failure = ioFailure("logfile.dat", code);
    return false;
  }
  const auto count = static_cast<int64_t>(log.qsos.size());
  // The index must hold exactly one key for each record before new QSOs are appended; otherwise
  // the import stops here, with nothing appended.
  if (log.keyCount == count) return true;
  failure = "log.idx passt nicht zu logfile.dat (" + std::to_string(log.keyCount) + " Schlüssel, " +
            qsoWord(count) +
            "). Bitte zuerst wellwerk einmal starten und beenden; es legt den Index neu an.";
  return false;
}

// The QSOs known so far by what makes them one: a new QSO is a duplicate
// of one with the same key unless both times have seconds that differ.
class KnownQsos {
 public:
  // The number of the QSO it duplicates, or 0.
  int64_t Find(const QsoIdentity& id) const {
    auto it = known_.find(id.key);
    if (it == known_.end()) return 0;
    // A second of -1 means unknown and matches any other. With the same key, 11:30:15 and 11:30:40
    // are two QSOs, but 11:30 without seconds duplicates either. The first match in order of
    // adding is returned; numbers start at 1, which leaves 0 free for "none".
    for (const auto& [second, number] : it->second)
      if (second < 0 || id.second < 0 || second == id.second) return number;
    return 0;
  }
  void Add(const QsoIdentity& id, int64_t number) {
    // Added without asking Find, so a logbook that already holds a QSO twice is accepted as it is.
    known_[id.key].emplace_back(id.second, number);
  }
  void Reserve(std::size_t n) { known_.reserve(n); }

 private:
  std::unordered_map<std::string, std::vector<std::pair<int, int64_t>>> known_;
};

// The fields of the kept values that are part of what makes a QSO one.
const std::vector<std::string> kIdentityFields{"CALL", "TIME_ON", "BAND", "MODE", "SUBMODE"};

// Field names counted for the closing message; a file with ever new names
// cannot make the table grow without end.
constexpr std::size_t kMaxCountedNames = 100;

// The names come in the map's sorted order. The second count sums occurrences of names beyond the
// table's limit, not the number of such names.
std::string keptMessage(const std::map<std::string, int64_t>& notTaken, int64_t otherNames,
                        bool dryRun) {
  std::vector<std::string> parts;
  parts.reserve(notTaken.size() + 1);
  for (const auto& [name, times] : notTaken)
    parts.push_back(shown(name) + " (" + std::to_string(times) + "×)");
  if (otherNames > 0) parts.push_back("und weitere (" + std::to_string(otherNames) + "×)");
  return std::string("Felder ohne Platz im Datensatz, ") +
         (dryRun ? "würden in logfile.ext aufbewahrt: " : "in logfile.ext aufbewahrt: ") +
         join(parts, ", ") + ".";
}

std::string importSummary(const ImportReport& report, bool dryRun) {
  std::string summary =
      qsoWord(report.imported) +
      (dryRun ? (report.imported == 1 ? " würde übernommen" : " würden übernommen")
              : " übernommen");
  // Imported QSOs are numbered without gaps, so the last number follows from the count: 3 QSOs
  // from 1201 on end at 1203. Without any, firstNumber means nothing and the range is left out.
  if (report.imported > 0)
    summary += " (Nr. " + std::to_string(report.firstNumber) + " bis " +
               std::to_string(report.firstNumber + report.imported - 1) + ")";
  summary += ", " + std::to_string(report.duplicates) + " schon vorhanden, " +
             std::to_string(report.refused) + " abgewiesen";
  if (report.shortened > 0)
    summary +=
        "; " + std::to_string(report.shortened) +
        (report.shortened == 1 ? " QSO mit gekürzten Feldern" : " QSOs mit gekürzten Feldern");
  summary += dryRun ? ". Probelauf: nichts geschrieben." : ".";
  return summary;
}

// Why a file without a single record is no ADIF file.
std::string noRecordFailure(const Reader& reader) {
  if (reader.BytesRead() == 0) return "Die Datei ist leer: kein ADIF-Datensatz, nichts übernommen.";
  if (!reader.SawTag())
    return "Kein ADIF-Datensatz in der Datei (kein Feld der Form <NAME:Länge>, keine ADIF-Datei, "
           "etwa Cabrillo oder CSV?); nichts übernommen.";
  return "Kein ADIF-Datensatz in der Datei (kein Feld vor einem <EOR>); nichts übernommen.";
}

std::string readFailure(const Reader& reader, int64_t records) {
  const ParseError& e = reader.Error();
  // A failed read is tested first, so that a disk error is not reported as a fault of the file's
  // content.
  if (reader.ReadCode() != 0)
    return "Lesefehler nach " + std::to_string(e.offset) + " Bytes (" +
           shell::FileErrorLine(reader.ReadCode()) + "); nichts übernommen.";
  if (e.binary) return "Keine ADIF-Textdatei, nichts übernommen: " + e.message + ".";
  return std::string(records == 0 ? "Keine ADIF-Datei" : "Datei fehlerhaft") +
         ", nichts übernommen: " + DescribeError(e);
}

class Import {
 public:
  // Keeps references only: files, options, sink and report must outlive the object. Made for a
  // single Run, since the counters and known QSOs are not reset.
  Import(platform::Files& files, const ImportOptions& options, ImportSink& sink,
         ImportReport& report)
      : files_(files), options_(options), sink_(sink), report_(report) {}

  bool Run(Source& source) {
    // The order matters: undoing an interrupted import removes QSOs, so the count, the known QSOs
    // and the size of the kept file may be read only afterwards.
    if (!recover() || !readLog()) return false;
    Reader reader(source);
    Record record;
    std::string raw;
    int64_t ordinal = 0;
    for (;;) {
      const Reader::Step step = reader.Next(record, &raw);
      if (step == Reader::Step::kError) return fail(readFailure(reader, ordinal));
      if (step == Reader::Step::kEnd) break;
      ++ordinal;
      if (!take(record, raw, ordinal)) return false;
    }
    // Reached at the end of the file with no record seen. A file whose records were all duplicates
    // or refused has a positive ordinal and counts as a successful import.
    if (ordinal == 0) return fail(noRecordFailure(reader));
    if (report_.beyondCapacity > 0)
      sink_.Message("Das Logbuch fasst " + grouped(kLogbookCapacity) +
                    " QSOs: " + qsoWord(report_.beyondCapacity) + " der Datei ab QSO " +
                    std::to_string(firstBeyond_) + " abgewiesen" +
                    (options_.dryRun ? " (Probelauf)." : "."));
    if (!notTaken_.empty() || otherNames_ > 0)
      sink_.Message(keptMessage(notTaken_, otherNames_, options_.dryRun));
    // Flushed before the appender finishes, because until then the import can still be rolled back
    // and "nichts übernommen" remains true.
    if (int code = sink_.Flush())
      return fail("Die abgewiesenen QSOs lassen sich nicht schreiben (" +
                  shell::FileErrorLine(code) + "); nichts übernommen.");
    // There is no appender in a dry run or when no QSO was accepted; then there is nothing to
    // finish.
    if (appender_) {
      if (int code = appender_->Finish()) return writeFailure(code);
    }
    report_.summary = importSummary(report_, options_.dryRun);
    return true;
  }

 private:
  bool recover() {
    int code = 0;
    int64_t removed = 0;
    switch (RecoverInterruptedImport(files_, code, removed)) {
      case Recovery::kNone:
        return true;
      case Recovery::kRolledBack:
        report_.rolledBack = true;
        sink_.Message("Ein abgebrochener Import wurde zurückgenommen (" + qsoWord(removed) +
                      " entfernt); das Logbuch ist wieder wie davor.");
        return true;
      case Recovery::kFailed:
        return fail("Ein abgebrochener Import ließ sich nicht zurücknehmen (" +
                    ioFailure(kImportMarkerFile, code) + "); nichts übernommen.");
      case Recovery::kUnreadable:
        return fail(std::string(kImportMarkerFile) +
                    " ist keine Import-Markierung von wellwerk-adif; bitte ansehen und entfernen. "
                    "Nichts übernommen.");
    }
    return true;
  }

  bool readLog() {
    if (!readLogForImport(files_, log_, report_.failure)) return false;
    count_ = static_cast<int64_t>(log_.qsos.size());
    // Only what makes a QSO one is needed of what was kept before.
    KeptValues kept;
    KeptSelection selection;
    selection.names = kIdentityFields;
    if (int code = ReadKeptValues(files_, selection, kept))
      sink_.Message(ioFailure(kKeptFile, code) +
                    "; die Dublettenprüfung nimmt die Datensätze allein, soweit nicht gelesen.");
    if (kept.damagedLines > 0)
      sink_.Message(std::string(kKeptFile) + ": " + std::to_string(kept.damagedLines) +
                    (kept.damagedLines == 1 ? " beschädigte Zeile" : " beschädigte Zeilen") +
                    " übergangen.");
    // The state of the kept file before the import, handed to the appender along with count_.
    // keptTorn_ says that its last line is cut off.
    keptBytes_ = kept.bytes;
    keptTorn_ = !kept.wholeLines;
    // Room for the logbook's QSOs and about as many new ones, which spares rehashing during the
    // import.
    known_.Reserve(log_.qsos.size() * 2 + 16);
    static const std::vector<Field> kNone;
    for (int64_t n = 1; n <= count_; ++n) {
      // Null when nothing valid is kept; the identity then comes from the record alone, through
      // the empty list.
      const std::vector<Field>* values = KeptFieldsOf(kept, n, log_.Record(n));
      known_.Add(IdentityOf(log_.qsos[static_cast<std::size_t>(n - 1)], values ? *values : kNone),
                 n);
    }
    return true;
  }

  // Returns false only when the whole import must stop; a refused or duplicate QSO returns true
  // and the next record follows.
  bool take(const Record& record, const std::string& raw, int64_t ordinal) {
    // Once the logbook is full, the rest of the file is refused unread.
    if (count_ + report_.imported >= kLogbookCapacity) {
      if (report_.beyondCapacity == 0) firstBeyond_ = ordinal;
      ++report_.beyondCapacity;
      ++report_.refused;
      return reject(raw);
    }
    const std::string where =
        "QSO " + std::to_string(ordinal) + " der Datei (" + describe(record) + ")";
    ImportedQso in = ImportQso(record);
    if (!in.qso) {
      ++report_.refused;
      sink_.Message(where + " abgewiesen: " + in.refusal + ".");
      return reject(raw);
    }
    // Built with the kept values, so two calls that differ only beyond the length of the record's
    // field remain two QSOs.
    const QsoIdentity id = IdentityOf(*in.qso, in.kept);
    if (const int64_t same = known_.Find(id)) {
      ++report_.duplicates;
      sink_.Message(where + " steht schon im Logbuch als QSO " + std::to_string(same) +
                    ", übersprungen.");
      // Duplicates are not passed to Reject and count separately from the refused ones.
      return true;
    }
    // The place the record will take in the log: with 1200 QSOs before and 2 imported, 1203. It
    // must be taken before the imported counter is raised, as the kept entry is written under this
    // number.
    const int64_t number = count_ + report_.imported + 1;
    // Added at once, so a QSO that occurs twice in the same file is found as a duplicate, in a dry
    // run too.
    known_.Add(id, number);
    if (!in.shortened.empty()) {
      ++report_.shortened;
      sink_.Message(where + ": im Datensatz gekürzt: " + join(in.shortened, ", ") +
                    "; vollständig in logfile.ext.");
    }
    if (!in.notes.empty()) sink_.Message(where + ": " + join(in.notes, "; ") + ".");
    for (const Field& f : in.kept) {
      // A kept field that the record does take from was already named among the shortened ones or
      // belongs to a value the record holds in another form; only fields without a place there are
      // counted.
      if (IsFieldTaken(f)) continue;
      auto it = notTaken_.find(f.name);
      if (it != notTaken_.end()) {
        ++it->second;
      } else if (notTaken_.size() < kMaxCountedNames) {
        notTaken_.emplace(f.name, 1);
      } else {
        ++otherNames_;
      }
    }
    if (report_.imported == 0) report_.firstNumber = number;
    ++report_.imported;
    // Everything before this line also runs in a dry run, so its numbers, duplicates and capacity
    // limit come out as in a real import.
    if (options_.dryRun) return true;
    if (!appender_) appender_.emplace(files_, count_, keptBytes_, keptTorn_);
    // The same packed bytes go into the log and into the kept entry, which ties the kept values to
    // this exact record.
    const std::string packed = PackQsoRecord(*in.qso);
    const std::string lines =
        in.kept.empty() ? std::string() : FormatKeptEntry(number, packed, in.kept);
    if (int code = appender_->Add(packed, lines)) return writeFailure(code);
    return true;
  }

  bool reject(const std::string& raw) {
    if (int code = sink_.Reject(raw))
      return fail("Die abgewiesenen QSOs lassen sich nicht schreiben (" +
                  shell::FileErrorLine(code) + "); nichts übernommen.");
    return true;
  }

  bool writeFailure(int code) {
    // Asked before the rollback, which works on files itself.
    const std::string file = appender_->FailedFile();
    const int back = appender_->RollBack();
    return fail("Schreibfehler, Import abgebrochen: " + ioFailure(file.c_str(), code) +
                (back == 0 ? ". Das Logbuch ist wie vor dem Import."
                           : ". Zurücknehmen misslang (" + shell::FileErrorLine(back) +
                                 "); das geschieht beim nächsten Start von wellwerk oder beim "
                                 "nächsten Import."));
  }

  // Always returns false, so callers can return its result directly. The appender is rolled back
  // if it had begun, and a failure of that is added to the text.
  bool fail(std::string failure) {
    if (appender_ && appender_->Begun()) {
      if (int back = appender_->RollBack())
        failure += " Zurücknehmen misslang (" + shell::FileErrorLine(back) +
                   "); das geschieht beim nächsten Start von wellwerk oder beim nächsten Import.";
    }
    // The counters are cleared because none of the QSOs count as imported, but the undoing of an
    // earlier import did happen and must remain visible to the caller.
    const bool rolledBack = report_.rolledBack;
    report_ = ImportReport{};
    report_.rolledBack = rolledBack;
    report_.failure = std::move(failure);
    return false;
  }

  platform::Files& files_;
  const ImportOptions& options_;
  ImportSink& sink_;
  ImportReport& report_;
  QsoLog log_;
  int64_t count_ = 0;
  int64_t keptBytes_ = 0;
  bool keptTorn_ = false;
  KnownQsos known_;
  std::map<std::string, int64_t> notTaken_;
  int64_t otherNames_ = 0;
  int64_t firstBeyond_ = 0;
  std::optional<QsoAppender> appender_;
};

// Keeps the lines in the report.
class ReportSink : public ImportSink {
 public:
  explicit ReportSink(std::vector<std::string>& lines) : lines_(lines) {}
  void Message(std::string_view line) override { lines_.emplace_back(line); }

 private:
  std::vector<std::string>& lines_;
};

}  // namespace

bool ImportLog(platform::Files& files, Source& source, const ImportOptions& options,
               ImportSink& sink, ImportReport& report) {
  report = ImportReport{};
  Import import(files, options, sink, report);
  return import.Run(source);
}

bool ImportLog(platform::Files& files, std::string_view adi, ImportReport& report) {
  TextSource source(adi);
  std::vector<std::string> lines;
  ReportSink sink(lines);
  const bool done = ImportLog(files, source, ImportOptions{}, sink, report);
  // Assigned last, on success and failure alike: the call above resets the report at its start and
  // again when it fails, which would lose messages stored there earlier.
  report.messages = std::move(lines);
  return done;
}

}  // namespace logbook::adif
