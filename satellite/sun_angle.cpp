#include "satellite/sun_angle.h"

#include <cmath>
#include <string>

#include "platform/cp437.h"
#include "platform/degree_math.h"
#include "satellite/tracking_screen.h"
#include "shell/input_fields.h"
#include "shell/number_format.h"
#include "shell/screen.h"

namespace satellite {
namespace {

using shell::Program;

// The degree helpers take stored reals; the intermediates here are
// extended and go in rounded, as everywhere else.
long double sinD(long double x) {
  return platform::SinDeg(static_cast<double>(x));
}
long double cosD(long double x) {
  return platform::CosDeg(static_cast<double>(x));
}
long double n360(long double x) {
  return platform::Normalize360(static_cast<double>(x));
}

constexpr long double kEclipticObliquity = 23.45229444L;  // degrees
constexpr long double kJulianDay1900 = 2415019.5L;        // 1899 December 31, 0h UT
constexpr long double kJulianDay1977 = 2443200.5L;        // epoch of the sun's mean longitude

constexpr int kValueColumn = 67;

}  // namespace

double ShadowHeightFor(long double divisor) {
  // The sun exactly in the orbit plane: the shadow cylinder runs along the
  // plane and meets it nowhere; 0 stands for that.
  if (divisor == 0) return 0;
  return static_cast<double>(std::fabs(kEarthRadius / divisor) - kEarthRadius);
}

SunAngleResult ComputeSunAngle(const WorkingDate& date, double observerLongitude,
                               const KeplerElementSet& elements, const OrbitState& orbit,
                               double zAxisEntry) {
  SunAngleResult r;
  const long double lon = observerLongitude;
  const long double zoneMeridian = -15.0L * (24.0L - std::trunc((360.0L + lon) / 15.0L));

  long double y = date.YearSince1900;
  long double m = date.Month + 1;
  if (m < 4) {
    y -= 1;
    m += 12;
  }
  const long double jd =
      kJulianDay1900 + std::trunc(365.25L * y) + std::trunc(30.600000001L * m) + date.Day - 63.0L;
  const long double jdLocal = jd - ((zoneMeridian - lon) / 15.0L) / 24.0L;
  r.SiderealTimeAt0h = static_cast<double>(n360(155.72835L + 0.9856473L * (jd - kJulianDay1977)));

  const long double d = jdLocal - kJulianDay1977;
  const long double meanLongitude = n360(335.73L + 0.9856473L * d);
  const long double lambda = n360(meanLongitude + 1.92L * sinD(meanLongitude - 282.55L));
  const long double delta =
      platform::ArcSinDeg(static_cast<double>(sinD(lambda) * sinD(kEclipticObliquity)));
  long double alpha = 0.1L + platform::ArcCosDeg(static_cast<double>(cosD(lambda) / cosD(delta)));
  if (delta < 0) alpha = 360.0L - alpha;
  r.SunDeclination = static_cast<double>(delta);
  r.SunRightAscension = static_cast<double>(alpha);

  r.ZAxisLongitude = zAxisEntry == 0 ? kNormalZAxisLongitude : zAxisEntry;
  r.ZAxisDeviation = kNormalZAxisLongitude - r.ZAxisLongitude;
  long double argPerigee = orbit.ArgPerigeeNow;
  if (argPerigee < r.ZAxisDeviation) argPerigee += 360.0L;
  r.ArgPerigeeNow = static_cast<double>(argPerigee);
  const long double w = n360(argPerigee - r.ZAxisDeviation);

  const long double raan = orbit.RaanNow;
  const long double cosO = cosD(raan);
  const long double sinO = sinD(raan);
  const long double cosI = cosD(elements.Inclination);
  const long double sinI = sinD(elements.Inclination);
  const long double cosW = cosD(w);
  const long double sinW = sinD(w);
  const long double zx = cosO * cosW - sinO * cosI * sinW;
  const long double zy = cosO * cosI * sinW + sinO * cosW;
  const long double zz = sinI * sinW;
  const long double sx = cosD(delta) * cosD(alpha);
  const long double sy = cosD(delta) * sinD(alpha);
  const long double sz = sinD(delta);

  long double angle = platform::ArcCosDeg(static_cast<double>(zx * sx + zy * sy + zz * sz));
  r.Illumination = static_cast<double>(100.0L * sinD(angle));
  if (angle > 90.0L) angle = 180.0L - angle;
  r.SunAngle = static_cast<double>(angle);

  const long double nx = sinO * sinI;
  const long double ny = -cosO * sinI;
  const long double nz = cosI;
  r.SolarElevation =
      static_cast<double>(platform::ArcSinDeg(static_cast<double>(nx * sx + ny * sy + nz * sz)));

  long double alpha2 = alpha;
  if (raan > alpha) alpha2 += 360.0L;
  const long double divisor = sinD(delta) * cosI - sinD(alpha2 - raan) * cosD(delta) * sinI;
  r.ShadowHeight = ShadowHeightFor(divisor);
  return r;
}

void SunAngleScreen(Program& p, SatelliteContext& ctx) {
  using shell::FormatFixed;
  for (;;) {
    shell::ClearScreen(p);
    shell::DrawFrame(p);
    EnterDate(p, ctx);
    ctx.TrackingMode = kOrbitListMode;
    PrepareOrbit(p, ctx);
    ComputePosition(p, ctx);

    shell::InverseColors(p);
    shell::WriteCentered(p, "* " + ctx.SatelliteName + " Sonnenwinkel zur Z-Achse berechnen *", 3);
    shell::NormalColors(p);
    shell::WriteCentered(p, "Länge der Z Achse eingeben in Grad  (normal 180).:"_cp, 19);
    const double entry = shell::ReadNumberField(p, 3);
    shell::HideCursor(p);
    const SunAngleResult r = ComputeSunAngle(CurrentWorkingDate(p), ctx.Site.ObserverLongitude,
                                             ctx.Elements, ctx.Orbit, entry);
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
      shell::WriteCentered(p, platform::Cp(line.label), line.row);
      shell::WriteAt(p, kValueColumn, line.row, line.value);
    }
    shell::WriteCentered(p, " Zurück mit 0 / Neue Berechnung mit 1"_cp, 24);
    const int choice = shell::ReadMenuDigit(p, 1);
    shell::RestoreCursor(p);
    if (choice == 0) {
      shell::ClearScreen(p);
      // The list mode was for the computation only; the menu goes on from 0.
      ctx.TrackingMode = kLeaveTracking;
      return;
    }
  }
}

}  // namespace satellite
