// One distance and both bearings, the sum behind every QTH and satellite
// screen line.
#include <benchmark/benchmark.h>

#include "locator/distance_bearing.h"

namespace {

void DistanceAndBearings(benchmark::State& state) {
  long double dxLon = 13.4;
  for (auto _ : state) {
    benchmark::DoNotOptimize(dxLon);
    auto r = locator::ComputeDistanceAndBearings(8.0416667L, 50.0208333L, dxLon, 52.52L);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(DistanceAndBearings);

}  // namespace
