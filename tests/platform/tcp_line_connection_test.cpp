// The line client over real sockets on 127.0.0.1: lines in pieces, the
// deadlines, refusals, a server that hangs up, close-on-exec.
#include "platform/tcp_line_connection.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>

namespace {

using platform::LineResult;
using Steady = std::chrono::steady_clock;

// A listening socket on a free port of 127.0.0.1; Serve runs the script
// on the first connection accepted, on a thread of its own.
class LocalServer {
 public:
  // The port is left at 0, so bind picks a free one and getsockname reads it back. Listening
  // starts here, before any thread runs, so a client can connect even before accept is reached.
  LocalServer() {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t length = sizeof a;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &length);
    port_ = ntohs(a.sin_port);
    listen(listener_, 1);
  }
  // The thread is joined first because it still uses listener_. The join waits for accept and the
  // script to finish, so a test that calls Serve has to connect.
  ~LocalServer() {
    if (thread_.joinable()) thread_.join();
    close(listener_);
  }
  int Port() const { return port_; }
  // Call it once per server: assigning to a thread that is still joinable ends the program. The
  // connection is closed when the script returns, so a script hangs up by ending.
  void Serve(std::function<void(int)> script) {
    thread_ = std::thread([this, script] {
      const int fd = accept(listener_, nullptr, nullptr);
      script(fd);
      close(fd);
    });
  }

 private:
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
};

void say(int fd, const std::string& text) {
  // MSG_NOSIGNAL turns a write to a client that has gone into a failed assertion instead of a
  // SIGPIPE that would kill the test program.
  ASSERT_EQ(send(fd, text.data(), text.size(), MSG_NOSIGNAL), static_cast<ssize_t>(text.size()));
}

// Reading byte by byte takes nothing beyond the newline, which is dropped. If the client hangs up
// first, the part received so far is returned.
std::string hear(int fd) {
  std::string got;
  char c;
  while (recv(fd, &c, 1, 0) == 1 && c != '\n') got += c;
  return got;
}

long millisSince(Steady::time_point start) {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - start).count());
}

