// Edges of wellwerk-tle that a user meets with odd sets: the two-digit
// epoch year on both sides of its pivot, the last days of a year, and two
// sets of one name with the same epoch.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "orbit/kepler_elements.h"
#include "orbit/two_line_elements.h"
#include "platform/files.h"
#include "platform/record_codec.h"
#include "programs/wellwerk-tle/tle_import.h"
#include "tests/orbit/published_sets.h"
#include "tests/support/fake_machine.h"

namespace tle {
namespace {

// 2026-11-20 00:00:00 UTC.
constexpr int64_t kNow = 1795132800;

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

Outcome RunTle(const std::vector<std::string>& args, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out, err;
  platform::Files files;
  Outcome r;
  r.status = RunTleProgram(args, in, out, err, files, kNow);
  r.out = out.str();
  r.err = err.str();
  return r;
}

// A line with its checksum in column 69 made right again.
std::string WithChecksum(std::string line) {
  line[68] = static_cast<char>('0' + orbit::TleChecksum(line));
  return line;
}

// The ISS set of 2026 November 10 with columns 19-32 (year and day) replaced.
std::string IssWithEpoch(const std::string& yearAndDay) {
  std::string line1 = published::kIss1;
  line1.replace(18, 14, yearAndDay);
  return "ISS (ZARYA)\n" + WithChecksum(line1) + "\n" + published::kIss2 + "\n";
}

// What the user sees for each year and day: the epoch stored (YYDDD counted
// from 1900, as the element screen shows it) and named on standard output,
// or the set skipped with its reason and exit status 2. Years 00-56 are
// 2000-2056, 57-99 are 1957-1999; the program takes epochs from 1988 on.
TEST(TleEdges, EpochYearPivotAndLastDaysOfTheYear) {
  struct Case {
    const char* yearAndDay;  // columns 19-32
    double stored;           // the Epoch of ISSZARYA.DAT; 0 when skipped
    const char* shown;       // the epoch on standard output, or the message
  };
  const Case cases[] = {
      {"56314.17503267", 156314.17503267, "Epoche 09.11.2056 04:12:03 UTC"},
      {"57314.17503267", 0,
       "Epoche 57314.17503267 liegt außerhalb dessen, was die Eingabemaske annimmt"},
      {"87365.50000000", 0, "Epoche 87365.5 liegt außerhalb dessen, was die Eingabemaske annimmt"},
      {"88001.00000000", 88001, "Epoche 01.01.1988 00:00:00 UTC"},
      {"99001.00000000", 99001, "Epoche 01.01.1999 00:00:00 UTC"},
      {"00060.00000000", 100060, "Epoche 29.02.2000 00:00:00 UTC"},
      {"24366.50000000", 124366.5, "Epoche 31.12.2024 12:00:00 UTC"},
      {"25366.50000000", 0, "Epochentag 366.50000000 liegt nicht im Jahr 2025"},
      {"25366.00000000", 0, "Epochentag 366.00000000 liegt nicht im Jahr 2025"},
      {"25365.50000000", 125365.5, "Epoche 31.12.2025 12:00:00 UTC"},
      {"25000.50000000", 0, "Epochentag 000.50000000 liegt nicht im Jahr 2025"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yearAndDay);
    fake::ScratchDirectory dir;
    const Outcome r = RunTle({"-"}, IssWithEpoch(c.yearAndDay));
    if (c.stored != 0) {
      EXPECT_EQ(r.status, kExitDone);
      EXPECT_EQ(r.out, std::string("ISSZARYA.DAT <- ISS (ZARYA), ") + c.shown + "\n");
      EXPECT_EQ(r.err, "");
      const std::string bytes = fake::ReadFileBytes(dir.Path() / "ISSZARYA.DAT");
      ASSERT_GE(bytes.size(), orbit::kEpochOffset + 8);
      EXPECT_DOUBLE_EQ(platform::GetDouble(bytes, orbit::kEpochOffset), c.stored);
    } else {
      EXPECT_EQ(r.status, kExitNothingDone);
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err, std::string("wellwerk-tle: (Standardeingabe):2: ") + c.shown +
                           "; Satz übergangen\n");
      EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
    }
  }
}

// Two sets for one name with the same epoch: the later in the input wins,
// in one file as across files, and the message says which.
TEST(TleEdges, EqualEpochsTheLaterSetWins) {
  // The same epoch, another mean anomaly.
  std::string other2 = published::kIss2;
  other2.replace(43, 8, "123.4567");
  const std::string first = published::kIss;
  const std::string second =
      "ISS (ZARYA)\n" + published::kIss1 + "\n" + WithChecksum(other2) + "\n";
  struct Case {
    std::vector<std::string> args;
    std::string input;
    double meanAnomaly;
    const char* message;
  };
  const Case cases[] = {
      {{"-"},
       first + second,
       123.4567,
       "wellwerk-tle: ISSZARYA: zwei Sätze für einen Namen ((Standardeingabe):2 und "
       "(Standardeingabe):5); bei derselben Epoche gilt der spätere von (Standardeingabe):5, "
       "Epoche 10.11.2026 04:12:03, (Standardeingabe):2 wird übergangen\n"},
      {{"-"},
       second + first,
       351.1656,
       "wellwerk-tle: ISSZARYA: zwei Sätze für einen Namen ((Standardeingabe):2 und "
       "(Standardeingabe):5); bei derselben Epoche gilt der spätere von (Standardeingabe):5, "
       "Epoche 10.11.2026 04:12:03, (Standardeingabe):2 wird übergangen\n"},
  };
  for (const Case& c : cases) {
    fake::ScratchDirectory dir;
    const Outcome r = RunTle(c.args, c.input);
    EXPECT_EQ(r.status, kExitSomeRefused);
    EXPECT_EQ(r.err, c.message);
    const std::string bytes = fake::ReadFileBytes(dir.Path() / "ISSZARYA.DAT");
    ASSERT_GE(bytes.size(), orbit::kMeanAnomalyOffset + 8);
    EXPECT_DOUBLE_EQ(platform::GetDouble(bytes, orbit::kMeanAnomalyOffset), c.meanAnomaly);
  }
}

}  // namespace
}  // namespace tle
