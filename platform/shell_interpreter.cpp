#include "platform/shell_interpreter.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace platform {

std::string ShellInterpreter::InterpreterPath() {
  for (const char* name : {"COMSPEC", "SHELL"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return "/bin/sh";
}

int ShellInterpreter::Run(const std::string& line) {
  std::string path = InterpreterPath();
  console_.Suspend();
  int status = -1;
  // The child reports a failed exec through this pipe.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) == 0) {
    pid_t pid = ::fork();
    if (pid == 0) {
      for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE}) std::signal(sig, SIG_DFL);
      ::close(report[0]);
      ::execl(path.c_str(), path.c_str(), "-c", line.c_str(), static_cast<char*>(nullptr));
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
  console_.Resume();
  return status;
}

}  // namespace platform
