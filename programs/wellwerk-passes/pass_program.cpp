/*
 * Turns a command line into a list of satellite passes over one station, as a table or as CSV.
 * RunPassesProgram checks the arguments, fixes the time span and the locator, and drives one
 * PassRun: Choose picks the satellites, Compute searches each one's passes and collects rows and
 * notes, Write sorts and prints them. Messages about satellites go to the error stream as they
 * arise, while the list is written only after the last satellite is done. A satellite that fails
 * is passed over and the rest go on; the exit status tells whether everything, a part or nothing
 * was computed.
 */
#include "programs/wellwerk-passes/pass_program.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>

#include "orbit/earth_frame.h"
#include "orbit/pass_finder.h"
#include "orbit/sun_position.h"
#include "orbit/two_line_elements.h"
#include "platform/cp437.h"
#include "programs/common/command_line.h"
#include "programs/common/station_locator.h"
#include "programs/wellwerk-passes/pass_models.h"
#include "satellite/built_in_satellites.h"
#include "satellite/element_store.h"
#include "satellite/orbit_model.h"
#include "shell/file_error_text.h"
#include "shell/own_qth_file.h"

namespace passes {
namespace {

using programs::Fixed;
using programs::FormatIsoUtc;
using programs::UpperAscii;

constexpr char kProgram[] = "wellwerk-passes";

// The limits and defaults in this text are typed in by hand; a change to the constants below or to
// the defaults in Arguments must be made here too.
constexpr char kUsage[] =
    "Aufruf: wellwerk-passes [--sat NAME]... [--from \"JJJJ-MM-TT hh:mm\"]\n"
    "                        [--hours N | --days N] [--min-el GRAD] [--locator LOC]\n"
    "                        [--visible] [--csv]\n"
    "\n"
    "Die nächsten Durchgänge der Satelliten über der eigenen Station (Locator aus\n"
    "QTH.dat; im Datenverzeichnis der Station aufrufen): je Durchgang Aufgang (AOS)\n"
    "mit Richtung, höchster Punkt mit Richtung und Elevation, Untergang (LOS) mit\n"
    "Richtung, Dauer, Bahnmodell und Alter der Elemente, nach AOS geordnet. Alle\n"
    "Zeiten UTC, Elevation geometrisch (ohne Refraktion).\n"
    "\n"
    "Gerechnet wird wie auf der Verfolgungsseite von wellwerk: ein eigener Satellit\n"
    "mit NAME.TLE derselben Epoche wie NAME.DAT mit SGP4, alle anderen und die\n"
    "eingebauten mit dem eigenen Modell; WELLWERK_MODEL=simple rechnet alle mit dem\n"
    "eigenen Modell.\n"
    "\n"
    "  --sat NAME       nur dieser Satellit (Name wie bei wellwerk-tle --list oder\n"
    "                   ein eingebauter, z. B. OSCAR13), mehrfach möglich;\n"
    "                   ohne: alle eigenen und die eingebauten mit Elementdatei\n"
    "  --from ZEIT      Beginn \"JJJJ-MM-TT hh:mm\" (UTC, 1900-2099); ohne: jetzt\n"
    "  --hours N        Zeitraum in Stunden, 1-8784 (ohne: 24)\n"
    "  --days N         Zeitraum in Tagen, 1-366\n"
    "  --min-el GRAD    kleinste Elevation, -90 bis 90 (ohne: 0)\n"
    "  --locator LOC    andere Station als die aus QTH.dat (z. B. JO31NF)\n"
    "  --visible        ob der Satellit im höchsten Punkt sichtbar ist: von der\n"
    "                   Sonne beschienen, die Sonne bei der Station unter -6°\n"
    "  --csv            kommagetrennt mit Kopfzeile, für andere Programme\n"
    "  --help           diese Hilfe\n"
    "  --version        Programmversion\n"
    "\n"
    "Ende mit 0: alles gerechnet; 1: Satelliten übergangen oder nicht ganz\n"
    "gerechnet (Meldungen auf der Fehlerausgabe); 2: nichts gerechnet.\n";

// The same span as kMaxDays: 366 * 24 = 8784.
constexpr int kMaxHours = 8784;  // a leap year
constexpr int kMaxDays = 366;
// The two years bound --from and also the whole span, which is checked once its end is known.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2099;
constexpr double kTwilightDeg = -6.0;  // civil twilight: the sky dark enough

// What the command line asked for. The optional fields keep "not given" apart from a value, so
// that the start can fall back to the clock and --hours with --days can be refused; an empty
// locator means the one from QTH.dat.
struct Arguments {
  std::vector<std::string> satellites;
  std::optional<double> from;
  std::optional<int> hours;
  std::optional<int> days;
  double minElevation = 0;
  std::string locator;
  bool visible = false;
  bool csv = false;
  bool help = false;
  bool version = false;
};

// Returns false so that the parser can report and give up in one statement.
bool usageError(std::ostream& err, const std::string& message) {
  err << kProgram << ": " << message << "\n";
  return false;
}

// False, with the message written, on a wrong command line.
bool parseArguments(const std::vector<std::string>& args, Arguments& a, std::ostream& err) {
  // The first list holds the options without a value, the second those that need one. A new option
  // must be entered here and also handled in the loop below.
  programs::OptionReader reader(args, {"--help", "-h", "--version", "--visible", "--csv"},
                                {"--sat", "--from", "--hours", "--days", "--min-el", "--locator"});
  while (const auto next = reader.Next()) {
    if (!next->error.empty()) return usageError(err, next->error);
    const std::string& option = next->name;
    // Points at the switch to set; null means the option is one of those with a value.
    bool* flag = option == "--help" || option == "-h" ? &a.help
                 : option == "--version"              ? &a.version
                 : option == "--visible"              ? &a.visible
                 : option == "--csv"                  ? &a.csv
                                                      : nullptr;
    if (flag) {
      if (next->value) return usageError(err, option + " nimmt keinen Wert");
      *flag = true;
      continue;
    }
    // Read without a test: this relies on the reader having reported a missing value as an error
    // above.
    const std::string& v = *next->value;
    if (option == "--sat") {
      if (v.empty()) return usageError(err, "--sat braucht einen Namen");
      // Names add up over repeated --sat; with the other options the last one given holds.
      a.satellites.push_back(v);
    } else if (option == "--from") {
      a.from = programs::ParseUtcMinute(v, kFirstYear, kLastYear);
      if (!a.from)
        return usageError(
            err, "--from \"" + v + "\": kein gültiger Zeitpunkt \"JJJJ-MM-TT hh:mm\" (UTC, Jahr " +
                     std::to_string(kFirstYear) + "-" + std::to_string(kLastYear) + ")");
    } else if (option == "--hours" || option == "--days") {
      // Both options share the check and differ only in their upper limit and in the field they
      // fill.
      const bool hours = option == "--hours";
      const int most = hours ? kMaxHours : kMaxDays;
      const auto n = programs::WholeNumber(v, 1, most);
      if (!n)
        return usageError(
            err, option + " " + v + ": ganze Zahl von 1 bis " + std::to_string(most) + " erwartet");
      (hours ? a.hours : a.days) = *n;
    } else if (option == "--min-el") {
      const auto degrees = programs::RealNumber(v);
      if (!degrees || *degrees < -90 || *degrees > 90)
        return usageError(err, "--min-el " + v + ": Elevation in Grad von -90 bis 90 erwartet");
      a.minElevation = *degrees;
    } else {
      // Only --locator is left for this branch, so a further option with a value needs its own
      // branch before it.
      if (!shell::IsValidWorldLocator(v))
        return usageError(err, "--locator " + v +
                                   ": kein Locator (zwei Buchstaben A-R, zwei Ziffern, zwei "
                                   "Buchstaben A-X, z. B. JO31NF)");
      a.locator = UpperAscii(v);
    }
  }
  // Tested after the loop, so the order of the two options does not matter.
  if (a.hours && a.days) return usageError(err, "--hours und --days zugleich angegeben");
  return true;
}

// One satellite the run may compute.
struct Candidate {
  std::string name;  // CP437, as registered or built in
  std::string file;  // its element file
  bool builtIn = false;
};

std::string shown(std::string_view cp437) {
  return platform::CpToUtf8(cp437);
}

// One line of the output. ageDays is the time from the element set's epoch to the AOS and turns
// negative for a pass before the epoch.
struct Row {
  std::string satellite;  // UTF-8
  orbit::Pass pass;
  ModelKind model = ModelKind::kOwn;
  double ageDays = 0;
  bool visible = false;
};

// Right-aligned (or left-aligned) in `width` characters; the text is UTF-8.
std::string cell(const std::string& text, std::size_t width, bool rightAligned) {
  // Counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are left out, so "ä" with
  // its two bytes takes one place and the columns stay in line.
  std::size_t characters = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
  // Longer text is returned whole, not cut; that line then moves to the right.
  if (characters >= width) return text;
  const std::string pad(width - characters, ' ');
  return rightAligned ? pad + text : text + pad;
}

std::string modelName(ModelKind kind) {
  return kind == ModelKind::kSgp4 ? "SGP4" : "eigen";
}

// "2027-05-03" and "14:18:27" of seconds since 1970, rounded to the second.
std::string dateOf(double t) {
  // The three helpers cut by fixed positions: the date in 0-9, a separator at 10, the time of day
  // in 11-18. They depend on FormatIsoUtc keeping that layout.
  return FormatIsoUtc(t).substr(0, 10);
}
std::string timeOf(double t) {
  return FormatIsoUtc(t).substr(11, 8);
}
std::string minuteOf(double t) {
  // Seconds are dropped, not rounded: 14:18:59 shows as 14:18.
  const std::string iso = FormatIsoUtc(t);
  return iso.substr(0, 10) + " " + iso.substr(11, 5);
}

int64_t durationSeconds(const orbit::Pass& p) {
  // Each end is rounded before subtracting, so that the duration fits the printed times: 100.4 to
  // 200.6 prints as 100 and 201 and lasts 101 s, where rounding the difference would give 100.
  return std::llround(p.los.time) - std::llround(p.aos.time);
}

// Whether the satellite can be seen by eye at the moment of a look: lit
// by the sun (outside the earth's cylindrical shadow) while the sun stands
// below civil twilight at the station.
bool visibleAt(const orbit::Topocentre& station, const orbit::PassLook& look, double t) {
  const double jd = orbit::JulianDateFromUnix(t);
  // One sidereal time serves both directions of the change between inertial and earth-fixed axes
  // below, so sun and satellite are compared for the same moment.
  const double gmst = orbit::GreenwichMeanSiderealTime(jd);
  const orbit::SunPlace sun = orbit::SunAt(jd);
  // The sun is given as direction and distance; the look from the station needs it as a position.
  const orbit::Vec3 sunInertial{sun.direction.x * sun.distanceKm, sun.direction.y * sun.distanceKm,
                                sun.direction.z * sun.distanceKm};
  const double sunElevation =
      orbit::LookAt(station.station, orbit::InertialToEarthFixed(sunInertial, gmst)).elevationDeg;
  // Exactly -6 degrees still counts as too bright. Leaving here also saves the shadow test.
  if (sunElevation >= kTwilightDeg) return false;
  // The satellite where the look puts it: east, north and up of the station.
  constexpr double kDegree = 3.14159265358979323846 / 180.0;
  // Splits the look into a unit vector: azimuth 90 at elevation 0 gives east 1, north 0, up 0.
  const double ce = std::cos(look.elevationDeg * kDegree);
  const double east = ce * std::sin(look.azimuthDeg * kDegree);
  const double north = ce * std::cos(look.azimuthDeg * kDegree);
  const double up = std::sin(look.elevationDeg * kDegree);
  // Rotates east, north and up into earth-fixed axes by the station's latitude and longitude. At
  // latitude 0, longitude 0 it reduces to x = up, y = east, z = north.
  const orbit::Vec3 direction{-station.sinLon * east - station.sinLat * station.cosLon * north +
                                  station.cosLat * station.cosLon * up,
                              station.cosLon * east - station.sinLat * station.sinLon * north +
                                  station.cosLat * station.sinLon * up,
                              station.cosLat * north + station.sinLat * up};
  // The station's position plus the slant range along that direction is the satellite's place.
  const orbit::Vec3 earthFixed{station.position.x + look.rangeKm * direction.x,
                               station.position.y + look.rangeKm * direction.y,
                               station.position.z + look.rangeKm * direction.z};
  // Back to inertial axes, because the sun's direction is given in them.
  return orbit::SunlitAt(orbit::EarthFixedToInertial(earthFixed, gmst), sun.direction);
}

// One run over the chosen satellites. Choose comes first, then Compute for each candidate, then
// Write once; rows, notes and the skipped mark build up in between. The arguments, the error
// stream and the files are held by reference and must outlive the object.
class PassRun {
 public:
  PassRun(const Arguments& a, std::ostream& err, platform::Files& files, double from, double to,
          std::string locator, bool simpleModel)
      : a_(a),
        err_(err),
        files_(files),
        from_(from),
        to_(to),
        locator_(std::move(locator)),
        simple_(simpleModel) {}

