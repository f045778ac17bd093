// The commands and replies of hamlib's network daemons, rotctld and
// rigctld, in their plain (not extended) form: one command a line, numbers
// with a decimal point whatever the locale, angles to 1/100 degree,
// frequencies in whole hertz. A set command is answered "RPRT 0", or
// "RPRT -n" with the daemon's error code; a get command with its values,
// one a line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace station {

std::string SetPositionCommand(double azimuthDeg, double elevationDeg);  // "P 123.45 10.00"
std::string GetPositionCommand();                                        // "p"
std::string SetFrequencyCommand(int64_t hertz);                          // "F 437800000"
std::string GetFrequencyCommand();                                       // "f"
std::string SetSplitFrequencyCommand(int64_t hertz);                     // "I 145990000"

// value with that many decimals and a point: "-0.02".
std::string DecimalText(double value, int decimals);

// A number as the daemons write it ("-0.02", "437800000"); nothing else,
// no blanks around it.
std::optional<double> ParseNumber(std::string_view text);

// The reply to one command, read line by line.
class ReplyReader {
 public:
  enum class State {
    kIncomplete,
    kOk,           // RPRT 0, or all the values of a get command
    kDaemonError,  // RPRT -n
    kGarbage,      // a line that is none of the protocol's
  };
  // valuesExpected: 0 for a set command, 2 for "p", 1 for "f".
  explicit ReplyReader(int valuesExpected) : expected_(valuesExpected) {}
  // Takes the next line; the state after it. Lines of an extended reply
  // ("get_pos:", "Azimuth: 1.79") and blank lines change nothing.
  State Feed(std::string_view line);
  State Current() const { return state_; }
  int Code() const { return code_; }  // the n of RPRT n
  const std::vector<double>& Values() const { return values_; }

 private:
  int expected_;
  State state_ = State::kIncomplete;
  int code_ = 0;
  std::vector<double> values_;
};

}  // namespace station
