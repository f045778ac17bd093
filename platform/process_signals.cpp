#include "platform/process_signals.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace platform {
namespace {

constexpr int kFatalSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV,
                                 SIGBUS,  SIGFPE, SIGILL, SIGABRT};

// Fixed storage: the handler may neither allocate nor take locks.
char gSequence[256];
std::size_t gSequenceLength = 0;
int gFd = -1;
termios gModes{};
bool gHaveModes = false;
volatile std::sig_atomic_t gGuarding = 0;
// A stack of its own, so that a stack overflow still reaches the handler.
alignas(16) char gAltStack[64 * 1024];

void restore() {
  if (!gGuarding) return;
  gGuarding = 0;
  std::size_t done = 0;
  while (done < gSequenceLength) {
    ssize_t n = ::write(gFd, gSequence + done, gSequenceLength - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  if (gHaveModes) ::tcsetattr(gFd, TCSANOW, &gModes);
}

void onFatalSignal(int sig) {
  restore();
  // The signal is blocked while this runs; raised again with the default
  // action it ends the process when the handler returns (a fault repeats
  // its instruction and ends it the same way).
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  ::sigaction(sig, &dfl, nullptr);
  ::raise(sig);
}

[[noreturn]] void onTerminate() {
  restore();
  std::abort();
}

void onBrokenPipe(int) {}

}  // namespace

void GuardTerminal(int fd) {
  gGuarding = 0;
  gFd = fd;
  gSequenceLength = 0;
  gHaveModes = ::tcgetattr(fd, &gModes) == 0;
  stack_t stack{};
  stack.ss_sp = gAltStack;
  stack.ss_size = sizeof gAltStack;
  ::sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_handler = onFatalSignal;
  action.sa_flags = SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int sig : kFatalSignals) sigaddset(&action.sa_mask, sig);  // one restore at a time
  for (int sig : kFatalSignals) ::sigaction(sig, &action, nullptr);
  std::set_terminate(onTerminate);
  gGuarding = 1;
}

void SetLeaveSequence(std::string_view sequence) {
  std::sig_atomic_t was = gGuarding;
  gGuarding = 0;  // no restore from a half-copied sequence
  gSequenceLength = std::min(sequence.size(), sizeof gSequence);
  std::memcpy(gSequence, sequence.data(), gSequenceLength);
  gGuarding = was;
}

void ReleaseTerminal() {
  gGuarding = 0;
}

void SurviveBrokenPipes() {
  struct sigaction action {};
  action.sa_handler = onBrokenPipe;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGPIPE, &action, nullptr);
}

}  // namespace platform
