#include "platform/printer.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/dos_result.h"
#include "platform/files.h"
#include "platform/process_signals.h"

namespace platform {

Printer::Printer(std::string target) : target_(std::move(target)) {}

Printer::~Printer() {
  Close();
}

std::string Printer::TargetFromEnvironment() {
  if (const char* setting = std::getenv("WELLWERK_PRINTER")) return setting;
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string candidate = dirs.substr(start, end - start) + "/lp";
    if (::access(candidate.c_str(), X_OK) == 0) return "|lp -o raw";
    start = end + 1;
  }
  return {};
}

int Printer::open() {
  if (out_) return kOk;
  if (target_.empty()) return kDeviceWriteFault;
  errno = 0;
  if (target_[0] == '|') {
    // A printer that went away must not kill the program (main sets this up
    // too; here it also holds for a program that did not).
    SurviveBrokenPipes();
    // The command's own messages ("request id is ...") would land on the
    // program's screen.
    std::string command("(");
    command.append(target_, 1).append(") >/dev/null 2>&1");
    out_ = ::popen(command.c_str(), "we");
    pipe_ = true;
  } else {
    out_ = std::fopen(target_.c_str(), "abe");
    pipe_ = false;
  }
  if (!out_) return kDeviceWriteFault;
  return kOk;
}

int Printer::Write(std::string_view bytes) {
  if (faults_)
    if (int code = faults_->Check(kPrinterDevice, FileOp::Write)) return code;
  if (int code = open()) return code;
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size())
    return kDeviceWriteFault;
  if (std::fflush(out_) != 0) return kDeviceWriteFault;
  return kOk;
}

int Printer::Close() {
  if (!out_) return kOk;
  // A job the switch fails ends all the same; the next starts a new stream.
  const int fault = faults_ ? faults_->Check(kPrinterDevice, FileOp::Close) : 0;
  int rc = pipe_ ? ::pclose(out_) : std::fclose(out_);
  out_ = nullptr;
  if (fault) return fault;
  return rc == 0 ? kOk : kDeviceWriteFault;
}

}  // namespace platform
