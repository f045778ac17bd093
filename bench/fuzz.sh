#!/usr/bin/env bash
# Runs every libFuzzer target for a set time and prints executions and
# crashes per target. The seed corpus in fuzz/corpus/ is copied, not grown;
# crash inputs stay in the work directory that is printed.
#   bench/fuzz.sh [seconds per target, default 60] [build dir, default build-fuzz]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${2:-$here/build-fuzz}
source "$here/deps.sh"
install_missing "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DWELLWERK_FUZZ=ON -DWELLWERK_TESTS=OFF >/dev/null
cmake --build "$build" >/dev/null
work=$(mktemp -d /tmp/wellwerk-fuzz-run-XXXXXX)
echo "work directory: $work"
printf '%-24s %12s %10s %8s\n' target executions "exec/s" crashes
status=0
for target in "$build"/fuzz/*_fuzz; do
  name=$(basename "$target")
  mkdir -p "$work/$name/corpus" "$work/$name/artifacts"
  cp "$here/fuzz/corpus/$name"/* "$work/$name/corpus/"
  "$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$work/$name/artifacts/" "$work/$name/corpus" >"$work/$name/log" 2>&1 || status=1
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name/log" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/$name/log" | tail -1)
  crashes=$(find "$work/$name/artifacts" -type f | wc -l)
  printf '%-24s %12s %10s %8s\n' "$name" "${runs:-?}" "${speed:-?}" "$crashes"
done
exit $status
