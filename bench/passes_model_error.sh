#!/usr/bin/env bash
# How far the own model's passes lie from SGP4's for the same imported
# set, as the set ages: wellwerk-passes with NAME.TLE (SGP4) and with
# WELLWERK_MODEL=simple (the own model) over JO31NF, the passes of days
# 1, 3 and 7 after each set's epoch paired by time; per set and day the
# median and largest difference of AOS and LOS (s), of the azimuths and of
# the highest elevation (degrees).
# Usage: bench/passes_model_error.sh [build-dir]   (default build-test; any build with
#        wellwerk-passes and wellwerk-tle)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(readlink -f "${1:-$root/build-test}")
scratch=$(mktemp -d /tmp/wellwerk-passes-error.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
python3 - "$build" "$scratch" <<'PY'
import calendar, os, statistics, subprocess, sys, time
build, scratch = sys.argv[1], sys.argv[2]

def with_checksum(line):
    return line + str(sum(int(c) if c.isdigit() else (1 if c == "-" else 0) for c in line) % 10)

# The ISS as published for 2026 November 10, a Molniya orbit and a
# geostationary set at 19.2 degrees east (made up on GOES 19's set of that
# day), each with its epoch.
SETS = {
    "ISS": ("1 25544U 98067A   26314.17503267  .00009346  00000+0  17575-3 0  9996",
            "2 25544  51.6322 297.6644 0007292   8.9462 351.1656 15.49289712594382"),
    "MOLNIYA": (with_checksum("1 99001U 26001A   26320.25000000  .00000012  00000-0  10000-3 0  999"),
                with_checksum("2 99001  63.4000  80.2500 7200000 270.0000  10.5000  2.00600000 1234")),
    "GEO": (with_checksum("1 60133U 24119A   26314.28750544 -.00000239  00000+0  00000+0 0  999"),
            with_checksum("2 60133   0.0034  70.9232 0000669 225.8123 235.4578  1.00272638  842")),
}
with open(os.path.join(scratch, "QTH.dat"), "wb") as f:
    f.write(b"\x06JO31NF")
for name, (l1, l2) in SETS.items():
    subprocess.run([os.path.join(build, "wellwerk-tle"), "-"], cwd=scratch, check=True,
                   input=f"{name}\n{l1}\n{l2}\n", capture_output=True, text=True)
    with open(os.path.join(scratch, name + ".TLE"), "w") as f:
        f.write(l1 + "\n" + l2 + "\n")

def passes(name, start, model):
    env = dict(os.environ)
    if model == "simple":
        env["WELLWERK_MODEL"] = "simple"
    moment = time.strftime("%Y-%m-%d %H:%M", time.gmtime(start))
    out = subprocess.run([os.path.join(build, "wellwerk-passes"), "--sat", name, "--from", moment,
                          "--hours", "24", "--csv"], cwd=scratch, env=env, capture_output=True,
                         text=True).stdout.splitlines()
    head = out[0].split(",")
    return [dict(zip(head, line.split(","))) for line in out[1:]]

def seconds(iso):
    return calendar.timegm(time.strptime(iso, "%Y-%m-%dT%H:%M:%SZ"))

def angle(a, b):
    return abs((float(a) - float(b) + 180) % 360 - 180)

print("set      day  passes  AOS/LOS s (median / max)  azimuth deg (median / max)  highest el deg (median / max)")
for name, (l1, _) in SETS.items():
    year, day = 2000 + int(l1[18:20]), float(l1[20:32])
    epoch = calendar.timegm((year, 1, 1, 0, 0, 0)) + (day - 1) * 86400
    for after in (1, 3, 7):
        start = int(epoch // 60 * 60) + (after - 1) * 86400
        sgp4, own = passes(name, start, "sgp4"), passes(name, start, "simple")
        dt, daz, del_ = [], [], []
        for p in sgp4:
            q = min(own, key=lambda r: abs(seconds(r["AOS"]) - seconds(p["AOS"])), default=None)
            if q is None or abs(seconds(q["AOS"]) - seconds(p["AOS"])) > 1800:
                continue
            for key in ("AOS", "LOS"):
                if seconds(p[key]) not in (start, start + 86400):
                    dt.append(abs(seconds(p[key]) - seconds(q[key])))
            daz += [angle(p["AOS_Az"], q["AOS_Az"]), angle(p["LOS_Az"], q["LOS_Az"])]
            del_.append(abs(float(p["Max_El"]) - float(q["Max_El"])))
        fmt = lambda xs, f: (f % statistics.median(xs) + " / " + f % max(xs)) if xs else "-"
        print("%-8s %3d  %3d/%-3d  %-25s %-27s %s" % (name, after, len(sgp4), len(own),
              fmt(dt, "%.0f"), fmt(daz, "%.2f"), fmt(del_, "%.2f")))
PY
