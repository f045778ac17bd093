/*
 * Pins the antenna calculations to worked figures and checks which entries the calculators accept.
 * The figure tests call a Compute function directly and pass its results to ExpectFigures, which
 * formats them with shell::FormatFixed and compares the text, so a result may drift only as far as
 * its rounding hides. The later tests take the input predicates to their edges and check that
 * helix turns are rounded the same way by the helper and by the calculation. The functions are
 * called with plain numbers, so the tests need no machine or screen.
 */
#include "antenna/antenna_formulas.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "shell/number_format.h"

namespace antenna {
namespace {

// One figure as a result screen writes it: value, w:d, and the expected text.
struct Figure {
  // Appears only in the failure trace, to tell apart figures compared in the same loop.
  std::string what;
  long double value;
  // A minimum, not a limit: -5.5 formatted with width 2 still comes out whole.
  int width;
  int decimals;
  std::string text;
};

// Uses EXPECT rather than ASSERT, so one wrong figure doesn't hide those after it. Comparing text
// sets the tolerance by the decimals: "341.1" stands for whatever rounds to it.
void ExpectFigures(const std::vector<Figure>& figures) {
  for (const Figure& f : figures) {
    SCOPED_TRACE(f.what);
    EXPECT_EQ(shell::FormatFixed(f.value, f.width, f.decimals), f.text);
  }
}

TEST(AntennaFormulas, FeedLineFiguresAsTheScreensWriteThem) {
  // At 145 MHz a wavelength is about 299792 / 145 = 2067.5 mm; times the velocity factor 0.66 and
  // 0.25 wavelengths that gives 341.1 mm.
  const CoaxLength coax = ComputeCoaxTransformerLength(145, 0.66, 0.25);
  // A quarter-wave section matches two impedances at their geometric mean: sqrt(50 x 200) = 100
  // ohm.
  const QuarterWaveMatch match = ComputeQuarterWaveImpedance(50, 200);
  // sqrt(50 x 75) gives the 61.2 ohm. The length 506.5 mm is 0.98 of the free-space quarter wave
  // of 516.9 mm. The square conductor below shares both values, and only its inner tube differs,
  // 7.78 against 7.21 mm.
  const MechanicalTransformer tube = ComputeMechanicalQuarterWave(145, 50, 75, false, 20);
  const MechanicalTransformer square = ComputeMechanicalQuarterWave(145, 50, 75, true, 20);
  const CouplingLines lines = ComputeStackingLines(145, 50, 50, 0.66, 1);
  const PhasingLines phasing = ComputeCircularPhasingLines(145, 50, 50, 0.66);
  // The phase error is the offset as a share of the wavelength: 10 / 206.75 x 360 = 17.4 degrees.
  // The corrected detour is 34.1 - 10 x 0.66 = 27.5 cm. At 60 cm the same sum gives 34.1 - 39.6 =
  // -5.5, which the negative flag must report.
  const PhaseCompensation near = ComputeCrossYagiPhaseCompensation(10, 145, 0.66);
  const PhaseCompensation far = ComputeCrossYagiPhaseCompensation(60, 145, 0.66);

  ExpectFigures({
      {"coax length", coax.length, 3, 1, "341.1"},
      {"quarter-wave impedance", match.impedance, 2, 2, "100.00"},
      {"mechanical impedance", tube.impedance, 2, 1, "61.2"},
      {"mechanical length", tube.length, 3, 1, "506.5"},
      {"inner tube in a round tube", tube.innerDiameter, 2, 2, "7.21"},
      {"inner tube in a square conductor", square.innerDiameter, 2, 2, "7.78"},
      {"square conductor length", square.length, 3, 1, "506.5"},
      {"two-antenna line impedance", lines.twoAntennaImpedance, 2, 1, "70.7"},
      {"two-antenna line length", lines.lineLength, 3, 1, "341.1"},
      {"four-antenna transformer impedance", lines.fourAntennaImpedance, 2, 1, "25.0"},
      {"four-antenna mechanical length", lines.mechanicalLength, 0, 0, "341"},
      {"phasing transformer impedance", phasing.transformerImpedance, 2, 0, "71"},
      {"phasing antenna impedance", phasing.antennaImpedance, 2, 0, "50"},
      {"phasing length", phasing.length, 3, 0, "341"},
      {"phase error at 10 cm", near.phaseError, 2, 1, "17.4"},
      {"old detour at 10 cm", near.oldLength, 2, 1, "34.1"},
      {"new detour at 10 cm", near.newLength, 2, 1, "27.5"},
      {"new detour at 60 cm", far.newLength, 2, 1, "-5.5"},
  });
  EXPECT_FALSE(near.negative);
  EXPECT_TRUE(far.negative);
}

TEST(AntennaFormulas, GainFiguresAsTheScreensWriteThem) {
  // 40 x 40 degrees gives 10 log10(41253 / 1600) = 14.11 dB over isotropic, and 2.15 less over a
  // dipole.
  const YagiGains yagi = ComputeYagiGain(40, 40);
  const YagiGains narrow = ComputeYagiGain(15, 15);
  const YagiGains sixteen = ComputeYagiGain(16, 16);
  // The distance is wavelength / (2 sin(beamwidth / 2)): 2.082 / (2 x 0.342) = 3.04 m. Two
  // antennas add 2.7 dB to the single gain of 11.96, and four add 5.4.
  const YagiStacking stack = ComputeStackingDistances(40, 40, 144);

  ExpectFigures({
      {"yagi over isotropic", yagi.isotropic, 2, 2, "14.11"},
      {"yagi over dipole", yagi.dipole, 2, 2, "11.96"},
      {"yagi real gain", yagi.real, 2, 2, "11.25"},
      {"real gain at 15 degrees", narrow.real, 2, 2, "19.26"},
      {"real gain at 16 degrees", sixteen.real, 2, 2, "18.73"},
      {"stacking single gain", stack.dipole, 2, 2, "11.96"},
      {"horizontal stacking distance", stack.horizontalDistance, 2, 2, "3.04"},
      {"vertical stacking distance", stack.verticalDistance, 2, 2, "3.04"},
      {"gain of two", stack.twoAntennaGain, 2, 2, "14.66"},
      {"gain of four", stack.fourAntennaGain, 2, 2, "17.36"},
  });
  EXPECT_FALSE(yagi.beyondSingleYagi);
  // One degree separates the two outcomes: 16 degrees leaves the flag clear, 15 degrees sets it.
  EXPECT_TRUE(narrow.beyondSingleYagi);
  EXPECT_FALSE(sixteen.beyondSingleYagi);
}

TEST(AntennaFormulas, HelixFiguresAt435MegahertzAndTenTurns) {
  // The matching transformer follows from the feed impedance: sqrt(50 x 162) = 90 ohm.
  const HelixDesign helix = ComputeHelixAntenna(435, 10);
  ExpectFigures({
      {"frequency", helix.frequency, 0, 2, "435.00"},
      {"turns", helix.turns, 0, 0, "10"},
      {"gain over isotropic", helix.isotropicGain, 0, 1, "15.5"},
      {"gain over linear dipole", helix.linearDipoleGain, 0, 1, "13.4"},
      {"gain over crossed dipole", helix.crossedDipoleGain, 0, 1, "11.6"},
      {"circumference", helix.circumference, 0, 0, "80"},
      {"diameter", helix.diameter, 0, 0, "25"},
      {"spacing", helix.spacing, 0, 0, "18"},
      {"pitch angle", helix.pitchAngle, 0, 0, "13"},
      {"first turn from reflector", helix.firstTurnDistance, 0, 0, "8"},
      {"reflector diameter", helix.reflectorDiameter, 0, 0, "55"},
      {"minimum wire diameter", helix.minimumWireDiameter, 0, 0, "7"},
      {"beamwidth", helix.beamwidth, 0, 0, "34"},
      {"feed impedance", helix.feedImpedance, 0, 0, "162"},
      {"matching transformer", helix.matchingImpedance, 0, 0, "90"},
      {"total length", helix.totalLength, 0, 2, "1.68"},
  });
}

// Only the count of quarter waves scales the coupling line; the central
// transformer stays one quarter wave long.
TEST(AntennaFormulas, CouplingLineScalesWithTheQuarterWaveCount) {
  // 3 x 341.14 = 1023.4, whereas tripling the displayed 341.1 would give 1023.3, so the unrounded
  // length has to be scaled.
  const CouplingLines three = ComputeStackingLines(145, 50, 50, 0.66, 3);
  ExpectFigures({
      {"three quarter waves", three.lineLength, 3, 1, "1023.4"},
      {"mechanical length", three.mechanicalLength, 0, 0, "341"},
  });
}

// The stacking distance and the four-antenna beamwidth of each plane come from
// their own beamwidth: at H = 60 the horizontal distance is one wavelength.
TEST(AntennaFormulas, StackingPlanesKeepTheirOwnBeamwidths) {
  // Unequal beamwidths expose a swap of the planes. The first argument, 60, gives 2.08 m
  // horizontally and halves to the 30.00 of the E-plane; the second, 20, gives 5.99 m vertically
  // and the 10.00 of the H-plane.
  const YagiStacking stack = ComputeStackingDistances(60, 20, 144);
  ExpectFigures({
      {"horizontal distance", stack.horizontalDistance, 2, 2, "2.08"},
      {"vertical distance", stack.verticalDistance, 2, 2, "5.99"},
      {"H-plane with four", stack.hPlaneBeamwidth, 2, 2, "10.00"},
      {"E-plane with four", stack.ePlaneBeamwidth, 2, 2, "30.00"},
  });
}

TEST(AntennaFormulas, HelixComputesWithTheRoundedTurnCount) {
  const HelixDesign ten = ComputeHelixAntenna(435, 10);
  // 9.5 and 10.5 both lie halfway and both go to the even 10. Exact comparison of the doubles
  // holds because the same rounded count feeds the same calculation.
  for (double entry : {9.5, 10.4, 10.5}) {
    SCOPED_TRACE(entry);
    const HelixDesign h = ComputeHelixAntenna(435, entry);
    EXPECT_EQ(h.turns, 10.0);
    EXPECT_EQ(h.isotropicGain, ten.isotropicGain);
    EXPECT_EQ(h.beamwidth, ten.beamwidth);
    EXPECT_EQ(h.totalLength, ten.totalLength);
  }
}

struct Acceptance {
  const char* test;
  // A plain function pointer lets one table drive predicates for different inputs.
  bool (*accept)(double);
  double entry;
  bool accepted;
};

TEST(AntennaFormulas, InputTestsAtTheirEdges) {
  // The bounds of the beamwidths and the velocity factor are themselves refused, while 28 MHz is
  // accepted. A quarter-wave count is judged by its whole part, which must be positive and odd:
  // 3.7 counts as 3 and passes, 2.9 counts as 2 and fails. Half a turn rounds to the even 0 and is
  // refused, 0.6 rounds to 1.
  const Acceptance cases[] = {
      {"vertical", AcceptVerticalBeamwidth, 1, false},
      {"vertical", AcceptVerticalBeamwidth, 90, false},
      {"vertical", AcceptVerticalBeamwidth, 1.5, true},
      {"vertical", AcceptVerticalBeamwidth, 89.9, true},
      {"horizontal", AcceptHorizontalBeamwidth, 0, false},
      {"horizontal", AcceptHorizontalBeamwidth, 360, false},
      {"horizontal", AcceptHorizontalBeamwidth, 0.5, true},
      {"horizontal", AcceptHorizontalBeamwidth, 359, true},
      {"quarter waves", AcceptQuarterWaveCount, 0, false},
      {"quarter waves", AcceptQuarterWaveCount, 2, false},
      {"quarter waves", AcceptQuarterWaveCount, 4, false},
      {"quarter waves", AcceptQuarterWaveCount, 0.9, false},
      {"quarter waves", AcceptQuarterWaveCount, -1, false},
      {"quarter waves", AcceptQuarterWaveCount, 1, true},
      {"quarter waves", AcceptQuarterWaveCount, 3, true},
      {"quarter waves", AcceptQuarterWaveCount, 5, true},
      {"quarter waves", AcceptQuarterWaveCount, 3.7, true},
      {"quarter waves", AcceptQuarterWaveCount, 2.9, false},
      {"helix frequency", AcceptHelixFrequency, 27.9999, false},
      {"helix frequency", AcceptHelixFrequency, 27, false},
      {"helix frequency", AcceptHelixFrequency, 28, true},
      {"helix turns", AcceptHelixTurns, 0.4, false},
      {"helix turns", AcceptHelixTurns, 0.5, false},
      {"helix turns", AcceptHelixTurns, 0.6, true},
      {"velocity factor", AcceptVelocityFactor, 0, false},
      {"velocity factor", AcceptVelocityFactor, 1, false},
      {"velocity factor", AcceptVelocityFactor, 0.66, true},
      {"positive", AcceptPositive, 0, false},
      {"positive", AcceptPositive, -5, false},
      {"positive", AcceptPositive, 0.001, true},
  };
  for (const Acceptance& c : cases) {
    // The entry belongs in the trace because several rows share a predicate name.
    SCOPED_TRACE(std::string(c.test) + " " + std::to_string(c.entry));
    EXPECT_EQ(c.accept(c.entry), c.accepted);
  }
}

TEST(AntennaFormulas, HelixTurnsRoundHalfToEven) {
  // Halves go to the even neighbour: 1.5 and 2.5 both give 2, and 3.5 gives 4. Rounding halves
  // upwards would turn 2.5 into 3.
  const struct {
    double entry;
    double turns;
  } cases[] = {{0.6, 1}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {2.4, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(RoundHelixTurns(c.entry), c.turns);
    // The design must carry the same count as the helper, or the turns shown would not be those
    // behind the figures.
    EXPECT_EQ(ComputeHelixAntenna(435, c.entry).turns, c.turns);
  }
}

TEST(AntennaFormulas, OuterConductorKeys) {
  for (char key : {'R', 'r', 'Q', 'q'}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(AcceptOuterConductorKey(key));
    // Both shapes are accepted keys, but only Q in either case may select the square conductor.
    EXPECT_EQ(IsSquareOuterConductorKey(key), key == 'Q' || key == 'q');
  }
  for (char key : {'S', 'x', ' ', '\r', '1'}) {
    // Traced as a number, since a carriage return or a blank would be unreadable in the failure
    // output.
    SCOPED_TRACE(static_cast<int>(key));
    EXPECT_FALSE(AcceptOuterConductorKey(key));
  }
}

}  // namespace
}  // namespace antenna
