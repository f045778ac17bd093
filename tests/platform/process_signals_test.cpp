/*
 * Checks in death-test children how the process ends, and what it leaves on standard error, after
 * fatal signals, an uncaught exception and a write to a broken pipe. Each child sets up its own
 * guard or pipe handling inside the tested statement, so the test process itself keeps its signal
 * actions.
 */
#include "platform/process_signals.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <thread>

namespace {

// The guard writes its sequence to standard error here, where the death
// test looks for it; the child's end shows how it ended.
void guardStderr() {
  platform::GuardTerminal(STDERR_FILENO);
  platform::SetLeaveSequence("<terminal restored>");
}

// KilledBySignal fails for a child that merely exits with a code, so the signal has to take its
// fatal effect after the sequence is written.
TEST(ProcessSignalsDeathTest, FatalSignalsRestoreThenEndAsTheSignalWould) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTERM, SIGHUP}) {
    EXPECT_EXIT(
        {
          guardStderr();
          std::raise(sig);
        },
        ::testing::KilledBySignal(sig), "<terminal restored>")
        << sig;
  }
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
