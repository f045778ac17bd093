/*
 * Checks how ShellInterpreter picks an interpreter from the environment, runs a line with it and
 * hands the terminal over meanwhile. EnvironmentSetting points COMSPEC or SHELL at the wanted
 * program before Run, and HandOverConsole records Suspend and Resume. The commands write to
 * out.txt in the scratch directory, so the file shows whether and when they ran. Environment and
 * signal actions belong to the whole process, so the tests put them back.
 */
#include "platform/shell_interpreter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/cp437.h"
#include "tests/support/fake_machine.h"

namespace platform {
namespace {

// Counts the hand-overs of the terminal and notes whether the command's
// file existed at each.
class HandOverConsole : public Console {
 public:
  void Present(const TextScreen&) override {}
  bool KeyAvailable(int) override { return false; }
  // Answers at once with the code of Enter, so a wait for a key could not hang a test.
  uint8_t ReadKey() override { return 13; }
  void Bell() override {}
  void Suspend() override {
    ++suspends;
    outputAtSuspend = std::filesystem::exists("out.txt");
  }
  void Resume() override {
    ++resumes;
    outputAtResume = std::filesystem::exists("out.txt");
  }
  int suspends = 0;
  int resumes = 0;
  bool outputAtSuspend = false;
  bool outputAtResume = false;
};

// Sets or unsets an environment variable for one test and puts it back.
class EnvironmentSetting {
 public:
  // The name is kept as a pointer and used again by the destructor, so it must outlive the object,
  // as the literals here do.
  EnvironmentSetting(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied before the change, because setenv may invalidate what getenv returned. An empty
    // saved_ means the variable was not set, which is different from set to an empty string.
    if (const char* old = std::getenv(name)) saved_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~EnvironmentSetting() {
    if (saved_) {
      ::setenv(name_, saved_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would put the old value back a second time, possibly over a newer setting.
  EnvironmentSetting(const EnvironmentSetting&) = delete;
  EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

// The order of the members matters: the interpreter is built with the console, so the console must
// come before it and is destroyed after it.
struct Shell {
  fake::ScratchDirectory dir;
  HandOverConsole console;
  ShellInterpreter interpreter{console, AfterCommand::ReturnAtOnce};
};

TEST(ShellInterpreterTest, RunsTheLineWhileTheTerminalIsHandedOver) {
  EnvironmentSetting comspec("COMSPEC", "/bin/sh");
  Shell shell;
  EXPECT_EQ(shell.interpreter.Run("echo hallo > out.txt"), 0);
  EXPECT_EQ(fake::ReadFileBytes("out.txt"), "hallo\n");
  EXPECT_EQ(shell.console.suspends, 1);
  EXPECT_EQ(shell.console.resumes, 1);
  EXPECT_FALSE(shell.console.outputAtSuspend) << "handed over before the command ran";
  EXPECT_TRUE(shell.console.outputAtResume) << "taken back after it ended";
}

// $$ is the interpreter's own process, so the last case leaves no exit code; the status is made
// from the signal instead, 128 + 15 = 143 for SIGTERM.
TEST(ShellInterpreterTest, ReportsTheExitStatus) {
  EnvironmentSetting comspec("COMSPEC", "/bin/sh");
  struct Case {
    const char* line;
    int status;
  };
  const Case cases[] = {
      {"true", 0},
      {"false", 1},
      {"exit 3", 3},
      {"no-such-command-here 2>/dev/null", 127},
      {"kill -TERM $$", 128 + SIGTERM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Shell shell;
    EXPECT_EQ(shell.interpreter.Run(c.line), c.status);
  }
}

// -1 keeps a failed start apart from 127, which a running shell reports for a command it cannot
// find.
TEST(ShellInterpreterTest, AnInterpreterThatCannotStartGivesMinusOne) {
  Shell shell;
  // Not executable; executable but no program; a directory.
  fake::WriteFileBytes("COMMAND.COM", "not a program");
  ::chmod("COMMAND.COM", 0644);
  // The system refuses to execute a file of unknown format. Falling back to a shell for it, as
  // execvp does, would not give the -1 expected below.
  fake::WriteFileBytes("NOEXEC.COM", "not a program either");
  ::chmod("NOEXEC.COM", 0755);
  std::filesystem::create_directory("DOS");
  const std::string here = shell.dir.Path().string();
  for (const std::string& path :
       {here + "/MISSING.COM", here + "/COMMAND.COM", here + "/NOEXEC.COM", here + "/DOS"}) {
    SCOPED_TRACE(path);
    EnvironmentSetting comspec("COMSPEC", path);
    // A fresh console for each path, so that the counts start from 0.
    HandOverConsole console;
    ShellInterpreter interpreter(console, AfterCommand::ReturnAtOnce);
    EXPECT_EQ(interpreter.Run("echo hallo > out.txt"), -1);
    EXPECT_FALSE(std::filesystem::exists("out.txt"));
    EXPECT_EQ(console.suspends, 1);
    EXPECT_EQ(console.resumes, 1) << "the terminal comes back all the same";
  }
}

// An empty variable counts as unset: an empty COMSPEC leads on to SHELL, and an empty SHELL to
// /bin/sh. The test asks just for the path, so the programs need not exist.
TEST(ShellInterpreterTest, ComspecThenShellThenBinSh) {
  struct Case {
    std::optional<std::string> comspec;
    std::optional<std::string> shell;
    const char* path;
  };
  const Case cases[] = {
      {"/opt/dos/command.com", "/bin/bash", "/opt/dos/command.com"},
      {"", "/bin/bash", "/bin/bash"},
      {std::nullopt, "/bin/bash", "/bin/bash"},
      {std::nullopt, "", "/bin/sh"},
      {std::nullopt, std::nullopt, "/bin/sh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EnvironmentSetting comspec("COMSPEC", c.comspec);
    EnvironmentSetting shell("SHELL", c.shell);
    EXPECT_EQ(ShellInterpreter::InterpreterPath(), c.path);
  }
}

// /bin/sh would run "true" and give 0, so the -1 from a missing program proves that SHELL was
// used.
TEST(ShellInterpreterTest, RunsShellWhenComspecIsUnset) {
  EnvironmentSetting comspec("COMSPEC", std::nullopt);
  EnvironmentSetting shellSetting("SHELL", "/nowhere/sh");
  Shell shell;
  EXPECT_EQ(shell.interpreter.Run("true"), -1);
}

TEST(ShellInterpreterTest, TheLineReachesTheInterpreterAsUtf8) {
  EnvironmentSetting comspec("COMSPEC", "/bin/sh");
  Shell shell;
  EXPECT_EQ(shell.interpreter.Run("printf '%s' 'Grüße' > out.txt"_cp), 0);
  // The file holds the bytes printf received, so the comparison would fail if the umlauts arrived
  // as single CP437 bytes.
  EXPECT_EQ(fake::ReadFileBytes("out.txt"), "Grüße");
}

// Written by the signal handler, hence the type that the language allows for this.
volatile std::sig_atomic_t gInterrupts = 0;
void countInterrupt(int) {
  gInterrupts = gInterrupts + 1;
}

// Ctrl-C at the terminal reaches the whole foreground group: it must stop
// the command, not the program that started it.
TEST(ShellInterpreterTest, InterruptsGoToTheCommandOnly) {
  EnvironmentSetting comspec("COMSPEC", "/bin/sh");
  struct sigaction counting {};
  counting.sa_handler = countInterrupt;
  sigemptyset(&counting.sa_mask);
  struct sigaction before {};
  ASSERT_EQ(::sigaction(SIGINT, &counting, &before), 0);
  gInterrupts = 0;

  Shell shell;
  // $PPID is this test process and $$ the shell. The first interrupt must not reach our handler;
  // the second must end the shell before the echo, which gives 128 + 2 = 130 and no file.
  int status = shell.interpreter.Run("kill -INT $PPID; kill -INT $$; echo survived > out.txt");
  EXPECT_EQ(status, 128 + SIGINT) << "the command has the default action";
  EXPECT_FALSE(std::filesystem::exists("out.txt"));
  EXPECT_EQ(gInterrupts, 0) << "the interrupt sent to us while it ran was ignored";

  struct sigaction now {};
  ::sigaction(SIGINT, nullptr, &now);
  EXPECT_EQ(now.sa_handler, &countInterrupt) << "our handler is back afterwards";
  ::raise(SIGINT);
  // raise returns after the handler has run, so the count is already certain here.
  EXPECT_EQ(gInterrupts, 1);
  ::sigaction(SIGINT, &before, nullptr);
}

}  // namespace
}  // namespace platform
