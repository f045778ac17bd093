// The printer. Where its bytes go is the setting WELLWERK_PRINTER: a path
// (device or file, bytes appended) or "|command" (piped to the command).
// Unset: "lp -o raw" when lp exists; otherwise every write fails with 160.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

class FaultSwitch;

// The name the fault switch knows the printer by.
inline constexpr char kPrinterDevice[] = "PRN";

class Printer {
 public:
  // target as WELLWERK_PRINTER gives it; empty = no printer.
  explicit Printer(std::string target);
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // The printer the settings name.
  static std::string TargetFromEnvironment();

  // Tests make the n-th write or close fail through the files' switch.
  void SetFaults(FaultSwitch* faults) { faults_ = faults; }

  int Write(std::string_view bytes);
  // Ends a print job: the pipe is closed, the file flushed.
  int Close();

 private:
  int open();
  std::string target_;
  std::FILE* out_ = nullptr;
  bool pipe_ = false;
  FaultSwitch* faults_ = nullptr;
};

}  // namespace platform
