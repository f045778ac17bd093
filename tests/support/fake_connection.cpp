/*
 * Plays a line-based daemon in memory and swaps environment variables for the length of a scope.
 * Connect opens the link, SendLine records the command and queues the answer lines with the time
 * they become readable, and ReceiveLine hands them out in order. No call blocks in real time;
 * waits only move the shared fake clock.
 */
#include "tests/support/fake_connection.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>

#include "tests/support/fake_machine.h"

namespace fake {

using platform::LineResult;

ScopedSetting::ScopedSetting(const char* name, const char* value) : name_(name) {
  const char* old = std::getenv(name);
  had_ = old != nullptr;
  // Copied before setenv, which may invalidate the pointer getenv returned.
  if (had_) old_ = old;
  ::setenv(name, value, 1);
}

ScopedSetting::~ScopedSetting() {
  if (had_) {
    ::setenv(name_.c_str(), old_.c_str(), 1);
  } else {
    ::unsetenv(name_.c_str());
  }
}

LineResult FakeLineConnection::Connect(std::string_view h, int p, int timeoutMs) {
  Close();
  ++connects;
  host = std::string(h);
  port = p;
  if (!listening) return LineResult::kRefused;
  // A delay equal to the timeout still connects; 500 ms against a timeout of 400 moves the clock
  // by 400 and fails.
  if (connectDelayMs > timeoutMs) {
    clock_.Advance(int64_t{timeoutMs} * 1000);
    return LineResult::kTimedOut;
  }
  clock_.Advance(int64_t{connectDelayMs} * 1000);
  open_ = true;
  hungUp_ = false;
  return LineResult::kDone;
}

void FakeLineConnection::Close() {
  open_ = false;
  replies_.clear();
}

void FakeLineConnection::HangUp() {
  // open_ stays true, so IsOpen notices nothing and the program learns of the loss from
  // ReceiveLine.
  hungUp_ = true;
  replies_.clear();
}

std::vector<std::string> FakeLineConnection::dummyAnswer(const std::string& command) {
  if (command == "p") {
    const std::size_t nl = position.find('\n');
    // Without a newline in position, npos + 1 wraps to 0 and both lines carry the whole text.
    return {position.substr(0, nl), position.substr(nl + 1)};
  }
  if (command == "f") return {frequency};
  if (command.rfind("P ", 0) == 0) {
    std::string rest = command.substr(2);
    std::replace(rest.begin(), rest.end(), ' ', '\n');
    position = rest;
  }
  if (command.rfind("F ", 0) == 0) frequency = command.substr(2);
  return {"RPRT 0"};
}

LineResult FakeLineConnection::SendLine(std::string_view line, int) {
  if (!open_) return LineResult::kClosed;
  // Like TCP: the first line after the daemon went away still leaves.
  sent.emplace_back(line);
  if (hungUp_ || silent) return LineResult::kDone;
  const std::string command(line);
  const std::vector<std::string> reply = answer ? answer(command) : dummyAnswer(command);
  for (const std::string& text : reply)
    replies_.push_back({text, clock_.SystemMillis() + replyDelayMs});
  return LineResult::kDone;
}

LineResult FakeLineConnection::ReceiveLine(std::string& line, int timeoutMs) {
  if (!open_) return LineResult::kClosed;
  if (hungUp_) return LineResult::kClosed;
  const int64_t now = clock_.SystemMillis();
  // A reply not ready in time stays queued. Ready at 1300, asked at 1000 with a timeout of 200, it
  // times out at 1200; the same call again returns it at 1300.
  if (replies_.empty() || replies_.front().readyAtMs > now + timeoutMs) {
    clock_.Advance(int64_t{timeoutMs} * 1000);
    return LineResult::kTimedOut;
  }
  clock_.Advance(std::max<int64_t>(0, replies_.front().readyAtMs - now) * 1000);
  line = replies_.front().text;
  replies_.pop_front();
  return LineResult::kDone;
}

}  // namespace fake
