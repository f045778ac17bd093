// What the companion programs read from their command lines and write in
// their tables the same way: whole and real numbers, UTC moments, fixed
// decimals and ISO 8601 times.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace programs {

// The options of a command line one by one: "--name=value", or "--name
// value" for a name that takes a value. A name that is no option, one that
// needs a value and has none, or an argument that is no option comes back
// with the message in `error` (German, for the program's standard error).
struct CommandOption {
  std::string name;
  std::optional<std::string> value;  // a flag written "--flag=x" has one too
  std::string error;
};
class OptionReader {
 public:
  OptionReader(const std::vector<std::string>& args, std::vector<std::string> flags,
               std::vector<std::string> withValue);
  // The next option; nothing at the end.
  std::optional<CommandOption> Next();

 private:
  const std::vector<std::string>& args_;
  std::vector<std::string> flags_;
  std::vector<std::string> withValue_;
  std::size_t next_ = 0;
};

// --help (the usage and the version line) or --version on `out`: the exit
// status 0 when either was asked for, else nothing.
std::optional<int> AnswerHelpOrVersion(std::string_view program, std::string_view usage, bool help,
                                       bool version, std::ostream& out);

// Plain ASCII upper case, as locators and names are compared.
std::string UpperAscii(std::string text);

// A decimal number written out in full ("12.5", "-3"), finite.
std::optional<double> RealNumber(std::string_view text);

// A whole number from lowest to highest.
std::optional<int> WholeNumber(std::string_view text, int lowest, int highest);

// Seconds since 1970 UTC of a civil moment.
double UnixFromCivil(int year, int month, int day, int hour, int minute);

// "JJJJ-MM-TT hh:mm" (a T between date and time is taken too) of a year
// from firstYear to lastYear: seconds since 1970 UTC.
std::optional<double> ParseUtcMinute(std::string_view text, int firstYear, int lastYear);

// Date and second of the day of seconds since 1970.
struct CivilMoment {
  int year = 1970;
  int month = 1;
  int day = 1;
  int64_t secondOfDay = 0;
};
CivilMoment CivilOf(int64_t unixSeconds);

// "2027-05-03T14:18:27Z" of seconds since 1970, rounded to the second.
std::string FormatIsoUtc(double unixSeconds);

// A fixed-point figure without a minus sign before a zero ("-0.00").
std::string Fixed(double value, int decimals);

}  // namespace programs
