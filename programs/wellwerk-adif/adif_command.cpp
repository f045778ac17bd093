/*
 * Turns the arguments of export and import into calls of the logbook's ADIF transfer and the
 * outcome into an exit status. RunAdifCommand answers help and version, then hands over to
 * runExport or runImport, which parse their options before they touch a file. An export is built
 * whole in memory and then sent to one target. An import reads its input in chunks while a lock on
 * the logbook is held, and passes messages and refused records through one sink. Diagnostics go to
 * standard error, so an ADIF text on standard output stays free of them.
 */
#include "programs/wellwerk-adif/adif_command.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <string_view>

#include "logbook/adif_transfer.h"
#include "logbook/kept_values.h"
#include "logbook/qso_files.h"
#include "platform/byte_files.h"
#include "platform/dos_result.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/system_clock.h"
#include "programs/common/program_info.h"
#include "shell/data_files.h"
#include "shell/keyed_record_store.h"

namespace wellwerk_adif {
namespace {

// Printed to standard output for --help and to standard error when there are no arguments. The
// option names are parsed by hand in runExport and runImport, so a new option has to be entered in
// both places.
constexpr char kUsage[] =
    "Aufruf: wellwerk-adif export [--from N] [--to M] [--since JJJJ-MM-TT] [DATEI|-]\n"
    "        wellwerk-adif import [--dry-run] [--rejects DATEI] DATEI|-\n"
    "\n"
    "Im Datenverzeichnis der Station aufrufen (dort liegen logfile.dat, log.idx,\n"
    "logfile.ext und stations.dat).\n"
    "\n"
    "  export   schreibt die QSOs N bis M (ohne Angabe: alle), mit --since nur die\n"
    "           ab diesem Tag, als ADIF 3.1 (.adi) in DATEI oder, ohne DATEI oder\n"
    "           mit -, auf die Standardausgabe. Was ein Import in logfile.ext\n"
    "           aufbewahrt hat, geht mit hinaus, solange das QSO unverändert ist.\n"
    "  import   hängt die QSOs einer ADIF-Datei (- liest die Standardeingabe) an\n"
    "           das Logbuch an, alle oder keines. QSOs, die schon im Logbuch\n"
    "           stehen (Rufzeichen, Datum, Uhrzeit, Band und Betriebsart gleich),\n"
    "           werden übersprungen; zu lange Felder werden im Datensatz gekürzt\n"
    "           und vollständig in logfile.ext aufbewahrt. Das Logbuch fasst\n"
    "           10.000 QSOs. Solange wellwerk das Logbuch geöffnet hat, lehnt der\n"
    "           Import ab.\n"
    "  --dry-run  liest, prüft und meldet alles, schreibt nichts\n"
    "  --rejects  schreibt die abgewiesenen QSOs unverändert als ADIF in DATEI\n"
    "\n"
    "  --help     diese Hilfe\n"
    "  --version  Name, Version und Git-Stand\n"
    "\n"
    "Exit-Status: 0 erledigt, 1 etwas abgewiesen, 2 nichts getan.\n";

// Hands back the exit status, so a caller can leave with "return usageError(...)". The calls all
// come before anything is written.
int usageError(const std::string& message) {
  std::cerr << "wellwerk-adif: " << message << "\nHilfe mit: wellwerk-adif --help\n";
  return kNothingDone;
}

// An empty summary adds no line. The export calls this after its text has gone out, so a failed
// write is not followed by a success message.
void report(const std::vector<std::string>& messages, const std::string& summary) {
  for (const std::string& line : messages) std::cerr << "wellwerk-adif: " << line << '\n';
  if (!summary.empty()) std::cerr << "wellwerk-adif: " << summary << '\n';
}

// Digits only: a sign, a blank or an empty text gives nothing, and so does 0. Example: "12" gives
// 1, then 1 * 10 + 2 = 12.
std::optional<int64_t> qsoNumber(std::string_view text) {
  // Nine digits reach at most 999999999, so the sum below cannot overflow. Leading zeros count
  // towards the nine.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int64_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < 1) return std::nullopt;
  return n;
}

// YYYY-MM-DD, a day that exists.
std::optional<logbook::adif::Date> isoDate(std::string_view text) {
  // Only the length and the two hyphens are tested here; digits and calendar are left to
  // ParseAdifDate, which gets "2024-02-29" as "20240229". The length test comes first because the
  // indexing and substr below rely on ten characters.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::string compact = std::string(text.substr(0, 4)) + std::string(text.substr(5, 2)) +
                              std::string(text.substr(8, 2));
  return logbook::adif::ParseAdifDate(compact);
}

// Date and time as digits with one blank between: 5 March 2024, 07:08:09 gives "20240305 070809".
std::string createdTimestamp() {
  platform::SystemClock clock;
  const platform::DosDate d = clock.GetDate();
  const platform::DosTime t = clock.GetTime();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d %02d%02d%02d", d.year, d.month, d.day, t.hour,
                t.minute, t.second);
  return buf;
}

// Parses the options, checks the target, builds the text and only then writes it. A failure of
// ExportLog therefore leaves an existing target file as it was.
int runExport(const std::vector<std::string>& args) {
  logbook::adif::ExportRequest request;
  std::string target = "-";
  bool targetGiven = false;
  // args[0] is the command word itself, so the options start at 1.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--since") {
      if (i + 1 >= args.size()) return usageError("--since braucht ein Datum JJJJ-MM-TT");
      // The increment moves i onto the value, so the message below quotes args[i], and the loop's
      // own increment then steps past it. The reference a still names the option.
      request.since = isoDate(args[++i]);
      if (!request.since)
        return usageError("--since braucht ein Datum JJJJ-MM-TT, nicht „" + args[i] + "“");
    } else if (a == "--from" || a == "--to") {
      if (i + 1 >= args.size()) return usageError(a + " braucht eine QSO-Nummer");
      const std::optional<int64_t> n = qsoNumber(args[++i]);
      if (!n) return usageError(a + " braucht eine QSO-Nummer ab 1, nicht „" + args[i] + "“");
      (a == "--from" ? request.from : request.to) = *n;
    } else if (a.size() > 1 && a[0] == '-') {
      // A lone "-" has length one, so it does not land here but is taken as the target, standard
      // output.
      return usageError("unbekannte Option „" + a + "“");
    } else if (targetGiven) {
      return usageError("nur eine Zieldatei, nicht auch „" + a + "“");
    } else {
      target = a;
      targetGiven = true;
    }
  }
  // Equal numbers pass: --from 5 --to 5 asks for a single QSO.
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
    // The flush belongs before the test: a full disk or a closed pipe may show only when the
    // buffered text is really written.
    std::cout << result.text << std::flush;
    if (!std::cout) {
      std::cerr << "wellwerk-adif: Schreibfehler auf der Standardausgabe\n";
      return kNothingDone;
    }
  } else if (int code = platform::WriteOutputFile(files, target, result.text)) {
    // Reached only with a code other than 0, which is how WriteOutputFile reports failure.
    std::cerr << "wellwerk-adif: " << target << " lässt sich nicht schreiben (Code " << code
              << "); nichts geschrieben.\n";
    return kNothingDone;
  }
  report(result.messages, result.summary);
  return kDone;
}

