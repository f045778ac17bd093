/*
 * Turns two-line element text into own satellites in the current directory and lists the ones
 * registered there. RunTleProgram parses the command line, then an Importer reads every source and
 * settles in memory on one set per name. The directory lock is taken after that, and Store writes
 * the chosen sets. Problems met on the way are reported at once and remembered in a flag that
 * Status turns into the exit status, so one bad set does not stop the others. The listing comes
 * last and therefore shows what the import has just written.
 */
#include "programs/wellwerk-tle/tle_import.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "orbit/kepler_elements.h"
#include "orbit/two_line_elements.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/file_lock.h"
#include "programs/common/command_line.h"
#include "programs/common/program_info.h"
#include "programs/wellwerk-tle/tle_messages.h"
#include "satellite/element_store.h"
#include "satellite/orbit_model.h"
#include "satellite/own_satellite_register.h"
#include "shell/file_error_text.h"

namespace tle {
namespace {

constexpr char kProgram[] = "wellwerk-tle";

// The 7 and 30 days and the 11 revolutions are repeated in ageLimitDays and in the footnote of
// listOwnSatellites; a change has to reach all three.
constexpr char kUsage[] =
    "Aufruf: wellwerk-tle [--name KATNR=NAME]... [--list] DATEI...\n"
    "\n"
    "Liest Zwei-Zeilen-Elemente (TLE) aus den DATEIen (\"-\" liest die\n"
    "Standardeingabe) und legt jeden Satz als selbst programmierten Satelliten\n"
    "von wellwerk im aktuellen Verzeichnis an: die beiden Zeilen des Satzes in\n"
    "NAME.TLE, die Elementdatei NAME.DAT und den Eintrag in satname.dat. Solange\n"
    "NAME.DAT den Satz aus NAME.TLE hält, rechnet wellwerk ihn mit SGP4.\n"
    "Aufrufen im Datenverzeichnis der Station.\n"
    "\n"
    "Der Name kommt aus der Namenszeile des Satzes: Großbuchstaben, nur\n"
    "Buchstaben und Ziffern, höchstens 8 Zeichen (\"ISS (ZARYA)\" wird ISSZARYA);\n"
    "ohne Namenszeile die Katalognummer. Zwei Sätze für einen Namen: der mit\n"
    "der neueren Epoche gilt, bei gleicher Epoche der spätere in der Eingabe.\n"
    "\n"
    "  --name KATNR=NAME  Satz mit der Katalognummer KATNR unter NAME anlegen\n"
    "                     (1-8 Buchstaben, Ziffern oder _)\n"
    "  --list             eigene Satelliten mit Epoche (UTC), Alter der\n"
    "                     Elemente und Bahnmodell (SGP4 oder eigenes) zeigen;\n"
    "                     * = älter als 7 Tage (mittlere Bewegung über\n"
    "                     11 Umläufe/Tag) bzw. 30 Tage\n"
    "  --help             diese Hilfe\n"
    "  --version          Name, Version und Git-Stand\n"
    "\n"
    "Ende mit 0: alles übernommen; 1: Sätze übergangen (Meldungen auf der\n"
    "Fehlerausgabe); 2: nichts übernommen.\n";

// The DOS code's text as the error window shows it, for a terminal.
std::string codeText(int code) {
  return shell::FileErrorLine(code);
}

// Low orbits change fastest: their elements are old after a week.
double ageLimitDays(double meanMotion) {
  // The comparison is strict: 15.5 revolutions a day give 7 days, 2.0 give 30, and exactly 11
  // still gives 30.
  return meanMotion > 11 ? 7 : 30;
}

struct Arguments {
  // Keys have gone through catalogKey and names are in upper case; Importer::take must look up
  // with the same key form.
  std::map<std::string, std::string> names;  // catalogue number -> name
  bool list = false;
  bool help = false;
  bool version = false;
  std::vector<std::string> files;
};

// Catalogue numbers compare by their digits without leading blanks and
// zeros ("00005", "5" and "    5" are one), the letter form as written.
std::string catalogKey(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && (text[start] == ' ' || text[start] == '0')) ++start;
  // "00005" skips four zeros and leaves "5"; zeros further in stay, so "10050" is unchanged.
  std::string key(text.substr(start));
  // Letters are folded to upper case, so "a0001" and "A0001" give one key.
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  // A number of nothing but zeros or blanks would leave an empty key; "0" stands for it, because
  // take may also use the key as the satellite's name.
  return key.empty() ? "0" : key;
}

// Digits (leading zeros allowed) up to 99999, or the letter form.
bool isCatalogArgument(std::string_view text) {
  if (text.empty()) return false;
  // The letter form is one letter and exactly four digits: "A0001" passes, "A001" does not.
  const bool letterForm = (text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z');
  if (letterForm && text.size() != 5) return false;
  for (std::size_t k = letterForm ? 1 : 0; k < text.size(); ++k)
    if (text[k] < '0' || text[k] > '9') return false;
  // The length counts after leading zeros are gone: "0025544" passes as "25544", while "100000"
  // keeps six digits and fails.
  return catalogKey(text).size() <= 5;
}

std::string upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// False, with the message written, on a wrong command line.
bool parseArguments(const std::vector<std::string>& args, Arguments& a, std::ostream& err) {
  // Turns false at "--"; from then on each argument is a file, even one that begins with a dash.
  bool options = true;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& arg = args[k];
    if (options && arg == "--") {
      options = false;
    } else if (options && (arg == "--help" || arg == "-h")) {
      a.help = true;
    } else if (options && arg == "--version") {
      a.version = true;
    } else if (options && arg == "--list") {
      a.list = true;
    } else if (options && (arg == "--name" || arg.rfind("--name=", 0) == 0)) {
      std::string value;
      if (arg == "--name") {
        if (k + 1 == args.size()) {
          err << kProgram << ": --name braucht KATNR=NAME\n";
          return false;
        }
        // Taking the value moves k on, so the loop does not see it again as a file; the check
        // above keeps the index in range.
        value = args[++k];
      } else {
        // 7 is the length of "--name=".
        value = arg.substr(7);
      }
      // The first "=" divides the value: "5=A=B" gives the number "5" and the name "A=B". Without
      // one, the whole value counts as the number and the name is empty, which is left to the name
      // check below.
      const std::size_t eq = value.find('=');
      const std::string catalog = eq == std::string::npos ? value : value.substr(0, eq);
      const std::string name = eq == std::string::npos ? "" : value.substr(eq + 1);
      if (!isCatalogArgument(catalog)) {
        err << kProgram << ": --name " << value << ": keine Katalognummer vor dem \"=\"\n";
        return false;
      }
      if (!orbit::IsOwnSatelliteName(name)) {
        err << kProgram << ": --name " << value
            << ": der Name muss 1-8 Buchstaben, Ziffern oder _ haben\n";
        return false;
      }
      // emplace does not overwrite, so a second entry for the same key is an error even if written
      // differently: "5=A" and "00005=B" clash.
      if (!a.names.emplace(catalogKey(catalog), upper(name)).second) {
        err << kProgram << ": --name " << catalog << " ist doppelt angegeben\n";
        return false;
      }
    } else if (options && arg.size() > 1 && arg[0] == '-') {
      err << kProgram << ": unbekannte Option " << arg << "\n";
      return false;
    } else {
      a.files.push_back(arg);
    }
  }
  // --help, --version and --list are each enough without a file.
  if (!a.help && !a.version && !a.list && a.files.empty()) {
    err << kProgram << ": keine Datei angegeben\n";
    return false;
  }
  return true;
}

// One set chosen for a name, and where it came from.
struct Candidate {
  std::string name;
  std::string where;  // "FILE:LINE"
  std::string label;  // the name line, or the catalogue number
  orbit::KeplerElementSet elements;
  std::string twoLines;  // the set's two lines, for NAME.TLE
};

// Works in a fixed order: ReadSource for each source, then Store once, then Status. It keeps
// references to the arguments, streams and files, which must outlive it.
class Importer {
 public:
  Importer(const Arguments& a, std::ostream& out, std::ostream& err, platform::Files& files)
      : args_(a), out_(out), err_(err), files_(files) {}

