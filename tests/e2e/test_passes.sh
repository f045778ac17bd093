#!/usr/bin/env bash
# wellwerk-passes against passes computed apart from it (pass_reference.py:
# python3-sgp4 and a scan every 10 s with every second looked at near the
# horizon and the highest points): an ISS set, a Molniya set, a
# geostationary set and a sun-synchronous set over JO31NF and a polar
# station (JQ78TW, Spitsbergen) for 7 days, each pass's AOS, highest point
# and LOS; the satellite that never rises there, the geostationary one
# that never sets, a Molniya at apogee that stays up, a decayed set, a
# start inside a pass, the own model, and the refusals. Last, that the
# program links no screen code.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
BIN=$(dirname "$WELLWERK")
PASSES=$BIN/wellwerk-passes
PY=/usr/bin/python3 # Debian's, where python3-sgp4 lives
if ! "$PY" -c 'import sgp4' 2>/dev/null; then
  echo "FAIL: python3-sgp4 missing (installed by ./test)"
  exit 1
fi

PYTHONPATH="$(dirname "$0")" "$PY" - "$BIN" "$E2E_DIR" <<'PY' || E2E_FAILED=1
import calendar, datetime, os, subprocess, sys
from pass_reference import Satellite, Station, passes, with_checksum

bindir, scratch = sys.argv[1], sys.argv[2]
failures = 0

def check(name, ok, detail=""):
    global failures
    print(("ok: " if ok else "FAIL: ") + name + ("" if ok else "  " + detail))
    if not ok:
        failures += 1

def tle(catalog, epoch, incl, raan, ecc, argp, ma, n, bstar="00000-0", ndot=" .00000000"):
    l1 = with_checksum("1 %05dU 26001A   %14s %10s  00000-0 %8s 0  999" % (catalog, epoch, ndot, bstar))
    l2 = with_checksum("2 %05d %8.4f %8.4f %07d %8.4f %8.4f %11.8f 1000" %
                       (catalog, incl, raan, ecc, argp, ma, n))
    assert len(l1) == 69 and len(l2) == 69
    return l1, l2

# The ISS as published for 2026 November 10; a 12-hour Molniya orbit
# (made up: 63.4 degrees, e 0.72); GOES 19's set of the same day moved to
# 19.2 degrees east, where JO31NF and Spitsbergen see it; a sun-synchronous
# weather satellite (made up: 99.2 degrees, 14.125 rev/day).
SETS = {
    "ISS": ("1 25544U 98067A   26314.17503267  .00009346  00000+0  17575-3 0  9996",
            "2 25544  51.6322 297.6644 0007292   8.9462 351.1656 15.49289712594382"),
    "MOLNIYA": (with_checksum("1 99001U 26001A   26320.25000000  .00000012  00000-0  10000-3 0  999"),
                with_checksum("2 99001  63.4000  80.2500 7200000 270.0000  10.5000  2.00600000 1234")),
    "GEO": (with_checksum("1 60133U 24119A   26314.28750544 -.00000239  00000+0  00000+0 0  999"),
            with_checksum("2 60133   0.0034  70.9232 0000669 225.8123 235.4578  1.00272638  842")),
    "WETTER": tle(99002, "26314.50000000", 99.19, 320.5, 13500, 210.0, 150.0, 14.125, " 65000-4"),
}
START = calendar.timegm((2026, 11, 10, 6, 0, 0))
DAYS = 7

def run(*args, env=None, cwd=scratch):
    p = subprocess.run([os.path.join(bindir, "wellwerk-passes"), *args], cwd=cwd,
                       capture_output=True, text=True, env=env)
    return p.returncode, p.stdout, p.stderr

def tle_import(name, lines, tle_file=True):
    text = name + "\n" + lines[0] + "\n" + lines[1] + "\n"
    p = subprocess.run([os.path.join(bindir, "wellwerk-tle"), "-"], cwd=scratch, input=text,
                       capture_output=True, text=True)
    assert p.returncode == 0, p.stderr
    if tle_file:
        with open(os.path.join(scratch, name + ".TLE"), "w") as f:
            f.write(lines[0] + "\n" + lines[1] + "\n")

