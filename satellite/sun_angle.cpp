/*
 * Asks for a date and a Z-axis entry, computes the sun angle for 0h UT and shows it in a table,
 * over and over until the operator answers 0. Date entry, the per-date stage and the position must
 * run in this order before the sun computation, because it works on the orbit state they leave.
 * Some of its results are then written back into that state.
 */
#include "satellite/sun_angle.h"

#include <cmath>
#include <string>

#include "orbit/sun.h"
#include "platform/cp437.h"
#include "satellite/tracking_screen.h"
#include "shell/input_fields.h"
#include "shell/number_format.h"
#include "shell/screen.h"

namespace satellite {
namespace {

using shell::Program;

constexpr int kValueColumn = 67;

}  // namespace

void SunAngleScreen(Program& p, SatelliteContext& ctx) {
  using shell::FormatFixed;
  for (;;) {
    shell::ClearScreen(p);
    shell::DrawFrame(p);
    // Besides the date this sets UtcHours to 0, which is what makes the position below one for 0h.
    EnterDate(p, ctx);
    PrepareOrbit(p, ctx);
    ComputePosition(p, ctx);

    shell::InverseColors(p);
    shell::WriteCentered(p, "* " + ctx.SatelliteName + " Sonnenwinkel zur Z-Achse berechnen *", 3);
    shell::NormalColors(p);
    shell::WriteCentered(p, "Länge der Z Achse eingeben in Grad  (normal 180).:"_cp, 19);
    const double entry = shell::ReadNumberField(p, 3);
    shell::HideCursor(p);
    const orbit::SunAngleResult r = orbit::ComputeSunAngle(
        CurrentWorkingDate(p), ctx.Site.ObserverLongitude, ctx.Elements, ctx.Orbit, entry);
    // The sun computation's sidereal time and argument of perigee replace those from
    // ComputePosition, so that the context agrees with the table. RaanNow is not replaced: the
    // table shows it as ComputePosition left it.
    ctx.Orbit.SiderealTime = r.SiderealTimeAt0h;
    ctx.Orbit.ArgPerigeeNow = r.ArgPerigeeNow;

    shell::ClearScreen(p);
    shell::DrawFrame(p);
    shell::InverseColors(p);
    shell::WriteCentered(p,
                         "* " + ctx.SatelliteName + " Sonnenwinkelberechnung für den "_cp +
                             DateText(p.CurrentDay, p.CurrentMonth, p.CurrentYearSince1900) + " *",
                         2);
    shell::NormalColors(p);
    struct Line {
      int row;
      const char* label;  // UTF-8
      std::string value;
    };
    const Line lines[] = {
        {5, "Winkel der Sonne zur Z-Achse (Absolutwert) in Grad......:       ",
         FormatFixed(r.SunAngle, 0, 0)},
        {7, "Beleuchtungsrate der Sonnenzellen in Prozent............:       ",
         FormatFixed(r.Illumination, 0, 1) + " %"},
        {9, "Solare Elevation über Orbitfläche in Grad...............:       ",
         FormatFixed(r.SolarElevation, 0, 0)},
        {11, "Abweichung der Z Achse von der Apsidenlinie in Grad.....:       ",
         FormatFixed(r.ZAxisDeviation, 0, 1)},
        {13, "Erdschattenhöhe in der Sat-Flugbahn in km über Grund....:       ",
         FormatFixed(r.ShadowHeight, 0, 0)},
        {15, "Rektaszension/Deklination der Sonne in Grad.............:       ",
         FormatFixed(r.SunRightAscension, 0, 1) + "/" + FormatFixed(r.SunDeclination, 0, 1)},
        {17, "Aktuelles Argument des Perigäums........................:       ",
         FormatFixed(r.ArgPerigeeNow, 0, 2)},
        {19, "Aktueller RAAN..........................................:       ",
         FormatFixed(ctx.Orbit.RaanNow, 0, 2)},
        {21, "Aktuelle Sternzeit für 00:00 UTC in Grad................:       ",
         FormatFixed(r.SiderealTimeAt0h, 0, 2)},
    };
    for (const Line& line : lines) {
      // The labels are UTF-8 in the source and are converted for the screen only here; the values
      // go out as they are.
      shell::WriteCentered(p, platform::Cp(line.label), line.row);
      shell::WriteAt(p, kValueColumn, line.row, line.value);
    }
    shell::WriteCentered(p, " Zurück mit 0 / Neue Berechnung mit 1"_cp, 24);
    // The fault arises in ComputePosition, but the screen has been cleared since then, so the
    // report waits until the table stands.
    ReportModelFault(p, ctx);
    const int choice = shell::ReadMenuDigit(p, 1);
    // The cursor was hidden after the entry; it is restored before the branch because both ways
    // need it, the next date entry as well as the menu.
    shell::RestoreCursor(p);
    if (choice == 0) {
      shell::ClearScreen(p);
      // The menu goes on from 0.
      ctx.TrackingMode = kLeaveTracking;
      return;
    }
  }
}

}  // namespace satellite