  void ReadSource(const std::string& file, std::istream& in) {
    const std::string shown = file == "-" ? "(Standardeingabe)" : file;
    std::string text;
    if (file == "-") {
      std::ostringstream all;
      // Empty input sets the fail bit of the string stream, but str() still gives an empty text,
      // which is reported below as holding no elements. The same happens to a second "-", since
      // the first has read the input to its end.
      all << in.rdbuf();
      text = all.str();
    } else {
      std::error_code ignored;
      std::ifstream stream(file, std::ios::binary);
      // On some systems a directory opens like a file and fails only on reading, so it is refused
      // here. The error_code overload keeps is_directory from throwing.
      if (!stream || std::filesystem::is_directory(file, ignored)) {
        err_ << kProgram << ": " << shown << ": Datei nicht lesbar\n";
        refused_ = true;
        return;
      }
      std::ostringstream all;
      all << stream.rdbuf();
      text = all.str();
    }
    const orbit::TleReadResult read = orbit::ReadTwoLineElements(text);
    // Faulty sets are reported but do not stop the good sets of the same source from being taken
    // below.
    for (const orbit::TleReadError& e : read.Errors) {
      err_ << kProgram << ": " << shown << ":" << e.Line << ": " << ReadErrorText(e)
           << "; Satz übergangen\n";
      refused_ = true;
    }
    // An empty or foreign file (a failed download) must not pass unseen.
    if (read.Sets.empty() && read.Errors.empty()) {
      err_ << kProgram << ": " << shown << ": keine Zwei-Zeilen-Elemente darin\n";
      refused_ = true;
    }
    for (const orbit::TwoLineElementSet& set : read.Sets) take(shown, set);
  }

