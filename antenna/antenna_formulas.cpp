/*
 * Turns checked entries into the calculators' figures, with no state kept between calls. The
 * Accept tests judge one entry each, and the Compute functions fill a zeroed result struct and
 * return it. The Compute functions do not repeat the tests, so a caller has to run them first; a
 * frequency of zero would end up as a divisor. Products are formed in long double, but most
 * results are rounded to double when stored, and later steps read the stored value back. Merging
 * or reordering steps can therefore change the last digits.
 */
#include "antenna/antenna_formulas.h"

#include <cmath>
#include <numbers>

#include "platform/degree_math.h"

namespace antenna {

namespace {

// Speed of light in metres x MHz and in centimetres x MHz.
constexpr long double kLightMetres = 299.7925L;
constexpr long double kLightCentimetres = 29979.25L;

// Helix design ratios in wavelengths: circumference, turn spacing, and the
// turn diameter (circumference over pi). They are stored reals.
constexpr double kHelixCircumference = 1.16;
constexpr double kHelixSpacing = 0.258;
// Equals 1.16 / pi and has to change together with kHelixCircumference; otherwise the diameter and
// the pitch angle no longer fit the circumference.
constexpr double kHelixDiameter = 0.3692394679731972;

// Gain over a dipole from the two beamwidths, 10 log10(25154 / (H V)).
double dipoleGain(double h, double v) {
  // Dividing two natural logarithms gives the base-10 one. Beamwidths of 50 and 50 degrees give
  // about 10.03 dB; a product above 25154 gives a negative gain.
  return static_cast<double>(10.0L * std::log(25154.0L / (static_cast<long double>(h) * v)) /
                             std::log(10.0L));
}

}  // namespace

bool AcceptPositive(double x) {
  return x > 0.0;
}

bool AcceptVelocityFactor(double v) {
  return v > 0.0 && v < 1.0;
}

bool AcceptQuarterWaveCount(double n) {
  // Dropping the fraction first makes 0.9 count as 0, which is refused. An infinite entry fails
  // too, since its fmod is NaN.
  const double whole = std::trunc(n);
  // fmod instead of an integer cast: no entry can overflow the test.
  return whole > 0.0 && std::fmod(whole, 2.0) == 1.0;
}

bool AcceptOuterConductorKey(char key) {
  return key == 'R' || key == 'r' || key == 'Q' || key == 'q';
}

bool IsSquareOuterConductorKey(char key) {
  return key == 'Q' || key == 'q';
}

bool AcceptHorizontalBeamwidth(double h) {
  // Both limits are excluded, which keeps the half angle between 0 and 180 degrees and its sine, a
  // divisor in ComputeStackingDistances, above zero.
  return h > 0.0 && h < 360.0;
}

bool AcceptVerticalBeamwidth(double v) {
  return v > 1.0 && v < 90.0;
}

bool AcceptHelixFrequency(double f) {
  // Compared as a stored real: the entry 27.9999 must be refused, and the
  // double nearest to it lies just above the extended constant.
  return f > 27.9999;
}

double RoundHelixTurns(double turns) {
  return std::nearbyint(turns);
}

bool AcceptHelixTurns(double turns) {
  // Tests the rounded value, so 0.5 becomes 0 and is refused while 0.6 counts as one turn.
  return RoundHelixTurns(turns) > 0.0;
}

CoaxLength ComputeCoaxTransformerLength(double f, double v, double n) {
  CoaxLength r{};
  r.frequency = f;
  r.velocityFactor = v;
  r.wavelength = static_cast<double>(kLightMetres / f);
  // At 145 MHz, v = 0.66 and n = 0.5 the wavelength is 2.0675 m and the length about 682.3 mm.
  r.length = static_cast<double>(1000.0L * (static_cast<long double>(v) * r.wavelength) * n);
  return r;
}

QuarterWaveMatch ComputeQuarterWaveImpedance(double z1, double z2) {
  QuarterWaveMatch r{};
  r.z1 = z1;
  r.z2 = z2;
  // The geometric mean of the two impedances: 50 and 200 ohms are matched by 100 ohms.
  r.impedance = static_cast<double>(std::sqrt(static_cast<long double>(z1) * z2));
  return r;
}

MechanicalTransformer ComputeMechanicalQuarterWave(double f, double z1, double z2, bool square,
                                                   double outerDiameter) {
  MechanicalTransformer r{};
  r.frequency = f;
  r.z1 = z1;
  r.z2 = z2;
  r.square = square;
  r.outerDiameter = outerDiameter;
  // 0.245: a quarter wave shortened by the factor 0.98.
  r.length = static_cast<double>(1000.0L * 0.245L * kLightMetres / f);
  r.impedance = static_cast<double>(std::sqrt(static_cast<long double>(z1) * z2));
  // Inverts the coaxial line formula Z = 60 ln(D/d), so the inner conductor is D / e^(Z/60). For
  // 50 and 100 ohms Z is 70.7 and e about 3.25; a 20 mm round tube then needs about 6.15 mm, a
  // square one about 6.65 mm.
  const long double e = std::exp(static_cast<long double>(r.impedance) / 60.0L);
  if (square) {
    r.innerDiameter = static_cast<double>(1.08L * outerDiameter / e);
  } else {
    r.innerDiameter = static_cast<double>(outerDiameter / e);
  }
  return r;
}

CouplingLines ComputeStackingLines(double f, double za, double zk, double v, double n) {
  CouplingLines r{};
  r.quarterWave = static_cast<double>(0.25L * kLightMetres / f);
  // Two lines meet in parallel at the feed point, so each has to show 2 zk there; with za = zk =
  // 50 that takes 70.7 ohms.
  r.twoAntennaImpedance = static_cast<double>(std::sqrt(static_cast<long double>(za) * 2.0L * zk));
  r.lineLength = static_cast<double>(static_cast<long double>(n) * 1000.0L * r.quarterWave * v);
  // Four antennas in parallel leave za / 4: 12.5 ohms against a 50 ohm cable gives 25 ohms.
  r.fourAntennaImpedance = static_cast<double>(std::sqrt(za / 4.0L * zk));
  // Dividing by n leaves one quarter wave shortened by v, rounded to whole millimetres; n must not
  // be zero.
  r.mechanicalLength = std::nearbyint(r.lineLength / n);
  return r;
}

PhasingLines ComputeCircularPhasingLines(double f, double za, double zk, double v) {
  PhasingLines r{};
  r.antennaImpedance = za;
  r.wavelength = static_cast<double>(kLightMetres / f);
  r.transformerImpedance = static_cast<double>(std::sqrt(static_cast<long double>(za) * 2.0L * zk));
  r.length = static_cast<double>(1000.0L * 0.25L * r.wavelength * v);
  return r;
}

PhaseCompensation ComputeCrossYagiPhaseCompensation(double a, double f, double v) {
  PhaseCompensation r{};
  r.offset = a;
  r.wavelength = static_cast<double>(kLightCentimetres / f);
  r.quarterWave = static_cast<double>(r.wavelength / 4.0L);
  // Amounts to 360 a / wavelength: 10 cm at 145 MHz, where the wavelength is 206.75 cm, is about
  // 17.4 degrees. The next step turns this back into centimetres, giving the offset again apart
  // from rounding.
  r.phaseError = static_cast<double>(360.0L * (0.25L / r.quarterWave) * a);
  r.offsetPath = static_cast<double>(r.phaseError / 360.0L * r.wavelength);
  r.newLength = static_cast<double>((static_cast<long double>(r.quarterWave) - r.offsetPath) * v);
  r.oldLength = static_cast<double>(static_cast<long double>(r.quarterWave) * v);
  r.negative = r.newLength < 0.0;
  return r;
}

YagiGains ComputeYagiGain(double h, double v) {
  YagiGains r{};
  r.horizontal = h;
  r.vertical = v;
  // The short degree factor 0.0174533 belongs to these figures; not pi/180.
  r.gainRatio = static_cast<double>(12.566370614359172L / ((0.0174533L * h) * (0.0174533L * v)));
  r.isotropic = static_cast<double>(10.0L * std::log(static_cast<long double>(r.gainRatio)) /
                                    std::log(10.0L));
  r.dipole = dipoleGain(h, v);
  // Takes off 6 percent of the dB figure, not 0.06 dB: 12 dBd becomes 11.28. The 19 dB limit is
  // thus passed at about 20.2 dBd.
  r.real = static_cast<double>(r.dipole - 0.06L * r.dipole);
  r.beyondSingleYagi = r.real > 19.0;
  return r;
}

YagiStacking ComputeStackingDistances(double h, double v, double f) {
  YagiStacking r{};
  r.frequency = f;
  r.wavelength = static_cast<double>(kLightMetres / f);
  r.dipole = dipoleGain(h, v);
  r.horizontalDistance =
      static_cast<double>(r.wavelength / (2.0L * platform::SinDeg(static_cast<double>(h / 2.0L))));
  r.verticalDistance =
      static_cast<double>(r.wavelength / (2.0L * platform::SinDeg(static_cast<double>(v / 2.0L))));
  r.twoAntennaGain = r.dipole + 2.7L;
  r.fourAntennaGain = r.dipole + 5.4L;
  // The beamwidths cross over here: the vertical one belongs to the H plane, the horizontal one to
  // the E plane.
  r.hPlaneBeamwidth = v / 2.0L;
  r.ePlaneBeamwidth = h / 2.0L;
  return r;
}

HelixDesign ComputeHelixAntenna(double f, double turns) {
  const long double cw = kHelixCircumference;
  const long double sw = kHelixSpacing;
  const long double dw = kHelixDiameter;
  HelixDesign r{};
  r.frequency = f;
  r.turns = RoundHelixTurns(turns);
  // Taken from the rounded field, so the figures match the turn count shown.
  const long double n = r.turns;
  r.wavelength = static_cast<double>(kLightMetres / f);
  const long double lambda = r.wavelength;
  r.reflectorDiameter = static_cast<double>(80.0L * lambda);
  r.feedImpedance = static_cast<double>(140.0L * cw);
  r.matchingImpedance = static_cast<double>(std::sqrt(50.0L * r.feedImpedance));
  const double g = static_cast<double>(15.0L * (cw * cw) * n * sw * lambda);
  r.isotropicGain = static_cast<double>(10.0L * platform::Log10(g));
  r.linearDipoleGain = static_cast<double>(r.isotropicGain - 2.15L);
  r.crossedDipoleGain = static_cast<double>(r.isotropicGain - 2.15L - 1.78L);
  r.beamwidth = static_cast<double>(52.0L / (cw * std::sqrt(n * sw * lambda)));
  r.pitchAngle = static_cast<double>(
      platform::ArcTanDeg(static_cast<double>(sw / (std::numbers::pi_v<long double> * dw))));
  r.firstTurnDistance = static_cast<double>(12.0L * lambda);
  r.minimumWireDiameter = static_cast<double>(10000.0L * 0.001L * lambda);
  r.circumference = static_cast<double>(100.0L * cw * lambda);
  r.diameter = static_cast<double>(100.0L * dw * lambda);
  r.spacing = static_cast<double>(100.0L * sw * lambda);
  // n turns have n - 1 gaps, plus the distance to the first turn, all in centimetres until the
  // division by 100. Ten turns at 435 MHz give about 1.68 m.
  r.totalLength = static_cast<double>(
      ((n - 1.0L) * r.spacing + static_cast<long double>(r.firstTurnDistance)) / 100.0L);
  return r;
}

}  // namespace antenna