def seconds(iso):
    return calendar.timegm(datetime.datetime.strptime(iso, "%Y-%m-%dT%H:%M:%SZ").timetuple())

def csv_rows(out):
    lines = out.splitlines()
    rows = [dict(zip(lines[0].split(","), line.split(","))) for line in lines[1:]]
    return lines[0], rows

def angle(a, b):
    return abs((a - b + 180) % 360 - 180)

with open(os.path.join(scratch, "QTH.dat"), "wb") as f:
    f.write(b"\x06JO31NF")
for name, lines in SETS.items():
    tle_import(name, lines)

# --- Every pass of 7 days at both stations, against the reference ---
worst = {"time": 0.0, "az": 0.0, "el": 0.0}
grazing = short = 0
for locator in ["JO31NF", "JQ78TW"]:
    station = Station(locator)
    status, out, err = run("--from", "2026-11-10 06:00", "--days", str(DAYS), "--locator", locator,
                           "--csv")
    head, rows = csv_rows(out)
    check(f"{locator}: status 0, nothing on standard error but the notes", status == 0 and
          all("kommt im Zeitraum nicht" in l or "bleibt den ganzen" in l for l in err.splitlines()),
          f"{status} {err}")
    check(f"{locator}: CSV header", head == "Satellit,AOS,AOS_Az,Max,Max_Az,Max_El,LOS,LOS_Az,"
          "Dauer_s,Modell,Alter_d", head)
    times = [seconds(r["AOS"]) for r in rows]
    check(f"{locator}: rows sorted by AOS", times == sorted(times))
    for name, lines in SETS.items():
        sat = Satellite(*lines)
        ref, failed = passes(sat, station, START, START + DAYS * 86400, 0.0)
        mine = [r for r in rows if r["Satellit"] == name]
        check(f"{locator} {name}: {len(ref)} passes as the reference, none missed or added",
              len(mine) == len(ref) and failed is None, f"{len(mine)} vs {len(ref)}")
        for r, p in zip(mine, ref):
            label = f"{locator} {name} pass at {r['AOS']}"
            if r["Modell"] != "SGP4":
                check(label + ": computed with SGP4", False, r["Modell"])
            whole_span = p["from_start"] and p["to_end"]
            errs = {"time": [abs(seconds(r["AOS"]) - p["aos"]), abs(seconds(r["LOS"]) - p["los"])],
                    "az": [angle(float(r["AOS_Az"]), p["aos_az"]),
                           angle(float(r["LOS_Az"]), p["los_az"])],
                    "el": [abs(float(r["Max_El"]) - p["max_el"])]}
            # The program's highest point is a whole second: its direction is
            # compared with the reference's at that second. A geostationary
            # satellite's elevation changes by hundredths of a degree a day:
            # its highest moment is not defined to seconds.
            if not whole_span:
                errs["time"].append(abs(seconds(r["Max"]) - p["max"]))
                az, _ = sat.look(station, seconds(r["Max"]))
                errs["az"].append(angle(float(r["Max_Az"]), az))
            if (errs["time"] and max(errs["time"]) > 2) or max(errs["az"]) > 0.2 or \
                    max(errs["el"]) > 0.1:
                check(label, False, f"{r} vs {p}: {errs}")
            for key in worst:
                worst[key] = max([worst[key]] + errs[key])
            if p["max_el"] < 1:
                grazing += 1
                check(f"{label}: grazing pass below 1° ({p['max_el']:.3f}°) found", True)
            if p["los"] - p["aos"] < 120 and not whole_span:
                short += 1
                check(f"{label}: pass of {p['los'] - p['aos']:.0f} s found", True)
            if whole_span:
                check(f"{label}: above the horizon the whole span, AOS and LOS the span's ends",
                      r["AOS"] == "2026-11-10T06:00:00Z" and r["LOS"] == "2026-11-17T06:00:00Z" and
                      r["Dauer_s"] == str(DAYS * 86400), str(r))