  // The satellites asked for, in the order of satname.dat, then the
  // built-in ones.
  std::vector<Candidate> Choose() {
    std::vector<Candidate> all;
    std::vector<std::string> names;
    const int code = satellite::ReadSatelliteNames(files_, names);
    // Code 2 means there is no such file: a station without own satellites, not an error. Any
    // other code is reported, and the built-in satellites are still offered.
    if (code && code != 2) {
      skip(std::string(satellite::kSatelliteNameFile) +
           " nicht lesbar: " + shell::FileErrorLine(code) + "; nur die eingebauten Satelliten");
    }
    all.reserve(names.size() + satellite::kBuiltInSatellites.size());
    // Own satellites go in before the built-in ones, so that on equal names the own one is found
    // first and wins.
    for (const std::string& name : names) all.push_back({name, name + ".DAT", false});
    for (const satellite::BuiltInSatellite& s : satellite::kBuiltInSatellites)
      all.push_back({s.name, s.computeFile, true});
    std::vector<Candidate> chosen;
    // Compares without regard to ASCII case, so a name differing only in that is not computed
    // twice.
    const auto taken = [&](const Candidate& c) {
      return std::any_of(chosen.begin(), chosen.end(), [&](const Candidate& k) {
        return UpperAscii(k.name) == UpperAscii(c.name);
      });
    };
    if (a_.satellites.empty()) {
      // Own satellites stay in even without an element file; Compute then reports them as skipped.
      for (const Candidate& c : all) {
        // A built-in satellite without an element file was never entered.
        if (c.builtIn && !fileExists(c.file)) continue;
        if (!taken(c)) chosen.push_back(c);
      }
      return chosen;
    }
    // Here the order is that of the --sat options. An unknown name is reported and the others are
    // still computed.
    for (const std::string& wanted : a_.satellites) {
      const auto match = std::find_if(all.begin(), all.end(), [&](const Candidate& c) {
        // The stored name is CP437, so it is converted before it is compared with the text of the
        // command line.
        return UpperAscii(shown(c.name)) == UpperAscii(wanted);
      });
      if (match == all.end()) {
        skip("--sat " + wanted +
             ": kein solcher Satellit (eigene zeigt wellwerk-tle --list; eingebaut sind " +
             builtInNames() + ")");
      } else if (!taken(*match)) {
        chosen.push_back(*match);
      }
    }
    return chosen;
  }