  // Writes every chosen set: its two lines first, then the element file
  // whole, then its name in satname.dat, so the register never names a
  // file that is not there, and an element file left old by a failure is
  // computed with the own model (its epoch is not the new lines').
  void Store() {
    // order_ keeps the order in which names first appeared, whereas the map would sort them. at()
    // finds each name because take adds it to both together.
    for (const std::string& name : order_) {
      const Candidate& c = chosen_.at(name);
      const std::string file = name + ".DAT";
      // A nonzero code ends the work on this name alone: the later steps are skipped and the loop
      // goes on with the next name.
      int code = satellite::StoreTwoLineFile(files_, file, c.twoLines);
      if (code) {
        err_ << kProgram << ": " << satellite::TwoLineFileName(file)
             << ": nicht geschrieben: " << codeText(code) << "\n";
        refused_ = true;
        continue;
      }
      code = satellite::StoreElementSetFile(files_, file, c.elements);
      if (code) {
        err_ << kProgram << ": " << file << ": nicht geschrieben: " << codeText(code) << "\n";
        refused_ = true;
        continue;
      }
      code = satellite::RegisterSatelliteNameOnce(files_, name);
      if (code) {
        err_ << kProgram << ": " << satellite::kSatelliteNameFile << ": " << name
             << " nicht eingetragen: " << codeText(code) << "\n";
        refused_ = true;
        continue;
      }
      // Counts a set only after all three steps have succeeded; one that failed at the register is
      // not counted, although its two files are written.
      ++stored_;
      out_ << file << " <- " << c.label << ", Epoche "
           << FormatUtc(EpochUnixSeconds(c.elements.Epoch)) << " UTC\n";
    }
    // take fills usedNames_ while sources are read, so an unused --name can be told only now,
    // after the last source.
    for (const auto& [catalog, name] : args_.names) {
      if (usedNames_.count(catalog) == 0) {
        err_ << kProgram << ": --name " << catalog << "=" << name
             << ": kein Satz mit dieser Katalognummer gelesen\n";
        refused_ = true;
      }
    }
  }

  bool HasSets() const { return !order_.empty(); }

  int Status() const {
    // Having stored nothing outranks the refusals. Three sets stored and one skipped give
    // kExitSomeRefused; three stored without any message give kExitDone.
    if (stored_ == 0) return kExitNothingDone;
    return refused_ ? kExitSomeRefused : kExitDone;
  }

