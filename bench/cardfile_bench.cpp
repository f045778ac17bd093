// Opening the card file with 10,000 cards: the keys read from datei.idx, and
// rebuilt from datei.dat when datei.idx does not match it.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "cardfile/card_files.h"
#include "platform/machine.h"
#include "shell/program.h"
#include "tests/support/fake_machine.h"

namespace {

constexpr int kCards = 10'000;

// The members are built before the constructor body runs, so the scratch directory is in place
// when the two files are written by relative name. Keep quiet ahead of program, which is built
// from its machine.
struct Bench {
  Bench() {
    std::string data;
    std::string keys;
    for (int n = 1; n <= kCards; ++n) {
      cardfile::CardRecord card;
      for (int k = 1; k <= cardfile::kCardFields; ++k)
        card.Field(k) = "FELD " + std::to_string(k) + " DER KARTE " + std::to_string(n);
      // Replaces the filler text in the index field; the number near the front makes every key
      // different.
      card.Field(cardfile::kIndexField) = "DL" + std::to_string(n) + "XYZ STATIONSNAME";
      data += cardfile::PackCardRecord(card);
      keys += cardfile::PackCardKey(cardfile::CardKeyOf(card));
    }
    // Each temporary stream closes at the end of its statement, so the file is complete before a
    // benchmark opens it.
    std::ofstream("datei.dat", std::ios::binary) << data;
    std::ofstream("datei.idx", std::ios::binary) << keys;
  }
  fake::ScratchDirectory scratch{"wellwerk-cardfile-bench"};
  fake::QuietMachine quiet;
  shell::Program program{quiet.machine};
};

void checkOpened(benchmark::State& state, const Bench& b, const cardfile::CardFile& c) {
  // The last key is compared as cut to 16 characters, which shows that the keys were read through
  // to the end.
  if (c.CardCount != kCards || c.Slot(kCards) != "DL10000XYZ STATI" || b.program.LastIoResult)
    state.SkipWithError("the card file did not open as expected");
}

void BM_PrepareCardIndexFromIndex(benchmark::State& state) {
  Bench b;
  for (auto _ : state) {
    // A fresh object per pass, so no keys are carried over from the pass before.
    cardfile::CardFile c;
    cardfile::PrepareCardIndex(b.program, c);
    benchmark::DoNotOptimize(c.CardIndex.data());
    checkOpened(state, b, c);
  }
}
BENCHMARK(BM_PrepareCardIndexFromIndex)->Unit(benchmark::kMillisecond);

void BM_PrepareCardIndexWithRebuild(benchmark::State& state) {
  Bench b;
  for (auto _ : state) {
    state.PauseTiming();
    // Repeated in each pass, untimed, so that every pass starts with an index that does not match.
    std::filesystem::resize_file("datei.idx", 0);  // the index no longer matches
    state.ResumeTiming();
    cardfile::CardFile c;
    cardfile::PrepareCardIndex(b.program, c);
    benchmark::DoNotOptimize(c.CardIndex.data());
    checkOpened(state, b, c);
  }
}
BENCHMARK(BM_PrepareCardIndexWithRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
