// SGP4/SDP4 against the published verification of the 2006 revision: every
// set of SGP4-VER.TLE at every time of tcppver.out, both read from the
// installed python3-sgp4 package.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "orbit/sgp4.h"
#include "tests/orbit/sgp4_reference.h"

namespace orbit_test {
namespace {

using orbit::Sgp4Error;

constexpr double kPositionTolerance = 1.0e-3;  // km
constexpr double kVelocityTolerance = 1.0e-6;  // km/s

// Where the reference stops before the case's last time, the model's code
// at the next time (as python3-sgp4 reports it), by catalogue number and
// start time.
const std::map<std::pair<int, double>, Sgp4Error> kStops = {
    {{22312, 54.2028672}, Sgp4Error::kEccentricity},    // drag drives e below zero
    {{28350, 0.0}, Sgp4Error::kEccentricity},           // likewise, perigee 127 km
    {{28872, 0.0}, Sgp4Error::kDecayed},                // sub-orbital
    {{29141, 0.0}, Sgp4Error::kDecayed},                // last stage of decay
    {{33333, 0.0}, Sgp4Error::kSemiLatusRectum},        // e = 0.995
    {{33334, 0.0}, Sgp4Error::kPerturbedEccentricity},  // n = 0.00001 rev/day
    {{20413, 1844000.0}, Sgp4Error::kDecayed},          // years on, high e
};

double distance(const orbit::Vec3& a, const orbit::Vec3& b) {
  return std::max({std::fabs(a.x - b.x), std::fabs(a.y - b.y), std::fabs(a.z - b.z)});
}

struct Reference {
  std::vector<VerificationCase> cases;
  std::vector<ReferenceRun> runs;
};

std::optional<Reference> loadReference(std::string& why) {
  const auto dir = Sgp4PackageDirectory();
  if (!dir) {
    why = "python3-sgp4 is not installed (./test installs it)";
    return std::nullopt;
  }
  const auto sets = ReadWholeFile(*dir + "/SGP4-VER.TLE");
  const auto out = ReadWholeFile(*dir + "/tcppver.out");
  if (!sets || !out) {
    why = "SGP4-VER.TLE or tcppver.out missing in " + *dir;
    return std::nullopt;
  }
  return Reference{ReadVerificationSets(*sets), ReadReferenceOutput(*out)};
}

TEST(Sgp4Verification, EveryCaseAtEveryListedTime) {
  std::string why;
  const auto ref = loadReference(why);
  if (!ref) GTEST_SKIP() << why;
  ASSERT_EQ(ref->cases.size(), 33u);
  ASSERT_EQ(ref->runs.size(), ref->cases.size());

  int compared = 0;
  int stopped = 0;
  for (std::size_t k = 0; k < ref->cases.size(); ++k) {
    const VerificationCase& c = ref->cases[k];
    const ReferenceRun& run = ref->runs[k];
    SCOPED_TRACE("case " + std::to_string(c.catalogNumber) + " from " + std::to_string(c.start));
    ASSERT_EQ(run.catalogNumber, c.catalogNumber);
    const orbit::Sgp4Model model = orbit::Sgp4Init(ElementsFromTle(c.line1, c.line2));
    const std::vector<double> times = c.Times();
    const auto stop = kStops.find({c.catalogNumber, c.start});

    // The reference lists the times in order, up to where the model fails.
    ASSERT_LE(run.rows.size(), times.size());
    ASSERT_EQ(stop != kStops.end(),
              run.rows.size() < times.size() || model.error != Sgp4Error::kNone);
    for (std::size_t i = 0; i < run.rows.size(); ++i) {
      ASSERT_NEAR(run.rows[i].minutes, times[i], 1e-6);
    }
    if (model.error != Sgp4Error::kNone) {
      // Failed at its epoch: the reference driver printed its previous
      // state for it (the last case's last row) and went on.
      EXPECT_EQ(model.error, stop->second);
      ASSERT_EQ(run.rows.size(), 1u);
      EXPECT_EQ(distance(run.rows[0].position, ref->runs[k - 1].rows.back().position), 0.0);
      EXPECT_EQ(orbit::Sgp4Propagate(model, 0.0).error, stop->second);
      ++stopped;
      continue;
    }
    for (const ReferenceRow& row : run.rows) {
      const orbit::Sgp4State s = orbit::Sgp4Propagate(model, row.minutes);
      ASSERT_EQ(s.error, Sgp4Error::kNone) << "at " << row.minutes;
      EXPECT_LE(distance(s.position, row.position), kPositionTolerance) << "at " << row.minutes;
      EXPECT_LE(distance(s.velocity, row.velocity), kVelocityTolerance) << "at " << row.minutes;
      ++compared;
    }
    if (stop != kStops.end()) {
      const double next = times[run.rows.size()];
      const orbit::Sgp4State s = orbit::Sgp4Propagate(model, next);
      EXPECT_EQ(s.error, stop->second) << "at " << next;
      EXPECT_EQ(s.position.x, 0.0);
      ++stopped;
    }
  }
  EXPECT_EQ(stopped, static_cast<int>(kStops.size()));
  EXPECT_GT(compared, 600);
}

}  // namespace
}  // namespace orbit_test
