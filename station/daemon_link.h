// One daemon of the station seen from a controller: the connection made
// when it is due (at once, then every kRetrySeconds after a refusal or a
// drop), each command with its reply under the second's time budget, a
// reply that is late kept for the next second, and a daemon that has not
// answered for kSilentSeconds dropped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/line_connection.h"
#include "station/protocol.h"
#include "station/settings.h"

namespace station {

inline constexpr int kRetrySeconds = 10;
inline constexpr int kSilentSeconds = 3;
// What one daemon may take of a clock second, connecting included; the
// two together stay within 100 ms.
inline constexpr int kBudgetMilliseconds = 50;

// The time left of one daemon's share of the second, on the DOS clock.
class Budget {
 public:
  Budget(const platform::Clock& clock, int milliseconds)
      : clock_(clock), endMicros_(clock.NowMicros() + int64_t{milliseconds} * 1000) {}
  int LeftMilliseconds() const;

 private:
  const platform::Clock& clock_;
  int64_t endMicros_;
};

enum class LinkState {
  kOff,          // not set up
  kBadSetting,   // a setting that cannot be read
  kNoFrequency,  // the radio: no line in transponder.txt for this target
  kWaiting,      // set up, not tried yet
  kConnected,
  kRefused,      // nobody listens there
  kUnknownHost,  // the name does not resolve
  kSilent,       // no answer in time
  kDropped,      // the daemon closed the connection
  kDaemonError,  // RPRT -n
  kGarbage,      // a reply that is not the protocol
};

struct LinkStatus {
  LinkState state = LinkState::kOff;
  int code = 0;  // of kDaemonError
  bool operator==(const LinkStatus&) const = default;
};

// The state as the screens and the log show it (UTF-8): "verbunden",
// "abgewiesen", "Fehler RPRT -1" ...
std::string StatusText(const LinkStatus& status);

class DaemonLink {
 public:
  DaemonLink(platform::LineConnection& line, std::optional<Endpoint> endpoint);
  DaemonLink(const DaemonLink&) = delete;
  DaemonLink& operator=(const DaemonLink&) = delete;

  // At the start of the second: takes a late reply, notices a closed or
  // silent daemon, connects when that is due. True when a command may be
  // sent now.
  bool Prepare(int64_t second, Budget& budget);
  // True once after each new connection: what was sent before is unknown
  // to this daemon.
  bool TakeNewConnection();
  // Sends the command and waits for its reply within the budget; true when
  // it was sent (its reply may still come in a later second).
  bool Send(std::string_view command, int valuesExpected, int64_t second, Budget& budget);
  // The reply to the last command once it is complete, else nothing.
  const ReplyReader* LastReply() const { return replied_ ? &reply_ : nullptr; }
  void Close();
  // The screen is left: closed, and the next Prepare connects at once.
  void Stop();
  // Sets a state that is not the connection's (bad setting, no frequency);
  // the link then never connects.
  void Disable(LinkState state);

  LinkStatus Status() const { return status_; }
  const std::optional<Endpoint>& Target() const { return endpoint_; }

 private:
  void drop(LinkState state, int64_t second);
  // Feeds reply lines until the reply is complete or the budget is used up.
  void collect(int64_t second, Budget& budget);

  platform::LineConnection& line_;
  std::optional<Endpoint> endpoint_;
  LinkStatus status_;
  std::optional<int64_t> lastAttempt_;
  bool newConnection_ = false;
  bool pending_ = false;
  int64_t pendingSince_ = 0;
  ReplyReader reply_{0};
  bool replied_ = false;
};

}  // namespace station
