/*
 * Keeps the rotator on the target, or parks it at the azimuth of the next rise. Follow readies the
 * link, handles a new connection and the answer about the rotator's position, then takes one of
 * two branches by elevation. Both send through send(), whose record of the last position decides
 * the way round north and whether a move exceeds the step.
 */
#include "station/rotator_controller.h"

#include <algorithm>
#include <cmath>

namespace station {

double RotatorAzimuth(double azimuthDeg, double azimuthMaxDeg, std::optional<double> lastDeg) {
  double a = std::fmod(azimuthDeg, 360.0);
  if (a < 0) a += 360.0;
  // With a limit of 450 and the rotator last sent to 350, a target at 10 becomes 370, since 20
  // degrees of travel beat 340. With a limit of 360 only a target at exactly 0 has a second
  // choice.
  const double beyond = a + 360.0;
  if (!lastDeg || beyond > azimuthMaxDeg) return a;
  return std::fabs(beyond - *lastDeg) < std::fabs(a - *lastDeg) ? beyond : a;
}

RotatorController::RotatorController(platform::LineConnection& line,
                                     const RotatorSettings& settings)
    : link_(line, settings.endpoint), settings_(settings) {}

std::vector<std::string> RotatorController::TakeNotes() {
  std::vector<std::string> notes;
  notes.swap(notes_);
  return notes;
}

bool RotatorController::send(const Position& position, int64_t second, Budget& budget) {
  if (!link_.Send(SetPositionCommand(position.azimuthDeg, position.elevationDeg), 0, second,
                  budget))
    return false;
  // A failed Send leaves the old position, so the next call compares against what was really sent.
  lastSent_ = position;
  return true;
}

void RotatorController::Follow(const Target& target, const NextAosAzimuth& nextAos, int64_t second,
                               Budget& budget) {
  bool ready = link_.Prepare(second, budget);
  if (link_.TakeNewConnection()) {
    // A new daemon knows nothing of what the last one was told.
    lastSent_.reset();
    // aosAsked_ stays as it is: the rise already found is sent again without another search.
    aosSent_ = false;
    positionAsked_ = link_.Send(GetPositionCommand(), 2, second, budget);
    ready = link_.Prepare(second, budget);
  }
  if (positionAsked_) {
    if (const ReplyReader* reply = link_.LastReply()) {
      if (reply->Values().size() == 2)
        notes_.push_back("steht auf Azimut " + DecimalText(reply->Values()[0], 2) + ", Elevation " +
                         DecimalText(reply->Values()[1], 2));
      positionAsked_ = false;
    } else if (link_.Status().state != LinkState::kConnected) {
      positionAsked_ = false;
    }
  }
  if (!ready) return;
  const std::optional<double> last =
      lastSent_ ? std::optional<double>(lastSent_->azimuthDeg) : std::nullopt;
  if (target.elevationDeg >= settings_.minElevationDeg) {
    // Cleared while the target is up, so that after it sets the next rise is searched for anew.
    aosAsked_ = false;
    aosSent_ = false;
    const Position p{RotatorAzimuth(target.azimuthDeg, settings_.azimuthMaxDeg, last),
                     std::clamp(target.elevationDeg, 0.0, 90.0)};
    const double step = settings_.stepDeg;
    if (!lastSent_ || std::fabs(p.azimuthDeg - lastSent_->azimuthDeg) > step ||
        std::fabs(p.elevationDeg - lastSent_->elevationDeg) > step)
      send(p, second, budget);
    return;
  }
  // The flag is set even when no rise was found, or the search would run again every second.
  if (!aosAsked_) {
    aosAzimuth_ = nextAos ? nextAos(settings_.minElevationDeg) : std::nullopt;
    aosAsked_ = true;
  }
  // A failed send leaves aosSent_ false and is tried again at the next call.
  if (aosAzimuth_ && !aosSent_)
    aosSent_ =
        send({RotatorAzimuth(*aosAzimuth_, settings_.azimuthMaxDeg, last), 0}, second, budget);
}

}  // namespace station