// Messages on standard error, written a block at a time: an import of a
// big file may have a line for every QSO.
class MessageWriter : public logbook::adif::ImportSink {
 public:
  ~MessageWriter() override { Flush(); }
  void Message(std::string_view line) override {
    buffer_ += "wellwerk-adif: ";
    buffer_ += line;
    buffer_ += '\n';
    if (buffer_.size() >= 64 * 1024) Flush();
  }
  int Reject(std::string_view record) override {
    // Without a rejects file the record is dropped and 0 returned, the same answer as after a
    // successful write.
    if (!rejects_) return 0;
    return rejects_(record);
  }
  int Flush() override {
    if (!buffer_.empty()) {
      std::fwrite(buffer_.data(), 1, buffer_.size(), stderr);
      std::fflush(stderr);
      buffer_.clear();
    }
    return flushRejects_ ? flushRejects_() : 0;
  }
  std::function<int(std::string_view)> rejects_;
  std::function<int()> flushRejects_;

 private:
  std::string buffer_;
};

// The refused records in a file of their own, created with the first one.
class RejectsFile {
 public:
  // Members are initialised in the order of their declaration, so file_ reads name before it is
  // moved into name_. Declaring file_ below name_ would hand it a moved-from string.
  RejectsFile(platform::Files& files, std::string name, std::string source)
      : file_(files, name), files_(files), name_(std::move(name)), source_(std::move(source)) {}
  int Write(std::string_view record) {
    if (!file_.IsOpen()) {
      if (int code = file_.Rewrite()) return code;
      // Set once the file could be opened, and before the header is written: Discard then also
      // removes a file whose header failed, but leaves alone one that could not be opened.
      created_ = true;
      std::string header = "Von wellwerk-adif abgewiesene QSOs aus " + source_ + "\n";
      // The number in a tag is the length of its value: 5 for "3.1.4", 8 for "WELLWERK". Whoever
      // changes a value must change its number too.
      header += "<ADIF_VER:5>3.1.4\n<PROGRAMID:8>WELLWERK\n<EOH>\n";
      if (int code = file_.Write(header)) return code;
    }
    if (int code = file_.Write(record)) return code;
    return file_.Write("\n");
  }
  int Close() { return file_.IsOpen() ? file_.Close() : 0; }
  // After a failed import: the file goes, as nothing of the input was taken.
  void Discard() {
    // The code of Close is ignored, since the file is deleted next.
    if (file_.IsOpen()) file_.Close();
    if (created_) platform::RemoveFile(files_, name_);
  }
  // Stays true after Close, so the closing message can still ask for it.
  bool Created() const { return created_; }

