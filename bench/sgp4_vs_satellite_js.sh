#!/usr/bin/env bash
# SGP4 of the orbit library against SGP4 from the npm package satellite.js,
# both with look angles from JO40AA, over the same 44,640 one-minute steps
# of one set (bench/sgp4_month.mjs); satellite.js is installed into a
# scratch folder under /tmp for this run only.
# Usage: bench/sgp4_vs_satellite_js.sh [build-dir]   (default build-bench)
source "$(dirname "$0")/sgp4_lib.sh"
sgp4_prepare sgp4_bench "${1:-}"

# median NAME: the median of 7 repetitions of one benchmark, as JSON.
median() {
  "$build/bench/sgp4_bench" --benchmark_filter="^$1\$" --benchmark_repetitions=7 \
    --benchmark_format=json 2>/dev/null |
    python3 -c 'import json, sys
runs = [b for b in json.load(sys.stdin)["benchmarks"] if b.get("aggregate_name") == "median"]
print(json.dumps(runs[0]))'
}
args=()
for name in BM_Sgp4StepLook BM_Sgp4StepScreen BM_Sgp4MonthLook BM_Sgp4MonthScreen BM_Sgp4Propagate; do
  args+=("$(median "$name")")
done
args+=("$(cd "$scratch" && node sgp4_month.mjs)")

python3 - "$satellite_js_version" "${args[@]}" <<'PY'
import json, sys
version = sys.argv[1]
step_look, step_screen, month_look, month_screen, propagate, theirs = (
    json.loads(a) for a in sys.argv[2:])
js = theirs["nsPerStep"]
look = month_look["ns_per_step"] * 1e9
screen = month_screen["ns_per_step"] * 1e9
print("wellwerk, SGP4 alone, one step:                     %7.1f ns" % propagate["cpu_time"])
print("wellwerk, SGP4 + look (az, el, range, rate), step:  %7.1f ns" % step_look["cpu_time"])
print("wellwerk, SGP4 + every screen figure, step:         %7.1f ns" % step_screen["cpu_time"])
print("wellwerk, month, SGP4 + look, per step:             %7.1f ns" % look)
print("wellwerk, month, SGP4 + every screen figure:        %7.1f ns" % screen)
print("satellite.js %s, month, SGP4 + look, per step:   %7.1f ns" % (version, js))
print("at 2026-12-17 05:18 UTC: wellwerk el %.4f az %.4f, satellite.js el %.4f az %.4f"
      % (month_look["elevation"], month_look["azimuth"], theirs["elevation"], theirs["azimuth"]))
print("ratio satellite.js / wellwerk, look:                %7.2f" % (js / look))
print("ratio satellite.js / wellwerk, every screen figure: %7.2f" % (js / screen))
PY