  // The passes of one satellite into rows and notes; false when it was
  // skipped.
  bool Compute(const Candidate& c) {
    const std::string name = shown(c.name);
    // satname.dat names a file only the way the menus could have made it.
    if (!c.builtIn && !orbit::IsOwnSatelliteName(c.name)) {
      skip(name + ": ungültiger Name in " + std::string(satellite::kSatelliteNameFile) +
           ", keine Datei gelesen");
      return false;
    }
    std::string bytes;
    // As in Choose, 2 stands for a missing file and gets its own advice; other codes are read
    // errors.
    const int code = platform::ReadWholeFile(files_, c.file, bytes);
    orbit::KeplerElementSet elements;
    if (code == 2) {
      skip(name + ": keine Elementdatei " + shown(c.file) + " (Elemente mit wellwerk-tle oder im " +
           "Satellitenmenü eingeben)");
      return false;
    }
    if (code) {
      skip(name + ": Elementdatei " + shown(c.file) +
           " nicht lesbar: " + shell::FileErrorLine(code));
      return false;
    }
    if (!orbit::UnpackElementSet(bytes, elements)) {
      skip(name + ": Elementdatei " + shown(c.file) + " unvollständig (" +
           std::to_string(bytes.size()) + " statt " + std::to_string(orbit::kElementFileSize) +
           " Bytes)");
      return false;
    }
    // A file of the right size can still hold nonsense, so each field must be finite and in its
    // accepted range before a model gets it. The first bad field ends the check and is named.
    for (int field = orbit::kFirstElementField; field <= orbit::kLastElementField; ++field) {
      const double value = orbit::ElementField(elements, field);
      if (!std::isfinite(value) || !orbit::AcceptsElementValue(field, value, false)) {
        skip(name + ": Elementdatei " + shown(c.file) + " enthält keinen gültigen Satz (Feld " +
             std::to_string(field) + ": " + Fixed(value, 8) + ")");
        return false;
      }
    }
    const ModelChoice choice = ChooseModel(files_, c.name, c.file, elements, c.builtIn, simple_);
    // Falling back to the own model is told to the user but does not go through skip(), so it
    // leaves the exit status alone.
    if (!choice.note.empty())
      err_ << kProgram << ": " << name << ": " << choice.note
           << "; gerechnet mit dem eigenen Modell\n";
    // Not const: LookAt keeps state between calls. The search below and the rounding after it use
    // this same object.
    PassModel model(choice, elements, c.name, locator_);
    orbit::PassSearch search;
    search.from = from_;
    search.to = to_;
    search.minElevationDeg = a_.minElevation;
    search.orbit = model.Bounds();
    const orbit::PassList list =
        orbit::FindPasses([&model](double t) { return model.LookAt(t); }, search);
    // A copy, since the list is const and the points are rounded below.
    for (orbit::Pass p : list.passes) {
      // The table gives whole seconds, and the directions at them.
      const auto atSecond = [&model](orbit::PassPoint& point) {
        // Time first, then the look at the rounded time: an AOS at 100.4 becomes 100 with the
        // direction at 100. If the model gives no look there, the rounded time stays with the
        // directions from the search.
        point.time = static_cast<double>(std::llround(point.time));
        const orbit::PassLook look = model.LookAt(point.time);
        if (look.valid) point = {point.time, look.azimuthDeg, look.elevationDeg};
      };
      // A pass cut off by the span has no real rise or set there; that point stays as the search
      // gave it.
      if (!p.startsAtFrom) atSecond(p.aos);
      if (!p.endsAtTo) atSecond(p.los);
      atSecond(p.highest);
      // Taken after the rounding, from the printed AOS: one 216000 s after the epoch gives 2.5
      // days.
      Row row{name, p, model.Kind(), (p.aos.time - model.EpochUnix()) / 86400.0, false};
      // Judged at the highest point alone; a satellite may enter or leave the shadow during the
      // same pass.
      if (a_.visible)
        row.visible = visibleAt(model.Station(), model.LookAt(p.highest.time), p.highest.time);
      rows_.push_back(row);
    }
    const std::string limit = Fixed(a_.minElevation, 2) + "°";
    switch (list.outcome) {
      case orbit::PassOutcome::kNeverRises:
        // Never rising and never setting are valid answers, so they become notes and not skips.
        notes_.push_back(name + ": kommt im Zeitraum nicht über " + limit + " Elevation");
        break;
      case orbit::PassOutcome::kNeverSets:
        notes_.push_back(name + ": bleibt den ganzen Zeitraum über " + limit + " Elevation");
        break;
      case orbit::PassOutcome::kModelFailed:
        // The passes found before the failure stay in the rows. The satellite counts as computed,
        // but skip() makes the run end with the status for partial results.
        skip(name + ": " +
             (model.Kind() == ModelKind::kSgp4
                  ? "SGP4 gibt ab " + FormatIsoUtc(list.failedAt) +
                        " keine Bahn mehr (der Satellit ist verglüht, oder der Satz taugt nicht "
                        "so weit von seiner Epoche)"
                  : "das eigene Modell gibt ab " + FormatIsoUtc(list.failedAt) +
                        " keine Bahn mehr") +
             "; Durchgänge nur bis dahin");
        break;
      case orbit::PassOutcome::kPasses:
        break;
    }
    return true;
  }