 private:
  platform::TextFile file_;
  platform::Files& files_;
  std::string name_;
  std::string source_;
  bool created_ = false;
};

// Why the logbook cannot take an import here, or empty.
std::string writeProblem(platform::Files& files) {
  using platform::WriteAccess;
  // The marker beside the logbook is written anew by every import.
  switch (platform::CheckWriteAccess(files, logbook::kLogFile, true)) {
    case WriteAccess::kWritable:
      break;
    case WriteAccess::kReadOnlyMedium:
      return "Das Verzeichnis liegt auf einem schreibgeschützten Datenträger; nichts übernommen.";
    case WriteAccess::kReadOnlyDirectory:
      return "In das Verzeichnis darf nicht geschrieben werden (keine Schreibrechte); nichts "
             "übernommen.";
    case WriteAccess::kReadOnlyFile:
      return "logfile.dat ist schreibgeschützt (nur Lesen erlaubt); nichts übernommen.";
  }
  // The directory has been judged with logfile.dat above, so here only a read-only file is an
  // obstacle; any other answer passes.
  for (const char* name : {logbook::kLogIndexFile, logbook::kKeptFile})
    if (platform::CheckWriteAccess(files, name, false) == WriteAccess::kReadOnlyFile)
      return std::string(name) + " ist schreibgeschützt (nur Lesen erlaubt); nichts übernommen.";
  return "";
}

// The input, chunk by chunk.
class StreamSource : public logbook::adif::Source {
 public:
  // Keeps a reference, so the stream has to outlive this object; runImport declares the stream
  // first.
  explicit StreamSource(platform::InputStream& in) : in_(in) {}
  int Read(std::string& out, std::size_t capacity) override { return in_.Read(out, capacity); }
  std::optional<uint64_t> Remaining() const override { return in_.Remaining(); }

 private:
  platform::InputStream& in_;
};

