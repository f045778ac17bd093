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

enum class Default { End, Ignore, Stop, Continue };

// The default action of each signal that has a name, as POSIX and Linux
// give it (ending with or without a core dump both count as ending).
// Numbers not listed, the real-time signals among them, end the process.
struct SignalDefault {
  int sig;
  Default action;
};
constexpr SignalDefault kDefaults[] = {
    {SIGHUP, Default::End},      {SIGINT, Default::End},     {SIGQUIT, Default::End},
    {SIGILL, Default::End},      {SIGTRAP, Default::End},    {SIGABRT, Default::End},
    {SIGBUS, Default::End},      {SIGFPE, Default::End},     {SIGKILL, Default::End},
    {SIGUSR1, Default::End},     {SIGSEGV, Default::End},    {SIGUSR2, Default::End},
    {SIGPIPE, Default::End},     {SIGALRM, Default::End},    {SIGTERM, Default::End},
    {SIGSTKFLT, Default::End},   {SIGCHLD, Default::Ignore}, {SIGCONT, Default::Continue},
    {SIGSTOP, Default::Stop},    {SIGTSTP, Default::Stop},   {SIGTTIN, Default::Stop},
    {SIGTTOU, Default::Stop},    {SIGURG, Default::Ignore},  {SIGXCPU, Default::End},
    {SIGXFSZ, Default::End},     {SIGVTALRM, Default::End},  {SIGPROF, Default::End},
    {SIGWINCH, Default::Ignore}, {SIGIO, Default::End},      {SIGPWR, Default::End},
    {SIGSYS, Default::End},
};

Default defaultAction(int sig) {
  for (const SignalDefault& d : kDefaults)
    if (d.sig == sig) return d.action;
  return Default::End;
}

// The signals the guard restores the terminal on: every one that would end
// the process, but SIGKILL, which nothing can catch, and the two a write
// raises, which the program turns into errors (SurviveBrokenPipes,
// SurviveFileSizeLimit).
bool guarded(int sig) {
  return EndsProcessByDefault(sig) && sig != SIGKILL && sig != SIGPIPE && sig != SIGXFSZ;
}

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

void onWriteSignal(int) {}

void surviveWriteSignal(int sig) {
  struct sigaction action {};
  action.sa_handler = onWriteSignal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  ::sigaction(sig, &action, nullptr);
}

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
  for (int sig = 1; sig <= SIGRTMAX; ++sig)  // one restore at a time
    if (guarded(sig)) sigaddset(&action.sa_mask, sig);
  // The C library keeps a few real-time numbers for itself and refuses them.
  for (int sig = 1; sig <= SIGRTMAX; ++sig)
    if (guarded(sig)) ::sigaction(sig, &action, nullptr);
  SurviveFileSizeLimit();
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
  surviveWriteSignal(SIGPIPE);
}

void SurviveFileSizeLimit() {
  surviveWriteSignal(SIGXFSZ);
}

bool EndsProcessByDefault(int sig) {
  return sig >= 1 && sig <= SIGRTMAX && defaultAction(sig) == Default::End;
}

}  // namespace platform