print(f"largest differences: times {worst['time']:.2f} s, azimuths {worst['az']:.3f}°, "
      f"highest elevation {worst['el']:.3f}°")
check("a grazing pass below 1° and one under two minutes among them", grazing >= 1 and short >= 1,
      f"{grazing} {short}")

# --visible against python3-ephem: the sun below -6 degrees at the station
# and the satellite out of the earth's shadow at the highest point.
import math
import ephem
status, out, err = run("--from", "2026-11-10 06:00", "--days", str(DAYS), "--sat", "ISS", "--csv",
                       "--visible")
_, rows = csv_rows(out)
lat, lon = 51 + 5 / 24 + 1 / 48, 7 + 1 / 12 + 1 / 24  # JO31NF
observer = ephem.Observer()
observer.lat, observer.lon, observer.elevation, observer.pressure = str(lat), str(lon), 0, 0
body, sun = ephem.readtle("ISS", *SETS["ISS"]), ephem.Sun()
differ = []
for r in rows:
    observer.date = datetime.datetime.strptime(r["Max"], "%Y-%m-%dT%H:%M:%SZ")
    body.compute(observer)
    sun.compute(observer)
    seen = math.degrees(sun.alt) < -6 and not body.eclipsed
    if seen != (r["Sichtbar"] == "ja"):
        differ.append(r["Max"])
check("--visible: every pass as python3-ephem has it, some seen, some not",
      status == 0 and not differ and {r["Sichtbar"] for r in rows} == {"ja", "nein"},
      f"{differ} {[r['Sichtbar'] for r in rows]}")

# Never rising, never setting: by name in the table.
status, out, err = run("--from", "2026-11-10 06:00", "--days", "2", "--locator", "JQ78TW",
                       "--sat", "iss", "--sat", "Geo")
check("never rising and never setting named in the table", status == 0 and
      "ISS: kommt im Zeitraum nicht über 0.00° Elevation" in out and
      "GEO: bleibt den ganzen Zeitraum über 0.00° Elevation" in out and
      "06:00:00*" in out and "* AOS am Beginn des Zeitraums" in out, out + err)
