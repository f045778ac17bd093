#include "platform/shell_interpreter.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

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
    // The child reports a failed exec through this pipe.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) == 0) {
      pid_t pid = ::fork();
      if (pid == 0) {
        for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE}) std::signal(sig, SIG_DFL);
        ::close(report[0]);
        ::execl(path.c_str(), path.c_str(), "-c", command.c_str(), static_cast<char*>(nullptr));
        int err = errno;
        ssize_t ignored = ::write(report[1], &err, sizeof err);
        (void)ignored;
        ::_exit(127);
      }
      ::close(report[1]);
      if (pid > 0) {
        int err = 0;
        ssize_t n;
        do {
          n = ::read(report[0], &err, sizeof err);
        } while (n < 0 && errno == EINTR);
        int wstatus = 0;
        while (::waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
        }
        if (n <= 0) status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
      }
      ::close(report[0]);
    }
    // Nothing ran when the interpreter could not start: nothing to read.
    if (status >= 0 && after_ == AfterCommand::WaitForKey) waitForKey();
  }
  console_.Resume();
  return status;
}

}  // namespace platform
