// LineConnection over a TCP socket: non-blocking, close-on-exec, the
// deadlines kept with poll(2). A host name is resolved on a helper thread,
// so that a name server that does not answer costs no more than the time
// given; numeric addresses are taken at once.
#pragma once

#include <string>

#include "platform/line_connection.h"

namespace platform {

class TcpLineConnection : public LineConnection {
 public:
  TcpLineConnection() = default;
  ~TcpLineConnection() override;
  TcpLineConnection(const TcpLineConnection&) = delete;
  TcpLineConnection& operator=(const TcpLineConnection&) = delete;

  LineResult Connect(std::string_view host, int port, int timeoutMs) override;
  bool IsOpen() const override { return fd_ >= 0; }
  LineResult SendLine(std::string_view line, int timeoutMs) override;
  LineResult ReceiveLine(std::string& line, int timeoutMs) override;
  void Close() override;

 private:
  int fd_ = -1;
  std::string received_;  // bytes after the last whole line
};

// Longest line taken from a server; a longer one is not its protocol.
inline constexpr std::size_t kLongestLine = 4096;

}  // namespace platform
