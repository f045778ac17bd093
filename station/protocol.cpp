/*
 * Builds the command lines for the daemons and reads their replies back. The free functions keep
 * no state; a ReplyReader holds the progress of one reply and is fed line by line until its state
 * leaves kIncomplete. Numbers go out through DecimalText and come in through ParseNumber, so
 * neither direction depends on the locale.
 */
#include "station/protocol.h"

#include <charconv>
#include <cmath>

namespace station {
namespace {

std::string withHertz(char command, int64_t hertz) {
  return std::string(1, command) + ' ' + std::to_string(hertz);
}

bool isExtendedLine(std::string_view line) {
  return line.find(':') != std::string_view::npos;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

// to_chars writes the C locale's point, whatever LC_NUMERIC says.
std::string DecimalText(double value, int decimals) {
  char buffer[64];
  // -0.001 would come out as "-0.00"; the daemon gets the plain zero.
  const double scale = std::pow(10.0, decimals);
  if (std::round(value * scale) == 0) value = 0;
  const auto r =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, r.ptr);
}

std::string SetPositionCommand(double azimuthDeg, double elevationDeg) {
  return "P " + DecimalText(azimuthDeg, 2) + ' ' + DecimalText(elevationDeg, 2);
}
std::string GetPositionCommand() {
  return "p";
}
std::string SetFrequencyCommand(int64_t hertz) {
  return withHertz('F', hertz);
}
std::string GetFrequencyCommand() {
  return "f";
}
std::string SetSplitFrequencyCommand(int64_t hertz) {
  return withHertz('I', hertz);
}

std::optional<double> ParseNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // from_chars takes no '+', and neither do the daemons write one.
  double value = 0;
  const auto r =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // The number must fill the text: "12x" stops early and is refused. from_chars also accepts "inf"
  // and "nan", which the last test turns away.
  if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

ReplyReader::State ReplyReader::Feed(std::string_view raw) {
  // The first final state sticks; another command needs a new reader.
  if (state_ != State::kIncomplete) return state_;
  const std::string_view line = trimmed(raw);
  if (line.empty()) return state_;
  if (line.substr(0, 5) == "RPRT ") {
    const std::string_view number = line.substr(5);
    int code = 0;
    const auto r = std::from_chars(number.data(), number.data() + number.size(), code);
    // Error codes are zero or negative, so "RPRT 5" is garbage, as is "RPRT -1x".
    if (r.ec != std::errc() || r.ptr != number.data() + number.size() || code > 0) {
      state_ = State::kGarbage;
    } else {
      code_ = code;
      // RPRT 0 in place of a get command's values tells nothing: not the protocol.
      state_ = code < 0 ? State::kDaemonError
                        : (values_.size() == static_cast<std::size_t>(expected_) ? State::kOk
                                                                                 : State::kGarbage);
    }
    return state_;
  }
  // Tested before ParseNumber, or a label line of an extended reply would end as garbage.
  if (isExtendedLine(line)) return state_;
  const std::optional<double> value = ParseNumber(line);
  // A set command expects no values, so even a well-formed number is garbage there.
  if (!value || expected_ == 0) {
    state_ = State::kGarbage;
    return state_;
  }
  values_.push_back(*value);
  // A get command is finished by count, with no RPRT line: for "p" the second number ends it.
  if (values_.size() == static_cast<std::size_t>(expected_)) state_ = State::kOk;
  return state_;
}

}  // namespace station
