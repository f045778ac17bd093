#!/usr/bin/env bash
# Per-step time of the orbit propagation against SGP4 from the npm package
# satellite.js, over the same 44,640 one-minute steps with look angles.
# satellite.js is installed into a scratch folder under /tmp for this run
# only. Usage: bench/satellite_vs_sgp4.sh [build-dir]   (default build-bench)
source "$(dirname "$0")/sgp4_lib.sh"
sgp4_prepare satellite_bench "${1:-}"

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
echo "satellite.js $satellite_js_version SGP4, month of steps:   ${theirs} ns per step"
echo "satellite.js at 2026-12-17 05:18 UTC:        ${look}"
python3 -c 'import sys; o, t = map(float, sys.argv[1:]); print("ratio satellite.js / wellwerk:               %.2f" % (t / o))' "$ours" "$theirs"
