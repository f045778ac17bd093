/*
 * Runs one command and its reply at a time over a line connection, within the caller's time
 * budget. In each second Prepare comes first, and Send follows only if it returned true; LastReply
 * gives the reply once collect has read it whole. While pending_ marks a reply still owed, no
 * further command goes out, which keeps commands and replies in step. Failures on an open
 * connection end in drop, which closes it and starts the retry wait.
 */
#include "station/daemon_link.h"

#include <algorithm>

namespace station {

int Budget::LeftMilliseconds() const {
  // Rounded down to whole milliseconds, so 900 microseconds left count as 0. The clamp turns an
  // overrun into 0 and holds the wait to 50 ms should the clock step back.
  const int64_t left = (endMicros_ - clock_.NowMicros()) / 1000;
  return static_cast<int>(std::clamp<int64_t>(left, 0, kBudgetMilliseconds));
}

std::string StatusText(const LinkStatus& status) {
  switch (status.state) {
    case LinkState::kOff:
      return "aus";
    case LinkState::kBadSetting:
      return "Einstellung falsch";
    case LinkState::kNoFrequency:
      return "keine Frequenz";
    case LinkState::kWaiting:
      return "wartet";
    case LinkState::kConnected:
      return "verbunden";
    case LinkState::kRefused:
      return "abgewiesen";
    case LinkState::kUnknownHost:
      return "Name unbekannt";
    case LinkState::kSilent:
      return "keine Antwort";
    case LinkState::kDropped:
      return "getrennt";
    case LinkState::kDaemonError:
      return "Fehler RPRT " + std::to_string(status.code);
    case LinkState::kGarbage:
      return "Antwort unverständlich";
  }
  return "?";
}

DaemonLink::DaemonLink(platform::LineConnection& line, std::optional<Endpoint> endpoint)
    : line_(line), endpoint_(std::move(endpoint)) {
  if (endpoint_) status_.state = LinkState::kWaiting;
}

void DaemonLink::Disable(LinkState state) {
  Close();
  endpoint_.reset();
  status_ = {state, 0};
}

// Forgets a reply still owed, since it cannot arrive on another connection; the status and the
// last complete reply stay.
void DaemonLink::Close() {
  line_.Close();
  pending_ = false;
}

void DaemonLink::Stop() {
  Close();
  lastAttempt_.reset();
  if (endpoint_) status_ = {LinkState::kWaiting, 0};
}

void DaemonLink::drop(LinkState state, int64_t second) {
  Close();
  status_ = {state, 0};
  // The retry wait counts from the drop, not from the last connect: after a drop in second 100 the
  // next attempt is due in 110.
  lastAttempt_ = second;
}

bool DaemonLink::TakeNewConnection() {
  const bool was = newConnection_;
  newConnection_ = false;
  return was;
}

void DaemonLink::collect(int64_t second, Budget& budget) {
  while (pending_) {
    std::string line;
    const platform::LineResult r = line_.ReceiveLine(line, budget.LeftMilliseconds());
    if (r == platform::LineResult::kTimedOut) break;
    if (r != platform::LineResult::kDone) {
      drop(r == platform::LineResult::kClosed ? LinkState::kDropped : LinkState::kGarbage, second);
      return;
    }
    switch (reply_.Feed(line)) {
      case ReplyReader::State::kIncomplete:
        // Goes back for the next line, whereas the breaks below leave only the switch and so mark
        // the reply as complete.
        continue;
      case ReplyReader::State::kOk:
        status_ = {LinkState::kConnected, 0};
        break;
      case ReplyReader::State::kDaemonError:
        // The daemon lives; it refused this one command.
        status_ = {LinkState::kDaemonError, reply_.Code()};
        break;
      case ReplyReader::State::kGarbage:
        drop(LinkState::kGarbage, second);
        return;
    }
    pending_ = false;
    replied_ = true;
  }
  // Counted from the sending, not from the last line received: a command sent in second 100 with
  // its reply still incomplete in 103 ends the connection.
  if (pending_ && second - pendingSince_ >= kSilentSeconds) drop(LinkState::kSilent, second);
}

bool DaemonLink::Prepare(int64_t second, Budget& budget) {
  if (!endpoint_) return false;
  if (line_.IsOpen()) {
    if (pending_) {
      collect(second, budget);
    } else {
      // Nothing is owed: a line now is either the end of the connection
      // or something the daemon should not have sent.
      std::string line;
      // Waits 0 ms, so kTimedOut is the normal result here and changes nothing.
      const platform::LineResult r = line_.ReceiveLine(line, 0);
      if (r == platform::LineResult::kClosed) drop(LinkState::kDropped, second);
      if (r == platform::LineResult::kDone || r == platform::LineResult::kFailed)
        drop(LinkState::kGarbage, second);
    }
    return line_.IsOpen() && !pending_;
  }
  if (lastAttempt_ && second - *lastAttempt_ < kRetrySeconds) return false;
  // Noted before the attempt, so that a failed one also starts the retry wait.
  lastAttempt_ = second;
  const platform::LineResult r =
      line_.Connect(endpoint_->host, endpoint_->port, budget.LeftMilliseconds());
  switch (r) {
    case platform::LineResult::kDone:
      status_ = {LinkState::kConnected, 0};
      newConnection_ = true;
      return true;
    case platform::LineResult::kRefused:
      status_ = {LinkState::kRefused, 0};
      break;
    case platform::LineResult::kUnknownHost:
      status_ = {LinkState::kUnknownHost, 0};
      break;
    case platform::LineResult::kTimedOut:
      status_ = {LinkState::kSilent, 0};
      break;
    default:
      status_ = {LinkState::kRefused, 0};
      break;
  }
  line_.Close();
  return false;
}

bool DaemonLink::Send(std::string_view command, int valuesExpected, int64_t second,
                      Budget& budget) {
  if (!line_.IsOpen() || pending_) return false;
  const platform::LineResult r = line_.SendLine(command, budget.LeftMilliseconds());
  if (r != platform::LineResult::kDone) {
    drop(r == platform::LineResult::kTimedOut ? LinkState::kSilent : LinkState::kDropped, second);
    return false;
  }
  reply_ = ReplyReader(valuesExpected);
  replied_ = false;
  pending_ = true;
  pendingSince_ = second;
  collect(second, budget);
  // Also true when collect has just dropped the connection, because the command had gone out.
  return true;
}

}  // namespace station
