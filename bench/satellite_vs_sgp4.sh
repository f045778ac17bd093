#!/usr/bin/env bash
# Per-step time of the orbit propagation against SGP4 from the npm package
# satellite.js, over the same 44,640 one-minute steps with look angles.
# satellite.js is installed into a scratch folder under /tmp for this run
# only. Usage: bench/satellite_vs_sgp4.sh [build-dir]   (default build-bench)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(readlink -f "${1:-$root/build-bench}")
version=7.2.0

source "$root/deps.sh"
install_missing "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
command -v npm >/dev/null || { echo "npm is needed (it comes with Node.js)" >&2; exit 2; }

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWELLWERK_TESTS=OFF \
  -DWELLWERK_BENCH=ON >/dev/null
cmake --build "$build" --target satellite_bench >/dev/null

scratch=$(mktemp -d /tmp/wellwerk-sgp4.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
(cd "$scratch" && npm install --silent --no-audit --no-fund "satellite.js@$version" >/dev/null)
cp "$root/bench/sgp4_month.mjs" "$scratch/"

ours=$("$build/bench/satellite_bench" --benchmark_filter=BM_MonthOfMinuteSteps \
  --benchmark_repetitions=7 --benchmark_format=json 2>/dev/null |
  python3 -c 'import json, sys
runs = [b for b in json.load(sys.stdin)["benchmarks"] if b.get("aggregate_name") == "median"]
print("%.1f" % (runs[0]["ns_per_step"] * 1e9))')
step=$("$build/bench/satellite_bench" --benchmark_filter=BM_ComputePosition \
  --benchmark_repetitions=7 --benchmark_format=json 2>/dev/null |
  python3 -c 'import json, sys
runs = [b for b in json.load(sys.stdin)["benchmarks"] if b.get("aggregate_name") == "median"]
print("%.1f" % runs[0]["cpu_time"])')
theirs_json=$(cd "$scratch" && node sgp4_month.mjs)
theirs=$(python3 -c 'import json, sys; print("%.1f" % json.loads(sys.argv[1])["nsPerStep"])' "$theirs_json")
look=$(python3 -c 'import json, sys; d = json.loads(sys.argv[1]); print("elevation %.2f, azimuth %.2f" % (d["elevation"], d["azimuth"]))' "$theirs_json")

echo "wellwerk, one ComputePosition step:          ${step} ns"
echo "wellwerk, month of minute steps:             ${ours} ns per step"
echo "satellite.js $version SGP4, month of steps:   ${theirs} ns per step"
echo "satellite.js at 2026-12-17 05:18 UTC:        ${look}"
python3 -c 'import sys; o, t = map(float, sys.argv[1:]); print("ratio satellite.js / wellwerk:               %.2f" % (t / o))' "$ours" "$theirs"
