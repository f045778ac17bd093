/*
 * Turns the range rate into receive and transmit frequencies and sends them to the rig's daemon
 * when they have moved far enough. Follow readies the link, deals with a fresh connection, picks
 * up the answer to the opening question, and then sends receive before transmit. What was last
 * sent is remembered across calls and forgotten on a new connection.
 */
#include "station/radio_controller.h"

#include <cmath>

#include "station/protocol.h"

namespace station {
namespace {

// A positive range rate lowers the downlink: 437.8 MHz at 7 km/s is shifted by about 10222 Hz, to
// 437789778 Hz.
int64_t hertz(double megahertz, double factor) {
  return std::llround(megahertz * 1e6 * factor);
}

// Whether a frequency is to be sent: never sent yet, or moved by more
// than the step.
bool due(const std::optional<int64_t>& last, int64_t now, double stepHz) {
  // Measured from the last value sent, not the last one computed, so slow drift adds up. With a
  // step of 10, a change of 10 Hz waits and 11 Hz is sent.
  return !last || static_cast<double>(std::llabs(now - *last)) > stepHz;
}

}  // namespace

Tuning SatelliteTuning(const Transponder& t, double rangeRateKmPerS) {
  const double beta = rangeRateKmPerS / kSpeedOfLightKmPerS;
  Tuning tuning{hertz(t.downlinkMhz, 1 - beta), std::nullopt};
  if (t.uplinkMhz) tuning.transmitHz = hertz(*t.uplinkMhz, 1 + beta);
  return tuning;
}

Tuning EchoTuning(const Transponder& t, double rangeRateKmPerS) {
  const double beta = rangeRateKmPerS / kSpeedOfLightKmPerS;
  Tuning tuning{hertz(t.downlinkMhz, 1 - 2 * beta), std::nullopt};
  if (t.uplinkMhz) tuning.transmitHz = hertz(*t.uplinkMhz, 1);
  return tuning;
}

RadioController::RadioController(platform::LineConnection& line, const RigSettings& settings,
                                 std::optional<Transponder> transponder, bool echo)
    : link_(line, settings.endpoint),
      settings_(settings),
      transponder_(std::move(transponder)),
      echo_(echo) {
  if (settings_.endpoint && !transponder_) link_.Disable(LinkState::kNoFrequency);
}

std::vector<std::string> RadioController::TakeNotes() {
  std::vector<std::string> notes;
  notes.swap(notes_);
  return notes;
}

void RadioController::Follow(double rangeRateKmPerS, int64_t second, Budget& budget) {
  bool ready = link_.Prepare(second, budget);
  if (link_.TakeNewConnection()) {
    // With both forgotten, due() holds for each and the new daemon gets the frequencies again.
    lastReceive_.reset();
    lastTransmit_.reset();
    frequencyAsked_ = link_.Send(GetFrequencyCommand(), 1, second, budget);
    ready = link_.Prepare(second, budget);
  }
  // Stands before the test of ready: the answer may come in a later call, and a lost connection
  // must clear the flag too.
  if (frequencyAsked_) {
    if (const ReplyReader* reply = link_.LastReply()) {
      if (reply->Values().size() == 1)
        notes_.push_back("stand auf " + DecimalText(reply->Values()[0], 0) + " Hz");
      frequencyAsked_ = false;
    } else if (link_.Status().state != LinkState::kConnected) {
      frequencyAsked_ = false;
    }
  }
  if (!ready || !transponder_) return;
  const Tuning t = echo_ ? EchoTuning(*transponder_, rangeRateKmPerS)
                         : SatelliteTuning(*transponder_, rangeRateKmPerS);
  if (due(lastReceive_, t.receiveHz, settings_.stepHz)) {
    if (!link_.Send(SetFrequencyCommand(t.receiveHz), 0, second, budget)) return;
    // Noted only after a successful Send, so a failed one is still due at the next call.
    lastReceive_ = t.receiveHz;
    // The split frequency waits while the daemon still owes this reply.
    if (!link_.Prepare(second, budget)) return;
  }
  if (t.transmitHz && due(lastTransmit_, *t.transmitHz, settings_.stepHz)) {
    if (link_.Send(SetSplitFrequencyCommand(*t.transmitHz), 0, second, budget))
      lastTransmit_ = *t.transmitHz;
  }
}

}  // namespace station
