/*
 * Lists a satellite's positions over time, either over several days to the printer or a file, or
 * for the rest of one day on the screen. Both ways step ctx.UtcHours forward, let ComputePosition
 * refresh ctx.Orbit and format what it left there. For the printed list PrintDialog fills a
 * ListSettings that PrintLoop, PrintHeader and PrintLine share, and a false return ends the run
 * once the error has been shown. Time and day are used as running counters, so they do not keep
 * their starting values.
 */
#include "satellite/orbit_lists.h"

#include <cmath>

#include "platform/cp437.h"
#include "platform/key_codes.h"
#include "satellite/tracking_screen.h"
#include "shell/data_files.h"
#include "shell/file_error.h"
#include "shell/input_fields.h"
#include "shell/screen.h"

namespace satellite {
namespace {

using platform::key::kEnter;
using platform::key::kEsc;
using shell::Program;

constexpr char kLineEnd[] = "\r\n";
constexpr char kDoubleWidth = 14;  // SO: double-width print on the common dot-matrix printers
constexpr std::size_t kMaxLineLength = 78;
constexpr uint8_t kColumnMark = 221;  // '▌' between the day list's columns

// The name must match exactly, capitals included; under another spelling the satellite is listed
// like one without a mode schedule.
bool isOscar13(const SatelliteContext& ctx) {
  return ctx.SatelliteName == "OSCAR13";
}
bool isOscar10(const SatelliteContext& ctx) {
  return ctx.SatelliteName == "OSCAR10";
}

void waitForEnter(Program& p) {
  while (shell::ReadWholeKey(p).code != kEnter) {
  }
}

// The answer as the list settings keep it, 'J' or 'N'; the keys are echoed
// at the cursor when asked.
uint8_t readYesNo(Program& p, bool echo) {
  const auto shown = echo ? shell::YesNoEcho::AtCursor : shell::YesNoEcho::Silent;
  return shell::ReadYesNo(p, shown) ? 'J' : 'N';
}

// FormatPadded of |x| with its first character replaced by the sign text.
std::string signedPadded(double x, int width, const char* negative, const char* positive,
                         double elevation) {
  // The sign overwrites a character instead of being added, so the column keeps its width. It
  // follows the unrounded value: -0.2 still gets the minus. A null sign text leaves the first
  // character as it is.
  std::string text = FormatPadded(std::fabs(x), width, false, elevation);
  const char* sign = x < 0 ? negative : positive;
  if (sign != nullptr) text[0] = sign[0];
  return text;
}

// Only spaces are cut. A field of nothing but spaces becomes empty, which RefusedListFileName then
// turns down.
std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::string dateText(const Program& p) {
  return DateText(p.CurrentDay, p.CurrentMonth, p.CurrentYearSince1900);
}

// A file error ends the run: the window, then false.
bool reportIo(Program& p, int code) {
  return shell::CheckIo(p, code);
}

int writePrinter(Program& p, std::string_view bytes) {
  return p.machine.LinePrinter().Write(bytes);
}

// A line into the list file and onto the screen, which scrolls.
int writeFileLine(Program& p, ListSettings& list, std::string_view line) {
  // The line appears on the screen even when the file write failed; the caller gets the code and
  // reports it.
  const int code = list.File->WriteLine(line);
  shell::Write(p, line);
  shell::Write(p, kLineEnd);
  return code;
}

// Asks for the list file's name until one is taken; then creates the file.
bool openListFile(Program& p, ListSettings& list) {
  std::string refusal;
  for (;;) {
    shell::ClearScreen(p);
    shell::DrawFrame(p);
    if (!refusal.empty()) shell::WriteCentered(p, refusal, 12);
    shell::WriteCentered(p, "Gewünschten Dateinamen mit Endung eingeben "_cp, 9);
    std::string name = trimmed(shell::UpperGerman(shell::ReadTextField(p, 16)));
    // Cut before the check, so the name that is tested is the very name that is created.
    if (name.size() > kListFileNameCapacity) name.resize(kListFileNameCapacity);
    refusal = RefusedListFileName(p.machine.Disk(), name);
    if (refusal.empty()) {
      list.ListFileName = name;
      break;
    }
  }
  shell::WriteCentered(p, "Datei " + list.ListFileName + " wird angelegt ", 12);
  // The list settings own the open file; PrintOrbitList closes it after the last line.
  list.File = std::make_unique<platform::TextFile>(p.machine.Disk(), list.ListFileName);
  return reportIo(p, list.File->Rewrite());
}

}  // namespace

std::string RefusedListFileName(const platform::Files& files, std::string_view name) {
  // The search starts at the second character, so "ORBIT.LST" finds its dot at 5 and "ORBIT" finds
  // none. A leading dot is refused by its own test.
  const std::size_t dot = name.find('.', 1);
  if (name.empty() || name[0] == '.' || dot == std::string_view::npos)
    return "Bitte den Namen mit Endung eingeben, z.B. ORBIT.LST";
  // Element files end in .DAT; the program's other files (and links to
  // them) are refused under any spelling too.
  if (shell::IsProgramDataFileOrDatName(files, name))
    return "Datendateien des Programms werden nicht überschrieben !"_cp;
  return {};
}

std::string ListModeText(const SatelliteContext& ctx) {
  if (isOscar13(ctx)) return Oscar13Mode(ctx.Orbit.MaUnits, ctx.Elements);
  return isOscar10(ctx) ? "B   " : "ON  ";
}

// PrintHeader prints kOrbitListColumns above these lines, so a changed width or gap here has to be
// matched in that heading.
std::string OrbitListLine(const SatelliteContext& ctx) {
  const orbit::OrbitState& o = ctx.Orbit;
  const double el = o.Elevation;
  std::string line = FormatClock(ctx.UtcHours, false);
  line += "    ";
  line += FormatPadded(o.Azimuth, 3, false, el);
  line += "     ";
  line += signedPadded(el, 3, "-", "+", el);
  line += "    ";
  line += FormatPadded(o.Squint, 3, true, el);
  line += "     ";
  line += signedPadded(o.SatLatitude, 3, "-", nullptr, el);
  line += "     ";
  line += signedPadded(o.SatLongitude, 4, "-", nullptr, el);
  line += "    ";
  line += FormatPadded(o.BridgeDistance, 5, true, el);
  line += "   ";
  line += FormatPadded(o.MaUnits, 3, false, el);
  line += "   ";
  line += ListModeText(ctx);
  line += "   ";
  line += FormatPadded(o.OrbitNumber, 5, false, el);
  if (line.size() > kMaxLineLength) line.resize(kMaxLineLength);
  return line;
}

bool PrintDialog(Program& p, SatelliteContext& /*ctx*/, ListSettings& list) {
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  shell::InverseColors(p);
  shell::WriteCentered(p, "* Druckroutine für Satellitendaten *"_cp, 4);
  shell::NormalColors(p);
  shell::WriteCentered(p, "Bitte Drucker einschalten !!", 24);
  list.StepMinutes =
      shell::ReadAcceptedNumber(p, "Eingabe Zeitintervall in min zum Drucken...: ", 8, 3,
                                [](double v) { return v > 0 && v < 121; });
  const double today = p.CurrentDay;
  // The lower limit is the current day, so the end test in PrintLoop holds from the first day on.
  list.LastDay = static_cast<int16_t>(std::trunc(
      shell::ReadAcceptedNumber(p, "Eingabe bis zu welchem Tag des lfd Monats..: ", 10, 2,
                                [today](double v) { return shell::WholePartIn(v, today, 31); })));
  shell::WriteCentered(p, "Ausdruck nur hörbaren Teil des Orbits J/N..: "_cp, 12);
  list.AudibleOnly = readYesNo(p, true) == 'J';
  shell::WriteCentered(p, "Druckausgabe in Datei umleiten  J/N........: ", 14);
  list.ToFile = readYesNo(p, false) == 'J';
  if (!list.ToFile) {
    // Only RETURN goes on from here; ESC can stop the list once it is running.
    shell::WriteCentered(p, " Wenn Drucker fertig RETURN  ", 24);
    waitForEnter(p);
    return true;
  }
  return openListFile(p, list);
}

bool PrintHeader(Program& p, SatelliteContext& ctx, ListSettings& list) {
  const std::string& weekday = ctx.Texts.WeekdayText;
  if (!list.ToFile) {
    std::string first(1, kDoubleWidth);
    first += "       " + ctx.SatelliteName + " ORBIT-Tracking " + kLineEnd;
    if (!reportIo(p, writePrinter(p, first))) return false;
    std::string rest = kLineEnd;
    // Double width lasts for one line on such printers, so the date line asks for it again and the
    // column heading below prints at normal width.
    rest += kDoubleWidth;
    rest += "   " + weekday + " den " + dateText(p) + "  QTH: " + ctx.Site.ActiveLocator;
    rest += kLineEnd;
    rest += kLineEnd;
    rest += kOrbitListColumns;
    rest += kLineEnd;
    return reportIo(p, writePrinter(p, rest));
  }
  std::string title = "  " + ctx.SatelliteName + "-Daten fuer " + weekday + " den " + dateText(p) +
                      " von QQ0QQ  QTH: " + ctx.Site.ActiveLocator;
  if (title.size() > kMaxLineLength) title.resize(kMaxLineLength);
  // The empty text in the middle makes the blank line between title and column heading.
  for (std::string_view line :
       {std::string_view(title), std::string_view(), std::string_view(kOrbitListColumns)})
    if (!reportIo(p, writeFileLine(p, list, line))) return false;
  return true;
}

bool PrintLine(Program& p, SatelliteContext& ctx, ListSettings& list) {
  // A wait of 0 only looks whether a key is there, so the list does not stall. ESC returns true
  // because it is no error; PrintLoop ends when it sees the key in ListKey.
  if (p.machine.KeyPressedWithin(0)) {
    list.ListKey = shell::ReadWholeKey(p).code;
    if (list.ListKey == kEsc) return true;
  }
  const std::string line = OrbitListLine(ctx);
  const int code = !list.ToFile ? writePrinter(p, line + kLineEnd) : writeFileLine(p, list, line);
  return reportIo(p, code);
}

bool PrintLoop(Program& p, SatelliteContext& ctx, ListSettings& list) {
  const bool audibleOnly = list.AudibleOnly;
  // The day is tested after each step. With LastDay 14, midnight of the 14th raises CurrentDay to
  // 15 and the loop ends.
  do {
    // Counts passes, not printed lines, so it also rises when a moment below the horizon is left
    // out. Midnight sets it to 0, and the next pass, being 1 again, prepares the orbit for the new
    // date and prints a fresh header.
    ++list.LinesThisDay;
    if (list.LinesThisDay == 1) {
      PrepareOrbit(p, ctx);
      ComputePosition(p, ctx);
      if (!PrintHeader(p, ctx, list)) return false;
    }
    // The moment just computed decides whether it is printed and how far
    // the next step goes.
    const double elevation = ctx.Orbit.Elevation;
    // The limit lies a little below the horizon: a moment at -1.5 degrees is still printed, one at
    // -2 is not.
    if (!audibleOnly || elevation > -2) {
      if (!PrintLine(p, ctx, list)) return false;
    }
    // A list into a file scrolls on the screen: the report is a line of it.
    ReportModelFault(p, ctx, list.ToFile);
    ctx.UtcHours += list.StepMinutes / 60;
    // Far below the horizon three steps at once.
    if (audibleOnly && elevation < -15) ctx.UtcHours += 2 * list.StepMinutes / 60;
    // This is the position the next pass prints. After midnight it is replaced, because the first
    // pass of a day computes its own.
    ComputePosition(p, ctx);
    // Exactly 24 still belongs to the old day: with a 60-minute interval from 0, the pass at 24 is
    // made and 25 starts the new day. The part beyond midnight is dropped, and each further day
    // begins at 0.
    if (ctx.UtcHours > 24) {
      list.LinesThisDay = 0;
      ++p.CurrentDay;
      ctx.UtcHours = 0;
      int code = 0;
      if (!list.ToFile) {
        code =
            writePrinter(p, std::string("    Negative Elevation = Satellit unter dem Horizont.") +
                                kLineEnd + kLineEnd + kLineEnd + kLineEnd);
      } else {
        code = list.File->Write(std::string(kLineEnd) + kLineEnd);
        shell::Write(p, kLineEnd);
      }
      if (!reportIo(p, code)) return false;
    }
  } while (list.LastDay >= p.CurrentDay && list.ListKey != kEsc);
  return true;
}

void PrintOrbitList(Program& p, SatelliteContext& ctx) {
  ListSettings list;
  // Any value but ESC will do; it keeps PrintLoop from ending after its first pass.
  list.ListKey = '0';
  ctx.TrackingMode = kOrbitListMode;
  bool done = PrintDialog(p, ctx, list);
  if (done) {
    shell::ClearScreen(p);
    if (!list.ToFile) {
      shell::DrawFrame(p);
      shell::WriteCentered(p, "Druckroutine läuft. Bitte Geduld "_cp, 10);
      shell::WriteCentered(p, "Drucken abbrechen mit ESC", 14);
    }
    // From here a false result means that an error window has been shown, so the closing steps
    // below add no second report.
    done = PrintLoop(p, ctx, list);
  }
  if (!list.ToFile) {
    // The printer gets its job now; an error already shown ends it quietly.
    const int closed = p.machine.LinePrinter().Close();
    if (done) shell::CheckIo(p, closed);
  } else if (done) {
    // Writes can still fail when the file is closed, so success is announced only after that.
    if (shell::CheckIo(p, list.File->Close())) {
      shell::ClearScreen(p);
      shell::DrawFrame(p);
      shell::WriteCentered(p, "Druckausgabe in File " + list.ListFileName + " geschrieben ", 10);
      p.machine.Delay(1500);
    }
  }
  // Whatever happened, the menu loop must not print again.
  ctx.TrackingMode = kLeaveTracking;
}

void DayList(Program& p, SatelliteContext& ctx) {
  ctx.ProgramOption = kDayListOption;
  shell::DrawFrame(p);
  shell::ShowDateTimeHeader(p);
  shell::DrawHeaderDividers(p);
  shell::InverseColors(p);
  shell::WriteCentered(p, "* " + ctx.SatelliteName + " Tagesliste auf dem Monitor *", 2);
  shell::NormalColors(p);
  EnterDate(p, ctx);
  EnterTime(p, ctx);
  const double step =
      shell::ReadAcceptedNumber(p, "In welchem Zeitintervall auflisten (1-60 m)........:", 17, 2,
                                [](double v) { return shell::WholePartIn(v, 1, 60); });
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  // Needs the date and time just entered, and must come before the first ComputePosition.
  PrepareOrbit(p, ctx);
  shell::HideCursor(p);
  const std::string title = "Liste der Hörbarkeitszeiten bis 23.59 UTC für "_cp +
                            ctx.SatelliteName + " am " + dateText(p);
  // Row 2 holds the column heading. The row is raised before each entry, so entries fill rows 3 to
  // 22: 20 in a column, 40 on a page.
  int row = 2;
  int column = 4;
  while (ctx.UtcHours < 24) {
    // Title and heading are written on every pass, which also brings them back after a page has
    // been cleared.
    shell::LowVideo(p);
    shell::WriteCentered(p, title, 1);
    shell::SetDisplayIntensity(p);
    shell::WriteCentered(p, "Bitte Geduld es wird gerechnet", 24);
    shell::WriteAt(p, 4, 2,
                   " UTC   MA   Mode  Richtg Elev Orbit *  UTC   MA   Mode  Richtg Elev Orbit");
    ComputePosition(p, ctx);
    const orbit::OrbitState& o = ctx.Orbit;
    // Taken before the clock moves on, because the entry below belongs to the moment just
    // computed. ctx.Orbit likewise stays unchanged until the next ComputePosition.
    const std::string utc = FormatClock(ctx.UtcHours, false);
    // Well below the horizon the search hurries. With a 10-minute interval it moves 20 minutes in
    // all; with 4 minutes it moves 4 + 8 + 4 = 16. Intervals under 5 get the extra push because
    // their steps are so short.
    if (o.Elevation < -5) {
      ctx.UtcHours += step / 60;
      if (step < 5) ctx.UtcHours += 2 * step / 60;
    }
    ctx.UtcHours += step / 60;
    if (o.Elevation > -1) {
      ++row;
      const std::string mode = isOscar13(ctx)   ? Oscar13Mode(o.MaUnits, ctx.Elements)
                               : isOscar10(ctx) ? "B  "
                                                : "ON";
      // Whole numbers: a value that rounds to 0 shows as 0, never as -0.
      auto rounded = [&o](double x) { return FormatPadded(x, 0, false, o.Elevation); };
      shell::WriteAt(p, column, row, utc);
      shell::WriteAt(p, column + 7, row, rounded(o.MaUnits));
      shell::WriteAt(p, column + 14, row, mode);
      shell::WriteAt(p, column + 19, row, rounded(o.Azimuth));
      shell::WriteAt(p, column + 25, row, rounded(o.Elevation));
      shell::WriteAt(p, column + 30, row, rounded(o.OrbitNumber));
      // The divider is drawn only beside left-hand entries, at column 40, just before the
      // right-hand column at 42.
      if (column == 4)
        shell::WriteAt(p, column + 36, row, std::string(1, static_cast<char>(kColumnMark)));
    }
    ReportModelFault(p, ctx);
    // A full left column continues on the right of the same page; a full right one waits for
    // RETURN before the page is cleared, so no entry vanishes unread.
    if (row > 21) {
      row = 2;
      if (column == 4) {
        column = 42;
      } else {
        shell::WriteCentered(p, "Nächste Seite bitte mit RETURN"_cp, 24);
        waitForEnter(p);
        column = 4;
        shell::ClearScreen(p);
        shell::DrawFrame(p);
      }
    }
  }
  shell::WriteCentered(p, "Zurück ins Satellitenmenü mit RETURN"_cp, 24);
  // Holds the last page, which may be partly filled or empty, until the operator has read it.
  waitForEnter(p);
  shell::LowVideo(p);
  shell::RestoreCursor(p);
}

}  // namespace satellite
