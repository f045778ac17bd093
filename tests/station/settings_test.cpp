// The station's settings: where the daemons listen, and the steps.
#include "station/settings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using station::Endpoint;

// The port must be a whole number from 1 to 65535 and the host must not be empty or hold a blank.
// Brackets are taken off the host, so "[::1]:65535" gives "::1".
TEST(StationSettings, Endpoints) {
  struct Case {
    const char* text;
    std::optional<Endpoint> want;
  } cases[] = {
      {"127.0.0.1:4533", Endpoint{"127.0.0.1", 4533}},
      {"shack.local:4532", Endpoint{"shack.local", 4532}},
      {"[::1]:65535", Endpoint{"::1", 65535}},
      {"host:1", Endpoint{"host", 1}},
      {"host:0", std::nullopt},
      {"host:65536", std::nullopt},
      {"host:", std::nullopt},
      {":4533", std::nullopt},
      {"host", std::nullopt},
      {"::1:4533", std::nullopt},  // IPv6 needs brackets
      {"host:45x", std::nullopt},
      {"ho st:4533", std::nullopt},
      {"host:-4533", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(station::ParseEndpoint(c.text), c.want) << c.text;
}

// Stands in for the environment: a name missing from the map gives nullptr, as getenv does. The
// returned text belongs to the map, which in calls like read({}) lives until the end of the full
// expression.
station::StationSettings read(const std::map<std::string, std::string>& env) {
  return station::ReadSettings([&env](const char* name) -> const char* {
    const auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  });
}

TEST(StationSettings, DefaultsAndValues) {
  // Without variables both devices are off, yet the steps and limits still carry their defaults.
  const station::StationSettings none = read({});
  EXPECT_FALSE(none.rotator.endpoint);
  EXPECT_FALSE(none.rig.endpoint);
  EXPECT_EQ(none.rotator.minElevationDeg, 0);
  EXPECT_EQ(none.rotator.stepDeg, 1);
  EXPECT_EQ(none.rotator.azimuthMaxDeg, 360);
  EXPECT_EQ(none.rig.stepHz, 10);

  const station::StationSettings all = read({{"WELLWERK_ROTATOR", "127.0.0.1:4533"},
                                             {"WELLWERK_ROTATOR_MIN_EL", "5.5"},
                                             {"WELLWERK_ROTATOR_STEP", "2"},
                                             {"WELLWERK_ROTATOR_AZ_MAX", "450"},
                                             {"WELLWERK_RIG", "rig:4532"},
                                             {"WELLWERK_RIG_STEP_HZ", "25"}});
  // The parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(all.rotator.endpoint, (Endpoint{"127.0.0.1", 4533}));
  EXPECT_EQ(all.rotator.minElevationDeg, 5.5);
  EXPECT_EQ(all.rotator.stepDeg, 2);
  EXPECT_EQ(all.rotator.azimuthMaxDeg, 450);
  EXPECT_EQ(all.rig.endpoint, (Endpoint{"rig", 4532}));
  EXPECT_EQ(all.rig.stepHz, 25);
  EXPECT_TRUE(all.rotatorFault.empty());
  EXPECT_TRUE(all.rigFault.empty());
}

// A setting that cannot be read leaves its device off and is named.
TEST(StationSettings, FaultsTurnTheirDeviceOff) {
  struct Case {
    const char* name;
    const char* value;
    bool rotatorOff, rigOff;
  } cases[] = {
      {"WELLWERK_ROTATOR", "nowhere", true, false},
      {"WELLWERK_ROTATOR_AZ_MAX", "540", true, false},
      {"WELLWERK_ROTATOR_AZ_MAX", "359.9", true, false},
      {"WELLWERK_ROTATOR_STEP", "1,5", true, false},
      {"WELLWERK_ROTATOR_MIN_EL", "91", true, false},
      {"WELLWERK_RIG_STEP_HZ", "-1", false, true},
      {"WELLWERK_RIG", "rig:port", false, true},
  };
  for (const Case& c : cases) {
    // Both devices start with a readable endpoint, so a missing one afterwards can come only from
    // the value replaced or added below.
    std::map<std::string, std::string> env = {{"WELLWERK_ROTATOR", "127.0.0.1:4533"},
                                              {"WELLWERK_RIG", "127.0.0.1:4532"}};
    env[c.name] = c.value;
    const station::StationSettings s = read(env);
    EXPECT_EQ(!s.rotator.endpoint, c.rotatorOff) << c.name << "=" << c.value;
    EXPECT_EQ(!s.rig.endpoint, c.rigOff) << c.name << "=" << c.value;
    // The fault text is the bare name of the variable, without its value.
    EXPECT_EQ(c.rotatorOff ? s.rotatorFault : s.rigFault, c.name);
  }
}

}  // namespace
