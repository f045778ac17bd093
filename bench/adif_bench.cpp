// ADIF export and import of a logbook of 10,000 QSOs: the export of the
// whole log to its .adi text, and the import of that text into an empty
// logbook, both files appended and flushed.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "logbook/adif_transfer.h"
#include "logbook/qso_batch.h"
#include "logbook/qso_record.h"
#include "platform/cp437.h"
#include "platform/files.h"

namespace {

constexpr int kQsos = 10'000;

// Varied forms, as the operator types them.
logbook::QsoRecord qsoOf(int n) {
  static const char* const kFrequencies[] = {"14.2", "2M", "AO10", "3,65", "432", "70CM"};
  static const char* const kModes[] = {"SSB", "USB", "CW", "FM", "FT4"};
  const int minute = n % 60, hour = (n / 60) % 24, day = 1 + n % 28, month = 1 + (n / 28) % 12;
  const std::string time = std::to_string(10000 + hour * 100 + minute).substr(1);
  const std::string date = std::to_string(day) + "." + std::to_string(month) + ".26";
  // Built by appending: GCC 12 (-O3) takes "Q" + a temporary for an
  // overlapping copy (-Wrestrict).
  std::string call = "Q";
  call += std::to_string(n);
  call += "AB";
  return logbook::QsoRecord{call,
                            time,
                            date,
                            "59",
                            "57",
                            n % 3 ? "HANS" : "MÜLLER"_cp,
                            "BERLIN",
                            kModes[n % 5],
                            kFrequencies[n % 6],
                            "",
                            n % 2 ? "J" : "N"};
}

// A scratch directory as the current directory, for as long as it lives.
struct Scratch {
  // Taken before the constructor body changes the directory, because member initializers run
  // first.
  std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::path dir;
  Scratch() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "wellwerk-bench-XXXXXX").string();
    // mkdtemp writes the final name over the X characters in place, so it needs a writable buffer.
    dir = ::mkdtemp(pattern.data());
    std::filesystem::current_path(dir);
  }
  ~Scratch() {
    // The process leaves the directory before it is deleted.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(dir);
  }
};

std::vector<logbook::QsoRecord> fullLog() {
  std::vector<logbook::QsoRecord> qsos;
  qsos.reserve(kQsos);
  for (int n = 1; n <= kQsos; ++n) qsos.push_back(qsoOf(n));
  return qsos;
}

void ExportTenThousand(benchmark::State& state) {
  Scratch scratch;
  platform::Files files;
  if (logbook::AppendQsos(files, 0, fullLog()) != 0) state.SkipWithError("no logbook");
  logbook::adif::ExportRequest request;
  // A fixed timestamp rather than the current time, so that each run exports with the same
  // request.
  request.createdTimestamp = "20261222 110000";
  for (auto _ : state) {
    logbook::adif::ExportReport report;
    if (!logbook::adif::ExportLog(files, request, report)) state.SkipWithError("export failed");
    benchmark::DoNotOptimize(report.text.data());
  }
}
BENCHMARK(ExportTenThousand)->Unit(benchmark::kMillisecond);

void ImportTenThousand(benchmark::State& state) {
  // Declared outside the block because the source logbook and its directory are gone when the
  // block ends; only this copy of the text goes on to the import.
  std::string adi;
  {
    Scratch source;
    platform::Files files;
    logbook::AppendQsos(files, 0, fullLog());
    logbook::adif::ExportRequest request;
    request.createdTimestamp = "20261222 110000";
    logbook::adif::ExportReport report;
    logbook::adif::ExportLog(files, request, report);
    adi = report.text;
  }
  Scratch scratch;
  platform::Files files;
  for (auto _ : state) {
    state.PauseTiming();
    // The previous pass left its QSOs here, so both files go before the next one, outside the
    // measured time. On the first pass there is nothing to remove, which is no error for remove.
    std::filesystem::remove(logbook::kLogFile);
    std::filesystem::remove(logbook::kLogIndexFile);
    state.ResumeTiming();
    logbook::adif::ImportReport report;
    // The count is checked too, since an import that passed over records would otherwise count as
    // a fast one.
    if (!logbook::adif::ImportLog(files, adi, report) || report.imported != kQsos)
      state.SkipWithError("import failed");
  }
}
BENCHMARK(ImportTenThousand)->Unit(benchmark::kMillisecond);

}  // namespace