  void Write(std::ostream& out) {
    // Stable, because passes already running at the start can share one AOS time; they then keep
    // the order in which the satellites were chosen.
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const Row& x, const Row& y) { return x.pass.aos.time < y.pass.aos.time; });
    if (a_.csv) {
      writeCsv(out);
      // With CSV the notes go to the error stream, so that the output holds nothing but the
      // heading and the rows.
      for (const std::string& note : notes_) err_ << kProgram << ": " << note << "\n";
    } else {
      writeTable(out);
    }
  }

  bool Skipped() const { return skipped_; }

 private:
  // Besides writing the message, this sets the mark that RunPassesProgram later turns into the
  // exit status.
  void skip(const std::string& message) {
    err_ << kProgram << ": " << message << "\n";
    skipped_ = true;
  }

  bool fileExists(const std::string& file) {
    std::string ignored;
    // Only code 2 counts as absent. A file that is there but unreadable passes as present, so that
    // Compute can report it.
    return platform::ReadWholeFile(files_, file, ignored) != 2;
  }

  static std::string builtInNames() {
    std::string names;
    for (const satellite::BuiltInSatellite& s : satellite::kBuiltInSatellites)
      names += (names.empty() ? "" : ", ") + std::string(s.name);
    return names;
  }

  void writeCsv(std::ostream& out) const {
    // The heading and the fields written in the loop must keep the same order; the last column
    // depends on --visible in both places.
    out << "Satellit,AOS,AOS_Az,Max,Max_Az,Max_El,LOS,LOS_Az,Dauer_s,Modell,Alter_d"
        << (a_.visible ? ",Sichtbar" : "") << "\n";
    for (const Row& r : rows_) {
      const orbit::Pass& p = r.pass;
      out << r.satellite << "," << FormatIsoUtc(p.aos.time) << "," << Fixed(p.aos.azimuthDeg, 2)
          << "," << FormatIsoUtc(p.highest.time) << "," << Fixed(p.highest.azimuthDeg, 2) << ","
          << Fixed(p.highest.elevationDeg, 2) << "," << FormatIsoUtc(p.los.time) << ","
          << Fixed(p.los.azimuthDeg, 2) << "," << durationSeconds(p) << "," << modelName(r.model)
          << "," << Fixed(r.ageDays, 2);
      if (a_.visible) out << "," << (r.visible ? "ja" : "nein");
      out << "\n";
    }
  }

