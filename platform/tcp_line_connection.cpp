#include "platform/tcp_line_connection.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace platform {
namespace {

using Steady = std::chrono::steady_clock;

struct Address {
  sockaddr_storage storage{};
  socklen_t length = 0;
  int family = 0;
};

struct Resolved {
  int error = 0;  // getaddrinfo's code
  std::vector<Address> addresses;
};

// Milliseconds left until the deadline, never below 0.
int remaining(Steady::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

Resolved resolveNow(const std::string& host, const std::string& service, int flags) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = flags | AI_NUMERICSERV;
  addrinfo* list = nullptr;
  Resolved result;
  result.error = getaddrinfo(host.c_str(), service.c_str(), &hints, &list);
  if (result.error != 0) return result;
  for (const addrinfo* a = list; a != nullptr; a = a->ai_next) {
    if (a->ai_addrlen > sizeof(sockaddr_storage)) continue;
    Address address;
    std::memcpy(&address.storage, a->ai_addr, a->ai_addrlen);
    address.length = a->ai_addrlen;
    address.family = a->ai_family;
    result.addresses.push_back(address);
  }
  freeaddrinfo(list);
  return result;
}

// A numeric address at once; a name on a thread of its own, waited for
// until the deadline. A thread still asking then finishes on its own and
// its answer is dropped.
Resolved resolve(const std::string& host, int port, Steady::time_point deadline) {
  const std::string service = std::to_string(port);
  Resolved numeric = resolveNow(host, service, AI_NUMERICHOST);
  if (numeric.error != EAI_NONAME) return numeric;
  auto promise = std::make_shared<std::promise<Resolved>>();
  std::future<Resolved> answer = promise->get_future();
  std::thread([promise, host, service] {
    promise->set_value(resolveNow(host, service, AI_ADDRCONFIG));
  }).detach();
  if (answer.wait_for(std::chrono::milliseconds(remaining(deadline))) != std::future_status::ready)
    return Resolved{EAI_AGAIN, {}};
  return answer.get();
}

// Waits for the events on fd until the deadline: true when they came.
bool waitFor(int fd, short events, Steady::time_point deadline) {
  for (;;) {
    pollfd p{fd, events, 0};
    const int n = poll(&p, 1, remaining(deadline));
    if (n > 0) return true;
    if (n == 0) return false;
    if (errno != EINTR) return false;
  }
}

LineResult connectOne(const Address& address, Steady::time_point deadline, int& fd) {
  fd = socket(address.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return LineResult::kFailed;
  // Each command is one short line that waits for its answer.
  const int on = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  int error = 0;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address.storage), address.length) != 0) {
    error = errno;
    if (error == EINPROGRESS) {
      if (!waitFor(fd, POLLOUT, deadline)) return LineResult::kTimedOut;
      socklen_t length = sizeof error;
      if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
    }
  }
  switch (error) {
    case 0:
      return LineResult::kDone;
    case ECONNREFUSED:
    case ENETUNREACH:
    case EHOSTUNREACH:
    case EADDRNOTAVAIL:
      return LineResult::kRefused;
    case ETIMEDOUT:
      return LineResult::kTimedOut;
    default:
      return LineResult::kFailed;
  }
}

}  // namespace

TcpLineConnection::~TcpLineConnection() {
  Close();
}

void TcpLineConnection::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  received_.clear();
}

LineResult TcpLineConnection::Connect(std::string_view host, int port, int timeoutMs) {
  Close();
  const Steady::time_point deadline = Steady::now() + std::chrono::milliseconds(timeoutMs);
  const Resolved resolved = resolve(std::string(host), port, deadline);
  if (resolved.error == EAI_AGAIN) return LineResult::kTimedOut;
  if (resolved.error != 0 || resolved.addresses.empty()) return LineResult::kUnknownHost;
  // The first address that answers; the worst failure is the one reported.
  LineResult result = LineResult::kRefused;
  for (const Address& address : resolved.addresses) {
    int fd = -1;
    const LineResult r = connectOne(address, deadline, fd);
    if (r == LineResult::kDone) {
      fd_ = fd;
      return r;
    }
    if (fd >= 0) close(fd);
    if (r != LineResult::kRefused) result = r;
    if (remaining(deadline) == 0) return LineResult::kTimedOut;
  }
  return result;
}

LineResult TcpLineConnection::SendLine(std::string_view line, int timeoutMs) {
  if (fd_ < 0) return LineResult::kClosed;
  const Steady::time_point deadline = Steady::now() + std::chrono::milliseconds(timeoutMs);
  std::string bytes(line);
  bytes += '\n';
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!waitFor(fd_, POLLOUT, deadline)) return LineResult::kTimedOut;
      continue;
    }
    return LineResult::kClosed;  // EPIPE, ECONNRESET: the server went away
  }
  return LineResult::kDone;
}

LineResult TcpLineConnection::ReceiveLine(std::string& line, int timeoutMs) {
  if (fd_ < 0) return LineResult::kClosed;
  const Steady::time_point deadline = Steady::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    const std::size_t end = received_.find('\n');
    if (end != std::string::npos) {
      line.assign(received_, 0, end);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      received_.erase(0, end + 1);
      return LineResult::kDone;
    }
    if (received_.size() > kLongestLine) return LineResult::kFailed;
    char buffer[512];
    const ssize_t n = recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n > 0) {
      received_.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    if (n == 0) return LineResult::kClosed;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return LineResult::kClosed;
    if (remaining(deadline) == 0 || !waitFor(fd_, POLLIN, deadline)) return LineResult::kTimedOut;
  }
}

}  // namespace platform
