// The logbook's start-up step and duplicate check with a full logbook of
// 10,000 QSOs: the index loaded from log.idx (each key checked against its
// record, and beside it the check of the counts alone that the start made
// before), rebuilt from logfile.dat, and the check of the 10,000th call
// against all earlier ones.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "logbook/call_index.h"
#include "logbook/qso_files.h"
#include "logbook/qso_record.h"
#include "platform/machine.h"
#include "shell/keyed_record_store.h"
#include "shell/program.h"
#include "tests/support/fake_machine.h"

namespace {

constexpr int kQsos = 10'000;

struct Bench {
  fake::QuietMachine quiet{0};
  shell::Program program{quiet.machine};
};

// Eight characters at most, up to QSO 10,000: every call is stored whole.
std::string callOf(int n) {
  std::string call(1, 'Q');
  call += std::to_string(n);
  call += "AB";
  return call;
}

// A scratch directory with a logbook of 10,000 QSOs as the current
// directory, for as long as it lives.
struct Logbook {
  fake::ScratchDirectory scratch{"wellwerk-bench"};
  std::string index;
  Logbook() {
    std::string log;
    for (int n = 1; n <= kQsos; ++n) {
      const logbook::QsoRecord q{callOf(n), "1234", "22.12.26", "59", "57", "HANS",
                                 "BERLIN",  "SSB",  "2M",       "",   "N"};
      log += logbook::PackQsoRecord(q);
      index += logbook::PackCallKey(q.call);
    }
    write(logbook::kLogFile, log);
    write(logbook::kLogIndexFile, index);
  }
  static void write(const char* name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
  }
};

void PrepareFromIndex(benchmark::State& state) {
  Logbook files;
  Bench b;
  for (auto _ : state) {
    logbook::PrepareCallIndex(b.program);
    benchmark::DoNotOptimize(b.program.CallIndex.data());
  }
  if (b.program.QsoCount != kQsos) state.SkipWithError("wrong count");
}
BENCHMARK(PrepareFromIndex)->Unit(benchmark::kMillisecond);

// The start as it was with the counts alone compared: both files counted,
// then log.idx read in one go into the table, the records not read.
void PrepareCountsOnly(benchmark::State& state) {
  Logbook files;
  Bench b;
  for (auto _ : state) {
    shell::KeyedRecordCounts counts;
    if (shell::CountKeyedRecords(b.machine.Disk(), logbook::kQsoStore, counts) != 0) break;
    platform::RecordFile index(b.machine.Disk(), logbook::kLogIndexFile, logbook::kCallKeySize);
    std::string bytes;
    if (index.Reset(platform::Access::Read) != 0 || index.ReadRecords(counts.keys, bytes) != 0)
      break;
    b.program.CallIndex.clear();
    for (std::size_t at = 0; at < bytes.size(); at += logbook::kCallKeySize)
      b.program.CallIndex.push_back(
          shell::UnpackKey(logbook::kQsoStore, std::string_view(bytes).substr(at, 9)));
    index.Close();
    benchmark::DoNotOptimize(b.program.CallIndex.data());
  }
  if (b.program.CallIndex.size() != kQsos) state.SkipWithError("wrong count");
}
BENCHMARK(PrepareCountsOnly)->Unit(benchmark::kMillisecond);

// log.idx is cut short before each run, so the index is rebuilt from the
// records and written anew (and flushed) every time.
void PrepareWithRebuild(benchmark::State& state) {
  Logbook files;
  Bench b;
  for (auto _ : state) {
    state.PauseTiming();
    Logbook::write(logbook::kLogIndexFile, files.index.substr(0, 9));
    state.ResumeTiming();
    logbook::PrepareCallIndex(b.program);
    benchmark::DoNotOptimize(b.program.CallIndex.data());
  }
  if (b.program.QsoCount != kQsos || b.program.CallIndex.back() != callOf(kQsos))
    state.SkipWithError("index not rebuilt");
}
BENCHMARK(PrepareWithRebuild)->Unit(benchmark::kMillisecond);

// The 10,000th QSO against the 9,999 before it: a call worked nowhere
// (every entry is searched), and one worked only as the first QSO.
void DuplicateCheck(benchmark::State& state) {
  Bench b;
  for (int n = 1; n < kQsos; ++n) b.program.CallIndex.push_back(callOf(n));
  b.program.QsoCount = kQsos;
  const std::string call = state.range(0) == 0 ? "DL9XYZ" : callOf(1);
  for (auto _ : state) {
    int32_t last = logbook::LastWorkedQso(b.program, call, kQsos);
    benchmark::DoNotOptimize(last);
  }
}
BENCHMARK(DuplicateCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
