/*
 * Runs the nine antenna calculators as dialogues. Each one opens an input screen, reads its
 * numbers with an accept function attached to every prompt, passes them to one formula function
 * and writes the returned struct on a result screen. It then ends in WaitForAntennaMenu, which
 * holds the result until RETURN and leaves the display in low intensity for the menu. Nothing is
 * kept between calls. Literals with umlauts carry the _cp suffix, since the screen text is in code
 * page 437.
 */
#include "antenna/calculator_screens.h"

#include <cstdint>
#include <string>

#include "antenna/antenna_formulas.h"
#include "platform/cp437.h"
#include "platform/key_codes.h"
#include "shell/input_fields.h"
#include "shell/number_format.h"
#include "shell/screen.h"

namespace antenna {
namespace {

using shell::FormatFixed;
using shell::Program;
using shell::ReadAcceptedNumber;
using shell::WriteAt;

using namespace platform::key;

// Every input screen: its title in the band, prompts in low intensity.
void openInputScreen(Program& p, std::string_view title) {
  // The band is drawn first, so that low intensity applies to the prompts written afterwards and
  // not to the title.
  shell::OpenTitledScreen(p, title, 2);
  shell::LowVideo(p);
}

// Result lines stand out in the display intensity.
void openResultScreen(Program& p, std::string_view title) {
  // Same band as on the input screen, but the lines that follow use the display intensity. The
  // calculators call this after the last entry has been read, because it replaces the prompts.
  shell::OpenTitledScreen(p, title, 2);
  shell::SetDisplayIntensity(p);
}

}  // namespace

// Last step of each calculator; without it the menu would be drawn over the result at once. The
// cursor is hidden only while waiting and comes back before the next input.
void WaitForAntennaMenu(Program& p) {
  shell::HideCursor(p);
  const std::string prompt = " Ins Antennen-Menü mit RETURN "_cp;
  uint8_t key = 0;
  // The prompt has to be on the screen before the first key is read, hence the test at the end.
  // Any key other than RETURN only writes the prompt again.
  do {
    shell::SetDisplayIntensity(p);
    shell::WriteCentered(p, prompt, 24);
    key = shell::ReadWholeKey(p).code;
  } while (key != kEnter);
  shell::RestoreCursor(p);
  shell::LowVideo(p);
}

// Gives the length of a cable from its electrical length in wavelengths. 145 MHz, factor 0.66 and
// 0.5 wavelengths lead to 682.3 mm.
void CoaxTransformerLength(Program& p) {
  openInputScreen(p, " Länge von Koaxkabeltransformatoren berechnen "_cp);
  const double f =
      ReadAcceptedNumber(p, "Mittenfrequenz in MHZ................: "_cp, 8, 6, AcceptPositive);
  // The factor must lie strictly between 0 and 1, so an entry of 66 meant as a percentage is
  // refused.
  const double v = ReadAcceptedNumber(p, "Verkürzungsfaktor des Koaxkabels.....: "_cp, 10, 5,
                                      AcceptVelocityFactor);
  const double n =
      ReadAcceptedNumber(p, "Gewünschte Kabellänge in Wellenlängen "_cp, 12, 6, AcceptPositive);
  const CoaxLength r = ComputeCoaxTransformerLength(f, v, n);

  openResultScreen(p, "Koaxkabellängenberechnung"_cp);
  // Only the line that echoes the entries is inverse; the colours go back to normal before the
  // length is written.
  shell::InverseColors(p);
  WriteAt(p, 6, 10,
          "  Kabellänge für KOAX-Kabel bei Verkürzungsfaktor "_cp +
              FormatFixed(r.velocityFactor, 1, 3) + ". F= " + FormatFixed(r.frequency, 3, 1) +
              " Mhz  ");
  shell::NormalColors(p);
  WriteAt(p, 19, 12, "  Länge des Kabels "_cp + FormatFixed(r.length, 3, 1) + " Millimeter ");
  WaitForAntennaMenu(p);
}

// Finds the impedance of a quarter-wave line between two impedances. The order of the two entries
// matters for the text only, because the result is their geometric mean: 50 to 75 ohms needs
// 61.24.
void QuarterWaveImpedance(Program& p) {
  openInputScreen(p, " Wellenwiderstand für Lambda/4 Transformatoren berechnen "_cp);
  shell::WriteCentered(p, "Von welchem Wellenwiderstand soll auf welchen transformiert werden ?",
                       8);
  const double z1 = ReadAcceptedNumber(p, "Bitte eingeben von ? OHM....................? ", 10, 5,
                                       AcceptPositive);
  const double z2 = ReadAcceptedNumber(p, " Auf wieviel OHM.............................? ", 12, 5,
                                       AcceptPositive);
  const QuarterWaveMatch r = ComputeQuarterWaveImpedance(z1, z2);

  openResultScreen(p, "Berechnung des Wellenwiderstandes");
  shell::WriteCentered(p, " Erforderlicher Wellenwiderstand eines Lambda/4 Transformators ", 8);
  // Leaves the cursor at the end of the text, where the two Write calls below continue the
  // sentence. Any output placed in between would move the result away from it.
  WriteAt(p, 24, 10,
          " Von " + FormatFixed(r.z1, 2, 2) + " auf " + FormatFixed(r.z2, 2, 2) + " Ohm ist ");
  // Switched on after the sentence has begun, so only the result stands out.
  shell::InverseColors(p);
  shell::Write(p, " ");
  shell::Write(p, FormatFixed(r.impedance, 2, 2) + " Ohm ");
  shell::NormalColors(p);
  WaitForAntennaMenu(p);
}

void MechanicalQuarterWave(Program& p) {
  openInputScreen(p, " Mechanische (selbstgefertigte) Lambda/4 Transformatoren "_cp);
  const double f = ReadAcceptedNumber(p, "Mittenfrequenz in MHz eingeben................:  ", 8, 6,
                                      AcceptPositive);
  const double z1 = ReadAcceptedNumber(p, "Wellenwiderstand im Eingang des Trafos (Ohm)..: ", 10, 5,
                                       AcceptPositive);
  const double z2 = ReadAcceptedNumber(p, "Wellenwiderstand im Ausgang des Trafos (Ohm)..: ", 12, 5,
                                       AcceptPositive);
  // One key, shown after the prompt even when it is neither R nor Q.
  const std::string conductorPrompt = "Außenleiter rund (R) oder quadratisch (Q).....: "_cp;
  bool square = false;
  // Repeats until R or Q is pressed. Writing the prompt again puts the cursor back behind it, so
  // the next key covers the refused one.
  for (;;) {
    shell::WriteCentered(p, conductorPrompt, 14);
    // The string constructor with a count keeps even a zero code as one character. Upper case is
    // for the display; the tests below take either case.
    const std::string key =
        shell::UpperGerman(std::string(1, static_cast<char>(shell::ReadWholeKey(p).code)));
    shell::Write(p, key);
    // Must come before the shape test, which returns false for anything but Q and would let a
    // wrong key pass as round.
    if (AcceptOuterConductorKey(key[0])) {
      square = IsSquareOuterConductorKey(key[0]);
      break;
    }
  }
  // Clear width and inside diameter are read into the same variable, since the formula uses either
  // one as its outer dimension.
  const double d =
      ReadAcceptedNumber(p,
                         square ? "Lichte Weite des quadr Außenleiters in mm.....: "_cp
                                : "Innendurchmesser des Außenrohres in mm.........: "_cp,
                         16, 5, AcceptPositive);
  const MechanicalTransformer r = ComputeMechanicalQuarterWave(f, z1, z2, square, d);

  openResultScreen(p, "Berechnung von mechanischen Anpassungstransformatoren");
  shell::InverseColors(p);
  WriteAt(p, 11, 7,
          "  Werte für "_cp + FormatFixed(r.frequency, 3, 2) + " Mhz und Anpassung von " +
              FormatFixed(r.z1, 2, 1) + " auf " + FormatFixed(r.z2, 2, 1) + " Ohm ");
  shell::NormalColors(p);
  WriteAt(p, 13, 9,
          "1. Wellenwiderstand in Ohm....................: " + FormatFixed(r.impedance, 2, 1));
  WriteAt(p, 13, 11,
          "2. Gesamtlänge des Trafos in mm...............: "_cp + FormatFixed(r.length, 3, 1));
  // The brackets around the choice are needed: + binds tighter than ?:, so without them the number
  // would be joined to the second label only.
  WriteAt(p, 13, 13,
          (r.square ? "3. Lichte Weite des quadr. Außenleiters (mm)..: "_cp
                    : "3. Innendurchmesser des Außenrohres (mm)......: "_cp) +
              FormatFixed(r.outerDiameter, 2, 2));
  WriteAt(
      p, 13, 15,
      "4. Außendurchmesser des Innenrohres (mm)......: "_cp + FormatFixed(r.innerDiameter, 2, 2));
  WaitForAntennaMenu(p);
}

// One set of entries serves two separate proposals, two antennas in the upper half of the screen
// and four in the lower. With 145 MHz, 50 ohms twice, factor 0.66 and 3 quarter waves, the upper
// half shows 70.7 ohms and 1023.4 mm, the lower 25.0 ohms and 341 mm.
void StackingLines(Program& p) {
  openInputScreen(p, " Stockungsleitungen für 2 bzw.4 Antennen berechnen "_cp);
  const double f =
      ReadAcceptedNumber(p, "Mittenfrequenz in MHz eingeben............: ", 8, 6, AcceptPositive);
  const double za = ReadAcceptedNumber(p, "Fußpunktwiderstand der Antenne............: "_cp, 10, 5,
                                       AcceptPositive);
  const double zk =
      ReadAcceptedNumber(p, "Wellenwiderstand des Koaxkabels zum Shack.: ", 12, 5, AcceptPositive);
  const double v = ReadAcceptedNumber(p, "Verkürzungsfaktor des Koaxkabels zum Shack: "_cp, 14, 5,
                                      AcceptVelocityFactor);
  // Only odd counts are of use: a line of an even number of quarter waves repeats the impedance at
  // its far end instead of transforming it.
  const double n =
      ReadAcceptedNumber(p, "Länge der Koppelleitungen in ungeradzahligen Lambda/4 "_cp, 16, 4,
                         AcceptQuarterWaveCount);
  const CouplingLines r = ComputeStackingLines(f, za, zk, v, n);

  openResultScreen(p, "Leitungen für Antennenstockung"_cp);
  shell::WriteCentered(p, "Die Werte der Koppelleitungen bei zwei gestockten Antennen sind :", 5);
  WriteAt(p, 13, 7,
          "1. Wellenwiderstand in Ohm...............: " + FormatFixed(r.twoAntennaImpedance, 2, 1));
  WriteAt(p, 13, 9,
          "2. Länge jeder Koppelleitung in mm.......: "_cp + FormatFixed(r.lineLength, 3, 1));
  shell::WriteCentered(
      p, "Für 4 Antennen ein Lambda/4 Koaxtrafo am zentralen Speisepunkt, Daten : "_cp, 13);
  WriteAt(
      p, 13, 15,
      "1. Wellenwiderstand in Ohm...............: " + FormatFixed(r.fourAntennaImpedance, 2, 1));
  // No decimals are lost here, because the formula has already rounded this length to whole
  // millimetres.
  WriteAt(p, 13, 16,
          "2. Mechanische Länge in mm...............: "_cp + FormatFixed(r.mechanicalLength, 0, 0));
  // Fixed text: the 50 ohms do not follow from the entries, whatever antenna or cable impedance
  // was given.
  WriteAt(p, 13, 17, "3. Wellenwiderstand der Koppelleitungen..: 50 Ohm");
  WriteAt(p, 13, 18, "4. Länge der Koppelleitungen beliebig aber gleichlang !"_cp);
  WaitForAntennaMenu(p);
}

void CircularPhasingLines(Program& p) {
  openInputScreen(p, " Phasenleitungen fuer zirkulare Polarisation ");
  const double f = ReadAcceptedNumber(p, "Mittenfrequenz in MHz eingeben.....................: ", 6,
                                      6, AcceptPositive);
  const double za = ReadAcceptedNumber(
      p, "Fußpunktwiderstand der Antenne in Ohm..............: "_cp, 8, 5, AcceptPositive);
  const double zk = ReadAcceptedNumber(
      p, "Wellenwiderstand des Koax-Kabels zum Shack.........: ", 10, 5, AcceptPositive);
  const double v = ReadAcceptedNumber(p, "Verkürzungsfaktor Koax-Kabel der Phasenleitungen...: "_cp,
                                      12, 5, AcceptVelocityFactor);
  const PhasingLines r = ComputeCircularPhasingLines(f, za, zk, v);

  // This result screen has the frame only: no dividers, no date line.
  shell::ClearScreen(p);
  // Has to follow the clearing, which would otherwise wipe the frame.
  shell::DrawFrame(p);
  shell::InverseColors(p);
  shell::WriteCentered(p, " Die Empfehlung für die Anpassung der Phasenleitung ist......: "_cp, 3);
  shell::NormalColors(p);
  // Both texts are formatted once and reused, so the same piece reads alike in each instruction.
  const std::string zt = FormatFixed(r.transformerImpedance, 2, 0);
  const std::string length = FormatFixed(r.length, 3, 0);
  WriteAt(p, 7, 5,
          "1. Ein Lambda/4 Koax-Stück mit ca "_cp + zt + " Ohm und " + length + "  mm Länge"_cp);
  WriteAt(p, 7, 6, "   von der horizontalen Antennenebene zum zentralen Speisepunkt ");
  // The vertical plane gets one more quarter-wave piece than the horizontal one. That delays it by
  // 90 degrees, as circular polarisation requires, and because the piece has the impedance of the
  // antenna it leaves the match unchanged.
  WriteAt(p, 7, 7,
          "2. Ein Lambda/4 Koax-Stück mit ca "_cp + FormatFixed(r.antennaImpedance, 2, 0) +
              " Ohm und " + length + " mm Laenge");
  WriteAt(p, 7, 8,
          "   von der vertikalen Antennenebene und daran ein Koax-Stück mit "_cp + zt + " Ohm");
  WriteAt(p, 7, 9, "   und " + length + " mm Länge zum zentralen Speisepunkt führen. "_cp);
  WriteAt(p, 7, 10, "3. Am zentralen Speisepunkt alle Seelen und Außenleiter mit dem Kabel "_cp);
  WriteAt(p, 7, 11, "   zum Shack parallel schalten. ");
  WriteAt(p, 7, 12, "4. Auf richtigen Drehsinn der Polarisation achten !!");
  WriteAt(p, 7, 13, "5. Bei Versatz der Strahler muß die Umwegleitung gekürzt werden. "_cp);
  // Names the item by its number, so it has to change along with the menu if
  // CrossYagiPhaseCompensation moves.
  WriteAt(p, 7, 15, "   Dazu bitte die  Nr 6 des Menüs aufrufen.  "_cp);
  WaitForAntennaMenu(p);
}

// Shortens the detour line by the offset between the two radiators. An offset of 10 cm at 145 MHz
// with factor 0.66 shows a phase error of 17.4 degrees and takes the line from 34.1 to 27.5 cm.
void CrossYagiPhaseCompensation(Program& p) {
  openInputScreen(p, "  Phasenfehler bei Strahlerversatz feststellen ! ");
  const double a = ReadAcceptedNumber(
      p, "Eingabe Abstand Vertikal- zu Horizontalstrahler in cm.: ", 8, 3, AcceptPositive);
  const double f = ReadAcceptedNumber(
      p, "Eingabe Mittenfrequenz in MHz.........................: ", 10, 6, AcceptPositive);
  const double v =
      ReadAcceptedNumber(p, "Verkürzungsfaktor der verwendeten Phasenleitung ?.....: "_cp, 12, 5,
                         AcceptVelocityFactor);
  const PhaseCompensation r = ComputeCrossYagiPhaseCompensation(a, f, v);

  openResultScreen(p, "Phasenkompensation Kreuzyagi bei Strahlerversatz");
  WriteAt(p, 13, 8,
          "1. Abstand der Strahler in cm..................: " + FormatFixed(r.offset, 2, 1));
  WriteAt(p, 13, 10,
          "2. Zu erwartender Phasenfehler in Grad.........: " + FormatFixed(r.phaseError, 2, 1));
  WriteAt(p, 13, 12,
          "3. Alte Länge der Umwegleitung in cm...........: "_cp + FormatFixed(r.oldLength, 2, 1));
  WriteAt(p, 13, 14,
          "4. Neue Länge nach Korrektur in cm.............: "_cp + FormatFixed(r.newLength, 2, 1));
  // The hint is added below the figures and does not replace them. At 145 MHz a quarter wave is
  // 51.7 cm, so an offset of 60 cm shows -5.5 cm together with this line.
  if (r.negative) {
    shell::WriteCentered(p, "Ergebnis ist negativ, da Abstand der Strahler > Lambda/4 ", 16);
  }
  WaitForAntennaMenu(p);
}

// Estimates the gain from the two beamwidths alone; no frequency is needed. 30 by 30 degrees gives
// 16.61 dB over isotropic, 14.46 over a dipole and 13.60 after the deduction.
void YagiGain(Program& p) {
  openInputScreen(p, " Gewinnberechnung fuer YAGI Antennen mit Öffnungswinkeln "_cp);
  const double h = ReadAcceptedNumber(p, "Eingabe horizontaler Öffnungswinkel in Grad..: "_cp, 8, 3,
                                      AcceptHorizontalBeamwidth);
  const double v = ReadAcceptedNumber(p, "Eingabe vertikaler Öffnungswinkel in Grad.....: "_cp, 10,
                                      4, AcceptVerticalBeamwidth);
  const YagiGains r = ComputeYagiGain(h, v);

  openResultScreen(p, " Gewinnberechnungen für YAGI Antennen "_cp);
  // The angles are echoed without decimals, while the gain is computed from the full entries.
  WriteAt(p, 11, 8,
          "Der Gewinn für horizontal "_cp + FormatFixed(r.horizontal, 2, 0) + " und vertikal " +
              FormatFixed(r.vertical, 2, 0) + " Grad beträgt :"_cp);
  WriteAt(p, 11, 10,
          "1. Über isotropen Strahler in dB......................: "_cp +
              FormatFixed(r.isotropic, 2, 2));
  WriteAt(
      p, 11, 12,
      "2. Über Dipol in dB...................................: "_cp + FormatFixed(r.dipole, 2, 2));
  WriteAt(p, 11, 14,
          "3. Realgewinn nach Abzug der Nebenzipfelverluste in dB: " + FormatFixed(r.real, 2, 2));
  // 15 by 15 degrees gives about 19.25 dB and brings up this advice; the three figures above it
  // stay on the screen.
  if (r.beyondSingleYagi) {
    WriteAt(p, 9, 16, "Dieser Gewinn ist mit einer YAGI nicht zu erzielen, bitte stocken!! ");
  }
  WaitForAntennaMenu(p);
}

// Starts from the same two angles and limits as YagiGain and adds the frequency, which affects the
// distances only. 30 by 30 degrees at 145 MHz gives 14.46 dB for one yagi, 3.99 m in both
// directions, and 17.16 and 19.86 dB for two and four.
void StackingDistances(Program& p) {
  openInputScreen(p, " Stockungsabstände für YAGIS mit Gewinn berechnen "_cp);
  const double h = ReadAcceptedNumber(p, "Eingabe horizontaler Öffnungswinkel in Grad.: "_cp, 8, 5,
                                      AcceptHorizontalBeamwidth);
  const double v = ReadAcceptedNumber(p, "Eingabe vertikaler Öffnungswinkel in Grad...: "_cp, 10, 5,
                                      AcceptVerticalBeamwidth);
  const double f = ReadAcceptedNumber(p, "Mittenfrequenz der Antenne in MHz ?.........: ", 12, 6,
                                      AcceptPositive);
  const YagiStacking r = ComputeStackingDistances(h, v, f);

  openResultScreen(p, "Stockungsabstände und Gewinnberechnung"_cp);
  WriteAt(
      p, 14, 5,
      " Optimale Stockungsabstände mit Gewinn bei "_cp + FormatFixed(r.frequency, 3, 1) + " MHz ");
  // This is the gain before the deduction that YagiGain makes, and the totals for two and four
  // antennas build on it.
  WriteAt(p, 11, 7,
          "Gewinn ohne Abzug der Verluste, in dB/D..............: " + FormatFixed(r.dipole, 2, 2));
  WriteAt(p, 11, 9,
          "Abstand bei horizontaler Stockung in Metern..........: " +
              FormatFixed(r.horizontalDistance, 2, 2));
  WriteAt(p, 11, 11,
          "Abstand bei vertikaler Stockung in Metern............: " +
              FormatFixed(r.verticalDistance, 2, 2));
  WriteAt(p, 11, 13,
          "Gesamtgewinn bei 2 Antennen in dB/D..................: " +
              FormatFixed(r.twoAntennaGain, 2, 2));
  WriteAt(p, 11, 15,
          "Gesamtgewinn bei 4 Antennen in dB/D..................: " +
              FormatFixed(r.fourAntennaGain, 2, 2));
  // Comes from the vertical entry, and the E plane below from the horizontal one: 40 horizontal by
  // 50 vertical shows 25 here and 20 there.
  WriteAt(p, 11, 17,
          "Öffnungswinkel der H-Ebene bei 4 Antennen............: "_cp +
              FormatFixed(r.hPlaneBeamwidth, 2, 2));
  WriteAt(p, 11, 19,
          "Öffnungswinkel der E-Ebene bei 4 Antennen............: "_cp +
              FormatFixed(r.ePlaneBeamwidth, 2, 2));
  WaitForAntennaMenu(p);
}

// Designs a helix from its frequency and number of turns alone; the proportions are constants of
// the formula.
void HelixAntenna(Program& p) {
  openInputScreen(p, "Berechnungen von HELIX-Antennen für den Satellitenfunk"_cp);
  const double f = ReadAcceptedNumber(p, "Mittenfrequenz in MHz eingeben............: ", 10, 6,
                                      AcceptHelixFrequency);
  const double turns = ReadAcceptedNumber(p, "Gewünschte Anzahl der Windungen eingeben..: "_cp, 12,
                                          3, AcceptHelixTurns);
  // The turns go in as typed and are rounded inside, so the screen shows r.turns and not the
  // entry: 7.6 appears as 8.
  const HelixDesign r = ComputeHelixAntenna(f, turns);

  openResultScreen(p, "Helixantennenberechnung für den Satellitenfunk"_cp);
  // Holds one output line, so that a single loop can write the whole table. The fields of
  // HelixDesign shown here are plain doubles and fit value without loss.
  struct Line {
    std::string label;
    double value;
    int decimals;
  };
  // The order here is the order on the screen, which differs from the order in which the figures
  // are computed. The last number in each entry is the count of decimals.
  const Line lines[] = {
      {"Mittenfrequenz der Antenne in MHz.................: "_cp, r.frequency, 2},
      {"Anzahl der Windungen..............................: "_cp, r.turns, 0},
      {"Zu erwartender Gewinn über Isotropenstrahler (dBi): "_cp, r.isotropicGain, 1},
      {"Zu erwartender Gewinn über linearen Dipol (dBD)...: "_cp, r.linearDipoleGain, 1},
      {"Zu erwartender Gewinn über Kreuzdipol (dB)........: "_cp, r.crossedDipoleGain, 1},
      {"Umfang jeder Windung in cm........................: "_cp, r.circumference, 0},
      {"Durchmesser jeder Windung in cm...................: "_cp, r.diameter, 0},
      {"Abstand der Windungen voneinander in cm...........: "_cp, r.spacing, 0},
      {"Steigungswinkel der Windungen in Grad.............: "_cp, r.pitchAngle, 0},
      {"Abstand der ersten Windung vom Reflektor in cm....: "_cp, r.firstTurnDistance, 0},
      {"Reflektordurchmesser in cm........................: "_cp, r.reflectorDiameter, 0},
      {"Mindestdurchmesser des Wendeldrahtes in mm........: "_cp, r.minimumWireDiameter, 0},
      {"Zu erwartender Öffnungswinkel der Antenne in Grad.: "_cp, r.beamwidth, 0},
      {"Fußpunktwiderstand der Antenne in OHM.............: "_cp, r.feedImpedance, 0},
      {"Nötiger Anpaßtransformator für RG213 in Ohm.......: "_cp, r.matchingImpedance, 0},
      {"Gesamtlänge der Antenne vor dem Reflektor in m....: "_cp, r.totalLength, 2},
  };
  // Sixteen lines fill rows 5 to 20. Row 24 belongs to the prompt of WaitForAntennaMenu, which
  // limits how far the table can grow.
  int row = 5;
  for (const Line& line : lines) {
    WriteAt(p, 12, row++, line.label + FormatFixed(line.value, 0, line.decimals));
  }
  WaitForAntennaMenu(p);
}

}  // namespace antenna
