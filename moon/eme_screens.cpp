/*
 * Holds the input and output side of the EME functions: it reads a moment from the operator or the
 * clock into EmeState, and shows computed positions and phases on the screen or the printer. The
 * menu loop calls an input function first, computes, then calls an output function, so the writers
 * here mostly format what they find. ShowMoonScreen is the exception and computes the phase
 * itself. Two counters in EmeState carry the layout between calls: pageLine for the screen list,
 * and firstOutput for the printer header and the Moon screen. The caller must set both to 0 before
 * a new run.
 */
#include "moon/eme_screens.h"

#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/cp437.h"
#include "platform/key_codes.h"
#include "shell/file_error.h"
#include "shell/input_fields.h"
#include "shell/number_format.h"
#include "shell/screen.h"

namespace moon {
namespace {

using shell::Program;

// Sixteen lines from row 7 fill rows 7 to 22, which leaves row 24 free for the prompt.
constexpr int kLinesPerPage = 16;
constexpr int kFirstListRow = 7;
constexpr int kLastInnerColumn = 79;
// For the year, whose only upper bound is its four-digit entry field.
constexpr double kNoLimit = std::numeric_limits<double>::infinity();
// The printer is an Epson: SO widens the rest of the line.
constexpr char kExpandedPrint = 14;
constexpr char kLineEnd[] = "\r\n";

// Rows and prompts (CP437) of day, month, year, hour and minute.
struct MomentPrompts {
  std::array<int, 5> rows;
  std::array<std::string, 5> texts;
};

// Each value is asked again on its row until its whole part is in range;
// both entry screens take the same ranges.
void readMoment(Program& p, EmeState& s, const MomentPrompts& prompts) {
  // These three tables, the prompts and values[] below share one index: day, month, year, hour,
  // minute. A change of order has to be made in all of them.
  static constexpr std::array<int, 5> kLength = {2, 2, 4, 2, 2};
  static constexpr std::array<double, 5> kLowest = {1, 1, 1901, 0, 0};
  static constexpr std::array<double, 5> kHighest = {31, 12, kNoLimit, 23, 59};
  double* const values[] = {&s.day, &s.month, &s.year, &s.hour, &s.minute};
  for (std::size_t i = 0; i < std::size(values); ++i) {
    *values[i] = shell::ReadAcceptedNumber(
        p, prompts.texts[i], prompts.rows[i], kLength[i],
        [&](double v) { return shell::WholePartIn(v, kLowest[i], kHighest[i]); });
  }
}

void openEntryScreen(Program& p, std::string_view title) {
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  shell::InverseColors(p);
  shell::WriteCentered(p, title, 4);
  shell::NormalColors(p);
}

std::string fixed(long double value, int width, int decimals) {
  return shell::FormatFixed(value, width, decimals);
}

// Blanks from the cursor to the frame, so a shorter value leaves nothing of
// the one before it.
void clearToFrame(Program& p) {
  // From column 70 this writes 10 blanks, up to and including column 79. Past column 79 it writes
  // nothing, so the frame stays whole.
  const int column = p.Screen().WhereX();
  if (column <= kLastInnerColumn)
    shell::Write(p, std::string(static_cast<std::size_t>(kLastInnerColumn - column + 1), ' '));
}

// For labels that start inside the frame; the value follows at the cursor, wherever the label
// ends.
void writeValueLine(Program& p, int column, int row, std::string_view label,
                    std::string_view value) {
  shell::WriteAt(p, column, row, label);
  shell::Write(p, value);
  clearToFrame(p);
}

// Two digits of the year on the result screens, as in every date header:
// 2026 shows as 26 rather than as the first two digits of 126.
int twoDigitYear(int yearSince1900) {
  return yearSince1900 % 100;
}

// The named phases need the exact value: 99 is still "Zunehmend" or "Abnehmend", not "Vollmond".
std::string developmentWord(const MoonPhase& phase) {
  if (phase.PhasePercent == 100) return "Vollmond";
  if (phase.PhasePercent == 50) return "Halbmond";
  if (phase.PhasePercent == 0) return "Neumond";
  return IsWaxing(phase) ? "Zunehmend" : "Abnehmend";
}

// Unlike developmentWord, this tells the two half moons apart: 50 percent is the first quarter
// while waxing and the last quarter otherwise.
std::string phaseVerdict(const MoonPhase& phase) {
  const bool waxing = IsWaxing(phase);
  if (phase.PhasePercent == 100) return waxing ? "     Vollmond !!    " : "    Vollmond!!    ";
  if (phase.PhasePercent == 0) return "     Neumond !!   ";
  if (phase.PhasePercent == 50) return waxing ? "   Erstes Viertel !! " : "   Letztes Viertel !!  ";
  return waxing ? " Zunehmender Mond !! " : " Abnehmender Mond !! ";
}

// Returns the printer's code without showing it; the callers pass it to CheckIo.
int printLine(Program& p, std::string_view line) {
  std::string bytes(line);
  bytes += kLineEnd;
  return p.machine.LinePrinter().Write(bytes);
}

}  // namespace

// Other keys are read and dropped, so they cannot reach the menu that follows.
void WaitForEnter(Program& p) {
  while (shell::ReadWholeKey(p).code != platform::key::kEnter) {
  }
}

// s.mode must be set before the call, because it decides what is asked and filled in after the
// moment itself.
void ReadEmeInput(Program& p, EmeState& s) {
  openEntryScreen(p, " Dateneingabe EME Berechnung ");
  readMoment(p, s,
             {{6, 8, 10, 13, 15},
              {"Datum eingeben......................1. Tag (TT)   ",
               "                                    2. Monat (MM) ",
               "                                    3.Jahr (JJJJ) ",
               "Uhrzeit in UTC eingeben.............1.Stunde (hh)  ",
               "                                    2.Minute (mm)  "}});
  // Decimal hours for the position: 14:30 gives 14.5.
  s.ut = s.hour + s.minute / 60;
  if (s.mode == kScreenList || s.mode == kPrinterList) {
    shell::WriteCentered(p, "Zeitabstand in min zur Berechnung eingeben.......: ", 18);
    const double interval = std::trunc(shell::ReadNumberField(p, 3));
    // Anything outside 1 to 120 minutes becomes 60. RunMoonLoop adds this step to ut until it
    // passes 24, so a step of 0 would never end the list.
    s.interval = (interval > 120 || interval < 1) ? 60 : interval;
    s.listDay = static_cast<int16_t>(std::trunc(s.day));
    s.listMonth = static_cast<int16_t>(std::trunc(s.month));
    s.listYear = static_cast<int16_t>(std::trunc(s.year) - 1900);
  } else if (s.mode == kOneMoment) {
    // HhMmToHours takes the minutes as hundredths: 14:30 goes in as 14.30, not as the 14.5 held in
    // ut.
    s.phaseHours = HhMmToHours(s.hour + s.minute / 100);
    // ShowMoonScreen takes its date from the program state, not from s, so the date entered has to
    // be copied there.
    p.CurrentDay = static_cast<int>(std::trunc(s.day));
    p.CurrentMonth = static_cast<int>(std::trunc(s.month));
    p.CurrentYearSince1900 = static_cast<int>(std::trunc(s.year)) - 1900;
  }
}

void ReadPhaseInput(Program& p, EmeState& s) {
  s.day = s.month = s.year = s.hour = s.minute = 0;
  openEntryScreen(p, " Mondphasenberechnung Dateneingabe ");
  readMoment(p, s,
             {{8, 10, 12, 15, 17},
              {" Gewünschtes Datum ..............1. Tag (TT)    "_cp,
               "                                 2. Monat (MM)  ",
               "                                 3. Jahr (JJJJ) ",
               " Uhrzeit UTC (Greenwich Zeit)...1. Stunde (hh)  ",
               "                                2. Minuten (mm) "}});
  // Kept in hh.mm form for the result screen, where 14:30 shows as 14.30; the computation uses
  // phaseHours.
  s.phaseTime = s.hour + s.minute / 100;
  s.phaseHours = HhMmToHours(s.phaseTime);
}

void ReadClockTime(Program& p, EmeState& s) {
  const platform::DosTime t = p.machine.DosClock().GetTime();
  const platform::DosDate d = p.machine.DosClock().GetDate();
  // Seconds count here, so the position moves with each tick: 6:30:36 gives 6 + 0.5 + 0.01 = 6.51.
  // The phase time below goes by whole minutes.
  s.ut = t.hour + t.minute / 60.0 + t.second / 3600.0;
  s.phaseHours = HhMmToHours(t.hour + t.minute / 100.0);
  // The date is stored twice: the Current fields serve ShowMoonScreen's heading and phase, while
  // day, month and year in s serve the position.
  p.CurrentDay = d.day;
  p.CurrentMonth = d.month;
  p.CurrentYearSince1900 = d.year - 1900;
  s.day = d.day;
  s.month = d.month;
  s.year = d.year;
}

void WriteScreenListHeader(Program& p, const EmeState& s) {
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  shell::HideCursor(p);
  shell::InverseColors(p);
  shell::WriteAt(p, 22, 3,
                 " Monddaten für QTH "_cp + p.OwnLocator + " am " + std::to_string(s.listDay) +
                     "." + std::to_string(s.listMonth) + "." + std::to_string(s.listYear) + " ");
  shell::NormalColors(p);
  shell::WriteAt(p, 4, 5,
                 "Zeit UTC    Stundenwinkel     Deklination       Richtung      Elevation ");
}

void WriteScreenListLine(Program& p, EmeState& s) {
  // Counts from 1 within the page, so a pageLine of 0 makes the next call clear the screen and
  // write the header.
  ++s.pageLine;
  if (s.pageLine == 1) WriteScreenListHeader(p, s);
  const int row = s.pageLine + kFirstListRow - 1;
  shell::WriteAt(p, 5, row, s.timeText);
  shell::WriteAt(p, 19, row, fixed(s.position.HourAngle, 3, 1));
  shell::WriteAt(p, 37, row, fixed(s.position.Declination, 3, 1));
  shell::WriteAt(p, 54, row, fixed(s.position.Azimuth, 3, 1));
  shell::WriteAt(p, 68, row, fixed(s.position.Elevation, 3, 1));
  if (s.pageLine == kLinesPerPage) {
    // Back to 0, so the next line opens a new page. Only the screen list waits for Enter; with the
    // printer list the pages run through without a stop.
    s.pageLine = 0;
    shell::WriteCentered(p, " Nächste Seite mit RETURN ! "_cp, 24);
    if (s.mode == kScreenList) WaitForEnter(p);
  }
  shell::RestoreCursor(p);
}

void WritePrinterListLine(Program& p, EmeState& s) {
  // Goes up with every line, so the header is printed once, before the first line of the list.
  ++s.firstOutput;
  if (s.firstOutput == 1) {
    std::string header = kLineEnd;
    header += kExpandedPrint;
    header += "   Monddaten  für den "_cp + std::to_string(s.listDay) + "." +
              std::to_string(s.listMonth) + "." + std::to_string(s.listYear) + kLineEnd;
    header += kLineEnd;
    header += "Zeit UTC   Stundenwinkel    Deklination    Richtung     Elevation  Bemerkungen";
    // If the header fails, its line is not tried. RunMoonLoop looks at LastIoResult before it asks
    // for another printer line and ends the job there.
    if (!shell::CheckIo(p, printLine(p, header))) return;
  }
  const MoonPosition& m = s.position;
  // Begun apart: GCC 12 (-O3) takes " " + a temporary for an overlapping
  // copy (-Wrestrict).
  std::string line = " ";
  // Numbers are formatted with width 0 and PadColumn sets the columns. With the leading blank the
  // widths add up to 61, which puts the remark at column 62. An elevation of exactly 0 counts as
  // above the horizon.
  line += PadColumn(s.timeText, 13) + PadColumn(fixed(m.HourAngle, 0, 1), 16) +
          PadColumn(fixed(m.Declination, 0, 1), 11) + PadColumn(fixed(m.Azimuth, 0, 1), 13) +
          PadColumn(fixed(m.Elevation, 0, 1), 7) +
          (m.Elevation < 0 ? "unter Horz" : "über Horz"_cp);
  shell::CheckIo(p, printLine(p, line));
}

// Needs position and timeText already computed for the same moment. The clock display calls it
// once a second: only the first call clears the screen, and later ones write over the old values
// in place.
void ShowMoonScreen(Program& p, EmeState& s) {
  ++s.firstOutput;
  if (s.firstOutput == 1) {
    shell::ClearScreen(p);
    shell::DrawFrame(p);
  }
  const std::string date =
      shell::FormatDotted(p.CurrentDay, p.CurrentMonth, twoDigitYear(p.CurrentYearSince1900));
  // The stored year counts from 1900, so 126 is passed on as 2026.
  s.phase =
      ComputeMoonPhase(p.CurrentDay, p.CurrentMonth, 1900 + p.CurrentYearSince1900, s.phaseHours);
  shell::InverseColors(p);
  shell::WriteCentered(p, " Bahndaten des Mondes für "_cp + p.OwnLocator + " am " + date + " ", 4);
  shell::NormalColors(p);

  constexpr int kColumn = 8;
  shell::WriteAt(p, kColumn, 7, "Aktuelle Uhrzeit UTC.....................................:");
  // The time alone is shown in inverse colours, so it cannot go through writeValueLine and clears
  // the rest of its row itself.
  shell::InverseColors(p);
  shell::Write(p, " " + s.timeText + " ");
  shell::NormalColors(p);
  clearToFrame(p);
  const MoonPosition& m = s.position;
  writeValueLine(p, kColumn, 9, "Antennenrichtung der Bodenstation zum Mond in Grad.......: ",
                 fixed(m.Azimuth, 3, 1));
  writeValueLine(p, kColumn, 11, "Elevation über Horizont (- unter Horizont )in Grad.......: "_cp,
                 fixed(m.Elevation, 3, 1));
  writeValueLine(p, kColumn, 13, "Stundenwinkel des Mondes in Grad.........................: ",
                 fixed(m.HourAngle, 2, 2));
  writeValueLine(p, kColumn, 15, "Deklination des Mondes in Grad...........................: ",
                 fixed(m.Declination, 3, 2));
  writeValueLine(p, kColumn, 17, "Aktuelle Mondphase in Prozent............................: ",
                 fixed(s.phase.PhasePercent, 0, 1));
  writeValueLine(p, kColumn, 19, "Mondphasenentwicklung....................................: ",
                 developmentWord(s.phase));
  // Returns without waiting. For a single moment EmeMenu then writes its RETURN prompt over this
  // row.
  shell::WriteCentered(p, "   Ende mit Taste ESC   ", 24);
}

// Expects s.phase to be computed already. Unlike ShowMoonScreen it waits for Enter itself, so the
// result stays up until the menu is drawn again.
void ShowPhaseScreen(Program& p, const EmeState& s) {
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  // For 2026 this gives 126, which twoDigitYear turns into 26.
  const int yearSince1900 = static_cast<int>(std::trunc(s.year)) - 1900;
  const std::string date = shell::FormatDotted(s.day, s.month, twoDigitYear(yearSince1900));
  shell::InverseColors(p);
  shell::WriteCentered(p, " Mondphasenberechnung für den "_cp + date + " ", 4);
  shell::NormalColors(p);

  constexpr int kColumn = 18;
  const MoonPhase& ph = s.phase;
  writeValueLine(p, kColumn, 7,
                 "Uhrzeit (UTC)............................: ", fixed(s.phaseTime, 2, 2));
  writeValueLine(p, kColumn, 9,
                 "Geozentrische Sonnenposition in Grad.....: ", fixed(ph.SunLongitude, 3, 0));
  writeValueLine(p, kColumn, 11,
                 "Mondposition in Grad.....................: ", fixed(ph.MoonLongitude, 3, 0));
  writeValueLine(p, kColumn, 13,
                 "Winkelabstand des Mondes zur Sonne ......: ", fixed(ph.Elongation, 3, 0));
  writeValueLine(p, kColumn, 15,
                 "Mondphase in Prozent.....................: ", fixed(ph.PhasePercent, 2, 1) + "%");
  shell::InverseColors(p);
  shell::WriteCentered(p, phaseVerdict(ph), 20);
  shell::NormalColors(p);
  shell::HideCursor(p);
  shell::WriteCentered(p, " Ins EME-Menü mit RETURN "_cp, 24);
  WaitForEnter(p);
  shell::RestoreCursor(p);
}

}  // namespace moon