 private:
  // Converts one set, gives it a name and enters it in chosen_, or settles the conflict if the
  // name is already taken. Nothing is written to disk here.
  void take(const std::string& shown, const orbit::TwoLineElementSet& set) {
    const std::string where = shown + ":" + std::to_string(set.FirstLine);
    Candidate c;
    c.where = where;
    orbit::TleRefusal refusal;
    if (!orbit::ToKeplerElementSet(set, c.elements, refusal)) {
      err_ << kProgram << ": " << where << ": " << RefusalText(refusal) << "; Satz übergangen\n";
      refused_ = true;
      return;
    }
    const std::string key = catalogKey(set.CatalogNumber);
    // A name from --name goes before the set's own name line.
    const auto given = args_.names.find(key);
    if (given != args_.names.end()) {
      c.name = given->second;
      usedNames_.insert(key);
    } else {
      c.name = orbit::OwnSatelliteNameFrom(set.Name);
      // No usable name line: the key serves as the name, so catalogue number "00005" becomes "5".
      if (c.name.empty()) c.name = key;
    }
    c.label = set.Name.empty() ? "Katalognummer " + set.CatalogNumber : set.Name;
    c.twoLines = orbit::TwoLineText(set);

    const auto known = chosen_.find(c.name);
    // The first set for a name goes into order_ and chosen_ together; Store relies on both holding
    // the same names.
    if (known == chosen_.end()) {
      order_.push_back(c.name);
      chosen_.emplace(c.name, c);
      return;
    }
    // Two sets for one name: the newer epoch wins, a tie goes to the later.
    Candidate& old = known->second;
    const double epoch = EpochUnixSeconds(c.elements.Epoch);
    const double oldEpoch = EpochUnixSeconds(old.elements.Epoch);
    // With >= an equal epoch also counts as newer, and c is always the one read later, which is
    // how a tie goes to the later set.
    const bool newer = epoch >= oldEpoch;
    // kept and dropped refer to c and to the entry in the map, so the message must be written
    // before that entry is overwritten at the end.
    const Candidate& kept = newer ? c : old;
    const Candidate& dropped = newer ? old : c;
    err_ << kProgram << ": " << c.name << ": zwei Sätze für einen Namen (" << old.where << " und "
         << c.where << "); "
         << (epoch == oldEpoch ? "bei derselben Epoche gilt der spätere von " : "der von ")
         << kept.where << (epoch == oldEpoch ? ", Epoche " : " mit der neueren Epoche ")
         << FormatUtc(EpochUnixSeconds(kept.elements.Epoch))
         << (epoch == oldEpoch ? ", " : " gilt, ") << dropped.where << " wird übergangen\n";
    // A dropped duplicate counts as a refusal, so the exit status is not kExitDone even if
    // everything else is stored.
    refused_ = true;
    // Only the map entry changes; the name keeps its first place in order_.
    if (newer) old = c;
  }

  const Arguments& args_;
  std::ostream& out_;
  std::ostream& err_;
  platform::Files& files_;
  std::vector<std::string> order_;
  std::map<std::string, Candidate> chosen_;
  std::set<std::string> usedNames_;
  int stored_ = 0;
  // Set by every reported problem and never cleared, so one fault in any source still shows in
  // Status.
  bool refused_ = false;
};

// The own satellites with epoch, age and model; false when satname.dat
// cannot be read.
bool listOwnSatellites(std::ostream& out, std::ostream& err, platform::Files& files,
                       int64_t nowSeconds, bool simpleModel) {
  std::vector<std::string> names;
  const int code = satellite::ReadSatelliteNames(files, names);
  // Code 2 is DOS's "file not found": a directory without satname.dat simply has no own satellites
  // yet, which is no failure.
  if (code == 2 || (code == 0 && names.empty())) {
    out << "Noch keine eigenen Satelliten programmiert\n";
    return true;
  }
  if (code) {
    err << kProgram << ": " << satellite::kSatelliteNameFile << ": " << codeText(code) << "\n";
    return false;
  }
  char header[64];
  // The widths match the rows below: 8+2 for the name, 19+2 for the date, 14 for the age, then
  // four places that hold the age mark and two blanks.
  std::snprintf(header, sizeof header, "%-10s%-21s%14s    %s\n", "Name", "Epoche (UTC)",
                "Alter (Tage)", "Modell");
  out << header;
  bool marked = false;
  for (const std::string& cpName : names) {
    // The register holds code page 437. The UTF-8 form is for the terminal; files are opened with
    // the original bytes.
    const std::string name = platform::CpToUtf8(cpName);
    char column[16];
    std::snprintf(column, sizeof column, "%-8s  ", name.c_str());
    out << column;
    // Only a name the menus could have made can open a file: satname.dat
    // must not point anywhere but the current directory.
    if (!orbit::IsOwnSatelliteName(cpName)) {
      out << "(ungültiger Name, keine Datei gelesen)\n";
      continue;
    }
    std::string bytes;
    const int read = platform::ReadWholeFile(files, cpName + ".DAT", bytes);
    orbit::KeplerElementSet e;
    // A missing file (code 2) gets its own text, and the list goes on with the next satellite.
    if (read == 2) {
      out << "(keine Elementdatei " << name << ".DAT)\n";
      continue;
    }
    // The bytes are unpacked only after a successful read. If unpacking fails, read is 0 and no
    // error text is added.
    if (read || !orbit::UnpackElementSet(bytes, e)) {
      out << "(Elementdatei unlesbar" << (read ? ": " + codeText(read) : std::string()) << ")\n";
      continue;
    }
    const double epochSeconds = EpochUnixSeconds(e.Epoch);
    // An epoch in the future gives a negative age, which is never marked as old. 864000 seconds
    // give 10.0 days: old at 15.5 revolutions a day, not at 2.
    const double age = (static_cast<double>(nowSeconds) - epochSeconds) / 86400.0;
    char line[64];
    std::snprintf(line, sizeof line, "%s  %14.1f", FormatUtc(epochSeconds).c_str(), age);
    const bool old = age > ageLimitDays(e.MeanMotion);
    marked = marked || old;
    const orbit::SatelliteModel model =
        satellite::ChooseOrbitModel(files, cpName + ".DAT", e, cpName, simpleModel);
    // Having chosen SGP4 does not mean it can compute the present moment, so it is tried once for
    // now and just its error is kept. Other models are not tried.
    const orbit::Sgp4Error now =
        model.UsesSgp4() ? satellite::ViewAt(model, 0, 0, static_cast<double>(nowSeconds)).sgp4Error
                         : orbit::Sgp4Error::kNone;
    // Both forms of the mark are two characters wide, which keeps the model column aligned.
    out << line << (old ? " *" : "  ") << "  " << ModelText(model, now) << "\n";
  }
  if (marked)
    out << "* veraltet: älter als 7 Tage (mittlere Bewegung über 11 Umläufe/Tag) bzw. 30 Tage\n";
  return true;
}

}  // namespace