# The Molniya satellite at apogee over Spitsbergen: circumpolar for hours.
station = Station("JQ78TW")
ref, _ = passes(Satellite(*SETS["MOLNIYA"]), station, START, START + 86400, 0.0)
longest = max(ref, key=lambda p: p["los"] - p["aos"])
begin = (int(longest["aos"]) // 60 + 30) * 60
hours = int((longest["los"] - begin) // 3600) - 1
check("the Molniya set stays up for hours at Spitsbergen", hours >= 2, str(hours))
moment = datetime.datetime.utcfromtimestamp(begin).strftime("%Y-%m-%d %H:%M")
status, out, err = run("--from", moment, "--hours", str(hours), "--locator", "JQ78TW", "--sat",
                       "MOLNIYA", "--min-el", "5")
check("a high orbit circumpolar at the polar station: never sets", status == 0 and
      "MOLNIYA: bleibt den ganzen Zeitraum über 5.00° Elevation" in out, out + err)

# A start inside a pass: AOS is the start, marked; LOS as the reference.
station = Station("JO31NF")
iss = Satellite(*SETS["ISS"])
ref, _ = passes(iss, station, START, START + 86400, 0.0)
inside = next(p for p in ref if p["los"] - p["aos"] > 400)
begin = (int(inside["aos"]) // 60 + 3) * 60
moment = datetime.datetime.utcfromtimestamp(begin).strftime("%Y-%m-%d %H:%M")
status, out, err = run("--from", moment, "--hours", "1", "--sat", "ISS", "--csv")
_, rows = csv_rows(out)
check("--from inside a pass: AOS at --from with its direction, LOS as the reference",
      status == 0 and seconds(rows[0]["AOS"]) == begin and
      angle(float(rows[0]["AOS_Az"]), iss.look(station, begin)[0]) <= 0.2 and
      abs(seconds(rows[0]["LOS"]) - inside["los"]) <= 2, f"{rows[0]} {inside}")
status, out, err = run("--from", moment, "--hours", "1", "--sat", "ISS")
check("--from inside a pass: marked in the table",
      moment[11:] + ":00*" in out and "* AOS am Beginn des Zeitraums" in out, out)

# A decayed satellite: SGP4 stops; the passes before, the moment named.
decay = tle(99003, "26314.50000000", 51.6, 100.0, 5000, 90.0, 0.0, 16.2, " 10000-1", " .00500000")
ref, failed = passes(Satellite(*decay), Station("JO31NF"), START, START + 3 * 86400, 0.0)
check("the reference loses the heavy-drag set within 3 days", failed is not None)
tle_import("DECAY", decay)
status, out, err = run("--from", "2026-11-10 06:00", "--days", "3", "--sat", "decay", "--csv")
_, rows = csv_rows(out)
said = [l for l in err.splitlines() if "DECAY: SGP4 gibt ab" in l]
check("decayed: status 1 and the moment named", status == 1 and len(said) == 1 and
      abs(seconds(said[0].split("ab ")[1].split()[0]) - failed) <= 2, f"{status} {err} {failed}")
check("decayed: the passes before it", len(rows) == len(ref) and
      all(abs(seconds(r["AOS"]) - p["aos"]) <= 2 for r, p in zip(rows, ref)),
      f"{len(rows)} vs {len(ref)}")

# The model rule: WELLWERK_MODEL=simple and a .TLE of another epoch give
# the own model; --visible adds its column.
env = dict(os.environ, WELLWERK_MODEL="simple")
status, out, err = run("--from", "2026-11-10 06:00", "--sat", "ISS", "--csv", env=env)
_, rows = csv_rows(out)
check("WELLWERK_MODEL=simple: the own model", status == 0 and rows and
      all(r["Modell"] == "eigen" for r in rows), out + err)
with open(os.path.join(scratch, "WETTER.TLE"), "w") as f:
    other = tle(99002, "26313.50000000", 99.19, 320.5, 13500, 210.0, 150.0, 14.125, " 65000-4")
    f.write(other[0] + "\n" + other[1] + "\n")
status, out, err = run("--from", "2026-11-10 06:00", "--sat", "WETTER", "--csv", "--visible")
head, rows = csv_rows(out)
check("a .TLE of another epoch: the own model", status == 0 and rows and
      all(r["Modell"] == "eigen" for r in rows), out + err)
check("--visible: the Sichtbar column", head.endswith(",Alter_d,Sichtbar") and
      all(r["Sichtbar"] in ("ja", "nein") for r in rows), head)
with open(os.path.join(scratch, "WETTER.TLE"), "w") as f:
    f.write("kein Satz\n")
status, out, err = run("--from", "2026-11-10 06:00", "--sat", "WETTER", "--csv")
check("an unreadable .TLE: said, the own model", status == 0 and
      "WETTER: WETTER.TLE enthält keinen lesbaren Zwei-Zeilen-Satz; gerechnet mit dem eigenen "
      "Modell" in err, err)

# --- Refusals and unreadable files ---
for args, words in [
        (["--sat"], "--sat braucht einen Wert"),
        (["--from", "2027-02-29 10:00"], "kein gültiger Zeitpunkt"),
        (["--from", "2026-11-10"], "kein gültiger Zeitpunkt"),
        (["--hours", "0"], "--hours 0: ganze Zahl von 1 bis 8784"),
        (["--days", "367"], "--days 367: ganze Zahl von 1 bis 366"),
        (["--hours", "5", "--days", "1"], "--hours und --days zugleich"),
        (["--min-el", "zehn"], "--min-el zehn: Elevation"),
        (["--locator", "JO31N"], "--locator JO31N: kein Locator"),
        (["--csv=ja"], "--csv nimmt keinen Wert"),
        (["--gibtsnicht"], "unbekannte Option --gibtsnicht"),
        (["ISS"], "unerwartetes Argument \"ISS\""),
        (["--from", "2099-12-31 12:00"], "über das Jahr 2099 hinaus"),
        (["--sat", "NIRGENDS"], "--sat NIRGENDS: kein solcher Satellit"),
]:
    status, out, err = run(*args)
    check(f"refused: {' '.join(args)}", status == 2 and out == "" and words in err, f"{status} {err}")

with open(os.path.join(scratch, "KURZ.DAT"), "wb") as f:
    f.write(b"\0" * 40)
subprocess.run([os.path.join(bindir, "wellwerk-tle"), "--name", "99002=KURZ", "-"], cwd=scratch,
               input="\n".join(SETS["WETTER"]) + "\n", capture_output=True, text=True)
with open(os.path.join(scratch, "KURZ.DAT"), "wb") as f:
    f.write(b"\0" * 40)
status, out, err = run("--from", "2026-11-10 06:00", "--sat", "KURZ", "--sat", "ISS", "--csv")
check("a short element file: named, skipped, the others computed, status 1",
      status == 1 and "KURZ: Elementdatei KURZ.DAT unvollständig (40 statt 128 Bytes)" in err and
      out.count("\nISS,") >= 1, f"{status} {err}")
status, out, err = run("--from", "2026-11-10 06:00", "--sat", "KURZ")
check("the only satellite asked for unreadable: status 2, nothing out", status == 2 and out == "",
      f"{status} {out}")
os.remove(os.path.join(scratch, "KURZ.DAT"))
os.mkdir(os.path.join(scratch, "KURZ.DAT"))
status, out, err = run("--from", "2026-11-10 06:00", "--sat", "KURZ", "--sat", "ISS")
check("an element file that cannot be read: named with its reason, status 1",
      status == 1 and "KURZ: Elementdatei KURZ.DAT nicht lesbar" in err, f"{status} {err}")
os.rmdir(os.path.join(scratch, "KURZ.DAT"))
status, out, err = run("--from", "2026-11-10 06:00", "--sat", "KURZ", "--sat", "ISS")
check("a registered satellite without element file: named, status 1",
      status == 1 and "KURZ: keine Elementdatei KURZ.DAT" in err, f"{status} {err}")
empty = os.path.join(scratch, "leer")
os.mkdir(empty)
status, out, err = run(cwd=empty)
check("without QTH.dat: status 2", status == 2 and "QTH.dat fehlt" in err, err)
with open(os.path.join(empty, "QTH.dat"), "wb") as f:
    f.write(b"\x06JO31NF")
status, out, err = run(cwd=empty)
check("no satellite at all: status 2, said", status == 2 and "keine Satelliten mit Elementdatei" in
      err, err)
sys.exit(1 if failures else 0)
PY

# No screen code in the program: of the shell, only the own-QTH file and
# the texts of the result codes; of the satellite subsystem, its files.
others=$(nm -C --defined-only "$PASSES" | sed -n 's/^[0-9a-f]* [TtWw] //p' |
  grep -E '^(shell|satellite|logbook|moon|cardfile|antenna|platform::(TextScreen|Console|Machine))::' |
  grep -vE '^shell::(\(anonymous namespace\)::baseText|FileErrorLine|FileErrorText|IsValidWorldLocator|LoadOwnQthFile|StoreOwnQthFile|PackOwnQth|UnpackOwnQth)\b' |
  grep -vE '^satellite::(AppendSatelliteName|PackSatelliteName|UnpackSatelliteName|ReadSatelliteNames|StoreElementSetFile|ReadTwoLineFile|TwoLineFileName|ChooseOrbitModel|LoadOwnSatellite|StoreTwoLineFile|SimpleModelRequested|ViewAt)\b' || true)
check "no screen code linked" test -z "$others"
[ -z "$others" ] || echo "$others" | head -20 | sed 's/^/    /'
finish
