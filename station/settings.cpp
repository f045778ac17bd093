/*
 * Reads the settings through a lookup function, so that the environment is just one possible
 * source. Each reader either fills its target, leaves the default, or puts the setting's name into
 * the fault of its device. ReadSettings then switches off a device that has a fault.
 */
#include "station/settings.h"

#include <charconv>
#include <cstdlib>

#include "station/protocol.h"

namespace station {
namespace {

// A number of the setting within [low, high]; fault names it otherwise.
void readNumber(const std::function<const char*(const char*)>& value, const char* name, double low,
                double high, double& target, std::string& fault) {
  const char* text = value(name);
  // Unset and empty mean the same: the default stays and there is no fault.
  if (text == nullptr || *text == '\0') return;
  const std::optional<double> number = ParseNumber(text);
  if (number && *number >= low && *number <= high) {
    target = *number;
  } else {
    // The target keeps its default. One string serves all settings of a device, so with several
    // bad ones the last read is named.
    fault = name;
  }
}

void readEndpoint(const std::function<const char*(const char*)>& value, const char* name,
                  std::optional<Endpoint>& target, std::string& fault) {
  const char* text = value(name);
  if (text == nullptr || *text == '\0') return;
  target = ParseEndpoint(text);
  if (!target) fault = name;
}

}  // namespace

std::optional<Endpoint> ParseEndpoint(std::string_view text) {
  // The last colon parts host and port, so "[::1]:4533" gives "[::1]" and "4533".
  const std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view host = text.substr(0, colon);
  const std::string_view portText = text.substr(colon + 1);
  // Without brackets "::1:4533" could be read two ways; its host part "::1" still holds a colon
  // and is refused below.
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  } else if (host.find(':') != std::string_view::npos) {
    return std::nullopt;  // an IPv6 address needs its brackets
  }
  // Catches ":4533" and "[]:4533", whose hosts are empty, and stray brackets or blanks.
  if (host.empty() || host.find_first_of(" \t[]") != std::string_view::npos) return std::nullopt;
  int port = 0;
  const auto r = std::from_chars(portText.data(), portText.data() + portText.size(), port);
  // The port must be digits to the end: "4533x" and "0" are both refused.
  if (portText.empty() || r.ec != std::errc() || r.ptr != portText.data() + portText.size() ||
      port < 1 || port > 65535)
    return std::nullopt;
  return Endpoint{std::string(host), port};
}

StationSettings ReadSettings(const std::function<const char*(const char*)>& value) {
  StationSettings s;
  readEndpoint(value, "WELLWERK_ROTATOR", s.rotator.endpoint, s.rotatorFault);
  readNumber(value, "WELLWERK_ROTATOR_MIN_EL", -10, 90, s.rotator.minElevationDeg, s.rotatorFault);
  readNumber(value, "WELLWERK_ROTATOR_STEP", 0, 45, s.rotator.stepDeg, s.rotatorFault);
  readNumber(value, "WELLWERK_ROTATOR_AZ_MAX", 360, 450, s.rotator.azimuthMaxDeg, s.rotatorFault);
  readEndpoint(value, "WELLWERK_RIG", s.rig.endpoint, s.rigFault);
  readNumber(value, "WELLWERK_RIG_STEP_HZ", 0, 1e6, s.rig.stepHz, s.rigFault);
  // Done after all readings, because a good endpoint is dropped as well when another number of its
  // device is bad. The fault string remains and tells this case from a device that was never set
  // up.
  if (!s.rotatorFault.empty()) s.rotator.endpoint.reset();
  if (!s.rigFault.empty()) s.rig.endpoint.reset();
  return s;
}

StationSettings SettingsFromEnvironment() {
  return ReadSettings([](const char* name) { return std::getenv(name); });
}

}  // namespace station
