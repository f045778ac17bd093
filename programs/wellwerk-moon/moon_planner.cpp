/*
 * Computes the moon's direction, distance, Doppler shift and path loss for one station, or the
 * hours when two stations see it together, and prints them as a table or as CSV. RunMoonProgram
 * parses the arguments, fixes the period, reads the station's own locator and calls ownTable or
 * dxTable. The latter takes its list of windows from CommonMoonWindows and then prints the steps
 * that lie inside. Moments are Unix seconds in UTC held as double, and angles are degrees. Tables
 * go to one stream and error messages to another, so CSV output stays clear of messages.
 */
#include "programs/wellwerk-moon/moon_planner.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string_view>

#include "moon/moon_distance.h"
#include "moon/moon_formulas.h"
#include "programs/common/command_line.h"
#include "programs/common/station_locator.h"
#include "shell/own_qth_file.h"

namespace moon_planner {
namespace {

using programs::Fixed;
using programs::FormatIsoUtc;
using programs::RealNumber;
using programs::UnixFromCivil;
using programs::UpperAscii;
using programs::WholeNumber;

constexpr char kProgram[] = "wellwerk-moon";

// The limits and defaults in this text are typed out by hand; they repeat the constants below and
// the initial values in Arguments and have to be changed along with them.
constexpr char kUsage[] =
    "Aufruf: wellwerk-moon [--dx LOCATOR] [--from \"JJJJ-MM-TT hh:mm\"] [--hours N]\n"
    "                      [--step MIN] [--band MHZ]... [--min-el GRAD] [--csv]\n"
    "\n"
    "EME-Planung für die eigene Station (Locator aus QTH.dat im aktuellen\n"
    "Verzeichnis; im Datenverzeichnis der Station aufrufen). Alle Zeiten UTC.\n"
    "\n"
    "Ohne --dx: je Schritt Richtung und Elevation des Mondes (wie die EME-Seiten\n"
    "von wellwerk), Entfernung, Radialgeschwindigkeit (positiv: der Mond entfernt\n"
    "sich), Dopplerverschiebung des eigenen Echos und Freiraumdämpfung des Weges\n"
    "über den Mond je Band.\n"
    "Mit --dx: die gemeinsamen Mondfenster (beide Elevationen mindestens --min-el)\n"
    "mit Beginn, Ende und Dauer, und je Schritt darin Richtung und Elevation beider\n"
    "Stationen und die Dopplerverschiebung des Signals der Gegenstation je Band.\n"
    "\n"
    "  --dx LOCATOR     Locator der Gegenstation (z. B. FN42KL)\n"
    "  --from ZEIT      Beginn \"JJJJ-MM-TT hh:mm\" (UTC, 1900-2099); ohne: jetzt\n"
    "  --hours N        Zeitraum in Stunden, 1-8784 (ohne: 24)\n"
    "  --step MIN       Schrittweite in Minuten, 1-1440 (ohne: 10)\n"
    "  --band MHZ       Frequenz in MHz, mehrfach möglich (ohne: 144, 432, 1296)\n"
    "  --min-el GRAD    kleinste Elevation der Fenster, -90 bis 90 (ohne: 0)\n"
    "  --csv            kommagetrennt mit Kopfzeile, für andere Programme\n"
    "  --help           diese Hilfe\n"
    "  --version        Programmversion\n"
    "\n"
    "Ende mit 0: Tabelle ausgegeben (auch ohne gemeinsames Fenster);\n"
    "2: nichts ausgegeben (falscher Aufruf, QTH.dat fehlt oder ist unlesbar).\n";

// 366 days of 24 hours. The largest step below, 1440 minutes, is one day.
constexpr int kMaxHours = 8784;  // a leap year
constexpr int kMaxStep = 1440;
constexpr double kMaxBandMhz = 1e6;
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2099;
// Spacing of the samples in the search for windows. It does not depend on --step: the search goes
// minute by minute even when the table advances by a day.
constexpr double kScanSeconds = 60;

// The initial values are the defaults of the command line. An empty dx selects the table for the
// own station alone, and a missing from means the current minute.
struct Arguments {
  std::string dx;
  std::optional<double> from;
  int hours = 24;
  int step = 10;
  // Starts empty because each --band appends to it; defaults placed here would stay in front of
  // the bands the user asked for.
  std::vector<double> bands;
  double minElevation = 0;
  bool csv = false;
  bool help = false;
  bool version = false;
};

// The band as its column heads name it: 144, 1296, 144.1.
std::string bandName(double mhz) {
  char text[32];
  // The g format drops trailing zeros, and ten significant digits keep the largest permitted band,
  // 1000000, out of exponent notation.
  std::snprintf(text, sizeof text, "%.10g", mhz);
  return text;
}

// Returns false so that parseArguments can write the message and fail in one statement.
bool usageError(std::ostream& err, const std::string& message) {
  err << kProgram << ": " << message << "\n";
  return false;
}

// False, with the message written, on a wrong command line.
bool parseArguments(const std::vector<std::string>& args, Arguments& a, std::ostream& err) {
  // The first list holds options that stand alone, the second those that take a value. A new
  // option goes into the matching list and also needs a branch below.
  programs::OptionReader reader(args, {"--help", "-h", "--version", "--csv"},
                                {"--dx", "--from", "--hours", "--step", "--band", "--min-el"});
  while (const auto next = reader.Next()) {
    if (!next->error.empty()) return usageError(err, next->error);
    const std::string& option = next->name;
    if (option == "--help" || option == "-h") {
      a.help = true;
      continue;
    }
    if (option == "--version") {
      a.version = true;
      continue;
    }
    if (option == "--csv") {
      a.csv = true;
      continue;
    }
    // Options without a value have left through continue above, so what arrives here comes from
    // the second list and carries one.
    const std::string& v = *next->value;
    if (option == "--dx") {
      if (!shell::IsValidWorldLocator(v))
        return usageError(err, "--dx " + v +
                                   ": kein Locator (zwei Buchstaben A-R, zwei Ziffern, zwei "
                                   "Buchstaben A-X, z. B. FN42KL)");
      // Stored in capitals after the check, so the headings, the messages and the calculation use
      // the same form.
      a.dx = UpperAscii(v);
    } else if (option == "--from") {
      a.from = programs::ParseUtcMinute(v, kFirstYear, kLastYear);
      if (!a.from)
        return usageError(
            err, "--from \"" + v + "\": kein gültiger Zeitpunkt \"JJJJ-MM-TT hh:mm\" (UTC, Jahr " +
                     std::to_string(kFirstYear) + "-" + std::to_string(kLastYear) + ")");
    } else if (option == "--hours") {
      const auto n = WholeNumber(v, 1, kMaxHours);
      if (!n)
        return usageError(err, "--hours " + v + ": ganze Zahl von 1 bis " +
                                   std::to_string(kMaxHours) + " erwartet");
      a.hours = *n;
    } else if (option == "--step") {
      const auto n = WholeNumber(v, 1, kMaxStep);
      if (!n)
        return usageError(err, "--step " + v + ": ganze Zahl von 1 bis " +
                                   std::to_string(kMaxStep) + " Minuten erwartet");
      a.step = *n;
    } else if (option == "--band") {
      const auto mhz = RealNumber(v);
      if (!mhz || *mhz <= 0 || *mhz > kMaxBandMhz)
        return usageError(err, "--band " + v + ": Frequenz in MHz erwartet (größer 0 bis 1000000)");
      a.bands.push_back(*mhz);
    } else {
      // The last branch tests no name: it is --min-el because the other options with a value are
      // handled above. An option added to the reader without a branch of its own would be read as
      // an elevation.
      const auto degrees = RealNumber(v);
      if (!degrees || *degrees < -90 || *degrees > 90)
        return usageError(err, "--min-el " + v + ": Elevation in Grad von -90 bis 90 erwartet");
      a.minElevation = *degrees;
    }
  }
  // The defaults apply only when no band was given: "--band 50" yields one band, not four.
  if (a.bands.empty()) a.bands = {144, 432, 1296};
  return true;
}

// Right-aligned in `width` characters; the text is UTF-8.
std::string right(const std::string& text, std::size_t width) {
  // Counts characters, not bytes, by skipping UTF-8 continuation bytes, whose top two bits are 10.
  // "Dämpfung 144" has 13 bytes but 12 characters, so a width of 15 puts three blanks before it. A
  // text wider than the field is returned uncut.
  std::size_t characters = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
  return characters >= width ? text : std::string(width - characters, ' ') + text;
}

// "2027-05-03 14:18", to the nearest minute.
std::string formatMinute(double unixSeconds) {
  // Rounds before splitting into date and time, so the carry reaches hour and day: 23:59:40
  // becomes 00:00 of the next day.
  const programs::CivilMoment c = programs::CivilOf(std::llround(unixSeconds / 60) * 60);
  char text[64];
  // Example: second 51480 of the day gives 51480 / 3600 = 14 hours and 51480 / 60 = 858, of which
  // 858 % 60 = 18 are the minutes, so 14:18.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02lld:%02lld", c.year, c.month, c.day,
                static_cast<long long>(c.secondOfDay / 3600),
                static_cast<long long>(c.secondOfDay / 60 % 60));
  return text;
}

// The moon as the EME screens compute it for a place and UTC moment.
moon::MoonPosition screenPosition(const orbit::GroundStation& station, double unixSeconds) {
  // Rounds to the whole second and splits the moment into a day number and decimal hours: 14:18
  // becomes 51480 / 3600 = 14.3.
  const programs::CivilMoment c = programs::CivilOf(std::llround(unixSeconds));
  const double utHours = static_cast<double>(c.secondOfDay) / 3600.0;
  return moon::ComputeMoonPosition(moon::DayNumber1900(c.day, c.month, c.year), utHours,
                                   station.latitudeDeg, station.longitudeDeg);
}

// Both stations reach a minimum exactly when the lower of the two does: 12 and 3 degrees give 3,
// which fails a minimum of 5.
double commonElevation(const orbit::GroundStation& own, const orbit::GroundStation& dx,
                       double unixSeconds) {
  return std::min(moon::TopocentricMoonLook(own, unixSeconds).elevationDeg,
                  moon::TopocentricMoonLook(dx, unixSeconds).elevationDeg);
}

// The moments of the table: from `from` every step minutes up to `to`.
std::vector<double> steps(double from, double to, int stepMinutes) {
  // Includes both ends when the step divides the period: 24 hours at 10 minutes give 145 moments.
  // With 7 minutes, one hour gives 9, the last at minute 56. The step has to be positive, or the
  // loop would not end.
  std::vector<double> moments;
  for (int64_t k = 0;; ++k) {
    // Multiplied anew from the start rather than added up, so rounding errors do not pile up over
    // a long period.
    const double t = from + static_cast<double>(k) * stepMinutes * 60.0;
    if (t > to) break;
    moments.push_back(t);
  }
  return moments;
}

std::string windowCondition(const Arguments& a) {
  return "Elevation beider Stationen mindestens " + Fixed(a.minElevation, 2) + "°";
}

// Prints a row for every step, also while the moon is below the horizon; --min-el has no effect
// here.
void ownTable(const Arguments& a, const std::string& ownLocator, double from, double to,
              std::ostream& out) {
  const orbit::GroundStation own = moon::LocatorStation(ownLocator);
  if (a.csv) {
    // The rows below must keep this column order, with the Doppler values of all bands before the
    // losses.
    out << "UTC,Az,El,Entfernung_km,Radialgeschw_m_s";
    for (double band : a.bands) out << ",Doppler_" << bandName(band) << "_Hz";
    for (double band : a.bands) out << ",Daempfung_" << bandName(band) << "_dB";
    out << "\n";
  } else {
    out << "Mond für " << ownLocator << ", ab " << formatMinute(from) << " UTC, " << a.hours
        << " h, alle " << a.step << " min\n";
    // The spacing matches the widths in the rows: 16 characters for the time, then 8, 8, 12 and
    // 10, then 14 for each Doppler value and 15 for each loss. Change them together.
    out << "UTC                   Az      El  Entfernung  Radialg.";
    for (double band : a.bands) out << right("Doppler " + bandName(band), 14);
    for (double band : a.bands) out << right("Dämpfung " + bandName(band), 15);
    out << "\n                    Grad    Grad          km       m/s";
    for (std::size_t k = 0; k < a.bands.size(); ++k) out << right("Hz", 14);
    for (std::size_t k = 0; k < a.bands.size(); ++k) out << right("dB", 15);
    out << "\n";
  }
  for (double t : steps(from, to, a.step)) {
    // The direction comes from the calculation of the EME screens so that both show the same
    // figures; distance and radial velocity come from a separate one in the next line.
    const moon::MoonPosition seen = screenPosition(own, t);
    const moon::MoonRange range = moon::TopocentricMoonRange(own, t);
    // Collected first, because the loop yields both values band by band while the row prints the
    // Doppler values before the losses.
    std::vector<std::string> doppler;
    std::vector<std::string> loss;
    for (double band : a.bands) {
      // The echo returns to the station that sent it, so its own rate is passed for both legs;
      // dxTable passes two different rates.
      doppler.push_back(Fixed(moon::MoonDopplerHz(range.rangeRateMs, range.rangeRateMs, band), 0));
      loss.push_back(Fixed(moon::MoonPathLossDb(range.distanceKm, band), 2));
    }
    if (a.csv) {
      out << FormatIsoUtc(t) << "," << Fixed(seen.Azimuth, 2) << "," << Fixed(seen.Elevation, 2)
          << "," << Fixed(range.distanceKm, 3) << "," << Fixed(range.rangeRateMs, 2);
      for (const std::string& d : doppler) out << "," << d;
      for (const std::string& l : loss) out << "," << l;
    } else {
      out << formatMinute(t) << right(Fixed(seen.Azimuth, 2), 8)
          << right(Fixed(seen.Elevation, 2), 8) << right(Fixed(range.distanceKm, 3), 12)
          << right(Fixed(range.rangeRateMs, 2), 10);
      for (const std::string& d : doppler) out << right(d, 14);
      for (const std::string& l : loss) out << right(l, 15);
    }
    out << "\n";
  }
}

// Prints the list of windows, in text form only, and then the steps inside them. Without a window
// the text form ends with a sentence, while CSV still has its header line.
void dxTable(const Arguments& a, const std::string& ownLocator, double from, double to,
             std::ostream& out, std::ostream& err) {
  const orbit::GroundStation own = moon::LocatorStation(ownLocator);
  const orbit::GroundStation dx = moon::LocatorStation(a.dx);
  const std::vector<MoonWindow> windows =
      CommonMoonWindows(ownLocator, a.dx, from, to, a.minElevation);
  // Worded to fit into two sentences, after "Es gibt" in the table and after the program name
  // among the messages, hence the small initial and the missing full stop.
  const std::string none = "kein gemeinsames Mondfenster von " + ownLocator + " und " + a.dx +
                           " zwischen " + formatMinute(from) + " und " + formatMinute(to) +
                           " UTC (" + windowCondition(a) + ")";
  if (a.csv) {
    out << "UTC,Az,El,DX_Az,DX_El";
    for (double band : a.bands) out << ",Doppler_" << bandName(band) << "_Hz";
    out << "\n";
    // Goes to the message stream, so a program reading the CSV finds a header without rows and no
    // stray text.
    if (windows.empty()) err << kProgram << ": " << none << "\n";
  } else {
    out << "Gemeinsame Mondfenster von " << ownLocator << " und " << a.dx << ", ab "
        << formatMinute(from) << " UTC, " << a.hours << " h, " << windowCondition(a) << "\n";
    if (windows.empty()) {
      out << "Es gibt " << none << ".\n";
      return;
    }
    out << "Beginn (UTC)      Ende (UTC)         Dauer\n";
    for (const MoonWindow& w : windows) {
      // Rounded to whole minutes before the split, so 5400 seconds become 90 minutes and are shown
      // as 1:30.
      const int64_t minutes = std::llround((w.end - w.start) / 60);
      char length[32];
      std::snprintf(length, sizeof length, "%lld:%02lld", static_cast<long long>(minutes / 60),
                    static_cast<long long>(minutes % 60));
      // A window cut by the period is longer than it shows.
      std::string cut;
      // CommonMoonWindows sets the start to exactly from when the moon is already high enough
      // there, and the end to exactly to when it still is. If both hold, the note reads "(ab
      // Beginn bis Ende des Zeitraums)".
      if (w.start <= from) cut = "ab Beginn";
      if (w.end >= to) cut += cut.empty() ? "bis Ende" : " bis Ende";
      if (!cut.empty()) cut = "  (" + cut + " des Zeitraums)";
      out << formatMinute(w.start) << "  " << formatMinute(w.end) << right(length, 8) << cut
          << "\n";
    }
    // Same widths as in the rows: 16 for the time, 8 for each of the four angles and 14 for each
    // band.
    out << "\nUTC                   Az      El   DX-Az   DX-El";
    for (double band : a.bands) out << right("Doppler " + bandName(band), 14);
    out << "\n                    Grad    Grad    Grad    Grad";
    for (std::size_t k = 0; k < a.bands.size(); ++k) out << right("Hz", 14);
    out << "\n";
  }
  // Together these two decide on the blank line: it needs an earlier row and a step outside just
  // before. For steps inside, outside, inside it precedes the third; a period that begins outside
  // gets none before its first row.
  bool rowsBefore = false;
  bool previousInside = false;
  for (double t : steps(from, to, a.step)) {
    const orbit::LookAngles ownLook = moon::TopocentricMoonLook(own, t);
    const orbit::LookAngles dxLook = moon::TopocentricMoonLook(dx, t);
    // The same condition as in CommonMoonWindows, taken from the angles already at hand for the
    // row.
    const bool inside = std::min(ownLook.elevationDeg, dxLook.elevationDeg) >= a.minElevation;
    // A blank line between two windows.
    if (inside && !a.csv && rowsBefore && !previousInside) out << "\n";
    // Must be set before the continue, or a step outside would be forgotten and the blank line
    // would never appear.
    previousInside = inside;
    if (!inside) continue;
    rowsBefore = true;
    // The rates are worked out only for steps that get a row.
    const double ownRate = moon::TopocentricMoonRange(own, t).rangeRateMs;
    const double dxRate = moon::TopocentricMoonRange(dx, t).rangeRateMs;
    const std::string angles[] = {Fixed(ownLook.azimuthDeg, 2), Fixed(ownLook.elevationDeg, 2),
                                  Fixed(dxLook.azimuthDeg, 2), Fixed(dxLook.elevationDeg, 2)};
    if (a.csv) {
      out << FormatIsoUtc(t);
      for (const std::string& angle : angles) out << "," << angle;
      for (double band : a.bands)
        out << "," << Fixed(moon::MoonDopplerHz(ownRate, dxRate, band), 0);
    } else {
      out << formatMinute(t);
      for (const std::string& angle : angles) out << right(angle, 8);
      for (double band : a.bands)
        out << right(Fixed(moon::MoonDopplerHz(ownRate, dxRate, band), 0), 14);
    }
    out << "\n";
  }
}

}  // namespace