// The order matters: the input is opened first, so an unreadable one ends the run before the lock
// can create logfile.dat. Then come the check for write access, the lock, the transfer and the
// tidying up.
int runImport(const std::vector<std::string>& args) {
  logbook::adif::ImportOptions options;
  std::string source, rejects;
  bool sourceGiven = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--dry-run") {
      options.dryRun = true;
    } else if (a == "--rejects") {
      if (i + 1 >= args.size()) return usageError("--rejects braucht einen Dateinamen");
      rejects = args[++i];
      // An empty name is refused because further down an empty string means that --rejects was not
      // given; it would otherwise be ignored without a word.
      if (rejects.empty() || rejects == "-")
        return usageError("--rejects braucht einen Dateinamen, nicht „" + rejects + "“");
    } else if (a.size() > 1 && a[0] == '-') {
      return usageError("unbekannte Option „" + a + "“");
    } else if (sourceGiven) {
      return usageError("import nimmt eine ADIF-Datei, nicht auch „" + a + "“");
    } else {
      source = a;
      sourceGiven = true;
    }
  }
  if (!sourceGiven) return usageError("import braucht eine ADIF-Datei (oder -)");
  if (options.dryRun && !rejects.empty())
    return usageError("--dry-run schreibt nichts, auch keine --rejects-Datei");

  platform::Files files;
  // The rejects file gets rewritten, and removed after a failed import, so it must be neither a
  // data file nor the input. SameFile compares the two; standard input has no name to compare and
  // is left out.
  if (!rejects.empty() && (shell::IsProgramDataFile(files, rejects) ||
                           (source != "-" && files.SameFile(rejects, source))))
    return usageError("--rejects " + rejects +
                      " ist eine Datendatei von wellwerk oder die Eingabe; bitte einen anderen "
                      "Namen wählen");
  platform::InputStream in(files);
  if (int code = in.Open(source)) {
    std::cerr << "wellwerk-adif: " << source
              << (code == platform::kFileNotFound   ? " gibt es nicht"
                  : code == platform::kAccessDenied ? " lässt sich nicht lesen (keine Leserechte "
                                                      "oder ein Verzeichnis)"
                                                    : " lässt sich nicht lesen")
              << " (Code " << code << "); nichts übernommen.\n";
    return kNothingDone;
  }

  // Taken before the lock, which can create an empty logfile.dat. Asked afterwards, a new file
  // would look like an old one and tidy would leave it behind.
  int64_t length = 0;
  const bool hadLog = platform::FileLength(files, logbook::kLogFile, length) == 0;
  if (!options.dryRun) {
    if (const std::string problem = writeProblem(files); !problem.empty()) {
      std::cerr << "wellwerk-adif: " << problem << '\n';
      return kNothingDone;
    }
  }
  // Lives to the end of the function and so spans the transfer and the call of tidy.
  platform::FileLock lock;
  if (int code = shell::LockStore(lock, files, logbook::kQsoStore)) {
    // This ends a trial run as well; the exception for a directory without a logbook covers other
    // codes only.
    if (code == platform::kLockViolation) {
      std::cerr << "wellwerk-adif: Das Logbuch in diesem Verzeichnis ist gerade geöffnet "
                   "(wellwerk oder ein anderer Import läuft). Bitte wellwerk beenden und den "
                   "Import dann wiederholen; nichts übernommen.\n";
      return kNothingDone;
    }
    // A trial run in a directory without a logbook reads an empty one.
    if (!(options.dryRun && !hadLog)) {
      std::cerr << "wellwerk-adif: logfile.dat lässt sich nicht öffnen (Code " << code
                << "); nichts übernommen.\n";
      return kNothingDone;
    }
  }
  // The lock made an empty logfile.dat; an import that takes nothing
  // leaves the directory as it was.
  auto tidy = [&](int64_t imported) {
    // Removes logfile.dat only if it was absent at the start, nothing was stored and its length is
    // still 0. After a first import of 3 QSOs it stays; after a trial run that counted 3 it goes.
    int64_t now = 0;
    if (!hadLog && (imported == 0 || options.dryRun) &&
        platform::FileLength(files, logbook::kLogFile, now) == 0 && now == 0)
      platform::RemoveFile(files, logbook::kLogFile);
  };

  MessageWriter messages;
  RejectsFile rejected(files, rejects, source == "-" ? "der Standardeingabe" : source);
  // Without a rejects name both functions stay empty, and the MessageWriter answers 0 in their
  // place.
  if (!rejects.empty()) {
    messages.rejects_ = [&rejected](std::string_view record) { return rejected.Write(record); };
    messages.flushRejects_ = [&rejected] { return rejected.Close(); };
  }
  StreamSource input(in);
  logbook::adif::ImportReport result;
  const bool done = logbook::adif::ImportLog(files, input, options, messages, result);
  if (!done) {
    // Removes the rejects file before the failure is reported, for its records belong to an import
    // that did not take place.
    rejected.Discard();
    messages.Message(result.failure);
    messages.Flush();
    tidy(0);
    return kNothingDone;
  }
  if (rejected.Created())
    messages.Message(std::to_string(result.refused) +
                     (result.refused == 1 ? " abgewiesenes QSO" : " abgewiesene QSOs") + " in " +
                     rejects + ".");
  messages.Message(result.summary);
  messages.Flush();
  tidy(result.imported);
  // Refusals alone decide: 40 QSOs taken and one refused give the same status as one refused and
  // none taken.
  return result.refused > 0 ? kRefused : kDone;
}

}  // namespace

// Help and version are looked for in all arguments before the command is read, so "import
// --rejects --help" prints the help. If both are given, the first one is answered.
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
  // The command has to come first: "--dry-run import" is reported as the unknown command
  // "--dry-run".
  if (args[0] == "export") return runExport(args);
  if (args[0] == "import") return runImport(args);
  return usageError("unbekannter Befehl „" + args[0] + "“");
}

}  // namespace wellwerk_adif