  void writeTable(std::ostream& out) const {
    out << "Durchgänge über " << locator_ << " von " << minuteOf(from_) << " bis " << minuteOf(to_)
        << " UTC, ab " << Fixed(a_.minElevation, 2) << "° Elevation\n";
    struct Column {
      const char* head;
      const char* unit;
      std::size_t width;
      bool right;
    };
    // AOS and LOS are 9 wide for 8 characters of time and a possible asterisk. The cells of each
    // row below must follow this order, since line() takes width and alignment by index.
    std::vector<Column> columns = {
        {"Satellit", "", 8, false},  {"Datum", "", 10, false}, {"AOS", "UTC", 9, false},
        {"Az", "Grad", 6, true},     {"Max", "UTC", 8, false}, {"Az", "Grad", 6, true},
        {"El", "Grad", 5, true},     {"LOS", "UTC", 9, false}, {"Az", "Grad", 6, true},
        {"Dauer", "min:s", 8, true}, {"Modell", "", 6, false}, {"Alter", "Tage", 6, true},
    };
    // Must go with the extra cell under the same condition below; a cell without its column would
    // be read past the end of the vector.
    if (a_.visible) columns.push_back({"Sichtbar", "", 8, false});
    const auto line = [&](const std::vector<std::string>& cells) {
      std::string text;
      for (std::size_t k = 0; k < cells.size(); ++k)
        text += (k ? "  " : "") + cell(cells[k], columns[k].width, columns[k].right);
      while (!text.empty() && text.back() == ' ') text.pop_back();
      out << text << "\n";
    };
    std::vector<std::string> heads;
    std::vector<std::string> units;
    for (const Column& c : columns) {
      heads.push_back(c.head);
      units.push_back(c.unit);
    }
    line(heads);
    line(units);
    bool marked = false;
    for (const Row& r : rows_) {
      const orbit::Pass& p = r.pass;
      const int64_t seconds = durationSeconds(p);
      char length[32];
      // Minutes are not carried into hours: 754 s is 12:34 and 3725 s is 62:05.
      std::snprintf(length, sizeof length, "%lld:%02lld", static_cast<long long>(seconds / 60),
                    static_cast<long long>(seconds % 60));
      // Remembers whether an asterisk was printed, so that its explanation appears only when
      // needed.
      marked = marked || p.startsAtFrom || p.endsAtTo;
      std::vector<std::string> cells = {r.satellite,
                                        dateOf(p.aos.time),
                                        timeOf(p.aos.time) + (p.startsAtFrom ? "*" : ""),
                                        Fixed(p.aos.azimuthDeg, 1),
                                        timeOf(p.highest.time),
                                        Fixed(p.highest.azimuthDeg, 1),
                                        Fixed(p.highest.elevationDeg, 1),
                                        timeOf(p.los.time) + (p.endsAtTo ? "*" : ""),
                                        Fixed(p.los.azimuthDeg, 1),
                                        length,
                                        modelName(r.model),
                                        Fixed(r.ageDays, 1)};
      if (a_.visible) cells.push_back(r.visible ? "ja" : "nein");
      line(cells);
    }
    // Can happen although satellites were computed; the notes below may then say why.
    if (rows_.empty()) out << "Keine Durchgänge im Zeitraum.\n";
    if (marked)
      out << "* AOS am Beginn des Zeitraums: der Durchgang lief schon; LOS am Ende des "
             "Zeitraums: er dauert an\n";
    for (const std::string& note : notes_) out << note << "\n";
  }

