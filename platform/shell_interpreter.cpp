#include "platform/shell_interpreter.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/cp437.h"

namespace platform {
namespace {

constexpr char kContinuePrompt[] = "\nWeiter mit beliebiger Taste";
constexpr char kNewLine[] = "\r\n";  // the next command's output starts on a line of its own

void writeTerminal(const char* text) {
  ssize_t ignored = ::write(STDOUT_FILENO, text, std::strlen(text));
  (void)ignored;
}

// While the command runs, Ctrl-C and Ctrl-\ at the terminal are meant for
// it, not for us: ignored here as system() does, default in the child.
class KeyboardSignalsIgnored {
 public:
  KeyboardSignalsIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGINT, &ignore, &savedInt_);
    ::sigaction(SIGQUIT, &ignore, &savedQuit_);
    // Ctrl-Z stops the command and us together, as a shell job; the
    // terminal's own handler would switch the screen back while the
    // command still runs.
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    ::sigaction(SIGTSTP, &plain, &savedStop_);
  }
  ~KeyboardSignalsIgnored() {
    ::sigaction(SIGINT, &savedInt_, nullptr);
    ::sigaction(SIGQUIT, &savedQuit_, nullptr);
    ::sigaction(SIGTSTP, &savedStop_, nullptr);
  }
  KeyboardSignalsIgnored(const KeyboardSignalsIgnored&) = delete;
  KeyboardSignalsIgnored& operator=(const KeyboardSignalsIgnored&) = delete;

 private:
  struct sigaction savedInt_ {};
  struct sigaction savedQuit_ {};
  struct sigaction savedStop_ {};
};

// One key at the bare terminal; the rest of an escape sequence goes with it.
void waitForKey() {
  if (!::isatty(STDIN_FILENO)) return;
  termios saved{};
  if (::tcgetattr(STDIN_FILENO, &saved) != 0) return;
  writeTerminal(kContinuePrompt);
  termios raw = saved;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG));
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  char byte;
  while (::read(STDIN_FILENO, &byte, 1) < 0 && errno == EINTR) {
  }
  pollfd more{STDIN_FILENO, POLLIN, 0};
  for (int i = 0; i < 16 && ::poll(&more, 1, 30) > 0; ++i) {
    if (::read(STDIN_FILENO, &byte, 1) <= 0) break;
  }
  ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  writeTerminal(kNewLine);
}

// The interpreter with -c and the command. It gets the default action for
// the signals we catch or ignore, and only the descriptors that are not
// close-on-exec: the terminal's.
std::optional<pid_t> spawnInterpreter(const std::string& path, const std::string& command) {
  posix_spawnattr_t attributes;
  if (::posix_spawnattr_init(&attributes) != 0) return std::nullopt;
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE}) sigaddset(&defaults, sig);
  std::optional<pid_t> started;
  if (::posix_spawnattr_setsigdefault(&attributes, &defaults) == 0 &&
      ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF) == 0) {
    std::string dashC = "-c";
    std::string program = path;
    std::string text = command;
    char* const argv[] = {program.data(), dashC.data(), text.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, path.c_str(), nullptr, &attributes, argv, environ) == 0) started = pid;
  }
  ::posix_spawnattr_destroy(&attributes);
  return started;
}

}  // namespace

std::string ShellInterpreter::InterpreterPath() {
  for (const char* name : {"COMSPEC", "SHELL"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return "/bin/sh";
}

int ShellInterpreter::Run(const std::string& line) {
  const std::string path = InterpreterPath();
  const std::string command = CpToUtf8(line);
  console_.Suspend();
  int status = -1;
  {
    KeyboardSignalsIgnored keyboardSignals;
    // An interpreter that cannot be started comes back as the spawn's
    // error: nothing ran, and no child is left to wait for.
    if (const std::optional<pid_t> pid = spawnInterpreter(path, command)) {
      int wstatus = 0;
      while (::waitpid(*pid, &wstatus, 0) < 0 && errno == EINTR) {
      }
      status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    }
    // Nothing ran when the interpreter could not start: nothing to read.
    if (status >= 0 && after_ == AfterCommand::WaitForKey) waitForKey();
  }
  console_.Resume();
  return status;
}

}  // namespace platform