double EpochUnixSeconds(double epoch) {
  // For 126314.175, yy is 126, the year 2026, and day is 314.175, which is 10 November at 04:12.
  // Three-digit values of yy carry the years from 2000 on.
  const double yy = std::trunc(epoch / 1000);
  const double day = epoch - yy * 1000;
  const int64_t jan1 = platform::DaysFromCivil(1900 + static_cast<int>(yy), 1, 1);
  // Day 1.0 is midnight of 1 January, hence the minus 1.
  return (static_cast<double>(jan1) + day - 1) * 86400.0;
}

std::string FormatUtc(double unixSeconds) {
  // Rounding before the split lets a carry reach minutes, hours and date, so a second never shows
  // as 60.
  const programs::CivilMoment c = programs::CivilOf(std::llround(unixSeconds));
  char text[96];
  // A secondOfDay of 15123 gives 4 hours, 252 % 60 = 12 minutes and 3 seconds: "04:12:03". The
  // casts make the arguments fit %lld whatever the field's integer type is.
  std::snprintf(text, sizeof text, "%02d.%02d.%04d %02lld:%02lld:%02lld", c.day, c.month, c.year,
                static_cast<long long>(c.secondOfDay / 3600),
                static_cast<long long>(c.secondOfDay / 60 % 60),
                static_cast<long long>(c.secondOfDay % 60));
  return text;
}

int RunTleProgram(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err, platform::Files& files, int64_t nowSeconds, bool simpleModel) {
  Arguments a;
  if (!parseArguments(args, a, err)) {
    err << "Hilfe: " << kProgram << " --help\n";
    return kExitNothingDone;
  }
  // Help and version are answered before any source is read or the directory is locked.
  if (const auto answered = programs::AnswerHelpOrVersion(kProgram, kUsage, a.help, a.version, out))
    return *answered;
  int status = kExitDone;
  if (!a.files.empty()) {
    Importer importer(a, out, err, files);
    // Sources are read before the lock is taken, so waiting for standard input does not keep other
    // programs out of the directory.
    for (const std::string& file : a.files) importer.ReadSource(file, in);
    // One writer at a time in the directory: wellwerk, an ADIF import and
    // another wellwerk-tle take the same lock, and satname.dat is appended.
    platform::FileLock lock;
    int code = 0;
    // Without a set there is nothing to write and no lock is needed; Store still runs then, to
    // report each --name that matched nothing.
    if (importer.HasSets() && (code = programs::LockDataDirectory(lock, files)) != 0) {
      err << kProgram << ": "
          << (code == platform::kLockViolation
                  ? "das Datenverzeichnis ist belegt (wellwerk, wellwerk-adif import oder ein "
                    "anderes wellwerk-tle läuft)"
                  : std::string(programs::kDataDirectoryLockFile) +
                        " lässt sich nicht sperren: " + codeText(code))
          << "; nichts übernommen\n";
      return kExitNothingDone;
    }
    // Must stay inside this block, while the lock object is in scope.
    importer.Store();
    status = importer.Status();
  }
  // A failed listing means nothing done when it was the sole task, but a partial result after an
  // import.
  if (a.list && !listOwnSatellites(out, err, files, nowSeconds, simpleModel))
    status = a.files.empty() ? kExitNothingDone : kExitSomeRefused;
  return status;
}

}  // namespace tle
