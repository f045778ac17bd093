#!/usr/bin/env bash
# Runs every libFuzzer target for a set time and prints executions and
# crashes per target. The targets run side by side, as many at once as there
# are cores (or the third argument). A slow target can run as several
# processes on one shared corpus: FUZZ_PROCESSES="logbook_files_fuzz=4 ..."
# (their executions are added up); FUZZ_ONLY="name ..." runs just those
# targets. The seed corpus in fuzz/corpus/ is
# copied, not grown; crash inputs stay in the work directory that is printed.
#   bench/fuzz.sh [seconds per target, default 60] [build dir, default build-fuzz] [jobs]
set -euo pipefail
shopt -s nullglob
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${2:-$here/build-fuzz}
jobs=${3:-$(nproc)}
source "$here/deps.sh"
install_missing "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DWELLWERK_FUZZ=ON -DWELLWERK_TESTS=OFF >/dev/null
cmake --build "$build" >/dev/null
work=$(mktemp -d /tmp/wellwerk-fuzz-run-XXXXXX)
echo "work directory: $work"

processes_of() {
  local entry
  for entry in ${FUZZ_PROCESSES:-}; do
    [ "${entry%%=*}" != "$1" ] || {
      echo "${entry#*=}"
      return
    }
  done
  echo 1
}

# One process writes its statistics to log; several (libFuzzer's -jobs)
# each to a fuzz-N.log of their own in the target's directory.
run_target() {
  local target=$1 name processes
  name=$(basename "$target")
  processes=$(processes_of "$name")
  mkdir -p "$work/$name/corpus" "$work/$name/artifacts"
  cp "$here/fuzz/corpus/$name"/* "$work/$name/corpus/"
  local options=(-max_total_time="$seconds" -print_final_stats=1
    -artifact_prefix="$work/$name/artifacts/")
  if ((processes > 1)); then
    options+=(-jobs="$processes" -workers="$processes")
  fi
  (cd "$work/$name" && "$target" "${options[@]}" "$work/$name/corpus" >"$work/$name/log" 2>&1) ||
    touch "$work/$name/failed"
}

targets=()
for target in "$build"/fuzz/*_fuzz; do
  [ -z "${FUZZ_ONLY:-}" ] || [[ " $FUZZ_ONLY " == *" $(basename "$target") "* ]] || continue
  targets+=("$target")
done
running=0
for target in "${targets[@]}"; do
  run_target "$target" &
  running=$((running + 1))
  if ((running >= jobs)); then
    wait -n || true
    running=$((running - 1))
  fi
done
wait

printf '%-24s %12s %10s %8s %6s\n' target executions "exec/s" crashes slow
status=0
for target in "${targets[@]}"; do
  name=$(basename "$target")
  # With -jobs the main log repeats the workers' lines: count theirs only.
  logs=("$work/$name"/fuzz-*.log)
  ((${#logs[@]})) || logs=("$work/$name/log")
  runs=$(cat "${logs[@]}" | sed -n 's/^stat::number_of_executed_units: *//p' |
    awk '{s += $1} END {if (NR) print s}')
  speed=$(cat "${logs[@]}" | sed -n 's/^stat::average_exec_per_sec: *//p' |
    awk '{s += $1} END {if (NR) print s}')
  # Slow units (one input over 10 s, as on a loaded machine) are no faults.
  crashes=$(find "$work/$name/artifacts" -type f \( -name 'crash-*' -o -name 'leak-*' \
    -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  slow=$(find "$work/$name/artifacts" -type f -name 'slow-unit-*' | wc -l)
  [ ! -e "$work/$name/failed" ] || status=1
  [ "$crashes" = 0 ] || status=1
  printf '%-24s %12s %10s %8s %6s\n' "$name" "${runs:-?}" "${speed:-?}" "$crashes" "$slow"
done
exit $status