// Samples the lower elevation every minute and, where two neighbouring samples disagree, narrows
// down the moment of change. The windows come out in order of time and do not overlap, and their
// start and end are themselves moments that meet the minimum.
std::vector<MoonWindow> CommonMoonWindows(const std::string& ownLocator,
                                          const std::string& dxLocator, double from, double to,
                                          double minElevation) {
  const orbit::GroundStation own = moon::LocatorStation(ownLocator);
  const orbit::GroundStation dx = moon::LocatorStation(dxLocator);
  const auto above = [&](double t) { return commonElevation(own, dx, t) >= minElevation; };
  // The edge between a moment outside and one inside, to half a second.
  const auto edge = [&](double outside, double inside) {
    // Halves the interval and keeps one end on each side of the change. From 60 seconds it takes
    // seven halvings to reach 0.47. The outside moment may be the later one, hence the absolute
    // value.
    while (std::abs(inside - outside) > 0.5) {
      const double middle = (outside + inside) / 2;
      (above(middle) ? inside : outside) = middle;
    }
    // The inside end is returned, so the reported moment still meets the minimum.
    return inside;
  };
  std::vector<MoonWindow> windows;
  double previous = from;
  bool wasAbove = above(from);
  // A window already open at the start begins at from and has no length yet; the loop moves its
  // end. If from equals to, it stays that way.
  if (wasAbove) windows.push_back({from, from});
  while (previous < to) {
    // Cuts the last step short so that the final sample falls exactly on to. This ends the loop,
    // and dxTable compares the window's end with that value.
    const double t = std::min(previous + kScanSeconds, to);
    const bool isAbove = above(t);
    if (isAbove && !wasAbove) windows.push_back({edge(previous, t), t});
    // The arguments change places because the moment outside is now the later one. A window is
    // there to be closed, since wasAbove becomes true only together with an entry in the list.
    if (!isAbove && wasAbove) windows.back().end = edge(t, previous);
    if (isAbove) windows.back().end = t;
    previous = t;
    wasAbove = isAbove;
  }
  return windows;
}

