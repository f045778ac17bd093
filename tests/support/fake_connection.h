// The fake daemon behind a LineConnection: it answers like hamlib's dummy
// rotator and radio (RPRT 0 to a set command, the last position or
// frequency to p and f), records every line sent, and can refuse, stay
// silent, answer late (the fake clock runs while the program waits), send
// garbage or hang up. Time passes on the fake clock only as long as the
// program was willing to wait.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/line_connection.h"

namespace fake {

class FakeClock;

// A setting of the environment for the life of the object, the old value
// (or its absence) restored after.
class ScopedSetting {
 public:
  ScopedSetting(const char* name, const char* value);
  ~ScopedSetting();
  ScopedSetting(const ScopedSetting&) = delete;
  ScopedSetting& operator=(const ScopedSetting&) = delete;

 private:
  std::string name_, old_;
  bool had_;
};

class FakeLineConnection : public platform::LineConnection {
 public:
  explicit FakeLineConnection(FakeClock& clock) : clock_(clock) {}

  platform::LineResult Connect(std::string_view host, int port, int timeoutMs) override;
  bool IsOpen() const override { return open_; }
  platform::LineResult SendLine(std::string_view line, int timeoutMs) override;
  platform::LineResult ReceiveLine(std::string& line, int timeoutMs) override;
  void Close() override;

  // The daemon's behaviour; changes take effect at the next operation.
  bool listening = true;   // false: connections are refused
  int connectDelayMs = 0;  // a connection takes this long
  bool silent = false;     // commands are taken, never answered
  int replyDelayMs = 0;    // every reply takes this long
  // A reply of the test's own in place of the dummy's (lines without
  // their newlines); empty: the dummy's.
  std::function<std::vector<std::string>(const std::string& command)> answer;
  // The daemon ends the connection (it was killed).
  void HangUp();

  // What the program did.
  std::vector<std::string> sent;  // every line sent, over all connections
  int connects = 0;               // attempts
  std::string host;
  int port = 0;
  // The dummy's state: the last P and F.
  std::string position = "0.00\n0.00", frequency = "145000000";

 private:
  std::vector<std::string> dummyAnswer(const std::string& command);

  FakeClock& clock_;
  bool open_ = false;
  bool hungUp_ = false;
  struct Line {
    std::string text;
    int64_t readyAtMs;  // on the fake clock
  };
  std::deque<Line> replies_;
};

}  // namespace fake
