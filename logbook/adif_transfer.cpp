#include "logbook/adif_transfer.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "logbook/adif.h"
#include "logbook/adif_qso.h"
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
  std::string text = shell::FileErrorText(code);
  while (!text.empty() && (text.back() == '\a' || text.back() == '!')) text.pop_back();
  return std::string(file) + ": " + platform::CpToUtf8(text) + " (Code " + std::to_string(code) +
         ")";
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

// "QQ1AB 20261222 1130", what the file says of a QSO, for messages.
std::string describe(const Record& record) {
  std::vector<std::string> parts;
  for (const char* name : {"CALL", "QSO_DATE", "TIME_ON"})
    if (const Field* f = record.Find(name)) parts.push_back(f->value);
  return parts.empty() ? std::string("ohne Rufzeichen") : join(parts, " ");
}

}  // namespace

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
  if (stationCode == 0) stationCode = ReadStationData(stations, station);
  const bool present = stationCode == 0;
  const auto count = static_cast<int64_t>(log.qsos.size());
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
                              ", STATION_CALLSIGN und MY_GRIDSQUARE fehlen.");
  if (present && !station.stationLocator.empty() &&
      !shell::IsValidWorldLocator(station.stationLocator))
    report.messages.push_back("stations.dat: QTH-Kenner „" +
                              platform::CpToUtf8(station.stationLocator) +
                              "“ ist kein Locator, MY_GRIDSQUARE fehlt.");

  std::vector<Field> header{
      {"ADIF_VER", kAdifVersion, ""},
      {"CREATED_TIMESTAMP", request.createdTimestamp, ""},
      {"PROGRAMID", "WELLWERK", ""},
      {"PROGRAMVERSION", kProgramVersion, ""},
  };
  report.text = FormatHeader("Wellwerk-Logbuch im ADIF-Format\n", header);
  report.text.reserve(report.text.size() + static_cast<std::size_t>(last - first + 1) * 240);
  for (int64_t n = first; n <= last; ++n) {
    const ExportedQso e =
        ExportQso(log.qsos[static_cast<std::size_t>(n - 1)], present ? &station : nullptr);
    AppendRecord(report.text, e.record);
    ++report.written;
    if (!e.notes.empty()) {
      ++report.incomplete;
      report.messages.push_back("QSO " + std::to_string(n) + " unvollständig: " +
                                join(e.notes, "; ") + " (Text in APP_WELLWERK-Feldern)");
    }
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
  if (log.keyCount == count) return true;
  failure = "log.idx passt nicht zu logfile.dat (" + std::to_string(log.keyCount) + " Schlüssel, " +
            qsoWord(count) +
            "). Bitte zuerst wellwerk einmal starten und beenden; es legt den Index neu an.";
  return false;
}

// The QSOs of the file that are new to the logbook, in the file's order;
// refused ones and those already there are counted and reported, and the
// fields the logbook has no room for are counted by name.
std::vector<QsoRecord> selectNewQsos(const Document& document, const QsoLog& log,
                                     ImportReport& report,
                                     std::map<std::string, int64_t>& notTaken) {
  std::unordered_map<std::string, int64_t> known;  // duplicate key -> QSO number
  known.reserve(log.qsos.size() * 2 + 16);
  for (std::size_t i = 0; i < log.qsos.size(); ++i)
    known.emplace(DuplicateKey(log.qsos[i]), static_cast<int64_t>(i) + 1);

  std::vector<QsoRecord> accepted;
  const auto count = static_cast<int64_t>(log.qsos.size());
  int64_t ordinal = 0;
  for (const Record& record : document.records) {
    ++ordinal;
    const std::string where =
        "QSO " + std::to_string(ordinal) + " der Datei (" + describe(record) + ")";
    ImportedQso in = ImportQso(record);
    if (!in.qso) {
      ++report.refused;
      report.messages.push_back(where + " abgewiesen: " + in.refusal + ".");
      continue;
    }
    const int64_t number = count + static_cast<int64_t>(accepted.size()) + 1;
    auto [it, isNew] = known.emplace(DuplicateKey(*in.qso), number);
    if (!isNew) {
      ++report.duplicates;
      report.messages.push_back(where + " steht schon im Logbuch als QSO " +
                                std::to_string(it->second) + ", übersprungen.");
      continue;
    }
    for (const Field& f : record.fields)
      if (!IsFieldTaken(f)) ++notTaken[f.name];
    accepted.push_back(std::move(*in.qso));
  }
  return accepted;
}

std::string notTakenMessage(const std::map<std::string, int64_t>& notTaken) {
  std::vector<std::string> parts;
  parts.reserve(notTaken.size());
  for (const auto& [name, times] : notTaken)
    parts.push_back(name + " (" + std::to_string(times) + "×)");
  return "Felder ohne Platz im Logbuch, nicht übernommen: " + join(parts, ", ") + ".";
}

std::string importSummary(const ImportReport& report) {
  std::string summary = qsoWord(report.imported) + " übernommen";
  if (report.imported > 0)
    summary += " (Nr. " + std::to_string(report.firstNumber) + " bis " +
               std::to_string(report.firstNumber + report.imported - 1) + ")";
  return summary + ", " + std::to_string(report.duplicates) + " schon vorhanden, " +
         std::to_string(report.refused) + " abgewiesen.";
}

}  // namespace

bool ImportLog(platform::Files& files, std::string_view adi, ImportReport& report) {
  report = ImportReport{};
  Document document;
  ParseError error;
  if (!ParseDocument(adi, document, error)) {
    report.failure = "Datei fehlerhaft, nichts übernommen: " + DescribeError(error);
    return false;
  }
  QsoLog log;
  if (!readLogForImport(files, log, report.failure)) return false;

  std::map<std::string, int64_t> notTaken;
  const std::vector<QsoRecord> accepted = selectNewQsos(document, log, report, notTaken);
  if (!notTaken.empty()) report.messages.push_back(notTakenMessage(notTaken));

  if (!accepted.empty()) {
    const auto count = static_cast<int64_t>(log.qsos.size());
    if (int code = AppendQsos(files, count, accepted)) {
      report.failure =
          "Schreibfehler, Import abgebrochen: " + ioFailure("logfile.dat/log.idx", code) +
          ". Geschriebene QSOs bleiben; wellwerk gleicht den Index beim nächsten "
          "Start an.";
      return false;
    }
    report.imported = static_cast<int64_t>(accepted.size());
    report.firstNumber = count + 1;
  }
  report.summary = importSummary(report);
  return true;
}

}  // namespace logbook::adif
