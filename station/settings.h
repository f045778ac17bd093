// The station's settings, from the environment: where the daemons listen
// and how finely the controllers follow.
//   WELLWERK_ROTATOR=host:port   WELLWERK_ROTATOR_MIN_EL (0)   WELLWERK_ROTATOR_STEP (1)
//   WELLWERK_ROTATOR_AZ_MAX (360, up to 450)   WELLWERK_RIG=host:port   WELLWERK_RIG_STEP_HZ (10)
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace station {

struct Endpoint {
  std::string host;  // a name or a numeric address, IPv6 without brackets
  int port = 0;
  bool operator==(const Endpoint&) const = default;
};
// "host:port", "[::1]:4533"; nothing for anything else.
std::optional<Endpoint> ParseEndpoint(std::string_view text);

struct RotatorSettings {
  std::optional<Endpoint> endpoint;  // none: no rotator
  double minElevationDeg = 0;
  double stepDeg = 1;
  double azimuthMaxDeg = 360;
};
struct RigSettings {
  std::optional<Endpoint> endpoint;
  double stepHz = 10;
};
struct StationSettings {
  RotatorSettings rotator;
  RigSettings rig;
  // The names of the settings that could not be read; the device they
  // belong to stays off.
  std::string rotatorFault, rigFault;
};

// value(name): the setting's text, or nullptr when it is not set.
StationSettings ReadSettings(const std::function<const char*(const char*)>& value);
StationSettings SettingsFromEnvironment();

}  // namespace station
