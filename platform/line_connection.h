// A connection to a server that speaks in newline-ended text lines (the
// station's rotator and radio daemons). Every operation waits at most the
// given number of milliseconds, so a dead or slow server never holds up the
// screen that talks to it; 0 means: only what is there already.
#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class LineResult {
  kDone,
  kTimedOut,     // nothing (or not all) within the time given
  kClosed,       // the server ended the connection, or none is open
  kRefused,      // nobody listens there, or the host cannot be reached
  kUnknownHost,  // the name does not resolve
  kFailed,       // anything else: no socket, a line too long ...
};

class LineConnection {
 public:
  virtual ~LineConnection() = default;
  // Closes what is open, resolves host (once) and connects.
  virtual LineResult Connect(std::string_view host, int port, int timeoutMs) = 0;
  virtual bool IsOpen() const = 0;
  // The line and a newline; a line only partly sent leaves the connection
  // useless (the caller closes it).
  virtual LineResult SendLine(std::string_view line, int timeoutMs) = 0;
  // The next line without its newline (and without a CR before it); a line
  // that arrives in pieces is kept until it is whole.
  virtual LineResult ReceiveLine(std::string& line, int timeoutMs) = 0;
  virtual void Close() = 0;
};

// The connection of a machine without that device: nothing ever connects.
class NoConnection : public LineConnection {
 public:
  LineResult Connect(std::string_view, int, int) override { return LineResult::kRefused; }
  bool IsOpen() const override { return false; }
  LineResult SendLine(std::string_view, int) override { return LineResult::kClosed; }
  LineResult ReceiveLine(std::string&, int) override { return LineResult::kClosed; }
  void Close() override {}
};

}  // namespace platform