  const Arguments& a_;
  std::ostream& err_;
  platform::Files& files_;
  const double from_;
  const double to_;
  const std::string locator_;
  const bool simple_;
  std::vector<Row> rows_;
  std::vector<std::string> notes_;
  // Once set it stays set for the run.
  bool skipped_ = false;
};

}  // namespace

// Failures before Write leave the output stream untouched, so a caller reading it gets either a
// list or nothing.
int RunPassesProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     platform::Files& files, double nowSeconds, const char* modelSetting) {
  Arguments a;
  // Runs before help is answered, so a wrong option beside --help still ends as a usage error.
  if (!parseArguments(args, a, err)) {
    err << "Hilfe: " << kProgram << " --help\n";
    return kExitNothingDone;
  }
  if (const auto answered = programs::AnswerHelpOrVersion(kProgram, kUsage, a.help, a.version, out))
    return *answered;
  // The clock is cut to the whole second, in keeping with the whole seconds of the output.
  const double from = a.from ? *a.from : std::floor(nowSeconds);
  // At most one of the two is set here, as the parser refuses both together; 3 days become 72
  // hours.
  const double hours = a.days ? *a.days * 24.0 : a.hours ? *a.hours : 24.0;
  const double to = from + hours * 3600.0;
  // The span may end exactly at the first moment of the year after kLastYear, but not later.
  if (to > programs::UnixFromCivil(kLastYear + 1, 1, 1, 0, 0)) {
    err << kProgram << ": der Zeitraum reicht über das Jahr " << kLastYear << " hinaus\n";
    return kExitNothingDone;
  }
  if (from < programs::UnixFromCivil(kFirstYear, 1, 1, 0, 0)) {
    err << kProgram << ": der Beginn liegt vor dem Jahr " << kFirstYear << "\n";
    return kExitNothingDone;
  }
  std::string locator = a.locator;
  // With --locator given, QTH.dat is not read at all.
  if (locator.empty() && !programs::ReadStationLocator(files, kProgram, locator, err))
    return kExitNothingDone;

  PassRun run(a, err, files, from, to, locator, satellite::SimpleModelRequested(modelSetting));
  const std::vector<Candidate> chosen = run.Choose();
  int computed = 0;
  for (const Candidate& c : chosen)
    if (run.Compute(c)) ++computed;
  // Unknown or faulty satellites have already been reported one by one; the further message is for
  // a run without --sat that found nothing to compute.
  if (computed == 0) {
    if (chosen.empty() && a.satellites.empty())
      err << kProgram << ": keine Satelliten mit Elementdatei im aktuellen Verzeichnis "
          << "(eigene mit wellwerk-tle anlegen)\n";
    return kExitNothingDone;
  }
  run.Write(out);
  // Flushed before the test, because a full disk or closed pipe may show only when the buffer is
  // written out.
  out.flush();
  if (!out) {
    err << kProgram << ": die Tabelle konnte nicht ausgegeben werden\n";
    return kExitNothingDone;
  }
  // Reached with at least one satellite computed, so what is left to tell is whether any message
  // went through skip().
  return run.Skipped() ? kExitSomeSkipped : kExitDone;
}

}  // namespace passes
