#!/usr/bin/env bash
# The whole orbit list of December 2026 at a 1-minute step into a text file
# (bench/orbit_list_bench.cpp: the dialog, every line formatted, written to
# the file and the screen, the keyboard polled at every step), computed with
# the own model and with SGP4 (the same elements imported as two lines),
# against SGP4 from the npm package satellite.js propagating the same 44,640
# minutes with look angles and nothing else (bench/sgp4_month.mjs).
# satellite.js is installed into a scratch folder under /tmp for this run
# only.
# Usage: bench/orbit_list_vs_sgp4.sh [build-dir]   (default build-bench)
source "$(dirname "$0")/sgp4_lib.sh"
sgp4_prepare orbit_list_bench "${1:-}"

read -r own sgp4 lines < <("$build/bench/orbit_list_bench" --benchmark_repetitions=7 \
  --benchmark_format=json 2>/dev/null |
  python3 -c 'import json, sys
runs = {b["run_name"]: b for b in json.load(sys.stdin)["benchmarks"] if b.get("aggregate_name") == "median"}
own, sgp4 = runs["BM_OrbitListMonthToFile"], runs["BM_OrbitListMonthToFileSgp4"]
print("%.2f %.2f %d" % (own["real_time"], sgp4["real_time"], sgp4["lines"]))')
theirs_json=$(cd "$scratch" && node sgp4_month.mjs)
theirs=$(python3 -c 'import json, sys; print("%.2f" % (json.loads(sys.argv[1])["nsPerStep"] * 44640 / 1e6))' "$theirs_json")

echo "wellwerk, orbit list of 31 days at 1 minute into a file, own model: ${own} ms"
echo "wellwerk, the same list with SGP4:                                 ${sgp4} ms (${lines} lines)"
echo "satellite.js $satellite_js_version SGP4, 44,640 minutes propagated:                  ${theirs} ms"
python3 -c 'import sys; o, s, t = map(float, sys.argv[1:]); print("ratio wellwerk list / satellite.js propagation: own model %.2f, SGP4 %.2f" % (o / t, s / t))' "$own" "$sgp4" "$theirs"
