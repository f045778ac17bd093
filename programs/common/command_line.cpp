#include "programs/common/command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "platform/clock.h"
#include "programs/common/program_info.h"

namespace programs {

OptionReader::OptionReader(const std::vector<std::string>& args, std::vector<std::string> flags,
                           std::vector<std::string> withValue)
    : args_(args), flags_(std::move(flags)), withValue_(std::move(withValue)) {}

std::optional<CommandOption> OptionReader::Next() {
  if (next_ >= args_.size()) return std::nullopt;
  CommandOption o;
  o.name = args_[next_++];
  const std::size_t eq = o.name.find('=');
  if (o.name.rfind("--", 0) == 0 && eq != std::string::npos) {
    o.value = o.name.substr(eq + 1);
    o.name.resize(eq);
  }
  const auto named = [&](const std::vector<std::string>& list) {
    return std::find(list.begin(), list.end(), o.name) != list.end();
  };
  if (named(flags_)) return o;
  if (!named(withValue_)) {
    o.error = o.name.size() > 1 && o.name[0] == '-' ? "unbekannte Option " + o.name
                                                    : "unerwartetes Argument \"" + o.name + "\"";
    return o;
  }
  if (!o.value) {
    if (next_ == args_.size()) {
      o.error = o.name + " braucht einen Wert";
      return o;
    }
    o.value = args_[next_++];
  }
  return o;
}

std::optional<int> AnswerHelpOrVersion(std::string_view program, std::string_view usage, bool help,
                                       bool version, std::ostream& out) {
  if (help) {
    out << usage << "\n" << VersionLine(program) << "\n";
    return 0;
  }
  if (version) {
    out << VersionLine(program) << "\n";
    return 0;
  }
  return std::nullopt;
}

std::string UpperAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::optional<double> RealNumber(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> WholeNumber(std::string_view text, int lowest, int highest) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || value < lowest || value > highest)
    return std::nullopt;
  return value;
}

double UnixFromCivil(int year, int month, int day, int hour, int minute) {
  return static_cast<double>(platform::DaysFromCivil(year, month, day)) * 86400.0 + hour * 3600.0 +
         minute * 60.0;
}

std::optional<double> ParseUtcMinute(std::string_view text, int firstYear, int lastYear) {
  if (text.size() != 16 || text[4] != '-' || text[7] != '-' ||
      (text[10] != ' ' && text[10] != 'T') || text[13] != ':')
    return std::nullopt;
  const auto year = WholeNumber(text.substr(0, 4), firstYear, lastYear);
  const auto month = WholeNumber(text.substr(5, 2), 1, 12);
  const auto day = WholeNumber(text.substr(8, 2), 1, 31);
  const auto hour = WholeNumber(text.substr(11, 2), 0, 23);
  const auto minute = WholeNumber(text.substr(14, 2), 0, 59);
  if (!year || !month || !day || !hour || !minute) return std::nullopt;
  if (!platform::IsValidDate(*year, *month, *day)) return std::nullopt;
  return UnixFromCivil(*year, *month, *day, *hour, *minute);
}

CivilMoment CivilOf(int64_t seconds) {
  int64_t days = seconds / 86400;
  int64_t second = seconds % 86400;
  if (second < 0) {
    second += 86400;
    --days;
  }
  const platform::DosDate date = platform::CivilFromDays(days);
  return {date.year, date.month, date.day, second};
}

std::string FormatIsoUtc(double unixSeconds) {
  const CivilMoment c = CivilOf(std::llround(unixSeconds));
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02lld:%02lld:%02lldZ", c.year, c.month, c.day,
                static_cast<long long>(c.secondOfDay / 3600),
                static_cast<long long>(c.secondOfDay / 60 % 60),
                static_cast<long long>(c.secondOfDay % 60));
  return text;
}

std::string Fixed(double value, int decimals) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string s = text;
  if (s[0] == '-' && s.find_first_not_of("0.", 1) == std::string::npos) s.erase(0, 1);
  return s;
}

}  // namespace programs
