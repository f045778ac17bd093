#include "platform/process_signals.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace {

// The guard writes its sequence to standard error here, where the death
// test looks for it; the child's end shows how it ended.
void guardStderr() {
  platform::GuardTerminal(STDERR_FILENO);
  platform::SetLeaveSequence("<terminal restored>");
}

void raiseGuarded(int sig) {
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  guardStderr();
  std::raise(sig);
}

// Six bytes against a limit of four: four written, then EFBIG, the
// process alive and SIGXFSZ not ignored (an ignored one would be inherited).
[[noreturn]] void writePastTheLimit() {
  platform::GuardTerminal(STDERR_FILENO);
  const rlimit small{4, 4};
  ::setrlimit(RLIMIT_FSIZE, &small);
  char name[] = "/tmp/wellwerk-fsize-XXXXXX";
  const int fd = ::mkstemp(name);
  ::unlink(name);
  const ssize_t first = ::write(fd, "abcdef", 6);
  const ssize_t second = ::write(fd, "gh", 2);
  const int err = errno;
  struct sigaction now {};
  ::sigaction(SIGXFSZ, nullptr, &now);
  std::_Exit(first == 4 && second < 0 && err == EFBIG && now.sa_handler != SIG_IGN ? 0 : 5);
}

// How a child with every signal at its default action ends when the signal
// comes: the kernel's own answer, not the table's.
bool killedByDefault(int sig) {
  const pid_t child = ::fork();
  if (child == 0) {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    for (int s = 1; s <= SIGRTMAX; ++s) ::sigaction(s, &dfl, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::raise(sig);
    std::_Exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, WUNTRACED);
  if (WIFSTOPPED(status)) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return false;
  }
  return WIFSIGNALED(status) && WTERMSIG(status) == sig;
}

// The table of default actions against the kernel, for every signal number
// there is but the ones the C library keeps for its threads, whose handlers
// it does not let go.
TEST(ProcessSignals, TheDefaultActionTableIsTheKernels) {
  int ending = 0;
  for (int sig = 1; sig <= SIGRTMAX; ++sig) {
    if (sig >= 32 && sig < SIGRTMIN) continue;
    EXPECT_EQ(platform::EndsProcessByDefault(sig), killedByDefault(sig))
        << sig << " " << strsignal(sig);
    ending += platform::EndsProcessByDefault(sig) ? 1 : 0;
  }
  EXPECT_FALSE(platform::EndsProcessByDefault(0));
  EXPECT_FALSE(platform::EndsProcessByDefault(SIGRTMAX + 1));
  EXPECT_GE(ending, 50) << "the real-time signals end it too";
}

// Every signal that ends the process by default and can be caught (all
// but SIGKILL), but the two a write raises: the terminal first, then the
// end the signal would have made.
TEST(ProcessSignalsDeathTest, EveryEndingSignalRestoresThenEndsAsTheSignalWould) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  int tried = 0;
  for (int sig = 1; sig <= SIGRTMAX; ++sig) {
    if (!platform::EndsProcessByDefault(sig) || sig == SIGKILL || sig == SIGPIPE || sig == SIGXFSZ)
      continue;
    if (sig >= 32 && sig < SIGRTMIN) continue;  // the C library's own
    ++tried;
    EXPECT_EXIT(raiseGuarded(sig), ::testing::KilledBySignal(sig), "<terminal restored>")
        << sig << " " << strsignal(sig);
  }
  EXPECT_GE(tried, 50);
}

// SIGXFSZ does not end the program: the write past the limit fails with
// EFBIG, which the files turn into a write error; commands started from
// the program get the default back.
TEST(ProcessSignalsDeathTest, AFileSizeLimitIsAWriteError) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(writePastTheLimit(), ::testing::ExitedWithCode(0), "^$");
}

TEST(ProcessSignalsDeathTest, UncaughtExceptionRestores) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        guardStderr();
        // Escaping a thread's function, where nothing can catch it.
        std::thread([] { throw std::runtime_error("lost"); }).join();
      },
      ::testing::KilledBySignal(SIGABRT), "<terminal restored>");
}

// The pattern "^$" demands empty output, while SIGTERM must still end the process.
TEST(ProcessSignalsDeathTest, ReleasedGuardLeavesTheTerminalAlone) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        guardStderr();
        platform::ReleaseTerminal();
        std::raise(SIGTERM);
      },
      ::testing::KilledBySignal(SIGTERM), "^$");
}

// By default SIGPIPE would kill the child at the write. Exit code 3 means no pipe could be made, 4
// that the write did not fail with EPIPE.
TEST(ProcessSignalsDeathTest, BrokenPipeIsAnErrorNotTheEnd) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        platform::SurviveBrokenPipes();
        int fds[2];
        if (::pipe(fds) != 0) std::_Exit(3);
        ::close(fds[0]);
        ssize_t n = ::write(fds[1], "x", 1);
        std::_Exit(n < 0 && errno == EPIPE ? 0 : 4);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