TEST(TcpLineConnection, LinesInPiecesAndSeveralInOneRead) {
  LocalServer server;
  std::string command;
  server.Serve([&command](int fd) {
    command = hear(fd);
    say(fd, "RP");
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    say(fd, "RT 0\r\n1.79\n45.00\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  });
  platform::TcpLineConnection c;
  ASSERT_EQ(c.Connect("127.0.0.1", server.Port(), 1000), LineResult::kDone);
  EXPECT_TRUE(c.IsOpen());
  ASSERT_EQ(c.SendLine("P 1.00 2.00", 1000), LineResult::kDone);
  std::string line;
  ASSERT_EQ(c.ReceiveLine(line, 1000), LineResult::kDone);
  // "RP" and "RT 0\r\n" arrive 30 ms apart and must be joined into one line, without the carriage
  // return.
  EXPECT_EQ(line, "RPRT 0");
  ASSERT_EQ(c.ReceiveLine(line, 0), LineResult::kDone);  // already there: no wait needed
  EXPECT_EQ(line, "1.79");
  ASSERT_EQ(c.ReceiveLine(line, 0), LineResult::kDone);
  EXPECT_EQ(line, "45.00");
  EXPECT_EQ(command, "P 1.00 2.00");
}

TEST(TcpLineConnection, NoReplyWithinTheDeadlineThenTheHangUp) {
  LocalServer server;
  server.Serve([](int fd) {
    hear(fd);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    say(fd, "RPR");  // never finished: the server goes away
  });
  platform::TcpLineConnection c;
  ASSERT_EQ(c.Connect("localhost", server.Port(), 1000), LineResult::kDone);
  ASSERT_EQ(c.SendLine("p", 100), LineResult::kDone);
  std::string line;
  const Steady::time_point start = Steady::now();
  EXPECT_EQ(c.ReceiveLine(line, 60), LineResult::kTimedOut);
  const long waited = millisSince(start);
  // Slightly under the 60 ms asked for, as millisSince cuts off fractions and timers are not
  // exact.
  EXPECT_GE(waited, 55);
  EXPECT_LT(waited, 250);  // far short of the server's 300 ms
  EXPECT_EQ(c.ReceiveLine(line, 0), LineResult::kTimedOut);
  EXPECT_EQ(c.ReceiveLine(line, 2000), LineResult::kClosed);  // the piece is no line
  c.Close();
  EXPECT_FALSE(c.IsOpen());
  EXPECT_EQ(c.SendLine("p", 10), LineResult::kClosed);
}

TEST(TcpLineConnection, NobodyListening) {
  int port = 0;
  {
    // Serve is never called, so the destructor has no thread to join and just closes the listener.
    LocalServer gone;  // a port that was free a moment ago and is closed again
    port = gone.Port();
  }
  platform::TcpLineConnection c;
  const Steady::time_point start = Steady::now();
  EXPECT_EQ(c.Connect("127.0.0.1", port, 100), LineResult::kRefused);
  EXPECT_LT(millisSince(start), 100);
  EXPECT_FALSE(c.IsOpen());
}

TEST(TcpLineConnection, ANameThatDoesNotResolveCostsNoMoreThanTheDeadline) {
  platform::TcpLineConnection c;
  const Steady::time_point start = Steady::now();
  const LineResult r = c.Connect("no-such-host.invalid", 4533, 150);
  // Names under .invalid are reserved never to resolve. Which result comes depends on whether the
  // resolver answers within the 150 ms.
  EXPECT_TRUE(r == LineResult::kUnknownHost || r == LineResult::kTimedOut);
  EXPECT_LT(millisSince(start), 400);
}

TEST(TcpLineConnection, ALineLongerThanTheProtocolsIsRefused) {
  LocalServer server;
  server.Serve([](int fd) {
    // No newline is sent and the connection stays open for another 100 ms, so the length alone has
    // to cause the failure, not a hang-up.
    say(fd, std::string(platform::kLongestLine + 10, 'x'));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  });
  platform::TcpLineConnection c;
  ASSERT_EQ(c.Connect("127.0.0.1", server.Port(), 1000), LineResult::kDone);
  std::string line;
  EXPECT_EQ(c.ReceiveLine(line, 1000), LineResult::kFailed);
}

// Descriptor numbers of this process that are sockets, found by their link text in /proc/self/fd.
// An entry whose link can't be read is skipped.
std::set<std::string> sockets() {
  std::set<std::string> found;
  for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    const std::string target = std::filesystem::read_symlink(e.path(), ec).string();
    if (!ec && target.rfind("socket:", 0) == 0) found.insert(e.path().filename().string());
  }
  return found;
}

TEST(TcpLineConnection, TheSocketIsCloseOnExec) {
  LocalServer server;
  server.Serve([](int fd) { hear(fd); });
  // Taken once the server exists, so its listener, which is close-on-exec too, is not counted
  // below.
  const std::set<std::string> before = sockets();
  platform::TcpLineConnection c;
  ASSERT_EQ(c.Connect("127.0.0.1", server.Port(), 1000), LineResult::kDone);
  int checked = 0;
  for (const std::string& fd : sockets()) {
    if (before.count(fd)) continue;
    const int flags = fcntl(std::stoi(fd), F_GETFD);
    // The server's accepted end is the test's own; ours is the one with the flag asked for.
    if (flags & FD_CLOEXEC) ++checked;
  }
  // Accepted sockets don't inherit the flag on Linux, so the count is 1 whether or not the server
  // thread has accepted yet.
  EXPECT_EQ(checked, 1);
  // Ends the server's wait in hear, so that its thread can finish and be joined.
  c.SendLine("bye", 100);
}

}  // namespace