// The period and the own locator are checked before any table output, so these errors leave out
// empty. The current time is a parameter, which makes a run repeatable for a given moment.
int RunMoonProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   platform::Files& files, double nowSeconds) {
  Arguments a;
  if (!parseArguments(args, a, err)) {
    err << "Hilfe: " << kProgram << " --help\n";
    return kExitNothingDone;
  }
  if (const auto answered = programs::AnswerHelpOrVersion(kProgram, kUsage, a.help, a.version, out))
    return *answered;
  // Cut down to the full minute, so 14:18:42 starts the table at 14:18:00.
  const double from = a.from ? *a.from : std::floor(nowSeconds / 60) * 60;
  const double to = from + a.hours * 3600.0;
  // The period may end exactly at midnight after the last year: 24 hours from 2099-12-31 00:00 are
  // accepted, one hour more is not.
  if (to > UnixFromCivil(kLastYear + 1, 1, 1, 0, 0)) {
    err << kProgram << ": der Zeitraum reicht über das Jahr " << kLastYear << " hinaus\n";
    return kExitNothingDone;
  }
  // A --from was parsed with the same first year, so this concerns a start taken from nowSeconds.
  if (from < UnixFromCivil(kFirstYear, 1, 1, 0, 0)) {
    err << kProgram << ": der Beginn liegt vor dem Jahr " << kFirstYear << "\n";
    return kExitNothingDone;
  }
  std::string ownLocator;
  if (!programs::ReadStationLocator(files, kProgram, ownLocator, err)) return kExitNothingDone;
  if (a.dx.empty()) {
    ownTable(a, ownLocator, from, to, out);
  } else {
    dxTable(a, ownLocator, from, to, out, err);
  }
  // Flushed before the test, because a write error may stay hidden in the buffer until then and
  // the run would end as a success.
  out.flush();
  if (!out) {
    err << kProgram << ": die Tabelle konnte nicht ausgegeben werden\n";
    return kExitNothingDone;
  }
  return kExitDone;
}

}  // namespace moon_planner
