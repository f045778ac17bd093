#!/usr/bin/env bash
# Accuracy of the program's orbit model fed with imported two-line sets,
# against SGP4 (Debian's python3-sgp4, installed for this run when missing)
# from the same sets: one low orbit (ISS) and one of high eccentricity
# (Molniya 2-14), one-minute steps over 3 days from the epoch, and 3 days
# from a week after it, observer JO40AA. Per day: median and 95th percentile
# of the distance between the sub-satellite points and of the angle between
# the look directions while SGP4 has the satellite above the horizon.
# Usage: bench/tle_accuracy.sh [build-dir]   (default build-bench)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(readlink -f "${1:-$root/build-bench}")

source "$root/deps.sh"
install_missing "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" python3-sgp4
py=/usr/bin/python3  # Debian's, where python3-sgp4 lives

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWELLWERK_TESTS=OFF \
  -DWELLWERK_BENCH=ON >/dev/null
cmake --build "$build" --target tle_positions >/dev/null

scratch=$(mktemp -d /tmp/wellwerk-tle-accuracy.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
# Published sets: ISS of 2026 November 10; Molniya 2-14 of the SGP4
# verification file (2006 June 25).
cat >"$scratch/leo.tle" <<'TLE'
ISS (ZARYA)
1 25544U 98067A   26314.17503267  .00009346  00000+0  17575-3 0  9996
2 25544  51.6322 297.6644 0007292   8.9462 351.1656 15.49289712594382
TLE
cat >"$scratch/heo.tle" <<'TLE'
MOLNIYA 2-14
1 08195U 75081A   06176.33215444  .00000099  00000-0  11873-3 0   813
2 08195  64.1586 279.0717 6877146 264.7651  20.2257  2.00491383225656
TLE

# JO40AA: the centre of its subsquare.
lat=50.0208333333
lon=8.0416666667
# epoch_unix FILE: the first whole minute at or after the set's epoch.
epoch_unix() {
  "$py" - "$1" <<'PY'
import sys, calendar, math
l1 = [l for l in open(sys.argv[1]) if l.startswith('1 ')][0]
yy, day = int(l1[18:20]), float(l1[20:32])
year = 1900 + yy if yy >= 57 else 2000 + yy
print(math.ceil((calendar.timegm((year, 1, 1, 0, 0, 0)) + (day - 1) * 86400) / 60) * 60)
PY
}

table() {
  local tle=$1 start=$2 first_day=$3
  shift 3
  "$build/bench/tle_positions" "$tle" JO40AA "$start" 60 4320 "$@" >"$scratch/positions.txt"
  echo "| day | moments | ground median km | ground 95% km | look median ° | look 95% ° | visible |"
  echo "|---|---|---|---|---|---|---|"
  "$py" "$root/bench/tle_accuracy.py" "$tle" "$scratch/positions.txt" "$lat" "$lon" "$start" |
    awk -F'|' -v off=$((first_day - 1)) 'BEGIN{OFS="|"} {$2=" " $2+off " "; print}'
}

for set in leo heo; do
  start=$(epoch_unix "$scratch/$set.tle")
  echo "### $(head -1 "$scratch/$set.tle"): days 1-3 after the epoch"
  table "$scratch/$set.tle" "$start" 1
  echo
  echo "### $(head -1 "$scratch/$set.tle"): days 8-10 after the epoch"
  table "$scratch/$set.tle" $((start + 7 * 86400)) 8
  echo
done
# For comparison: Decay twice the n-dot/2 field (the first derivative), which
# the model's quadratic phase term turns into twice the set's drift.
leo_start=$(epoch_unix "$scratch/leo.tle")
echo "### ISS (ZARYA), Decay = twice the n-dot/2 field (for comparison): days 1-3"
table "$scratch/leo.tle" "$leo_start" 1 --double-decay
echo
echo "### ISS (ZARYA), Decay = twice the n-dot/2 field (for comparison): days 8-10"
table "$scratch/leo.tle" $((leo_start + 7 * 86400)) 8 --double-decay
