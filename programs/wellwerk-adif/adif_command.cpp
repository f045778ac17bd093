#include "programs/wellwerk-adif/adif_command.h"

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>
#include <string_view>

#include "logbook/adif_transfer.h"
#include "logbook/qso_files.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/system_clock.h"
#include "programs/common/program_info.h"
#include "shell/data_files.h"
#include "shell/keyed_record_store.h"

namespace wellwerk_adif {
namespace {

constexpr char kUsage[] =
    "Aufruf: wellwerk-adif export [--from N] [--to M] [DATEI|-]\n"
    "        wellwerk-adif import DATEI|-\n"
    "\n"
    "Im Datenverzeichnis der Station aufrufen (dort liegen logfile.dat, log.idx\n"
    "und stations.dat).\n"
    "\n"
    "  export   schreibt die QSOs N bis M (ohne Angabe: alle) als ADIF 3.1 (.adi)\n"
    "           in DATEI oder, ohne DATEI oder mit -, auf die Standardausgabe.\n"
    "  import   hängt die QSOs einer ADIF-Datei (- liest die Standardeingabe) an\n"
    "           das Logbuch an. QSOs, die schon im Logbuch stehen (Rufzeichen,\n"
    "           Datum, Uhrzeit und Band gleich), werden übersprungen; QSOs, deren\n"
    "           Felder nicht passen, werden abgewiesen und gemeldet. Solange\n"
    "           wellwerk das Logbuch geöffnet hat, lehnt der Import ab.\n"
    "\n"
    "  --help     diese Hilfe\n"
    "  --version  Name, Version und Git-Stand\n"
    "\n"
    "Exit-Status: 0 erledigt, 1 etwas abgewiesen, 2 nichts getan.\n";

int usageError(const std::string& message) {
  std::cerr << "wellwerk-adif: " << message << "\nHilfe mit: wellwerk-adif --help\n";
  return kNothingDone;
}

void report(const std::vector<std::string>& messages, const std::string& summary) {
  for (const std::string& line : messages) std::cerr << "wellwerk-adif: " << line << '\n';
  if (!summary.empty()) std::cerr << "wellwerk-adif: " << summary << '\n';
}

std::optional<int64_t> qsoNumber(std::string_view text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  int64_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < 1) return std::nullopt;
  return n;
}

std::string createdTimestamp() {
  platform::SystemClock clock;
  const platform::DosDate d = clock.GetDate();
  const platform::DosTime t = clock.GetTime();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d %02d%02d%02d", d.year, d.month, d.day, t.hour,
                t.minute, t.second);
  return buf;
}

int runExport(const std::vector<std::string>& args) {
  logbook::adif::ExportRequest request;
  std::string target = "-";
  bool targetGiven = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--from" || a == "--to") {
      if (i + 1 >= args.size()) return usageError(a + " braucht eine QSO-Nummer");
      const std::optional<int64_t> n = qsoNumber(args[++i]);
      if (!n) return usageError(a + " braucht eine QSO-Nummer ab 1, nicht „" + args[i] + "“");
      (a == "--from" ? request.from : request.to) = *n;
    } else if (a.size() > 1 && a[0] == '-') {
      return usageError("unbekannte Option „" + a + "“");
    } else if (targetGiven) {
      return usageError("nur eine Zieldatei, nicht auch „" + a + "“");
    } else {
      target = a;
      targetGiven = true;
    }
  }
  if (request.from > request.to)
    return usageError("--from " + std::to_string(request.from) + " liegt hinter --to " +
                      std::to_string(request.to));
  request.createdTimestamp = createdTimestamp();

  platform::Files files;
  // The export is written beside and renamed over its target (a device or
  // a FIFO is written into): aimed at the logbook itself it would replace
  // the QSOs with their ADIF text.
  if (target != "-" && shell::IsProgramDataFile(files, target)) {
    std::cerr << "wellwerk-adif: " << target
              << " ist eine Datendatei von wellwerk; bitte einen anderen Namen wählen, "
                 "nichts geschrieben.\n";
    return kNothingDone;
  }
  logbook::adif::ExportReport result;
  if (!logbook::adif::ExportLog(files, request, result)) {
    std::cerr << "wellwerk-adif: " << result.failure << '\n';
    return kNothingDone;
  }
  if (target == "-") {
    std::cout << result.text << std::flush;
    if (!std::cout) {
      std::cerr << "wellwerk-adif: Schreibfehler auf der Standardausgabe\n";
      return kNothingDone;
    }
  } else if (int code = platform::WriteOutputFile(files, target, result.text)) {
    std::cerr << "wellwerk-adif: " << target << " lässt sich nicht schreiben (Code " << code
              << "); nichts geschrieben.\n";
    return kNothingDone;
  }
  report(result.messages, result.summary);
  return kDone;
}

int runImport(const std::vector<std::string>& args) {
  if (args.size() != 2) return usageError("import braucht genau eine ADIF-Datei (oder -)");
  const std::string& source = args[1];
  if (source.size() > 1 && source[0] == '-')
    return usageError("unbekannte Option „" + source + "“");

  platform::Files files;
  std::string text;
  if (source == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    if (std::cin.bad()) {
      std::cerr << "wellwerk-adif: Lesefehler auf der Standardeingabe\n";
      return kNothingDone;
    }
  } else if (int code = platform::ReadWholeFile(files, source, text)) {
    std::cerr << "wellwerk-adif: " << source
              << (code == 2 ? " gibt es nicht" : " lässt sich nicht lesen") << " (Code " << code
              << ").\n";
    return kNothingDone;
  }

  platform::FileLock lock;
  if (int code = shell::LockStore(lock, files, logbook::kQsoStore)) {
    if (code == platform::kLockViolation) {
      std::cerr << "wellwerk-adif: Das Logbuch in diesem Verzeichnis ist gerade geöffnet "
                   "(wellwerk oder ein anderer Import läuft). Bitte wellwerk beenden und den "
                   "Import dann wiederholen; nichts übernommen.\n";
    } else {
      std::cerr << "wellwerk-adif: logfile.dat lässt sich nicht öffnen (Code " << code
                << "); nichts übernommen.\n";
    }
    return kNothingDone;
  }
  logbook::adif::ImportReport result;
  const bool done = logbook::adif::ImportLog(files, text, result);
  report(result.messages, done ? result.summary : "");
  if (!done) {
    std::cerr << "wellwerk-adif: " << result.failure << '\n';
    return kNothingDone;
  }
  return result.refused > 0 ? kRefused : kDone;
}

}  // namespace

int RunAdifCommand(const std::vector<std::string>& args) {
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      std::cout << kUsage << "\n" << programs::VersionLine("wellwerk-adif") << "\n";
      return kDone;
    }
    if (a == "--version") {
      std::cout << programs::VersionLine("wellwerk-adif") << "\n";
      return kDone;
    }
  }
  if (args.empty()) {
    std::cerr << kUsage;
    return kNothingDone;
  }
  if (args[0] == "export") return runExport(args);
  if (args[0] == "import") return runImport(args);
  return usageError("unbekannter Befehl „" + args[0] + "“");
}

}  // namespace wellwerk_adif
