#!/usr/bin/env bash
# wellwerk-passes' pass finder against a reference pass finder of the usual
# design in satellite.js (bench/passes_reference.mjs: a scan every minute,
# bisection to the second), side by side in one run: 100 made-up sets, a
# mix of low, medium and high-eccentricity orbits with a few geostationary
# ones, over JO31NF for 1, 7 and 30 days. satellite.js is installed into a
# scratch folder under /tmp for this run only.
# Usage: bench/passes_vs_satellite_js.sh [build-dir]   (default build-bench)
source "$(dirname "$0")/sgp4_lib.sh"
sgp4_prepare pass_timing "${1:-}"
cp "$root/bench/passes_reference.mjs" "$scratch/"

# The sets: deterministic, each line with its checksum.
python3 - "$scratch/sets.tle" <<'PY'
import math, random, sys
random.seed(29)

def checksum(line):
    return line + str(sum(int(c) if c.isdigit() else (1 if c == "-" else 0) for c in line) % 10)

def tle(n, incl, raan, ecc, argp, ma, motion, bstar):
    l1 = "1 %05dU 26001A   26313.50000000  .00000000  00000-0 %8s 0  999" % (n, bstar)
    l2 = "2 %05d %8.4f %8.4f %07d %8.4f %8.4f %11.8f 1000" % (n, incl, raan, ecc, argp, ma, motion)
    return checksum(l1), checksum(l2)

rows = []
kinds = ([("LEO", 60), ("MEO", 15), ("MOLNIYA", 10), ("GTO", 5), ("TUNDRA", 5), ("GEO", 5)])
n = 90000
for kind, count in kinds:
    for _ in range(count):
        n += 1
        raan, argp, ma = (random.uniform(0, 360) for _ in range(3))
        if kind == "LEO":   # 300-1400 km, any inclination, nearly circular
            s = tle(n, random.uniform(0, 100), raan, random.randrange(1, 30000), argp, ma,
                    random.uniform(12.5, 15.8), " 10000-3")
        elif kind == "MEO":  # navigation satellites
            s = tle(n, random.uniform(50, 66), raan, random.randrange(100, 20000), argp, ma,
                    random.uniform(1.7, 2.3), " 00000-0")
        elif kind == "MOLNIYA":
            s = tle(n, 63.4, raan, random.randrange(6500000, 7400000), 270 + random.uniform(-10, 10),
                    ma, random.uniform(2.0, 2.01), " 10000-4")
        elif kind == "GTO":  # perigee 250-600 km
            motion = random.uniform(2.25, 2.35)
            axis = (398600.8 / (motion * 2 * math.pi / 86400) ** 2) ** (1 / 3)
            ecc = 1 - (6378.137 + random.uniform(250, 600)) / axis
            s = tle(n, random.uniform(5, 28), raan, int(ecc * 1e7), argp, ma, motion, " 10000-4")
        elif kind == "TUNDRA":
            s = tle(n, 63.4, raan, random.randrange(2400000, 2800000), 270, ma,
                    1.0027, " 00000-0")
        else:
            s = tle(n, random.uniform(0, 0.1), raan, random.randrange(1, 500), argp, ma,
                    1.0027, " 00000-0")
        rows.append(s)
with open(sys.argv[1], "w") as f:
    for l1, l2 in rows:
        f.write(l1 + "\n" + l2 + "\n")
PY

for days in 1 7 30; do
  repeats=7
  [ "$days" = 30 ] && repeats=3
  "$build/bench/pass_timing" "$scratch/sets.tle" "$days" "$repeats" >"$scratch/ours.json"
  (cd "$scratch" && node passes_reference.mjs sets.tle "$days" "$repeats") >"$scratch/theirs.json"
  python3 - "$days" "$satellite_js_version" "$scratch/ours.json" "$scratch/theirs.json" <<'PY'
import json, sys
days, version = sys.argv[1], sys.argv[2]
ours, theirs = (json.load(open(f)) for f in sys.argv[3:5])
mine = ours["passes"]
ref = theirs["passes"]
matched = 0
worst = 0.0
used = set()
unmatched = []
for cat, aos, los, el in ref:
    for k, (c2, a2, l2, e2) in enumerate(mine):
        if k not in used and c2.strip() == str(cat).strip() and a2 < los and aos < l2:
            used.add(k)
            matched += 1
            worst = max(worst, abs(a2 - aos), abs(l2 - los))
            break
    else:
        unmatched.append((cat, aos, los, el))
only_ours = [p for k, p in enumerate(mine) if k not in used]
only_theirs = len(ref) - matched
print("%2s days, %d sets: wellwerk %8.1f ms, %5d passes | satellite.js %s %8.1f ms, %5d passes"
      " | ratio %5.1f | %d matched (AOS/LOS within %.1f s), %d only by satellite.js, %d only by"
      " wellwerk%s"
      % (days, ours["sets"], ours["medianMs"], len(mine), version, theirs["medianMs"], len(ref),
         theirs["medianMs"] / ours["medianMs"], matched, worst, only_theirs, len(only_ours),
         "" if not only_ours else " (longest %.0f s above the horizon, highest %.2f deg)" % (
             max(p[2] - p[1] for p in only_ours), max(p[3] for p in only_ours))))
for cat, aos, los, el in unmatched[:5]:
    near = [p for p in mine if p[0].strip() == str(cat).strip() and abs(p[1] - aos) < 7200]
    print("    only satellite.js: %s %.0f-%.0f (%.0f s) highest %.3f deg; wellwerk near it: %s"
          % (cat, aos, los, los - aos, el, near))
PY
done
