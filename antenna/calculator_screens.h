// The screens of the nine antenna calculators: each asks for its inputs,
// shows its results and waits for Enter before the antenna menu returns.
// The figures come from antenna_formulas.h.
#pragma once

#include <string_view>

#include "shell/program.h"

namespace antenna {

// Feed lines.
void CoaxTransformerLength(shell::Program& p);
void QuarterWaveImpedance(shell::Program& p);
void MechanicalQuarterWave(shell::Program& p);
void StackingLines(shell::Program& p);
void CircularPhasingLines(shell::Program& p);
void CrossYagiPhaseCompensation(shell::Program& p);

// Gains.
void YagiGain(shell::Program& p);
void StackingDistances(shell::Program& p);
void HelixAntenna(shell::Program& p);

// The return prompt on row 24; only Enter leaves it.
void WaitForAntennaMenu(shell::Program& p);

}  // namespace antenna
