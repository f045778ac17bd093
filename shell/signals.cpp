#include "shell/signals.h"

#include <initializer_list>

namespace shell {
namespace {

constexpr int kHertz = 800;
constexpr int kDot = 80;
constexpr int kDash = 240;

// Alternating tone and gap lengths in ms, starting with a tone.
void play(Program& p, std::initializer_list<int> lengths) {
  bool tone = true;
  for (int ms : lengths) {
    if (tone) p.machine.PcSpeaker().Sound(kHertz);
    p.machine.Delay(ms);
    if (tone) p.machine.PcSpeaker().NoSound();
    tone = !tone;
  }
}

}  // namespace

void BeepAR(Program& p) {
  if (!p.SoundEnabled) return;
  // The gap after the first dash is a dash long.
  play(p, {kDot, kDot, kDash, kDash, kDot, kDot, kDash, kDot, kDot});
}

void BeepK(Program& p) {
  if (!p.SoundEnabled) return;
  play(p, {kDash, kDot, kDot, kDot, kDash});
}

void BeepSK(Program& p) {
  if (!p.SoundEnabled) return;
  play(p, {kDot, kDot, kDot, kDot, kDot, kDot});
  p.machine.Delay(160);
  play(p, {kDash, kDot, kDot, kDot, kDash});
}

}  // namespace shell
