// The formulas of the nine antenna calculators, apart from their screens.
// Inputs are the stored reals the input screens read; each result struct
// carries every figure its result screen writes, the echoed inputs included.
// Named quantities are stored reals (double) as in the calculators
// themselves; figures a result screen computes while writing stay long double.
#pragma once

namespace antenna {

// --- Input tests of the input screens -------------------------------------

// Frequencies, impedances, lengths, wavelength counts, diameters: x > 0.
bool AcceptPositive(double x);
// Velocity (shortening) factor of a cable: 0 < v < 1.
bool AcceptVelocityFactor(double v);
// Count of quarter waves of the stacking lines: the whole part is positive
// and odd (3.7 counts as 3).
bool AcceptQuarterWaveCount(double n);
// Outer conductor of the self-made transformer: R (round) or Q (square),
// either case.
bool AcceptOuterConductorKey(char key);
// The key chose a square outer conductor; only meaningful for accepted keys.
bool IsSquareOuterConductorKey(char key);
// Yagi beamwidths in degrees: horizontal 0 < H < 360, vertical 1 < V < 90.
bool AcceptHorizontalBeamwidth(double h);
bool AcceptVerticalBeamwidth(double v);
// Helix centre frequency: f > 27.9999 MHz.
bool AcceptHelixFrequency(double f);
// Helix turns: the entry rounded (half to even) to a whole number, above 0.
double RoundHelixTurns(double turns);
bool AcceptHelixTurns(double turns);

// --- 1. Coax transformer length -------------------------------------------

struct CoaxLength {
  double frequency;       // MHz, as entered
  double velocityFactor;  // as entered
  double wavelength;      // metres
  double length;          // millimetres
};
// f in MHz, v the velocity factor, n the length in wavelengths.
CoaxLength ComputeCoaxTransformerLength(double f, double v, double n);

// --- 2. Quarter-wave transformer impedance --------------------------------

struct QuarterWaveMatch {
  double z1;         // ohms, as entered
  double z2;         // ohms, as entered
  double impedance;  // ohms
};
QuarterWaveMatch ComputeQuarterWaveImpedance(double z1, double z2);

// --- 3. Self-made coaxial quarter-wave transformer ------------------------

struct MechanicalTransformer {
  double frequency;      // MHz, as entered
  double z1;             // ohms, as entered
  double z2;             // ohms, as entered
  bool square;           // square outer conductor (else a round tube)
  double outerDiameter;  // mm, inside diameter or clear width, as entered
  double length;         // mm
  double impedance;      // ohms
  double innerDiameter;  // mm, outside diameter of the inner conductor
};
MechanicalTransformer ComputeMechanicalQuarterWave(double f, double z1, double z2, bool square,
                                                   double outerDiameter);

// --- 4. Coupling lines for stacking two or four antennas ------------------

struct CouplingLines {
  double quarterWave;           // metres, free-space quarter wave
  double twoAntennaImpedance;   // ohms, each coupling line for two antennas
  double lineLength;            // mm, each coupling line for two antennas
  double fourAntennaImpedance;  // ohms, the central quarter-wave transformer
  double mechanicalLength;      // mm, whole number, that transformer's length
};
// n is the entry of the quarter-wave count as accepted.
CouplingLines ComputeStackingLines(double f, double za, double zk, double v, double n);

// --- 5. Phasing lines for circular polarisation ---------------------------

struct PhasingLines {
  double antennaImpedance;      // ohms, as entered
  double wavelength;            // metres
  double transformerImpedance;  // ohms
  double length;                // mm, each quarter-wave piece
};
PhasingLines ComputeCircularPhasingLines(double f, double za, double zk, double v);

// --- 6. Phase compensation of a cross-yagi with offset elements ----------

struct PhaseCompensation {
  double offset;       // cm between the vertical and horizontal elements, as entered
  double wavelength;   // cm
  double quarterWave;  // cm
  double phaseError;   // degrees
  double offsetPath;   // cm
  double newLength;    // cm, detour line after correction
  double oldLength;    // cm, detour line without correction
  bool negative;       // newLength < 0: the offset exceeds a quarter wave
};
PhaseCompensation ComputeCrossYagiPhaseCompensation(double a, double f, double v);

// --- 7. Yagi gain from its beamwidths -------------------------------------

struct YagiGains {
  double horizontal;      // degrees, as entered
  double vertical;        // degrees, as entered
  double gainRatio;       // 4 pi over the beamwidths' product in radians
  double isotropic;       // dBi
  double dipole;          // dBd
  double real;            // dBd less the side-lobe loss
  bool beyondSingleYagi;  // real > 19: the screen advises stacking
};
YagiGains ComputeYagiGain(double h, double v);

// --- 8. Stacking distances and gains of stacked yagis ---------------------

struct YagiStacking {
  double frequency;             // MHz, as entered
  double wavelength;            // metres
  double dipole;                // dBd of one yagi
  double horizontalDistance;    // metres
  double verticalDistance;      // metres
  long double twoAntennaGain;   // dBd
  long double fourAntennaGain;  // dBd
  long double hPlaneBeamwidth;  // degrees with four antennas
  long double ePlaneBeamwidth;  // degrees with four antennas
};
YagiStacking ComputeStackingDistances(double h, double v, double f);

// --- 9. Axial-mode helix antenna ------------------------------------------

struct HelixDesign {
  double frequency;            // MHz, as entered
  double turns;                // whole number, the entry rounded
  double wavelength;           // metres
  double isotropicGain;        // dBi
  double linearDipoleGain;     // dB over a linear dipole
  double crossedDipoleGain;    // dB over a crossed dipole
  double circumference;        // cm per turn
  double diameter;             // cm per turn
  double spacing;              // cm between turns
  double pitchAngle;           // degrees
  double firstTurnDistance;    // cm from the reflector
  double reflectorDiameter;    // cm
  double minimumWireDiameter;  // mm
  double beamwidth;            // degrees
  double feedImpedance;        // ohms
  double matchingImpedance;    // ohms, transformer to RG213
  double totalLength;          // metres in front of the reflector
};
// turns is the entry as typed; it is rounded here as the input test rounds it.
HelixDesign ComputeHelixAntenna(double f, double turns);

}  // namespace antenna
